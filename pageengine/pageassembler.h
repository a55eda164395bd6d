#pragma once

#include "linkrebaser.h"
#include "outlineassembler.h"

#include <qpdf/PDFVersion.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFObjGen.hh>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pageengine
{

class PageSource;

// The resource dictionary of page number of source, its fonts and
// XObjects only those the page names, when the page shares its resources
// with other pages and its names are known; nothing otherwise, when the page
// keeps its own.
std::optional<QPDFObjectHandle> NarrowedResourcesOf(PageSource& source, int number);

// Builds a new document out of pages of page sources, one page at a time,
// the way the qpdf tool selects pages: annotations and form fields travel
// with their pages, a page taken twice becomes two pages, resources that a
// page does not use stay behind when its source shares them between pages,
// page labels follow their pages, and so do bookmarks and links
// (OutlineAssembler, RebaseLinks). Every change is made to the copies; a
// source's page only lends its copy a narrower resource dictionary for the
// moment of the copy, and has its own back right after.
class PageAssembler
{
public:
    // firstPageIndex: where the first page added stands in the whole
    // output (from 0), for its page labels, when the document is one part
    // of an output written piece by piece. formsPossible false: no page
    // will come from a source with a form, so no form is prepared.
    explicit PageAssembler(int firstPageIndex = 0, bool formsPossible = true);
    // Assembles into document, which an earlier assembler of pages
    // without forms, links, bookmarks or labels made (see document()): a
    // page it copied comes back as that copy, so only pages new to it are
    // copied. Its pages are taken out of its page tree first.
    PageAssembler(std::shared_ptr<QPDF> document, int firstPageIndex);
    PageAssembler(const PageAssembler&) = delete;
    PageAssembler& operator=(const PageAssembler&) = delete;

    // Appends page number (from 1) of source, taken through the job's
    // input of that index.
    void addPage(PageSource& source, int number, std::size_t input);

    // Appends a blank page of the media box, crop box and rotation of the
    // page added last (inherited values included). It carries no bookmark
    // and no link, and keeps the page label its place would have.
    void addBlankPage();

    // The input's bookmarks go under one entry titled title (UTF-8).
    void wrapInput(std::size_t input, std::string title);

    // The document of the pages added, with their labels, bookmarks and
    // links; called once, after the last page. Its sources must outlive its writing, which reads
    // their content streams.
    QPDF& finish();

    // The highest PDF version among the sources, at least 1.3.
    const PDFVersion& minimumVersion() const { return m_version; }

    // The document assembled into, for a later assembler of the same
    // source's pages to take up.
    std::shared_ptr<QPDF> document() const { return m_document; }

    // The page label entries of the pages added (indices counted from
    // firstPageIndex), whether or not any source has labels.
    const std::vector<QPDFObjectHandle>& pageLabels() const { return m_pageLabels; }
    bool anyPageLabels() const { return m_anyPageLabels; }

private:
    QPDFObjectHandle copyOf(PageSource& source, int number);

    std::shared_ptr<QPDF> m_document;
    QPDF& m_pdf;
    std::optional<QPDFAcroFormDocumentHelper> m_form;
    // The first copy of each page copied so far, by source.
    std::map<unsigned long long, FirstCopies> m_copied;
    std::vector<CopiedPage> m_pages;
    OutlineAssembler m_outline;
    std::vector<QPDFObjectHandle> m_pageLabels;
    bool m_anyPageLabels = false;
    int m_pageCount = 0;
    PDFVersion m_version{1, 3};
};

} // namespace pageengine
