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
    std::vector<PlainValue> colour; // /C: three numbers, or none
    std::optional<int> style;       // /F: italic 1, bold 2
    bool open = false;              // shows its bookmarks (/Count above 0)
    std::vector<SourceBookmark> kids;
};

// Whether pdf has an outline with at least one item: a cheap look at the
// catalog.
bool HasOutline(QPDF& pdf);

// The outline of pdf, top level first, read in one pass that touches each
// item once; names are looked up in names, pdf's named destinations. An
// outline that reaches an item twice (a loop) is taken as damaged. A
// damaged or unreadable outline reads as none: the pages are still copied.
// libqpdf's outline helpers are not used: they build a helper object for
// every item (each holding a copy of its parent), and do not stop at a loop
// among an item's bookmarks, so they needed a walk of their own beforehand.
std::vector<SourceBookmark> ReadSourceOutline(QPDF& pdf, NamedDestinations& names);

} // namespace pageengine
