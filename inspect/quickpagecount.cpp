/*
 * Counts the pages of a plainly built PDF straight from its bytes, and gives no result at the
 * first thing out of the ordinary. Control starts at the end of the file: the end marker, the
 * startxref offset, the chain of cross-reference sections, then the trailer's root and the page
 * tree down to its leaves. Lexer turns bytes into Value trees; CleanFile looks objects up by
 * number when the walk needs them and keeps them. The cross-reference sections must be read before
 * any reference can be followed.
 */
#include "quickpagecount.h"

#include <QFile>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <zlib.h>

namespace
{

// Anything that is not as a clean file has it; the caller reads the file the full way.
struct Unclean {
};

// Throwing lets a check deep inside the recursion end the whole count without handing an error
// back through each caller. Because it does not return, code after a failed check may rely on what
// was checked, such as a pointer not being null.
[[noreturn]] void unclean()
{
    throw Unclean{};
}

bool isWhite(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c)
{
    // strchr also finds the terminating zero of its list, so a zero byte has to be ruled out; it
    // is white space here.
    return std::strchr("()<>[]{}/%", c) != nullptr && c != '\0';
}

bool isRegular(char c)
{
    return !isWhite(c) && !isDelimiter(c);
}

// One parsed value; kind tells which of the other fields mean something. The text of a String and
// the truth of a Boolean are not kept. A Name is stored without its slash and otherwise byte for
// byte, with any # escape left as written.
struct Value {
    enum class Kind { Null, Boolean, Integer, Real, Name, String, Array, Dictionary, Reference };
    Kind kind = Kind::Null;
    long long integer = 0; // an Integer, or a Reference's object number
    long long generation = 0;
    std::string name;
    std::vector<Value> items;     // an Array's, or a Dictionary's values
    std::vector<std::string> keys; // a Dictionary's keys, beside its values

    // The first of two equal keys wins. A key whose value is null gives a Null value, not nullptr,
    // and on anything but a Dictionary the result is nullptr because keys is empty. The pointer
    // leads into items, so it lasts only as long as this Value stays in place.
    const Value* find(std::string_view key) const
    {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key)
                return &items[i];
        return nullptr;
    }
};

// Reads the values of PDF syntax from one span of bytes.
class Lexer
{
public:
    // The lexer only views the bytes, which must outlive it. A position equal to the size is
    // allowed and reads as the end; one beyond it would make the substr() calls below throw
    // std::out_of_range.
    Lexer(std::string_view data, std::size_t position) : m_data(data), m_position(position)
    {
        if (position > data.size())
            unclean();
    }

    std::size_t position() const { return m_position; }
    void skipTo(std::size_t position)
    {
        if (position > m_data.size())
            unclean();
        m_position = position;
    }

    void skipWhite()
    {
        while (m_position < m_data.size()) {
            const char c = m_data[m_position];
            if (isWhite(c)) {
                ++m_position;
            } else if (c == '%') {
                // The line end is left for the next round, which skips it as white space.
                while (m_position < m_data.size() && m_data[m_position] != '\n' &&
                       m_data[m_position] != '\r')
                    ++m_position;
            } else {
                break;
            }
        }
    }

    // Whether word comes next as a whole keyword; taken when it does.
    bool takeKeyword(std::string_view word)
    {
        // White space stays skipped even when the word does not follow, but no byte of the word is
        // taken, so callers can try one keyword after another.
        skipWhite();
        if (m_data.substr(m_position, word.size()) != word)
            return false;
        const std::size_t end = m_position + word.size();
        // With "R" asked for and "RG" next, the G is a regular character, so nothing is taken.
        if (end < m_data.size() && isRegular(m_data[end]))
            return false;
        m_position = end;
        return true;
    }

    void expectKeyword(std::string_view word)
    {
        if (!takeKeyword(word))
            unclean();
    }

    long long unsignedInteger()
    {
        skipWhite();
        const std::size_t start = m_position;
        long long value = 0;
        while (m_position < m_data.size() && m_data[m_position] >= '0' &&
               m_data[m_position] <= '9') {
            // Checked before the multiplication: a value that passes has room for ten times itself
            // plus nine, so the signed arithmetic cannot overflow.
            if (value > (LLONG_MAX - 9) / 10)
                unclean();
            value = value * 10 + (m_data[m_position++] - '0');
        }
        // At least one digit is needed, and the number must end where its digits do: "12" followed
        // by a space or "/" is taken, "12a" and "12.5" are not.
        if (m_position == start || (m_position < m_data.size() && isRegular(m_data[m_position])))
            unclean();
        return value;
    }

