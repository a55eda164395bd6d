/*
 * Turns key and value lines into entries in one pass, holding each key until a value line
 * completes it. ReadInfoFile loads the whole text and leaves the parsing to ParseInfoText.
 */
#include "infofile.h"

#include "regularfile.h"

#include <optional>
#include <string_view>

namespace pageengine
{
namespace
{

constexpr std::string_view KeyPrefix = "InfoKey: ";
constexpr std::string_view ValuePrefix = "InfoValue: ";
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::optional<std::string> after(std::string_view line, std::string_view prefix)
{
    if (!line.starts_with(prefix))
        return std::nullopt;
    return std::string(line.substr(prefix.size()));
}

} // namespace

std::vector<InfoEntry> ParseInfoText(const std::string& text)
{
    std::string_view rest = text;
    if (rest.starts_with(Utf8ByteOrderMark))
        rest.remove_prefix(Utf8ByteOrderMark.size());

    std::vector<InfoEntry> entries;
    std::optional<std::string> pendingKey;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A last line without a line feed takes all that is left; npos + 1 would wrap to 0 and the
        // loop would never end.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);

        if (auto key = after(line, KeyPrefix)) {
            // A second key before a value replaces the first: Title, Author, then one value gives
            // only an Author entry.
            pendingKey = std::move(key);
        } else if (auto value = after(line, ValuePrefix); value && pendingKey) {
            entries.push_back({std::move(*pendingKey), std::move(*value)});
            // A further value line now finds no key and is ignored.
            pendingKey.reset();
        } else if (line == "InfoValue:" && pendingKey) {
            // An editor may have dropped the blank after the colon of an empty value.
            entries.push_back({std::move(*pendingKey), {}});
            pendingKey.reset();
        }
    }
    return entries;
}

std::vector<InfoEntry> ReadInfoFile(const std::string& path)
{
    return ParseInfoText(RegularFile(path, "the info file").readAll());
}

} // namespace pageengine
