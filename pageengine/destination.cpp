#include "destination.h"

#include <qpdf/QPDF.hh>

namespace pageengine
{
namespace
{

// A destination found under a name may be a dictionary whose /D holds it;
// libqpdf's outline helpers hand that dictionary on as it is.
QPDFObjectHandle unwrapped(QPDFObjectHandle dest)
{
    return dest.isDictionary() ? dest.getKey("/D") : dest;
}

} // namespace

QPDFObjectHandle DetachedScalar(QPDFObjectHandle value)
{
    if (value.isInteger())
        return QPDFObjectHandle::newInteger(value.getIntValue());
    if (value.isReal())
        return QPDFObjectHandle::newReal(value.getRealValue());
    if (value.isName())
        return QPDFObjectHandle::newName(value.getName());
    if (value.isBool())
        return QPDFObjectHandle::newBool(value.getBoolValue());
    return QPDFObjectHandle::newNull();
}

std::optional<SourceDestination> ReadExplicitDestination(QPDFObjectHandle dest)
{
    dest = unwrapped(dest);
    if (!dest.isArray() || dest.getArrayNItems() < 1)
        return std::nullopt;
    QPDFObjectHandle page = dest.getArrayItem(0);
    if (!page.isIndirect() || !page.isDictionary())
        return std::nullopt;
    SourceDestination result{page.getObjGen(), {}};
    const int size = dest.getArrayNItems();
    for (int i = 1; i < size; ++i)
        result.view.push_back(DetachedScalar(dest.getArrayItem(i)));
    return result;
}

QPDFObjectHandle DestinationArray(const QPDFObjectHandle& page,
                                  const std::vector<QPDFObjectHandle>& view)
{
    std::vector<QPDFObjectHandle> items{page};
    for (const QPDFObjectHandle& value : view)
        items.push_back(DetachedScalar(value));
    return QPDFObjectHandle::newArray(items);
}

NamedDestinations::NamedDestinations(QPDF& pdf)
    : m_pdf(pdf), m_catalogDests(pdf.getRoot().getKey("/Dests"))
{
}

std::optional<SourceDestination> NamedDestinations::find(QPDFObjectHandle name)
{
    if (name.isName()) {
        if (!m_catalogDests.isDictionary())
            return std::nullopt;
        return ReadExplicitDestination(m_catalogDests.getKey(name.getName()));
    }
    if (!name.isString())
        return std::nullopt;
    if (!m_tree) {
        m_tree.emplace();
        QPDFObjectHandle names = m_pdf.getRoot().getKey("/Names");
        QPDFObjectHandle tree = names.isDictionary() ? names.getKey("/Dests") : names;
        if (tree.isDictionary())
            *m_tree = std::make_unique<QPDFNameTreeObjectHelper>(tree, m_pdf, false);
    }
    QPDFObjectHandle found;
    if (!*m_tree || !(*m_tree)->findObject(name.getUTF8Value(), found))
        return std::nullopt;
    return ReadExplicitDestination(found);
}

} // namespace pageengine
