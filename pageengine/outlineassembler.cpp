#include "outlineassembler.h"

#include "pagesource.h"

#include <qpdf/QPDF.hh>

#include <algorithm>

namespace pageengine
{
namespace
{

// One item of the new outline, before it is written: a bookmark of a
// source that stays, or an input's own entry.
struct OutlineNode {
    const SourceBookmark* bookmark = nullptr; // none for an input's entry
    std::string entryTitle;                   // an input's entry's, UTF-8
    const QPDFObjectHandle* page = nullptr;   // the copy it leads to; none for a heading
    std::vector<OutlineNode> kids;
};

// Those of bookmarks that stay, with the copies they lead to: a bookmark
// stays when its page was copied or when a bookmark below it stays.
std::vector<OutlineNode> carried(const std::vector<SourceBookmark>& bookmarks,
                                 const std::map<QPDFObjGen, QPDFObjectHandle>& copies)
{
    std::vector<OutlineNode> nodes;
    for (const SourceBookmark& bookmark : bookmarks) {
        OutlineNode node;
        node.bookmark = &bookmark;
        node.kids = carried(bookmark.kids, copies);
        if (bookmark.destination) {
            if (const auto copy = copies.find(bookmark.destination->page); copy != copies.end())
                node.page = &copy->second;
        }
        if (node.page || !node.kids.empty())
            nodes.push_back(std::move(node));
    }
    return nodes;
}

// The keys of node's item that do not depend on its place in the outline.
std::map<std::string, QPDFObjectHandle> itemKeys(const OutlineNode& node)
{
    std::map<std::string, QPDFObjectHandle> keys;
    if (const SourceBookmark* bookmark = node.bookmark) {
        keys["/Title"] = QPDFObjectHandle::newString(bookmark->title);
        if (node.page)
            keys["/Dest"] = DestinationArray(*node.page, bookmark->destination->view);
        if (!bookmark->colour.empty())
            keys["/C"] = ArrayOf(bookmark->colour);
        if (bookmark->style)
            keys["/F"] = QPDFObjectHandle::newInteger(*bookmark->style);
    } else {
        keys["/Title"] = QPDFObjectHandle::newUnicodeString(node.entryTitle);
        keys["/Dest"] = QPDFObjectHandle::newArray({*node.page, QPDFObjectHandle::newName("/Fit")});
    }
    return keys;
}

// Writes nodes as the items below parent and returns how many items they
// show at all levels: each, and what an open one shows below it. Each item
// is made whole at once; only the links to an item not yet made (the next
// one, the count of those below) are put in afterwards.
int writeItems(QPDF& pdf, QPDFObjectHandle parent, const std::vector<OutlineNode>& nodes)
{
    int shown = 0;
    QPDFObjectHandle previous;
    for (const OutlineNode& node : nodes) {
        std::map<std::string, QPDFObjectHandle> keys = itemKeys(node);
        keys["/Parent"] = parent;
        if (previous.isInitialized())
            keys["/Prev"] = previous;
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary(keys));
        if (previous.isInitialized())
            previous.replaceKey("/Next", item);
        else
            parent.replaceKey("/First", item);
        ++shown;
        if (!node.kids.empty()) {
            // An input's own entry stays closed, so that the outline opens
            // as a list of the files.
            const bool open = node.bookmark && node.bookmark->open;
            const int below = writeItems(pdf, item, node.kids);
            item.replaceKey("/Count", QPDFObjectHandle::newInteger(open ? below : -below));
            if (open)
                shown += below;
        }
        previous = item;
    }
    if (previous.isInitialized())
        parent.replaceKey("/Last", previous);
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
        OutlineNode entry;
        entry.entryTitle = *pages->title;
        entry.page = &pages->firstCopy;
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
