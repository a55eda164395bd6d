#include "outlineassembler.h"

#include "pagesource.h"

#include <qpdf/QPDF.hh>

#include <algorithm>

namespace pageengine
{
namespace
{

// One item of the new outline, before it is written.
struct OutlineNode {
    QPDFObjectHandle title;       // a string
    QPDFObjectHandle destination; // an array; uninitialized for a heading
    std::vector<QPDFObjectHandle> colour;
    std::optional<int> style;
    bool open = false;
    std::vector<OutlineNode> kids;
};

// Those of bookmarks that stay, rebased onto copies: a bookmark stays when
// its page was copied or when a bookmark below it stays.
std::vector<OutlineNode> carried(const std::vector<SourceBookmark>& bookmarks,
                                 const std::map<QPDFObjGen, QPDFObjectHandle>& copies)
{
    std::vector<OutlineNode> nodes;
    for (const SourceBookmark& bookmark : bookmarks) {
        OutlineNode node;
        node.kids = carried(bookmark.kids, copies);
        if (bookmark.destination) {
            if (const auto copy = copies.find(bookmark.destination->page); copy != copies.end())
                node.destination = DestinationArray(copy->second, bookmark.destination->view);
        }
        if (!node.destination.isInitialized() && node.kids.empty())
            continue;
        node.title = QPDFObjectHandle::newString(bookmark.title);
        node.colour = bookmark.colour;
        node.style = bookmark.style;
        node.open = bookmark.open;
        nodes.push_back(std::move(node));
    }
    return nodes;
}

// Writes nodes as the items below parent and returns how many items they
// show at all levels: each, and what an open one shows below it.
int writeItems(QPDF& pdf, QPDFObjectHandle parent, const std::vector<OutlineNode>& nodes)
{
    int shown = 0;
    QPDFObjectHandle previous;
    for (const OutlineNode& node : nodes) {
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", node.title);
        item.replaceKey("/Parent", parent);
        if (node.destination.isInitialized())
            item.replaceKey("/Dest", node.destination);
        if (!node.colour.empty())
            item.replaceKey("/C", QPDFObjectHandle::newArray(node.colour));
        if (node.style)
            item.replaceKey("/F", QPDFObjectHandle::newInteger(*node.style));
        if (previous.isInitialized()) {
            previous.replaceKey("/Next", item);
            item.replaceKey("/Prev", previous);
        } else {
            parent.replaceKey("/First", item);
        }
        parent.replaceKey("/Last", item);
        ++shown;
        if (!node.kids.empty()) {
            const int below = writeItems(pdf, item, node.kids);
            item.replaceKey("/Count", QPDFObjectHandle::newInteger(node.open ? below : -below));
            if (node.open)
                shown += below;
        }
        previous = item;
    }
    return shown;
}

bool showsOutline(QPDF& pdf)
{
    QPDFObjectHandle mode = pdf.getRoot().getKey("/PageMode");
    return mode.isName() && mode.getName() == "/UseOutlines";
}

} // namespace

void OutlineAssembler::pageCopied(std::size_t input, PageSource& source,
                                  const QPDFObjectHandle& page, const QPDFObjectHandle& copy,
                                  int index)
{
    InputPages& pages = m_inputs[input];
    if (!pages.source) {
        pages.source = &source;
        pages.hasOutline = source.hasOutline();
        pages.firstCopy = copy;
        pages.firstIndex = index;
    }
    if (pages.hasOutline)
        pages.copies.emplace(page.getObjGen(), copy); // keeps the first copy
}

void OutlineAssembler::wrapInput(std::size_t input, std::string title)
{
    m_inputs[input].title = std::move(title);
}

void OutlineAssembler::writeInto(QPDF& pdf)
{
    std::vector<const InputPages*> inputs;
    for (const auto& [index, pages] : m_inputs)
        if (pages.source && (pages.hasOutline || pages.title))
            inputs.push_back(&pages);
    if (inputs.empty())
        return;
    std::stable_sort(inputs.begin(), inputs.end(), [](const InputPages* a, const InputPages* b) {
        return a->firstIndex < b->firstIndex;
    });

    std::vector<OutlineNode> nodes;
    bool useOutlines = false;
    for (const InputPages* pages : inputs) {
        std::vector<OutlineNode> kept;
        if (pages->hasOutline) {
            kept = carried(pages->source->outline(), pages->copies);
            useOutlines = useOutlines || (!kept.empty() && showsOutline(pages->source->pdf()));
        }
        if (!pages->title) {
            std::move(kept.begin(), kept.end(), std::back_inserter(nodes));
            continue;
        }
        // Closed, so that the outline opens as a list of the files.
        OutlineNode entry;
        entry.title = QPDFObjectHandle::newUnicodeString(*pages->title);
        entry.destination = DestinationArray(pages->firstCopy, {QPDFObjectHandle::newName("/Fit")});
        entry.kids = std::move(kept);
        nodes.push_back(std::move(entry));
        useOutlines = true;
    }
    if (nodes.empty())
        return;

    QPDFObjectHandle root = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    root.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(writeItems(pdf, root, nodes)));
    pdf.getRoot().replaceKey("/Outlines", root);
    if (useOutlines)
        pdf.getRoot().replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

} // namespace pageengine
