#include "pageassembler.h"

#include "pagesource.h"
#include "pdfinput.h"

#include <qpdf/QPDFPageDocumentHelper.hh>

#include <set>
#include <string>

namespace pageengine
{
namespace
{

// Leaves the fonts and XObjects out of a copied page's resources that its
// contents never name. The copy gets resource dictionaries of its own, so
// no other page loses anything.
void leaveOutUnusedResources(QPDFObjectHandle copy, const std::set<std::string>& used)
{
    QPDFObjectHandle resources = QPDFPageObjectHelper(copy).getAttribute("/Resources", true);
    if (!resources.isDictionary())
        return;
    for (const char* kind : {"/Font", "/XObject"}) {
        QPDFObjectHandle all = resources.getKey(kind);
        if (!all.isDictionary())
            continue;
        QPDFObjectHandle kept = QPDFObjectHandle::newDictionary();
        for (const std::string& name : used)
            if (QPDFObjectHandle resource = all.getKey(name); !resource.isNull())
                kept.replaceKey(name, resource);
        resources.replaceKey(kind, kept);
    }
}

} // namespace

PageAssembler::PageAssembler(int firstPageIndex) : m_pageCount(firstPageIndex)
{
    SilenceLibrary(m_pdf);
    m_pdf.emptyPDF();
    m_form.emplace(m_pdf);
}

void PageAssembler::addPage(PageSource& source, int number, std::size_t input)
{
    QPDFPageLabelDocumentHelper& labels = source.pageLabels();
    m_anyPageLabels = m_anyPageLabels || labels.hasPageLabels();
    labels.getLabelsForPageRange(number - 1, number - 1, m_pageCount++, m_pageLabels);

    const QPDFObjectHandle original = source.page(number).getObjectHandle();
    const QPDFObjectHandle page = copyOf(source, number);
    QPDFPageDocumentHelper(m_pdf).addPage(QPDFPageObjectHelper(page), false);
    m_outline.pageCopied(input, source, original, page, static_cast<int>(m_pages.size()));
    m_pages.push_back({&source, original, page});
    if (QPDFAcroFormDocumentHelper* sourceForm = source.form()) {
        try {
            m_form->fixCopiedAnnotations(page, original, *sourceForm);
        } catch (const std::exception&) {
            // As with the qpdf tool: the page goes without its fields.
        }
    }
    m_version.updateIfGreater(source.version());
}

void PageAssembler::addBlankPage()
{
    if (m_pages.empty())
        return;
    QPDFPageObjectHelper last(m_pages.back().original);
    QPDFObjectHandle blank = QPDFObjectHandle::newDictionary();
    blank.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    // Boxes are copied as numbers: a reference would lead into the source.
    const auto box = [&](const char* key) {
        QPDFObjectHandle value = last.getAttribute(key, false);
        if (!value.isRectangle())
            return QPDFObjectHandle();
        return QPDFObjectHandle::newFromRectangle(value.getArrayAsRectangle());
    };
    QPDFObjectHandle media = box("/MediaBox");
    if (media.isInitialized())
        blank.replaceKey("/MediaBox", media);
    else
        blank.replaceKey("/MediaBox",
                         QPDFObjectHandle::newFromRectangle({0, 0, 612, 792})); // the default
    if (QPDFObjectHandle crop = box("/CropBox"); crop.isInitialized())
        blank.replaceKey("/CropBox", crop);
    if (QPDFObjectHandle rotate = last.getAttribute("/Rotate", false);
        rotate.isInteger() && rotate.getIntValue() % 90 == 0 && rotate.getIntValue() % 360 != 0)
        blank.replaceKey("/Rotate", QPDFObjectHandle::newInteger(rotate.getIntValue()));
    if (QPDFObjectHandle unit = last.getAttribute("/UserUnit", false); unit.isNumber())
        blank.replaceKey("/UserUnit", QPDFObjectHandle::newReal(unit.getNumericValue(), 6));
    blank.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
    blank.replaceKey("/Contents", m_pdf.newStream(std::string()));
    QPDFPageDocumentHelper(m_pdf).addPage(QPDFPageObjectHelper(m_pdf.makeIndirectObject(blank)),
                                          false);
    // The labels' ranges are written at the first page of each range: the
    // blank page continues the one of the page before it.
    ++m_pageCount;
}

QPDFObjectHandle PageAssembler::copyOf(PageSource& source, int number)
{
    const QPDFObjectHandle page = source.page(number).getObjectHandle();
    // A page copied before comes back as that copy.
    QPDFObjectHandle copy = m_pdf.copyForeignObject(page);
    if (!m_copied[source.pdf().getUniqueId()].emplace(page.getObjGen(), copy).second)
        return QPDFPageObjectHelper(copy).shallowCopyPage().getObjectHandle();
    // Names are looked for in the source's streams, which a token scan
    // reads much faster than libqpdf parses them.
    if (source.sharesResources())
        if (const std::optional<std::set<std::string>> used = source.resourceNamesUsedBy(number))
            leaveOutUnusedResources(copy, *used);
    return copy;
}

void PageAssembler::wrapInput(std::size_t input, std::string title)
{
    m_outline.wrapInput(input, std::move(title));
}

QPDF& PageAssembler::finish()
{
    m_outline.writeInto(m_pdf);
    RebaseLinks(m_pdf, m_pages, m_copied);
    if (m_anyPageLabels) {
        QPDFObjectHandle labels = QPDFObjectHandle::newDictionary();
        labels.replaceKey("/Nums", QPDFObjectHandle::newArray(m_pageLabels));
        m_pdf.getRoot().replaceKey("/PageLabels", labels);
    }
    return m_pdf;
}

} // namespace pageengine
