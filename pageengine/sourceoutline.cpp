#include "sourceoutline.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFOutlineObjectHelper.hh>

#include <set>

namespace pageengine
{
namespace
{

// The outline helpers read the bookmarks of items down to this depth.
constexpr int HelperDepthLimit = 50;

// The first top-level item, or null.
QPDFObjectHandle firstItem(QPDF& pdf)
{
    QPDFObjectHandle root = pdf.getRoot().getKey("/Outlines");
    if (!root.isDictionary())
        return QPDFObjectHandle::newNull();
    QPDFObjectHandle first = root.getKey("/First");
    return first.isDictionary() ? first : QPDFObjectHandle::newNull();
}

// Walks the items as the helpers do, down the same chains of /First and
// /Next, and tells whether each is reached once only.
class OutlineShape
{
public:
    bool isTree(QPDFObjectHandle first) { return walk(first, 1); }

private:
    bool walk(QPDFObjectHandle item, int depth)
    {
        for (; item.isDictionary(); item = item.getKey("/Next")) {
            if (item.isIndirect() && !m_seen.insert(item.getObjGen()).second)
                return false;
            if (depth <= HelperDepthLimit && !walk(item.getKey("/First"), depth + 1))
                return false;
        }
        // Anything else but null ends a chain for the helpers as well.
        return true;
    }

    std::set<QPDFObjGen> m_seen;
};

std::vector<QPDFObjectHandle> colourOf(QPDFObjectHandle item)
{
    QPDFObjectHandle colour = item.getKey("/C");
    if (!colour.isArray() || colour.getArrayNItems() != 3)
        return {};
    std::vector<QPDFObjectHandle> components;
    for (int i = 0; i < 3; ++i) {
        QPDFObjectHandle component = colour.getArrayItem(i);
        if (!component.isNumber())
            return {};
        components.push_back(DetachedScalar(component));
    }
    return components;
}

SourceBookmark read(QPDFOutlineObjectHelper& helper)
{
    QPDFObjectHandle item = helper.getObjectHandle();
    SourceBookmark bookmark;
    if (!item.isDictionary())
        return bookmark; // leads nowhere, so it goes
    if (QPDFObjectHandle title = item.getKey("/Title"); title.isString())
        bookmark.title = title.getStringValue();
    bookmark.destination = ReadExplicitDestination(helper.getDest());
    bookmark.colour = colourOf(item);
    if (QPDFObjectHandle style = item.getKey("/F"); style.isInteger())
        bookmark.style = style.getIntValueAsInt();
    bookmark.open = helper.getCount() > 0;
    for (QPDFOutlineObjectHelper& kid : helper.getKids())
        bookmark.kids.push_back(read(kid));
    return bookmark;
}

} // namespace

bool HasOutline(QPDF& pdf)
{
    try {
        return firstItem(pdf).isDictionary();
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<SourceBookmark> ReadSourceOutline(QPDF& pdf)
{
    try {
        QPDFObjectHandle first = firstItem(pdf);
        if (!first.isDictionary() || !OutlineShape().isTree(first))
            return {};
        QPDFOutlineDocumentHelper outline(pdf);
        std::vector<SourceBookmark> bookmarks;
        for (QPDFOutlineObjectHelper& item : outline.getTopLevelOutlines())
            bookmarks.push_back(read(item));
        return bookmarks;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace pageengine
