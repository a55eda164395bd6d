#include "pageassembler.h"

#include "engineerror.h"
#include "pagesource.h"
#include "pdfinput.h"

#include <qpdf/QPDFPageDocumentHelper.hh>

#include <set>
#include <string>

namespace pageengine
{

namespace
{

// A resource dictionary like resources, but whose fonts and XObjects are
// only those named in used.
QPDFObjectHandle narrowedTo(QPDFObjectHandle resources, const std::set<std::string>& used)
{
    QPDFObjectHandle narrowed = QPDFObjectHandle::newDictionary();
    for (auto& [kind, entries] : resources.ditems()) {
        if ((kind != "/Font" && kind != "/XObject") || !entries.isDictionary()) {
            narrowed.replaceKey(kind, entries);
            continue;
        }
        QPDFObjectHandle kept = QPDFObjectHandle::newDictionary();
        for (const std::string& name : used)
            if (QPDFObjectHandle resource = entries.getKey(name); !resource.isNull())
                kept.replaceKey(name, resource);
        narrowed.replaceKey(kind, kept);
    }
    return narrowed;
}

} // namespace

std::optional<QPDFObjectHandle> NarrowedResourcesOf(PageSource& source, int number)
{
    QPDFObjectHandle resources = source.page(number).getObjectHandle().getKey("/Resources");
    if (!resources.isDictionary() || !source.sharesResources())
        return std::nullopt;
    const std::optional<std::set<std::string>> used = source.resourceNamesUsedBy(number);
    if (!used)
        return std::nullopt;
    return narrowedTo(resources, *used);
}

namespace
{

// Gives a source's page other resources for as long as it lives, then its
// own back.
class ResourcesLent
{
public:
    ResourcesLent(QPDFObjectHandle page, QPDFObjectHandle lent)
        : m_page(page), m_own(page.getKey("/Resources"))
    {
        m_page.replaceKey("/Resources", lent);
    }
    ~ResourcesLent()
    {
        try {
            m_page.replaceKey("/Resources", m_own);
        } catch (const std::exception&) {
            // Putting back a value taken from the same dictionary does not fail.
        }
    }
    ResourcesLent(const ResourcesLent&) = delete;
    ResourcesLent& operator=(const ResourcesLent&) = delete;

private:
    QPDFObjectHandle m_page;
    QPDFObjectHandle m_own;
};

} // namespace

PageAssembler::PageAssembler(int firstPageIndex, bool formsPossible)
    : m_document(std::make_shared<QPDF>()), m_pdf(*m_document), m_pageCount(firstPageIndex)
{
    SilenceLibrary(m_pdf);
    m_pdf.emptyPDF();
    // The helper takes stock of the document when it is made, so it is
    // made before any page arrives.
    if (formsPossible)
        m_form.emplace(m_pdf);
}

PageAssembler::PageAssembler(std::shared_ptr<QPDF> document, int firstPageIndex)
    : m_document(std::move(document)), m_pdf(*m_document), m_pageCount(firstPageIndex)
{
    QPDFObjectHandle pages = m_pdf.getRoot().getKey("/Pages");
    pages.replaceKey("/Kids", QPDFObjectHandle::newArray());
    pages.replaceKey("/Count", QPDFObjectHandle::newInteger(0));
    m_pdf.updateAllPagesCache();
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
        if (!m_form)
            throw EngineError("a page with form fields came to a document made without them");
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
    QPDFObjectHandle page = source.page(number).getObjectHandle();
    FirstCopies& copies = m_copied[source.pdf().getUniqueId()];
    // A page copied before comes back as that copy.
    if (const auto copied = copies.find(page.getObjGen()); copied != copies.end())
        return QPDFPageObjectHelper(copied->second).shallowCopyPage().getObjectHandle();
    // Of resources shared between pages, only those the page names are
    // copied: for the moment of the copy the page has a resource dictionary
    // of only those. The names are found by a scan of the page's streams,
    // which costs far less than libqpdf's parse of them.
    std::optional<ResourcesLent> lent;
    if (std::optional<QPDFObjectHandle> resources = NarrowedResourcesOf(source, number))
        lent.emplace(page, *resources);
    QPDFObjectHandle copy = m_pdf.copyForeignObject(page);
    copies.emplace(page.getObjGen(), copy);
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
