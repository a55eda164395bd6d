#pragma once

#include <string>
#include <vector>

namespace pageengine
{

// One document information entry of an InfoFile. An empty value means the
// key is to be removed.
struct InfoEntry {
    std::string key;   // "Title", "Author", ...
    std::string value; // UTF-8
};

// Reads the document information text form: "InfoKey: <key>" followed by
// "InfoValue: <value>", lines ended by CR LF or LF, UTF-8. Other lines are
// ignored. Throws EngineError when the file cannot be read or is not a
// regular file.
std::vector<InfoEntry> ReadInfoFile(const std::string& path);

// The same, over text already in memory.
std::vector<InfoEntry> ParseInfoText(const std::string& text);

} // namespace pageengine