    Value value(int depth = 0)
    {
        // Each array or dictionary inside another goes one call deeper, so the limit keeps a long
        // run of opening brackets from using up the stack.
        if (depth > 64)
            unclean();
        skipWhite();
        if (m_position >= m_data.size())
            unclean();
        const char c = m_data[m_position];
        Value result;
        if (c == '/') {
            ++m_position;
            result.kind = Value::Kind::Name;
            const std::size_t start = m_position;
            while (m_position < m_data.size() && isRegular(m_data[m_position]))
                ++m_position;
            result.name.assign(m_data.substr(start, m_position - start));
        } else if (c == '<' && m_data.substr(m_position, 2) == "<<") {
            // This case has to come before the single "<", which would take a dictionary for a
            // hexadecimal string.
            m_position += 2;
            result.kind = Value::Kind::Dictionary;
            for (;;) {
                skipWhite();
                if (m_data.substr(m_position, 2) == ">>") {
                    m_position += 2;
                    break;
                }
                // Keys and values are read in turn, so keys[i] belongs to items[i]. A key without
                // a value, as in "<< /A >>", gives up because no value can start with ">".
                Value key = value(depth + 1);
                if (key.kind != Value::Kind::Name)
                    unclean();
                result.keys.push_back(std::move(key.name));
                result.items.push_back(value(depth + 1));
            }
        } else if (c == '<') {
            // A hexadecimal string cannot hold a ">", so the first one ends it. The digits between
            // are not checked.
            const std::size_t end = m_data.find('>', m_position);
            if (end == std::string_view::npos)
                unclean();
            m_position = end + 1;
            result.kind = Value::Kind::String;
        } else if (c == '(') {
            skipLiteralString();
            result.kind = Value::Kind::String;
        } else if (c == '[') {
            ++m_position;
            result.kind = Value::Kind::Array;
            for (;;) {
                skipWhite();
                if (m_position < m_data.size() && m_data[m_position] == ']') {
                    ++m_position;
                    break;
                }
                // At the end of the data value() gives up, so an array that is never closed cannot
                // loop here.
                result.items.push_back(value(depth + 1));
            }
        } else if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            result = number();
        } else if (takeKeyword("true") || takeKeyword("false")) {
            result.kind = Value::Kind::Boolean;
        } else if (takeKeyword("null")) {
            result.kind = Value::Kind::Null;
        } else {
            unclean();
        }
        return result;
    }

private:
    void skipLiteralString()
    {
        // Starts on the opening parenthesis and counts the nesting: "(a(b)c)" goes to 1, 2, back
        // to 1 and ends at 0.
        int open = 0;
        while (m_position < m_data.size()) {
            const char c = m_data[m_position++];
            // The byte after a backslash is passed over, so an escaped parenthesis does not change
            // the count.
            if (c == '\\')
                ++m_position;
            else if (c == '(')
                ++open;
            else if (c == ')' && --open == 0)
                return;
        }
        unclean();
    }

    Value number()
    {
        const std::size_t start = m_position;
        if (m_data[m_position] == '+' || m_data[m_position] == '-')
            ++m_position;
        bool real = false;
        bool digits = false;
        while (m_position < m_data.size()) {
            const char c = m_data[m_position];
            if (c == '.' && !real)
                real = true;
            else if (c >= '0' && c <= '9')
                digits = true;
            else
                break;
            ++m_position;
        }
        // A sign or a dot without digits is no number. In "1.2.3" the second dot ends the loop
        // and, being a regular character, makes the number fail here.
        if (!digits || (m_position < m_data.size() && isRegular(m_data[m_position])))
            unclean();
        Value result;
        if (real) {
            result.kind = Value::Kind::Real;
            return result;
        }
        const std::string text(m_data.substr(start, m_position - start));
        // strtoll reports a number out of range through errno and does not clear it on success, so
        // an older error would be mistaken for one of its own.
        errno = 0;
        result.kind = Value::Kind::Integer;
        result.integer = std::strtoll(text.c_str(), nullptr, 10);
        if (errno != 0)
            unclean();
        // "n g R" is a reference.
        if (m_data[start] != '+' && m_data[start] != '-') {
            // The look-ahead must be undone when no R follows. In "[3 0 4 0 R]" the 3 finds 0 and
            // then 4, so the position returns to just after the 3; later the 4 finds "0 R" and
            // becomes the reference.
            const std::size_t after = m_position;
            skipWhite();
            if (m_position < m_data.size() && m_data[m_position] >= '0' &&
                m_data[m_position] <= '9') {
                // A look-ahead that fails is no fault of the file: in "5 6.5" it throws at the
                // dot, and 5 is still a valid integer.
                try {
                    const long long generation = unsignedInteger();
                    if (takeKeyword("R")) {
                        result.kind = Value::Kind::Reference;
                        result.generation = generation;
                        return result;
                    }
                } catch (const Unclean&) {
                }
            }
            m_position = after;
        }
        return result;
    }

    std::string_view m_data;
    std::size_t m_position;
};

