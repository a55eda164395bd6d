#pragma once

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace pageengine
{

// Gathers every name written in content streams, the way a reader would
// find them and more: each "/" starts a name, whether it stands in an
// operand, a string, a comment or an inline image's data, so that no name
// a reader sees is ever missed, whatever the stream holds. Names are kept
// with their leading slash and their #xx escapes decoded (the escaped form
// is kept too), as libqpdf gives dictionary keys. A name cut off by the end
// of one stream is kept both as it stands and joined with the start of the
// next, which is how readers that join a page's streams read it.
class ContentNameScanner
{
public:
    void scan(const unsigned char* data, std::size_t size);
    // The end of one stream of a page's contents.
    void endStream();
    // Ends the last stream and hands over what was found.
    std::set<std::string> takeNames();

private:
    void keepName();

    std::set<std::string> m_names;
    std::string m_name; // raw bytes of the name being read, after its slash
    bool m_inName = false;
};

// What names the page of a source could refer to in its resources: those
// of its content streams, of the form XObjects and Type 3 glyphs they draw
// (through any depth), and of its annotations' appearances. Each stream is
// read once, however many pages use it. Reads the source only.
class UsedResourceNames
{
public:
    // The names, or nothing when a stream cannot be read: then no resource
    // may be left out.
    std::optional<std::set<std::string>> of(QPDFObjectHandle page);

private:
    // The names of one stream's data, or nothing when it cannot be decoded.
    const std::optional<std::set<std::string>>& namesIn(QPDFObjectHandle stream);

    std::map<QPDFObjGen, std::optional<std::set<std::string>>> m_streams;
};

} // namespace pageengine
