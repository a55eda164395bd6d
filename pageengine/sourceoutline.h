#pragma once

#include "destination.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <optional>
#include <string>
#include <vector>

class QPDF;

namespace pageengine
{

// One bookmark of a source as read once, detached from the source's
// objects, with its own bookmarks below it.
struct SourceBookmark {
    std::string title; // the /Title string as stored (PDFDocEncoding or UTF-16BE)
    // Where it leads, named destinations and GoTo actions resolved; none
    // for a heading or an item that leads to no page of the source.
    std::optional<SourceDestination> destination;
    std::vector<QPDFObjectHandle> colour; // /C: three numbers, or none
    std::optional<int> style;             // /F: italic 1, bold 2
    bool open = false;                    // shows its bookmarks (/Count above 0)
    std::vector<SourceBookmark> kids;
};

// Whether pdf has an outline with at least one item: a cheap look at the
// catalog.
bool HasOutline(QPDF& pdf);

// The outline of pdf, top level first. Read through libqpdf's outline
// helpers, which walk the whole tree at once and do not stop at a loop
// among an item's bookmarks; such an outline is therefore looked through
// first, and one that reaches an item twice is taken as damaged. A damaged
// or unreadable outline reads as none: the pages are still copied.
std::vector<SourceBookmark> ReadSourceOutline(QPDF& pdf);

} // namespace pageengine
