#include "structurerepair.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <set>
#include <string>
#include <vector>

namespace pageengine
{
namespace
{

// A reader that looks for the trailer near the end of the file (PoDoFo
// searches the last 512 bytes) misses one that a long ID pushes away.
constexpr std::size_t LongestKeptIdWord = 64;

void rebuildPageTree(QPDF& pdf)
{
    // Walking the tree repairs the types of its nodes and gives a page
    // listed twice a copy of its own; pushing the inherited attributes down
    // lets the old nodes go.
    pdf.pushInheritedAttributesToPage();
    const std::vector<QPDFObjectHandle> pages = pdf.getAllPages();

    QPDFObjectHandle tree = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    tree.replaceKey("/Type", QPDFObjectHandle::newName("/Pages"));
    tree.replaceKey("/Kids", QPDFObjectHandle::newArray(pages));
    tree.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(pages.size())));
    for (QPDFObjectHandle page : pages)
        page.replaceKey("/Parent", tree);
    pdf.getRoot().replaceKey("/Pages", tree);
    pdf.updateAllPagesCache();
}

bool usableId(QPDFObjectHandle id)
{
    if (!id.isArray() || id.getArrayNItems() < 1)
        return false;
    QPDFObjectHandle first = id.getArrayItem(0);
    return first.isString() && first.getStringValue().size() <= LongestKeptIdWord;
}

void reduceTrailer(QPDF& pdf)
{
    QPDFObjectHandle trailer = pdf.getTrailer();
    static const std::set<std::string> kept{"/Root", "/Encrypt", "/Size", "/Info", "/ID"};
    for (const std::string& key : trailer.getKeys())
        if (!kept.count(key))
            trailer.removeKey(key);

    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary())
        trailer.removeKey("/Info");
    else if (!info.isIndirect())
        trailer.replaceKey("/Info", pdf.makeIndirectObject(info));

    if (!usableId(trailer.getKey("/ID")))
        trailer.removeKey("/ID");
}

} // namespace

void RepairDocumentStructure(QPDF& pdf)
{
    rebuildPageTree(pdf);
    reduceTrailer(pdf);
}

} // namespace pageengine
