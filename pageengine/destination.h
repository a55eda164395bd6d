#pragma once

#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFObjGen.hh>

#include <memory>
#include <optional>
#include <vector>

class QPDF;

namespace pageengine
{

// Where a destination of a source leads, read out of the source's objects:
// the page object and how the page is shown there (/XYZ left top zoom,
// /Fit, ...). The view holds direct values owned by no document, so one
// read destination can go into any number of outputs.
struct SourceDestination {
    QPDFObjGen page;
    std::vector<QPDFObjectHandle> view;
};

// The explicit destination array dest (or the /D of a dictionary, as a
// name may stand for), read; std::nullopt when its first element is no
// page object (a page number, a broken reference).
std::optional<SourceDestination> ReadExplicitDestination(QPDFObjectHandle dest);

// A fresh destination array in an output: page (a page of that output)
// followed by a copy of view.
QPDFObjectHandle DestinationArray(const QPDFObjectHandle& page,
                                  const std::vector<QPDFObjectHandle>& view);

// A direct copy of a number, name, boolean or null, owned by no document;
// null for anything else.
QPDFObjectHandle DetachedScalar(QPDFObjectHandle value);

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
