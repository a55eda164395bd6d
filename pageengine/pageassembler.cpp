#include "pageassembler.h"

#include "pagesource.h"
#include "pdfinput.h"

#include <qpdf/QPDFPageDocumentHelper.hh>

namespace pageengine
{

PageAssembler::PageAssembler()
{
    SilenceLibrary(m_pdf);
    m_pdf.emptyPDF();
    m_form.emplace(m_pdf);
}

void PageAssembler::addPage(PageSource& source, int number)
{
    QPDFPageLabelDocumentHelper& labels = source.pageLabels();
    m_anyPageLabels = m_anyPageLabels || labels.hasPageLabels();
    labels.getLabelsForPageRange(number - 1, number - 1, m_pageCount++, m_pageLabels);

    const QPDFObjectHandle original = source.page(number).getObjectHandle();
    const QPDFObjectHandle page = copyOf(source, original);
    QPDFPageDocumentHelper(m_pdf).addPage(QPDFPageObjectHelper(page), false);
    if (QPDFAcroFormDocumentHelper* sourceForm = source.form()) {
        try {
            m_form->fixCopiedAnnotations(page, original, *sourceForm);
        } catch (const std::exception&) {
            // As with the qpdf tool: the page goes without its fields.
        }
    }
    m_version.updateIfGreater(source.pdf().getVersionAsPDFVersion());
}

QPDFObjectHandle PageAssembler::copyOf(PageSource& source, const QPDFObjectHandle& page)
{
    // A page copied before comes back as that copy.
    QPDFObjectHandle copy = m_pdf.copyForeignObject(page);
    if (!m_copied[source.pdf().getUniqueId()].insert(page.getObjGen()).second)
        return QPDFPageObjectHelper(copy).shallowCopyPage().getObjectHandle();
    if (source.sharesResources())
        QPDFPageObjectHelper(copy).removeUnreferencedResources();
    return copy;
}

QPDF& PageAssembler::finish()
{
    if (m_anyPageLabels) {
        QPDFObjectHandle labels = QPDFObjectHandle::newDictionary();
        labels.replaceKey("/Nums", QPDFObjectHandle::newArray(m_pageLabels));
        m_pdf.getRoot().replaceKey("/PageLabels", labels);
    }
    return m_pdf;
}

} // namespace pageengine