// 256 MiB. Deflate can expand data about a thousandfold, so the output needs a limit of its own,
// apart from the size of the file.
constexpr std::size_t LargestDecodedStream = 256u << 20;

std::string inflated(std::string_view data)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        unclean();
    std::string out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    char chunk[65536];
    // Runs one chunk at a time until zlib reports anything but Z_OK. Data that stops too early
    // ends the loop with an error status, since inflate() can make no more progress.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
        // Any status other than Z_STREAM_END would do: it ends the loop, and the throw then comes
        // after inflateEnd() has released zlib's memory.
        if (out.size() > LargestDecodedStream)
            status = Z_MEM_ERROR;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || data.size() > UINT_MAX)
        unclean();
    return out;
}

// Undoes the PNG predictors of a stream's rows.
std::string unpredicted(const std::string& data, long long columns)
{
    // Each row is one byte naming its predictor and then columns bytes of data, so with 4 columns
    // 15 bytes make three rows and 12 bytes of output. One column is one byte, which decoded()
    // makes sure of before it calls this.
    if (columns < 1 || columns > 1 << 20)
        unclean();
    const std::size_t width = static_cast<std::size_t>(columns);
    if (data.size() % (width + 1) != 0)
        unclean();
    std::string out;
    out.reserve(data.size() / (width + 1) * width);
    // The first row has none above it, and PNG prediction takes the missing row as zeros.
    std::vector<unsigned char> previous(width, 0), row(width);
    for (std::size_t at = 0; at < data.size(); at += width + 1) {
        const int type = static_cast<unsigned char>(data[at]);
        for (std::size_t i = 0; i < width; ++i) {
            const unsigned char raw = static_cast<unsigned char>(data[at + 1 + i]);
            const int left = i > 0 ? row[i - 1] : 0;
            const int up = previous[i];
            const int upLeft = i > 0 ? previous[i - 1] : 0;
            int predicted = 0;
            switch (type) {
            case 0:
                break;
            case 1:
                predicted = left;
                break;
            case 2:
                predicted = up;
                break;
            case 3:
                predicted = (left + up) / 2;
                break;
            case 4: {
                // The Paeth predictor takes the neighbour closest to the estimate. With left 10,
                // up 20 and upLeft 12 the estimate is 18, the distances are 8, 2 and 6, and up is
                // used. On a tie left comes before up, and up before upLeft; another order would
                // decode other bytes.
                const int estimate = left + up - upLeft;
                const int toLeft = std::abs(estimate - left);
                const int toUp = std::abs(estimate - up);
                const int toUpLeft = std::abs(estimate - upLeft);
                predicted = toLeft <= toUp && toLeft <= toUpLeft ? left
                            : toUp <= toUpLeft                   ? up
                                                                 : upLeft;
                break;
            }
            default:
                unclean();
            }
            // The sum wraps at 256, as PNG defines it: 250 plus a prediction of 10 gives 4.
            row[i] = static_cast<unsigned char>(raw + predicted);
        }
        out.append(reinterpret_cast<const char*>(row.data()), width);
        // The row just finished becomes the one above. The old bytes now in row do no harm, as
        // row[i - 1] is always written before it is read.
        previous.swap(row);
    }
    return out;
}

// A missing value, a real number and a reference all give up alike. Where an indirect integer is
// allowed, the caller has to resolve it first.
long long integerOf(const Value* value)
{
    if (!value || value->kind != Value::Kind::Integer)
        unclean();
    return value->integer;
}

