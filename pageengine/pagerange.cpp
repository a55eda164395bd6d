/*
 * Turns a range word into a PageRange and, once the page count is known, into page numbers.
 * ParsePageRange cuts the handle off the front and the parity off the back, then leaves the bounds
 * to parseBound. It needs no page count, so bounds are checked against the input only in
 * PageRange::pages.
 */
#include "pagerange.h"

#include "engineerror.h"

#include <charconv>
#include <string>

namespace pageengine
{
namespace
{

bool isHandleLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool consumeSuffix(std::string_view& text, std::string_view suffix)
{
    if (!text.ends_with(suffix))
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

PageBound parseBound(std::string_view text, std::string_view word)
{
    if (text == "end")
        return {true, 0};
    PageBound bound;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(begin, end, bound.number);
    // front() needs a character, so the empty test precedes it. from_chars accepts a minus, which
    // "1--3" would bring here. A number too large for int still stops at the end of its digits and
    // so reaches the next message.
    if (text.empty() || stop != end || text.front() == '-' || text.front() == '+')
        throw EngineError("bad page range \"" + std::string(word) + "\"");
    if (error == std::errc::result_out_of_range)
        throw EngineError("page " + std::string(text) + " does not exist");
    if (error != std::errc())
        throw EngineError("bad page range \"" + std::string(word) + "\"");
    return bound;
}

bool parityMatches(PageParity parity, int page)
{
    switch (parity) {
    case PageParity::Odd:
        return page % 2 == 1;
    case PageParity::Even:
        return page % 2 == 0;
    case PageParity::Any:
        break;
    }
    return true;
}

} // namespace

PageRange ParsePageRange(std::string_view word, bool handles)
{
    PageRange range;
    std::string_view rest = word;
    if (handles) {
        std::size_t letters = 0;
        while (letters < rest.size() && isHandleLetter(rest[letters]))
            ++letters;
        if (letters == 0)
            throw EngineError("page range \"" + std::string(word) + "\" names no input");
        range.handle = rest.substr(0, letters);
        rest.remove_prefix(letters);
        if (rest.empty()) {
            range.first = {false, 1};
            range.last = {true, 0};
            return range;
        }
    }
    if (consumeSuffix(rest, "odd"))
        range.parity = PageParity::Odd;
    else if (consumeSuffix(rest, "even"))
        range.parity = PageParity::Even;

    // Without a dash this is npos, and substr(0, npos) takes the whole rest.
    const std::size_t dash = rest.find('-');
    range.first = parseBound(rest.substr(0, dash), word);
    range.last =
        dash == std::string_view::npos ? range.first : parseBound(rest.substr(dash + 1), word);
    return range;
}

std::vector<int> PageRange::pages(int pageCount) const
{
    const int from = first.resolve(pageCount);
    const int to = last.resolve(pageCount);
    // With both ends in range, so is every page between them. An input of 0 pages fails for any
    // range.
    for (const int page : {from, to})
        if (page < 1 || page > pageCount)
            throw EngineError("page " + std::to_string(page) + " does not exist (the input has " +
                              std::to_string(pageCount) + " pages)");
    std::vector<int> result;
    const int step = from <= to ? 1 : -1;
    // Leaves only after handling the last page, so both ends count in either direction: "7-3even"
    // visits 7 down to 3 and keeps 6 and 4. "4odd" gives an empty list, not an error.
    for (int page = from;; page += step) {
        if (parityMatches(parity, page))
            result.push_back(page);
        if (page == to)
            break;
    }
    return result;
}

} // namespace pageengine
