/*
 * Collects the resource names a page may use, erring towards too many, so that a resource missing
 * from the result can be left out. UsedResourceNames::of() scans the page's content streams with
 * one ContentNameScanner, then looks the names up in the resources to find forms and Type 3
 * glyphs, and adds the annotations' appearances. These wait in a list, and each one scanned may
 * add more, until the list is empty. Names per stream are cached in m_streams across pages, so one
 * object should serve a single source document.
 */
#include "resourcenames.h"

#include "hexdigits.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <utility>
#include <vector>

namespace pageengine
{
namespace
{

// What ends a name: white space and the delimiters.
bool endsName(unsigned char byte)
{
    switch (byte) {
    case 0: case '\t': case '\n': case '\f': case '\r': case ' ':
    case '(': case ')': case '<': case '>': case '[': case ']': case '{': case '}':
    case '/': case '%':
        return true;
    default:
        return false;
    }
}

// raw with each "#" and two hexadecimal digits turned into its byte; a
// "#" without them stays as it is, as libqpdf reads it.
std::string decoded(const std::string& raw)
{
    std::string name = "/";
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // "A#20B" becomes "/A B", as 2 * 16 + 0 is 32, the space. "A#2" is left alone because only
        // one character follows the "#".
        if (raw[i] == '#' && i + 2 < raw.size()) {
            const int high = HexDigitValue(raw[i + 1]);
            const int low = HexDigitValue(raw[i + 2]);
            if (high >= 0 && low >= 0) {
                name += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        name += raw[i];
    }
    return name;
}

class NameScanningPipeline : public Pipeline
{
public:
    explicit NameScanningPipeline(ContentNameScanner& scanner)
        : Pipeline("resource names", nullptr), m_scanner(scanner)
    {
    }
    void write(unsigned char const* data, size_t size) override { m_scanner.scan(data, size); }
    void finish() override {}

private:
    ContentNameScanner& m_scanner;
};

// Pipes the decoded data of stream into scanner; false when it cannot be
// decoded whole.
bool scanStream(QPDFObjectHandle stream, ContentNameScanner& scanner)
{
    try {
        NameScanningPipeline pipeline(scanner);
        bool decodedData = false;
        if (!stream.pipeStreamData(&pipeline, &decodedData, 0, qpdf_dl_generalized, true))
            return false;
        // Data that was not decoded is accepted only when the stream has no filter. Otherwise the
        // scanner has seen encoded bytes, in which the real names do not show, and its result must
        // not be used.
        return decodedData || stream.getDict().getKey("/Filter").isNull();
    } catch (const std::exception&) {
        return false;
    }
}

bool isFormXObject(QPDFObjectHandle object)
{
    return object.isStream() && object.getDict().getKey("/Subtype").isName() &&
           object.getDict().getKey("/Subtype").getName() == "/Form";
}

} // namespace

void ContentNameScanner::scan(const unsigned char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char byte = data[i];
        // The state lives in members because the pipeline may hand over a stream in pieces that
        // split a name. The byte that ends a name is still tested below, so "/A/B" gives both
        // names.
        if (m_inName) {
            if (!endsName(byte)) {
                m_name += static_cast<char>(byte);
                continue;
            }
            keepName();
            m_inName = false;
        }
        if (byte == '/') {
            m_inName = true;
            m_name.clear();
        }
    }
}

void ContentNameScanner::endStream()
{
    // Kept as it stands here; it may still go on in the next stream.
    if (m_inName)
        keepName();
}

std::set<std::string> ContentNameScanner::takeNames()
{
    endStream();
    // Without this, the next scan would carry on the last name.
    m_inName = false;
    return std::move(m_names);
}

void ContentNameScanner::keepName()
{
    m_names.insert("/" + m_name);
    if (m_name.find('#') != std::string::npos)
        m_names.insert(decoded(m_name));
}

const std::optional<std::set<std::string>>& UsedResourceNames::namesIn(QPDFObjectHandle stream)
{
    auto [found, isNew] = m_streams.try_emplace(stream.getObjGen());
    // Direct objects share one object number, so a cached entry could belong to another stream;
    // they are scanned anew and overwrite it. A failure is cached too, as an empty optional.
    if (isNew || !stream.isIndirect()) {
        ContentNameScanner scanner;
        if (scanStream(stream, scanner))
            found->second = scanner.takeNames();
        else
            found->second.reset();
    }
    return found->second;
}

std::optional<std::set<std::string>> UsedResourceNames::of(QPDFObjectHandle page)
{
    // The resources may be inherited from a parent in the page tree. The false asks for them as
    // they are, without a copy being put into the page when they are shared.
    const QPDFObjectHandle pageResources = QPDFPageObjectHelper(page).getAttribute("/Resources", false);

    ContentNameScanner scanner;
    QPDFObjectHandle contents = page.getKey("/Contents");
    std::vector<QPDFObjectHandle> streams;
    if (contents.isStream())
        streams.push_back(contents);
    else if (contents.isArray())
        for (QPDFObjectHandle item : contents.aitems()) {
            if (!item.isStream())
                return std::nullopt;
            streams.push_back(item);
        }
    else if (!contents.isNull())
        return std::nullopt;
    // One scanner serves all the streams, so that a name split between two of them can be joined.
    for (const QPDFObjectHandle& stream : streams) {
        if (!scanStream(stream, scanner))
            return std::nullopt;
        scanner.endStream();
    }
    std::set<std::string> used = scanner.takeNames();

    // Streams still to look at, with the resources their names refer to.
    std::vector<std::pair<QPDFObjectHandle, QPDFObjectHandle>> pending;
    std::set<QPDFObjGen> seen;
    const auto drawn = [&](QPDFObjectHandle stream, QPDFObjectHandle resources) {
        // The set of streams seen also ends the walk when forms draw each other or themselves.
        if (!stream.isStream() || !seen.insert(stream.getObjGen()).second)
            return;
        // A form without resources of its own takes those of what draws it.
        QPDFObjectHandle own = stream.getDict().getKey("/Resources");
        pending.emplace_back(stream, own.isDictionary() ? own : resources);
    };
    // What names refers to in resources that draws names of its own.
    const auto follow = [&](const std::set<std::string>& names, QPDFObjectHandle resources) {
        if (!resources.isDictionary())
            return;
        QPDFObjectHandle xobjects = resources.getKey("/XObject");
        QPDFObjectHandle fonts = resources.getKey("/Font");
        // The operator that used a name is not known, so each name is tried as an XObject and as a
        // font. A name absent from a dictionary gives null and leads nowhere.
        for (const std::string& name : names) {
            if (xobjects.isDictionary()) {
                QPDFObjectHandle xobject = xobjects.getKey(name);
                if (isFormXObject(xobject))
                    drawn(xobject, resources);
            }
            if (fonts.isDictionary()) {
                QPDFObjectHandle font = fonts.getKey(name);
                if (!font.isDictionary() || !font.getKey("/Subtype").isName() ||
                    font.getKey("/Subtype").getName() != "/Type3")
                    continue;
                QPDFObjectHandle glyphs = font.getKey("/CharProcs");
                QPDFObjectHandle own = font.getKey("/Resources");
                // Which glyphs the text shows is not worked out, so each procedure counts as
                // drawn. Its resources are its own, else the font's, else those in which the font
                // was found.
                if (glyphs.isDictionary())
                    for (auto& [glyph, procedure] : glyphs.ditems())
                        drawn(procedure, own.isDictionary() ? own : resources);
            }
        }
    };

    follow(used, pageResources);
    QPDFObjectHandle annotations = page.getKey("/Annots");
    if (annotations.isArray())
        for (QPDFObjectHandle annotation : annotations.aitems()) {
            if (!annotation.isDictionary())
                continue;
            QPDFObjectHandle appearances = annotation.getKey("/AP");
            if (!appearances.isDictionary())
                continue;
            // An entry is either one stream or a dictionary of streams by state. Each state is
            // followed, not just the one now selected, since a viewer may switch between them.
            for (auto& [kind, appearance] : appearances.ditems()) {
                if (appearance.isStream())
                    drawn(appearance, pageResources);
                else if (appearance.isDictionary())
                    for (auto& [state, stream] : appearance.ditems())
                        drawn(stream, pageResources);
            }
        }
    while (!pending.empty()) {
        auto [stream, resources] = std::move(pending.back());
        pending.pop_back();
        const std::optional<std::set<std::string>>& names = namesIn(stream);
        if (!names)
            return std::nullopt;
        // Names from a form with resources of its own are added as well, though they may not refer
        // to the page's; at worst this keeps a resource that is not needed.
        used.insert(names->begin(), names->end());
        follow(*names, resources);
    }
    return used;
}

} // namespace pageengine
