#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pageengine
{

// One end of a span: a page number, or "end" for the last page.
struct PageBound {
    bool isLast = false;
    int number = 0;

    int resolve(int pageCount) const { return isLast ? pageCount : number; }
};

enum class PageParity { Any, Odd, Even };

// One range word of a "cat" list: [handle] first [-last] [odd|even].
// "5", "3-7", "7-3" (downwards), "1-end", "1-endodd", "X2-4", "Y" (all of Y).
// A handle is one or more capital letters, so more than 26 inputs can be named.
struct PageRange {
    std::string handle; // empty when the inputs carry no handles
    PageBound first;
    PageBound last;
    PageParity parity = PageParity::Any;

    // The page numbers meant, in order, for an input of pageCount pages.
    // Throws EngineError when a page does not exist.
    std::vector<int> pages(int pageCount) const;
};

// Parses one range word; handles says whether the word must start with a
// handle letter. Throws EngineError for anything else.
PageRange ParsePageRange(std::string_view word, bool handles);

} // namespace pageengine
