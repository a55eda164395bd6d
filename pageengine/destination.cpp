/*
 * Carries destinations from a source PDF to an output in two steps. Reading turns a destination
 * array into a page's object id and detached PlainValues; writing builds fresh arrays from such
 * values and a page of the output. NamedDestinations looks a name up first, then passes what it
 * finds to the same reader, so named and explicit destinations end in one form.
 */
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

PlainValue PlainValue::of(QPDFObjectHandle value)
{
    PlainValue plain;
    if (value.isInteger())
        plain.m_value = value.getIntValue();
    else if (value.isReal())
        plain.m_value = Real{value.getRealValue()};
    else if (value.isName())
        plain.m_value = Name{value.getName()};
    else if (value.isBool())
        plain.m_value = value.getBoolValue();
    return plain;
}

QPDFObjectHandle PlainValue::object() const
{
    if (const auto* integer = std::get_if<long long>(&m_value))
        return QPDFObjectHandle::newInteger(*integer);
    if (const auto* real = std::get_if<Real>(&m_value))
        return QPDFObjectHandle::newReal(real->text);
    if (const auto* name = std::get_if<Name>(&m_value))
        return QPDFObjectHandle::newName(name->name);
    if (const auto* boolean = std::get_if<bool>(&m_value))
        return QPDFObjectHandle::newBool(*boolean);
    // Only an empty variant gets here, so a null coordinate in a view is written back as null and
    // keeps its place.
    return QPDFObjectHandle::newNull();
}

std::optional<SourceDestination> ReadExplicitDestination(QPDFObjectHandle dest)
{
    // A dictionary without /D becomes null here and fails the array test.
    dest = unwrapped(dest);
    if (!dest.isArray() || dest.getArrayNItems() < 1)
        return std::nullopt;
    QPDFObjectHandle page = dest.getArrayItem(0);
    // The id stored below identifies a page only if the object is indirect, so a direct dictionary
    // is refused too.
    if (!page.isIndirect() || !page.isDictionary())
        return std::nullopt;
    SourceDestination result{page.getObjGen(), {}};
    const int size = dest.getArrayNItems();
    // Item 0 is the page: [page /XYZ 0 792 null] gives a view of four values, the last one null.
    for (int i = 1; i < size; ++i)
        result.view.push_back(PlainValue::of(dest.getArrayItem(i)));
    return result;
}

QPDFObjectHandle DestinationArray(const QPDFObjectHandle& page, const std::vector<PlainValue>& view)
{
    std::vector<QPDFObjectHandle> items;
    items.reserve(view.size() + 1);
    items.push_back(page);
    for (const PlainValue& value : view)
        items.push_back(value.object());
    return QPDFObjectHandle::newArray(items);
}

QPDFObjectHandle ArrayOf(const std::vector<PlainValue>& values)
{
    std::vector<QPDFObjectHandle> items;
    items.reserve(values.size());
    for (const PlainValue& value : values)
        items.push_back(value.object());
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
        // getName() keeps the leading slash, the form getKey() takes; a missing key yields null
        // and so no destination.
        return ReadExplicitDestination(m_catalogDests.getKey(name.getName()));
    }
    if (!name.isString())
        return std::nullopt;
    // The outer optional records that the lookup was made, the inner pointer whether a tree
    // exists, so a source without one is searched only once.
    if (!m_tree) {
        m_tree.emplace();
        QPDFObjectHandle names = m_pdf.getRoot().getKey("/Names");
        QPDFObjectHandle tree = names.isDictionary() ? names.getKey("/Dests") : names;
        if (tree.isDictionary())
            *m_tree = std::make_unique<QPDFNameTreeObjectHelper>(tree, m_pdf, false);
    }
    QPDFObjectHandle found;
    // The helper takes its keys as UTF-8, hence the conversion; testing the pointer first keeps a
    // missing tree from being dereferenced.
    if (!*m_tree || !(*m_tree)->findObject(name.getUTF8Value(), found))
        return std::nullopt;
    return ReadExplicitDestination(found);
}

} // namespace pageengine