// Serves one count over one file: m_seen is never cleared, so a second pageCount() would take
// nodes of the first for repeats. The bytes must outlive the object, since m_data and the raw part
// of each Stream are views into them.
class CleanFile
{
public:
    explicit CleanFile(std::string_view data) : m_data(data) {}

    int pageCount()
    {
        if (m_data.substr(0, 5) != "%PDF-" || !endsWithEofMarker())
            unclean();
        const std::size_t last = startOfLastSection();
        // PoDoFo looks for the last trailer of a table within the last 512
        // bytes alone, and refuses the file when it lies further back.
        if (Lexer(m_data, last).takeKeyword("xref") &&
            m_data.substr(m_data.size() - std::min<std::size_t>(m_data.size(), 512)).rfind("trailer") ==
                std::string_view::npos)
            unclean();
        // Fills m_entries and m_trailer; every lookup from here on depends on both.
        readCrossReference(last);
        // PoDoFo refuses document information that is no dictionary.
        if (const Value* information = m_trailer.find("Info")) {
            const Value* dictionary = resolve(information);
            if (!dictionary || dictionary->kind != Value::Kind::Dictionary)
                unclean();
        }
        const Value* root = m_trailer.find("Root");
        // The catalog has to be an object of its own; a dictionary written straight into the
        // trailer is not accepted.
        if (!root || root->kind != Value::Kind::Reference)
            unclean();
        const Value* catalog = object(*root);
        if (!catalog || catalog->kind != Value::Kind::Dictionary)
            unclean();
        const Value* pages = catalog->find("Pages");
        if (!pages)
            unclean();
        const Value* tree = resolve(pages);
        // The root is a node; one typed otherwise was not read as it was written.
        if (!tree || tree->kind != Value::Kind::Dictionary || !tree->find("Kids"))
            unclean();
        const Value* rootType = resolve(tree->find("Type"));
        if (rootType && (rootType->kind != Value::Kind::Name || rootType->name != "Pages"))
            unclean();
        long long leaves = 0;
        // The link to the root goes along with it, so the root is in m_seen and a kid that points
        // back to it is caught.
        walk(*tree, pages, 0, leaves);
        if (leaves < 1)
            unclean();
        return static_cast<int>(leaves);
    }

private:
    struct Entry {
        int type = 0;            // 0 free, 1 at an offset, 2 in an object stream
        long long place = 0;     // the offset, or the object stream's number
        long long generation = 0; // or the index in the object stream
    };
    // A decoded object stream with the pairs from its header. The position in objects is the index
    // that a type 2 entry keeps in its generation field.
    struct ObjectStream {
        std::string data;
        std::vector<std::pair<long long, long long>> objects; // number, offset from first
        long long first = 0;
    };
    struct Stream {
        Value dictionary;
        std::string_view raw;
    };

    static constexpr int DeepestNode = 64;
    static constexpr int MostSections = 64;

    bool endsWithEofMarker() const
    {
        std::size_t end = m_data.size();
        while (end > 0 && isWhite(m_data[end - 1]))
            --end;
        // White space after the marker is allowed, other bytes are not. Testing the length first
        // keeps end - 5 from wrapping round in a very short file.
        return end >= 5 && m_data.substr(end - 5, 5) == "%%EOF";
    }

    std::size_t startOfLastSection() const
    {
        // The last startxref counts, and it must begin within the final 1024 bytes; a shorter file
        // is searched whole.
        const std::size_t tail = m_data.size() > 1024 ? m_data.size() - 1024 : 0;
        const std::size_t at = m_data.rfind("startxref");
        if (at == std::string_view::npos || at < tail)
            unclean();
        Lexer lexer(m_data, at + 9);
        // The offset is not checked here; the Lexer opened at it refuses one beyond the end of the
        // data.
        return static_cast<std::size_t>(lexer.unsignedInteger());
    }

