/*
 * Turns an argument vector into a checked JobRequest and gives the request its lookup of inputs by
 * handle. One reader object moves a single index forward through the words: first the inputs, up
 * to the first word that is a verb, then one verb at a time, each taking its own values from the
 * same index. The request is filled in as the words are read, and rules that span several verbs
 * are tested only after the last word, so verbs may come in any order. A broken rule throws
 * EngineError, and the caller then gets no half-filled request.
 */
#include "jobrequest.h"

#include "engineerror.h"
#include "hexdigits.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace pageengine
{
namespace
{

// None means that a word is not a verb. That ends nothing by itself: the loops over inputs and
// page ranges run while they see None, and the main loop rejects it as an unknown word.
enum class Verb {
    None,
    InputPassword,
    Cat,
    BookmarkTitles,
    UpdateInfo,
    Output,
    ScratchOutput,
    OutputVia,
    SizeOutput,
    WeighPlain,
    Replacing,
    UserPassword,
    Repair,
    StopFile,
    StopAbandons,
    BlankAfterOdd
};

// Compares whole words, so a path or page range spelled exactly like a verb counts as that verb
// wherever the reader looks for one.
Verb verbOf(std::string_view word)
{
    if (word == EngineLanguage::Verbs::InputPassword)
        return Verb::InputPassword;
    if (word == EngineLanguage::Verbs::Cat)
        return Verb::Cat;
    if (word == EngineLanguage::Verbs::BookmarkTitles)
        return Verb::BookmarkTitles;
    if (word == EngineLanguage::Verbs::UpdateInfo)
        return Verb::UpdateInfo;
    if (word == EngineLanguage::Verbs::Output)
        return Verb::Output;
    if (word == EngineLanguage::Verbs::ScratchOutput)
        return Verb::ScratchOutput;
    if (word == EngineLanguage::Verbs::OutputVia)
        return Verb::OutputVia;
    if (word == EngineLanguage::Verbs::SizeOutput)
        return Verb::SizeOutput;
    if (word == EngineLanguage::Verbs::WeighPlain)
        return Verb::WeighPlain;
    if (word == EngineLanguage::Verbs::Replacing)
        return Verb::Replacing;
    if (word == EngineLanguage::Verbs::UserPassword)
        return Verb::UserPassword;
    if (word == EngineLanguage::Verbs::Repair)
        return Verb::Repair;
    if (word == EngineLanguage::Verbs::StopFile)
        return Verb::StopFile;
    if (word == EngineLanguage::Verbs::StopAbandons)
        return Verb::StopAbandons;
    if (word == EngineLanguage::Verbs::BlankAfterOdd)
        return Verb::BlankAfterOdd;
    return Verb::None;
}

// The length of the handle in "XY=path", or 0 when word binds no handle.
std::size_t handleLength(std::string_view word)
{
    std::size_t letters = 0;
    while (letters < word.size() && word[letters] >= 'A' && word[letters] <= 'Z')
        ++letters;
    // "AB=x.pdf" gives 2. "Ab=x.pdf" stops at the small letter and gives 0, as do "=x.pdf", which
    // has no letters, and "AB", which has no "=".
    return letters > 0 && letters < word.size() && word[letters] == '=' ? letters : 0;
}

// A bookmark title as the command carries it: "%" and two hexadecimal
// digits stand for one byte.
std::string decodedTitle(std::string_view word, const std::string& handle)
{
    std::string title;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            title += word[i];
            continue;
        }
        // The bounds tests turn a "%" too near the end of the word into -1, the same failure as a
        // character that is no hexadecimal digit.
        const int high = i + 1 < word.size() ? HexDigitValue(word[i + 1]) : -1;
        const int low = i + 2 < word.size() ? HexDigitValue(word[i + 2]) : -1;
        if (high < 0 || low < 0)
            throw EngineError("the bookmark title of the handle " + handle +
                              " holds a \"%\" without two hexadecimal digits");
        // "%41" has high 4 and low 1, so 4 * 16 + 1 = 65, the byte "A". The loop's own step passes
        // the "%" and the line below passes the two digits.
        title += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return title;
}

// Walks the argument vector once, word by word.
class RequestReader
{
public:
    // Keeps only the pointer, and the words are viewed in place, so argv must outlive the reader.
    RequestReader(int argc, const char* const* argv) : m_argc(argc), m_argv(argv) {}

    // Good for one call only: it moves the index to the end and gives the request away.
    JobRequest read()
    {
        readInputs();
        // Here m_next stands at a word that should be a verb, since each case consumes all of its
        // own values. A leftover value, such as the second path in "output a.pdf b.pdf", comes
        // round as Verb::None and fails.
        while (m_next < m_argc) {
            const std::string_view word = m_argv[m_next++];
            const Verb verb = verbOf(word);
            switch (verb) {
            case Verb::InputPassword:
                readInputPasswords(word);
                break;
            case Verb::Cat:
                readRanges();
                break;
            case Verb::BookmarkTitles:
                readBookmarkTitles(word);
                break;
            case Verb::UpdateInfo:
                setOnce(m_request.infoFile, word);
                break;
            case Verb::Output:
            case Verb::ScratchOutput:
            case Verb::OutputVia:
            case Verb::SizeOutput:
                readOutput(word, verb);
                break;
            case Verb::WeighPlain:
                setOnce(m_request.plainWeight, word);
                break;
            case Verb::UserPassword:
                setOnce(m_request.userPassword, word);
                break;
            case Verb::Replacing:
                readReplacedFile(word);
                break;
            case Verb::Repair:
                // The flag itself records that the verb was seen, as it starts false and takes no
                // value.
                if (m_request.repair)
                    throw EngineError("repair given twice");
                m_request.repair = true;
                break;
            case Verb::StopFile:
                setOnce(m_request.stopFile, word);
                break;
            case Verb::StopAbandons:
                if (m_request.stopAbandons)
                    throw EngineError("stop_abandons given twice");
                m_request.stopAbandons = true;
                break;
            case Verb::BlankAfterOdd:
                if (m_request.blankAfterOdd)
                    throw EngineError("blank_after_odd given twice");
                m_request.blankAfterOdd = true;
                break;
            case Verb::None:
                throw EngineError("unknown word \"" + std::string(word) + "\"");
            }
        }
        // The second test catches an empty word given as the path, which value() lets through.
        if (!m_sawOutput || m_request.output.empty())
            throw EngineError("no output file given");
        if (m_request.repair && (m_request.selectsPages() || m_request.inputs.size() > 1))
            throw EngineError("repair copies one whole input");
        // Tests the flag and not the titles, so the rule holds however many inputs were given one.
        if (m_sawBookmarkTitles && m_request.ranges.empty())
            throw EngineError("bookmark_titles needs cat");
        if (m_request.plainWeight && m_request.ranges.empty())
            throw EngineError("weigh_plain needs cat");
        if (m_request.stopFile && m_request.ranges.empty())
            throw EngineError("stop_file needs cat");
        if (m_request.blankAfterOdd && m_request.ranges.empty())
            throw EngineError("blank_after_odd needs cat");
        if (m_request.stopAbandons && !m_request.stopFile)
            throw EngineError("stop_abandons needs stop_file");
        if (m_request.plainWeight && m_request.sizeOnly)
            throw EngineError("weigh_plain and size_output cannot be given together");
        if (m_request.replaces && m_request.sizeOnly)
            throw EngineError("replacing needs an output that is kept");
        // The limit counts bytes, so a password with multi-byte UTF-8 characters reaches it with
        // fewer characters.
        if (m_request.userPassword && m_request.userPassword->size() > MaxUserPasswordBytes)
            throw EngineError("the user password is longer than " +
                              std::to_string(MaxUserPasswordBytes) + " bytes");
        // A member is not moved by a plain return, so without std::move the whole request would be
        // copied.
        return std::move(m_request);
    }

private:
    void readInputs()
    {
        if (m_argc < 1)
            throw EngineError("empty command");
        // Skips argv[0], the program name.
        m_next = 1;
        // Inputs end at the first verb. A path that follows a later verb can no longer become an
        // input.
        while (m_next < m_argc && verbOf(m_argv[m_next]) == Verb::None) {
            const std::string_view word = m_argv[m_next++];
            if (const std::size_t letters = handleLength(word))
                addNamedInput(std::string(word.substr(0, letters)),
                              std::string(word.substr(letters + 1)));
            else
                addBareInput(std::string(word));
        }
        if (m_request.inputs.empty())
            throw EngineError("no input file given");
    }

    void addNamedInput(std::string handle, std::string path)
    {
        // Together with the test in addBareInput, this keeps inputs either all named or a single
        // bare one, which m_bareInput then tells for the rest of the reading.
        if (m_bareInput)
            throw EngineError("a bare input cannot be mixed with named inputs");
        if (path.empty())
            throw EngineError("the handle " + handle + " names no file");
        if (m_request.findInput(handle))
            throw EngineError("handle " + handle + " given twice");
        // Must come before the push_back: the size is still the position the new input will take,
        // and the handle has not been moved from yet.
        m_request.handleIndex.emplace(handle, m_request.inputs.size());
        m_request.inputs.push_back({std::move(handle), std::move(path), std::nullopt});
    }

    void addBareInput(std::string path)
    {
        // A second word without a handle is reported as unknown rather than as an extra input,
        // which also covers a misspelled verb right after the inputs.
        if (!m_request.inputs.empty())
            throw EngineError("unknown word \"" + path + "\"");
        if (path.empty())
            throw EngineError("the input path is empty");
        m_bareInput = true;
        m_request.inputs.push_back({{}, std::move(path), std::nullopt});
    }

    void readOutput(std::string_view word, Verb verb)
    {
        // Tested before the repeat, so that two different output verbs get the message about the
        // conflict and the same verb twice gets "given twice".
        if (m_sawOutput && m_outputVerb != verb)
            throw EngineError(
                "output, scratch_output, output_via and size_output cannot be given together");
        if (m_sawOutput)
            throw EngineError(std::string(word) + " given twice");
        m_request.output = value(word);
        // At most one of these three becomes true; plain output leaves all of them false.
        m_request.scratchOutput = verb == Verb::ScratchOutput;
        m_request.outputViaLink = verb == Verb::OutputVia;
        m_request.sizeOnly = verb == Verb::SizeOutput;
        m_outputVerb = verb;
        m_sawOutput = true;
    }

    void readReplacedFile(std::string_view verb)
    {
        if (m_request.replaces)
            throw EngineError(std::string(verb) + " given twice");
        // Kept in a named string because the views below and the error messages refer to it.
        const std::string text = value(verb);
        const std::size_t colon = text.find(':');
        const auto number = [&](std::string_view digits) {
            unsigned long long n = 0;
            // Nineteen digits make at most 9999999999999999999, below the 64-bit limit of
            // 18446744073709551615, so the sum below cannot overflow.
            if (digits.empty() || digits.size() > 19)
                throw EngineError(std::string(verb) + " needs <device>:<inode>, not \"" + text +
                                  "\"");
            for (const char c : digits) {
                if (c < '0' || c > '9')
                    throw EngineError(std::string(verb) + " needs <device>:<inode>, not \"" +
                                      text + "\"");
                // For "42" n goes from 0 to 4 and then to 4 * 10 + 2 = 42.
                n = n * 10 + static_cast<unsigned long long>(c - '0');
            }
            return n;
        };
        // Called with no digits just to throw the shared message. It must stop here: npos + 1
        // wraps to 0, so "12" without a colon would otherwise be read as both device and inode.
        if (colon == std::string::npos)
            number({});
        const std::string_view all(text);
        // "2049:131" gives device 2049 and inode 131. Only the first colon divides, so "1:2:3"
        // fails on the colon left in "2:3".
        m_request.replaces = FileKey{static_cast<dev_t>(number(all.substr(0, colon))),
                                     static_cast<ino_t>(number(all.substr(colon + 1)))};
    }

    void readInputPasswords(std::string_view verb)
    {
        if (m_sawInputPassword)
            throw EngineError("input_pw given twice");
        m_sawInputPassword = true;
        // One password goes to all inputs when the input is bare or the next word binds no handle.
        // With named inputs, a next word such as "A=secret" is taken as a password for A, never as
        // a password for all. At the end of the vector value() throws.
        if (m_bareInput || m_next >= m_argc || handleLength(m_argv[m_next]) == 0) {
            const std::string password = value(verb);
            for (JobInput& input : m_request.inputs)
                input.password = password;
            return;
        }
        readHandleValues(
            verb, "passwords", &JobInput::password,
            [](std::string_view value, const std::string&) { return std::string(value); });
    }

    void readBookmarkTitles(std::string_view verb)
    {
        if (m_sawBookmarkTitles)
            throw EngineError("bookmark_titles given twice");
        m_sawBookmarkTitles = true;
        if (m_bareInput)
            throw EngineError("bookmark_titles needs inputs with handles");
        readHandleValues(verb, "titles", &JobInput::bookmarkTitle, decodedTitle);
        // readHandleValues accepts zero words, so a bookmark_titles followed directly by another
        // verb is caught here.
        if (std::none_of(m_request.inputs.begin(), m_request.inputs.end(),
                         [](const JobInput& input) { return input.bookmarkTitle.has_value(); }))
            throw EngineError("bookmark_titles names no input");
    }

    // Reads the "X=value" words that follow verb, each value for the input of
    // its handle, as decode makes it from the text after "=".
    template <typename Decode>
    void readHandleValues(std::string_view verb, const char* values,
                          std::optional<std::string> JobInput::*slot, Decode decode)
    {
        // Stops at the first word that binds no handle and leaves it for the main loop.
        while (m_next < m_argc && handleLength(m_argv[m_next]) > 0) {
            const std::string_view word = m_argv[m_next++];
            const std::size_t letters = handleLength(word);
            const std::string handle(word.substr(0, letters));
            JobInput* input = m_request.findInput(handle);
            if (!input)
                throw EngineError(std::string(verb) + " names the handle " + handle +
                                  ", which no input has");
            // An empty value still fills the slot, so "A=" followed by "A=x" counts as two.
            if (input->*slot)
                throw EngineError(std::string(verb) + " gives the handle " + handle + " two " +
                                  values);
            // For "A=" the start position equals the word's length, which substr allows and
            // answers with an empty text.
            input->*slot = decode(word.substr(letters + 1), handle);
        }
    }

    void readRanges()
    {
        if (!m_request.ranges.empty())
            throw EngineError("cat given twice");
        // Ranges run up to the next verb or the end of the vector, and their order is kept, since
        // it sets the order of the pages.
        while (m_next < m_argc && verbOf(m_argv[m_next]) == Verb::None) {
            PageRange range = ParsePageRange(m_argv[m_next++], !m_bareInput);
            m_request.input(range.handle); // the handle must name an input
            m_request.ranges.push_back(range);
        }
        if (m_request.ranges.empty())
            throw EngineError("cat lists no pages");
    }

    std::string value(std::string_view verb)
    {
        // Takes the next word whatever it says, even one spelled like a verb: "output cat" names a
        // file called cat.
        if (m_next >= m_argc)
            throw EngineError(std::string(verb) + " needs a value");
        return m_argv[m_next++];
    }

    void setOnce(std::optional<std::string>& slot, std::string_view verb)
    {
        // Tested before value() moves the index. An empty value also fills the slot, so the
        // optional tells "given" from "not given" without a flag of its own.
        if (slot)
            throw EngineError(std::string(verb) + " given twice");
        slot = value(verb);
    }

    const int m_argc;
    const char* const* m_argv;
    // The next unread word. It only moves forward, and the readers share it, so each must leave it
    // just past its own words.
    int m_next = 0;
    bool m_bareInput = false;
    bool m_sawInputPassword = false;
    bool m_sawBookmarkTitles = false;
    bool m_sawOutput = false;
    // Meaningful only once m_sawOutput is true.
    Verb m_outputVerb = Verb::None;
    JobRequest m_request;
};

} // namespace

