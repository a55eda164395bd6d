#pragma once

#include "sourceoutline.h"

#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFObjGen.hh>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QPDF;

namespace pageengine
{

class PageSource;

// Builds the outline of a new document from the outlines of its inputs.
// Each input keeps the bookmarks that lead to pages it gave, rebased onto
// their copies: the first copy, when the input gave a page more than once.
// A bookmark whose page was not taken goes, unless some bookmark below it
// stays; it then stays as a heading that leads nowhere. Titles, nesting,
// order, colour, style and open state are kept. The inputs follow one
// another in the order their first pages have in the document; an input
// given a title goes under one entry of its own that leads to its first
// page. The outline is written as fresh objects of the document: nothing
// of a source's outline object is copied.
class OutlineAssembler
{
public:
    // Notes that page (of source, taken through the input of that index)
    // was copied to copy, the output's page index (from 0).
    void pageCopied(std::size_t input, PageSource& source, const QPDFObjectHandle& page,
                    const QPDFObjectHandle& copy, int index);

    // The input's bookmarks go under one entry titled title (UTF-8).
    void wrapInput(std::size_t input, std::string title);

    // Gives pdf the outline, and the page mode that shows it when the
    // inputs asked for that; pdf is left as it is when no bookmark remains.
    void writeInto(QPDF& pdf);

private:
    struct InputPages {
        PageSource* source = nullptr;
        bool hasOutline = false;
        std::optional<std::string> title;
        QPDFObjectHandle firstCopy; // of the input's first page in the output
        int firstIndex = -1;
        std::map<QPDFObjGen, QPDFObjectHandle> copies; // first copy of each page, with an outline
    };

    std::map<std::size_t, InputPages> m_inputs;
};

} // namespace pageengine
