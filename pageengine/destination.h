#pragma once

#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFObjGen.hh>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QPDF;

namespace pageengine
{

// A number, name, boolean or null read out of a source and held as a plain
// value, owned by no document: it costs no object of libqpdf until it is
// written, and can go into any number of outputs.
class PlainValue
{
public:
    // value's copy; null for anything but a number, name or boolean.
    static PlainValue of(QPDFObjectHandle value);

    bool isNumber() const
    {
        return std::holds_alternative<long long>(m_value) || std::holds_alternative<Real>(m_value);
    }
    // A fresh direct object of this value.
    QPDFObjectHandle object() const;

private:
    struct Real {
        std::string text; // as written, so that it is written back alike
    };
    struct Name {
        std::string name;
    };
    std::variant<std::monostate, long long, Real, bool, Name> m_value;
};

// Where a destination of a source leads, read out of the source's objects:
// the page object and how the page is shown there (/XYZ left top zoom,
// /Fit, ...).
struct SourceDestination {
    QPDFObjGen page;
    std::vector<PlainValue> view;
};

// The explicit destination array dest (or the /D of a dictionary, as a
// name may stand for), read; std::nullopt when its first element is no
// page object (a page number, a broken reference).
std::optional<SourceDestination> ReadExplicitDestination(QPDFObjectHandle dest);

// A fresh destination array in an output: page (a page of that output)
// followed by view.
QPDFObjectHandle DestinationArray(const QPDFObjectHandle& page,
                                  const std::vector<PlainValue>& view);

// A fresh array of values.
QPDFObjectHandle ArrayOf(const std::vector<PlainValue>& values);

// The named destinations of a source: the catalog's /Dests dictionary (for
// names) and the /Dests name tree of its /Names dictionary (for strings).
// Only reads: a damaged tree is not repaired.
class NamedDestinations
{
public:
    explicit NamedDestinations(QPDF& pdf);

    // The explicit destination that name (a name or a string object) stands
    // for; std::nullopt when the source has none of that name.
    std::optional<SourceDestination> find(QPDFObjectHandle name);

private:
    QPDF& m_pdf;
    QPDFObjectHandle m_catalogDests;
    std::optional<std::unique_ptr<QPDFNameTreeObjectHelper>> m_tree; // set once looked for
};

} // namespace pageengine