    void readCrossReference(std::size_t offset)
    {
        std::unordered_set<std::size_t> visited;
        bool newest = true;
        for (;;) {
            // A Prev that leads back to a section already read would go round for ever. A 65th
            // section gives up as well.
            if (!visited.insert(offset).second || visited.size() > MostSections)
                unclean();
            Lexer lexer(m_data, offset);
            // What does not start with "xref" has to be a cross-reference stream, whose dictionary
            // doubles as the trailer.
            Value trailer = lexer.takeKeyword("xref") ? readTable(lexer) : readStream(offset);
            // Encrypted files, and files with updates hidden beside a table, go the full way.
            if (trailer.find("Encrypt") || trailer.find("XRefStm"))
                unclean();
            const Value* previous = trailer.find("Prev");
            const bool more = previous != nullptr;
            // Taken before the move below, since previous points into trailer.
            const long long next = more ? integerOf(previous) : 0;
            // Sections come newest first, so Root and Info are taken from the first trailer; the
            // older ones only lead on to the next section.
            if (newest)
                m_trailer = std::move(trailer);
            newest = false;
            if (!more)
                return;
            if (next < 0)
                unclean();
            offset = static_cast<std::size_t>(next);
        }
    }

    // emplace() leaves an entry that is already there. Free entries are noted too, so an object
    // freed by a later update hides its older entry.
    void note(long long number, const Entry& entry)
    {
        if (number < 0 || number > INT_MAX)
            unclean();
        m_entries.emplace(static_cast<unsigned>(number), entry); // the newer section wins
    }

    Value readTable(Lexer& lexer)
    {
        while (!lexer.takeKeyword("trailer")) {
            const long long first = lexer.unsignedInteger();
            const long long count = lexer.unsignedInteger();
            // Written as a subtraction so that no sum can overflow before it is checked.
            if (count > INT_MAX || first > INT_MAX - count)
                unclean();
            // tableEntry() works on exact byte positions, so the line end after the two numbers
            // has to be gone before the first entry.
            lexer.skipWhite();
            for (long long i = 0; i < count; ++i)
                note(first + i, tableEntry(lexer));
        }
        Value trailer = lexer.value();
        if (trailer.kind != Value::Kind::Dictionary)
            unclean();
        return trailer;
    }

    // An entry as the format has it: exactly 20 bytes, which PoDoFo insists on.
    Entry tableEntry(Lexer& lexer) const
    {
        const std::size_t at = lexer.position();
        // Near the end of the data substr() returns fewer bytes, so the size is tested before any
        // byte is looked at.
        const std::string_view bytes = m_data.substr(at, 20);
        if (bytes.size() != 20 || bytes[10] != ' ' || bytes[16] != ' ' ||
            (bytes[17] != 'n' && bytes[17] != 'f') ||
            !(bytes.substr(18) == " \n" || bytes.substr(18) == " \r" || bytes.substr(18) == "\r\n"))
            unclean();
        Entry entry;
        // Covers both numbers in one pass: indexes 0 to 9 go to place, 11 to 15 to generation.
        // "0000000017 00000 n" gives 17 and 0.
        for (std::size_t i = 0; i < 16; ++i) {
            if (i == 10)
                continue;
            if (bytes[i] < '0' || bytes[i] > '9')
                unclean();
            long long& field = i < 10 ? entry.place : entry.generation;
            field = field * 10 + (bytes[i] - '0');
        }
        entry.type = bytes[17] == 'n' ? 1 : 0;
        lexer.skipTo(at + 20);
        return entry;
    }

