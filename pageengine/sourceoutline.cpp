#include "sourceoutline.h"

#include <qpdf/QPDF.hh>

#include <set>

namespace pageengine
{
namespace
{

// Items are read down to this depth; the bookmarks of an item deeper than
// that are left out, as libqpdf's outline helpers do.
constexpr int DepthLimit = 50;

// The first top-level item, or null.
QPDFObjectHandle firstItem(QPDF& pdf)
{
    QPDFObjectHandle root = pdf.getRoot().getKey("/Outlines");
    if (!root.isDictionary())
        return QPDFObjectHandle::newNull();
    QPDFObjectHandle first = root.getKey("/First");
    return first.isDictionary() ? first : QPDFObjectHandle::newNull();
}

bool isName(QPDFObjectHandle value, const char* name)
{
    return value.isName() && value.getName() == name;
}

std::vector<PlainValue> colourOf(QPDFObjectHandle item)
{
    QPDFObjectHandle colour = item.getKey("/C");
    if (!colour.isArray() || colour.getArrayNItems() != 3)
        return {};
    std::vector<PlainValue> components;
    for (int i = 0; i < 3; ++i) {
        PlainValue component = PlainValue::of(colour.getArrayItem(i));
        if (!component.isNumber())
            return {};
        components.push_back(std::move(component));
    }
    return components;
}

// Reads the items in one pass down the chains of /First and /Next, each
// object once, and stops at an item reached twice: the outline is then
// taken as damaged.
class OutlineReader
{
public:
    explicit OutlineReader(NamedDestinations& names) : m_names(names) {}

    // Reads the chain that starts at item into bookmarks; false when it
    // reaches an item read before.
    bool readChain(QPDFObjectHandle item, int depth, std::vector<SourceBookmark>& bookmarks)
    {
        // Anything but a dictionary ends a chain.
        for (; item.isDictionary(); item = item.getKey("/Next")) {
            if (item.isIndirect() && !m_seen.insert(item.getObjGen()).second)
                return false;
            SourceBookmark& bookmark = bookmarks.emplace_back();
            read(item, bookmark);
            if (depth <= DepthLimit && !readChain(item.getKey("/First"), depth + 1, bookmark.kids))
                return false;
        }
        return true;
    }

private:
    void read(QPDFObjectHandle item, SourceBookmark& bookmark)
    {
        if (QPDFObjectHandle title = item.getKey("/Title"); title.isString())
            bookmark.title = title.getStringValue();
        bookmark.destination = destinationOf(item);
        bookmark.colour = colourOf(item);
        if (QPDFObjectHandle style = item.getKey("/F"); style.isInteger())
            bookmark.style = style.getIntValueAsInt();
        QPDFObjectHandle count = item.getKey("/Count");
        bookmark.open = count.isInteger() && count.getIntValue() > 0;
    }

    // The item's /Dest, or else the /D of its GoTo action, named
    // destinations looked up.
    std::optional<SourceDestination> destinationOf(QPDFObjectHandle item)
    {
        QPDFObjectHandle dest = item.getKey("/Dest");
        if (dest.isNull()) {
            QPDFObjectHandle action = item.getKey("/A");
            if (action.isDictionary() && isName(action.getKey("/S"), "/GoTo"))
                dest = action.getKey("/D");
        }
        if (!dest.isName() && !dest.isString())
            return ReadExplicitDestination(dest);
        try {
            return m_names.find(dest);
        } catch (const std::exception&) {
            return std::nullopt; // a damaged name tree: the name leads nowhere
        }
    }

    NamedDestinations& m_names;
    std::set<QPDFObjGen> m_seen;
};

} // namespace

bool HasOutline(QPDF& pdf)
{
    try {
        return firstItem(pdf).isDictionary();
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<SourceBookmark> ReadSourceOutline(QPDF& pdf, NamedDestinations& names)
{
    try {
        std::vector<SourceBookmark> bookmarks;
        if (!OutlineReader(names).readChain(firstItem(pdf), 1, bookmarks))
            return {};
        return bookmarks;
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace pageengine
