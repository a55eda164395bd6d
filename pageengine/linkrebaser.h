#pragma once

#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFObjGen.hh>

#include <map>
#include <vector>

class QPDF;

namespace pageengine
{

class PageSource;

// A page of a new document and the page of a source it was copied from.
struct CopiedPage {
    PageSource* source;
    QPDFObjectHandle original;
    QPDFObjectHandle copy;
};

// The first copy of each page taken from one source, by the page's object.
using FirstCopies = std::map<QPDFObjGen, QPDFObjectHandle>;

// Makes the links of the pages copied into pdf that lead to a page of their
// own source (/Link annotations with a /Dest or a GoTo action) lead to that
// page's first copy, or takes them off their page when that page was not
// copied, so that no link leads nowhere or to the wrong page. Each link is
// read on the source's page, named destinations looked up there, and its
// copy gets an explicit destination, since the new document has no names.
// (libqpdf's copying makes a reference to a page not yet copied a null, so
// the copies alone cannot tell.) Other annotations are left as they are.
// Pages without annotations cost one look each.
void RebaseLinks(QPDF& pdf, const std::vector<CopiedPage>& pages,
                 const std::map<unsigned long long, FirstCopies>& firstCopies);

} // namespace pageengine