    Value readStream(std::size_t offset)
    {
        // The object's number is not known in advance, as the table that would tell it is what is
        // being read.
        Stream stream = streamAt(offset, -1, -1);
        const Value& dictionary = stream.dictionary;
        const Value* type = dictionary.find("Type");
        const Value* widths = dictionary.find("W");
        if (!type || type->kind != Value::Kind::Name || type->name != "XRef" || !widths ||
            widths->kind != Value::Kind::Array || widths->items.size() != 3)
            unclean();
        long long width[3];
        for (int i = 0; i < 3; ++i) {
            width[i] = integerOf(&widths->items[i]);
            // Eight bytes fill a long long. A place with its top bit set comes out negative, which
            // objectAt() and objectStream() refuse.
            if (width[i] < 0 || width[i] > 8)
                unclean();
        }
        std::vector<long long> index;
        if (const Value* given = dictionary.find("Index")) {
            if (given->kind != Value::Kind::Array || given->items.size() % 2 != 0)
                unclean();
            for (const Value& item : given->items)
                index.push_back(integerOf(&item));
        } else {
            // Without an Index the rows cover the objects from 0 up to Size. An Index of [0 1 20
            // 2] covers 0, 20 and 21.
            index = {0, integerOf(dictionary.find("Size"))};
        }
        const std::string data = decoded(stream);
        const std::size_t row = static_cast<std::size_t>(width[0] + width[1] + width[2]);
        // Rows without bytes would never run out of data, so a large count alone could keep the
        // loop below busy.
        if (row == 0)
            unclean();
        std::size_t at = 0;
        for (std::size_t i = 0; i < index.size(); i += 2) {
            if (index[i] < 0 || index[i + 1] < 0 || index[i + 1] > INT_MAX)
                unclean();
            for (long long n = 0; n < index[i + 1]; ++n) {
                if (at + row > data.size())
                    unclean();
                long long field[3];
                for (int f = 0; f < 3; ++f) {
                    field[f] = 0;
                    // High byte first: with widths 1, 2 and 1, the row 01 01 2C 00 is type 1,
                    // offset 300, generation 0.
                    for (long long b = 0; b < width[f]; ++b)
                        field[f] = (field[f] << 8) | static_cast<unsigned char>(data[at++]);
                }
                Entry entry;
                // A type column of width zero means that every row is of type 1.
                entry.type = width[0] == 0 ? 1 : static_cast<int>(field[0]);
                if (entry.type < 0 || entry.type > 2)
                    unclean();
                entry.place = field[1];
                entry.generation = field[2];
                note(index[i] + n, entry);
            }
        }
        return stream.dictionary;
    }

    // The stream object at offset; number and generation, unless -1, must be its own.
    Stream streamAt(std::size_t offset, long long number, long long generation)
    {
        Lexer lexer(m_data, offset);
        const long long foundNumber = lexer.unsignedInteger();
        const long long foundGeneration = lexer.unsignedInteger();
        if ((number >= 0 && foundNumber != number) ||
            (generation >= 0 && foundGeneration != generation))
            unclean();
        lexer.expectKeyword("obj");
        Stream stream;
        stream.dictionary = lexer.value();
        if (stream.dictionary.kind != Value::Kind::Dictionary)
            unclean();
        lexer.expectKeyword("stream");
        std::size_t start = lexer.position();
        // The data starts right after this line end, so just one is skipped: a second newline
        // would already belong to the data. A lone carriage return is not accepted.
        if (m_data.substr(start, 2) == "\r\n")
            start += 2;
        else if (m_data.substr(start, 1) == "\n")
            start += 1;
        else
            unclean();
        const Value* given = stream.dictionary.find("Length");
        // The length of a cross-reference stream is direct; no table is read yet.
        const long long length = integerOf(number < 0 ? given : resolve(given));
        // Compared with what is left after start, so that a huge Length cannot overflow a sum.
        if (length < 0 || static_cast<std::size_t>(length) > m_data.size() - start)
            unclean();
        stream.raw = m_data.substr(start, static_cast<std::size_t>(length));
        Lexer end(m_data, start + static_cast<std::size_t>(length));
        // Confirms Length: nothing but white space or a comment may stand between the data and
        // this keyword.
        end.expectKeyword("endstream");
        return stream;
    }

    std::string decoded(const Stream& stream) const
    {
        // An array of one filter counts as the filter itself, and the same goes for the parameters
        // below. Neither is resolved, so one given by reference gives up at the checks on its
        // kind.
        const Value* filter = stream.dictionary.find("Filter");
        if (filter && filter->kind == Value::Kind::Array && filter->items.size() == 1)
            filter = &filter->items[0];
        const Value* parameters = stream.dictionary.find("DecodeParms");
        if (parameters && parameters->kind == Value::Kind::Array && parameters->items.size() == 1)
            parameters = &parameters->items[0];
        if (parameters && parameters->kind == Value::Kind::Null)
            parameters = nullptr;
        if (!filter) {
            if (parameters)
                unclean();
            return std::string(stream.raw);
        }
        if (filter->kind != Value::Kind::Name || filter->name != "FlateDecode")
            unclean();
        std::string data = inflated(stream.raw);
        if (!parameters)
            return data;
        if (parameters->kind != Value::Kind::Dictionary)
            unclean();
        const Value* predictor = parameters->find("Predictor");
        // A missing Predictor means 1, no prediction.
        const long long kind = predictor ? integerOf(predictor) : 1;
        if (kind == 1)
            return data;
        const Value* colors = parameters->find("Colors");
        const Value* bits = parameters->find("BitsPerComponent");
        // Values 10 to 15 all mean PNG prediction. Which one is used does not matter, since each
        // row names its own type. One colour of 8 bits makes a column exactly one byte.
        if (kind < 10 || kind > 15 || (colors && integerOf(colors) != 1) ||
            (bits && integerOf(bits) != 8))
            unclean();
        const Value* columns = parameters->find("Columns");
        return unpredicted(data, columns ? integerOf(columns) : 1);
    }