const JobInput* JobRequest::findInput(const std::string& handle) const
{
    // The entry is checked against inputs before it is used, because both are public members and
    // inputs may have been changed since the index was made.
    if (const auto indexed = handleIndex.find(handle);
        indexed != handleIndex.end() && indexed->second < inputs.size() &&
        inputs[indexed->second].handle == handle)
        return &inputs[indexed->second];
    // With every input in the index, one not found there is not in inputs.
    if (handleIndex.size() == inputs.size())
        return nullptr;
    // The bare input is found here: it has an empty handle and is not in the index, so the sizes
    // differ, 0 against 1.
    for (const JobInput& candidate : inputs)
        if (candidate.handle == handle)
            return &candidate;
    return nullptr;
}

JobInput* JobRequest::findInput(const std::string& handle)
{
    // Shares the const search. The cast only gives back the write access this non-const object
    // already has.
    return const_cast<JobInput*>(std::as_const(*this).findInput(handle));
}

const JobInput& JobRequest::input(const std::string& handle) const
{
    if (const JobInput* found = findInput(handle))
        return *found;
    throw EngineError("no input has the handle " + handle);
}

JobRequest ParseJobRequest(int argc, const char* const* argv)
{
    return RequestReader(argc, argv).read();
}

} // namespace pageengine