    // Follows a single step and passes nullptr through, so the result of find() can go straight
    // in. Callers must check for nullptr and for the kind.
    const Value* resolve(const Value* value)
    {
        if (value && value->kind == Value::Kind::Reference)
            return object(*value);
        return value;
    }

    // The object a reference names; nullptr when the file has none of that
    // number and generation.
    const Value* object(const Value& reference)
    {
        if (reference.integer < 0 || reference.integer > INT_MAX)
            return nullptr;
        const unsigned number = static_cast<unsigned>(reference.integer);
        // An object is parsed once and then served from m_objects, but the generation still has to
        // match on each lookup.
        if (const auto kept = m_objects.find(number); kept != m_objects.end())
            return reference.generation == generationOf(number) ? &kept->second : nullptr;
        const auto entry = m_entries.find(number);
        if (entry == m_entries.end() || entry->second.type == 0 ||
            reference.generation != generationOf(number))
            return nullptr;
        // Reading an object can call for others, as when the Length of its object stream is a
        // reference. If that Length lies in the same stream, it is asked for again while still
        // loading, and this ends the circle.
        if (!m_loading.insert(number).second)
            unclean();
        Value value = entry->second.type == 1 ? objectAt(entry->second, number)
                                              : objectInStream(entry->second, number);
        m_loading.erase(number);
        // unordered_map keeps its elements in place as it grows, so pointers given out earlier
        // stay good while walk() loads more objects. A container that moves its elements would
        // break that.
        return &m_objects.emplace(number, std::move(value)).first->second;
    }

    long long generationOf(unsigned number) const
    {
        const auto entry = m_entries.find(number);
        if (entry == m_entries.end())
            return -1;
        // An object in an object stream has generation 0, and its entry's generation field holds
        // an index instead. The -1 above matches no reference, as their generations are read
        // without a sign.
        return entry->second.type == 1 ? entry->second.generation : 0;
    }

    Value objectAt(const Entry& entry, unsigned number)
    {
        if (entry.place < 0)
            unclean();
        Lexer lexer(m_data, static_cast<std::size_t>(entry.place));
        // The offset must lead to the object's own header. The left operand runs first, so the
        // number is read before the generation.
        if (lexer.unsignedInteger() != number || lexer.unsignedInteger() != entry.generation)
            unclean();
        lexer.expectKeyword("obj");
        Value value = lexer.value();
        // Only dictionaries and plain values are read here; a stream would
        // need its data checked, which no page tree node has.
        if (!lexer.takeKeyword("endobj"))
            unclean();
        return value;
    }

    Value objectInStream(const Entry& entry, unsigned number)
    {
        const ObjectStream& stream = objectStream(entry.place);
        if (entry.generation < 0 ||
            static_cast<std::size_t>(entry.generation) >= stream.objects.size())
            unclean();
        const auto& [found, offset] = stream.objects[static_cast<std::size_t>(entry.generation)];
        // The header of the stream must name the same object at that index as the cross-reference
        // entry does.
        if (found != number || offset < 0)
            unclean();
        // Offsets count from First: with First 20 and offset 15, the value starts at byte 35 of
        // the decoded data. Objects stored here have no "obj" or "endobj" around them.
        Lexer lexer(stream.data, static_cast<std::size_t>(stream.first + offset));
        return lexer.value();
    }

    const ObjectStream& objectStream(long long number)
    {
        if (number < 0 || number > INT_MAX)
            unclean();
        const unsigned key = static_cast<unsigned>(number);
        // The decoded stream is kept, so many objects in one stream cost a single decompression.
        if (const auto kept = m_streams.find(key); kept != m_streams.end())
            return kept->second;
        const auto entry = m_entries.find(key);
        // The stream itself must lie at an offset in the file. Allowing one inside another object
        // stream could send this method round in a circle.
        if (entry == m_entries.end() || entry->second.type != 1 || entry->second.place < 0)
            unclean();
        const Stream stream = streamAt(static_cast<std::size_t>(entry->second.place), number,
                                       entry->second.generation);
        const Value* type = stream.dictionary.find("Type");
        if (!type || type->kind != Value::Kind::Name || type->name != "ObjStm")
            unclean();
        ObjectStream result;
        const long long count = integerOf(stream.dictionary.find("N"));
        result.first = integerOf(stream.dictionary.find("First"));
        result.data = decoded(stream);
        if (count < 0 || result.first < 0 ||
            static_cast<std::size_t>(result.first) > result.data.size())
            unclean();
        // The lexer sees only the bytes before First, so an N that is too large gives up there
        // instead of reading object data as pairs.
        Lexer lexer(std::string_view(result.data).substr(0, std::size_t(result.first)), 0);
        for (long long i = 0; i < count; ++i) {
            const long long objectNumber = lexer.unsignedInteger();
            const long long offset = lexer.unsignedInteger();
            result.objects.emplace_back(objectNumber, offset);
        }
        return m_streams.emplace(key, std::move(result)).first->second;
    }

    // As LoadedPdf's count: every node's /Count true, no node reached
    // twice, no deeper than a document gets.
    void walk(const Value& node, const Value* reference, int depth, long long& leaves)
    {
        if (depth > DeepestNode || node.kind != Value::Kind::Dictionary)
            unclean();
        // The number is shifted past the generation to make one key: object 12, generation 0
        // becomes 786432. A page listed twice would count twice, and a loop would go on down to
        // the depth limit. A kid written directly into the array has no number and is not entered.
        if (reference && reference->kind == Value::Kind::Reference &&
            !m_seen.insert((static_cast<unsigned long long>(reference->integer) << 16) |
                           static_cast<unsigned long long>(reference->generation))
                 .second)
            unclean();
        const Value* type = resolve(node.find("Type"));
        const bool typed = type && type->kind == Value::Kind::Name;
        // A Type that is a name decides; without one, having Kids makes it a node and anything
        // else a page.
        const bool isNode = typed ? type->name == "Pages" : node.find("Kids") != nullptr;
        if (!isNode) {
            if (typed && type->name != "Page")
                unclean();
            if (++leaves > INT_MAX)
                unclean();
            return;
        }
        const Value* list = resolve(node.find("Kids"));
        const Value* claimed = resolve(node.find("Count"));
        if (!list || list->kind != Value::Kind::Array || !claimed ||
            claimed->kind != Value::Kind::Integer)
            unclean();
        // leaves runs on through the whole tree, so a node's own pages are the difference. One
        // entered at 7 with a Count of 3 must be left at 10.
        const long long before = leaves;
        const long long expected = claimed->integer;
        for (const Value& kid : list->items) {
            const Value* child = resolve(&kid);
            if (!child)
                unclean();
            walk(*child, &kid, depth + 1, leaves);
        }
        if (expected != leaves - before)
            unclean();
    }

    std::string_view m_data;
    std::unordered_map<unsigned, Entry> m_entries;
    Value m_trailer;
    std::unordered_map<unsigned, Value> m_objects;
    std::unordered_map<unsigned, ObjectStream> m_streams;
    // The objects being read at this moment, as opposed to m_objects, which holds those already
    // finished.
    std::unordered_set<unsigned> m_loading;
    std::unordered_set<unsigned long long> m_seen;
};

// Larger files are few in a merge; they are read the full way.
constexpr qint64 LargestQuickFile = 64 << 20;

} // namespace

std::optional<int> QuickPageCount(const QString& path)
{
    // Read, not mapped: a file cut short while it is read must not end the process.
    QFile file(path);
    // An empty file is turned away here, as is one over 64 MiB; one of exactly that size is still
    // read.
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0 || file.size() > LargestQuickFile)
        return std::nullopt;
    try {
        const QByteArray bytes = file.readAll();
        // clean only views bytes, which is declared first and therefore outlives it.
        CleanFile clean(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        return clean.pageCount();
    } catch (...) {
        // Takes running out of memory as well as Unclean. No result means only that the pages were
        // not counted here, not that the file is damaged.
        return std::nullopt;
    }
}
