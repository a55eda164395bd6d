#include "pagesource.h"

#include "engineerror.h"
#include "pdfinput.h"
#include "pdfobjectwriter.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>

namespace pageengine
{
namespace
{

// Tells whether a resource or XObject dictionary is shared by pages or
// form XObjects; the qpdf tool uses the same sign to decide whether unused
// resources are worth removing from copied pages.
class SharedResourceFinder
{
public:
    bool findIn(const std::vector<QPDFPageObjectHelper>& pages)
    {
        std::deque<QPDFObjectHandle> queue;
        for (const QPDFPageObjectHelper& page : pages)
            queue.push_back(page.getObjectHandle());
        while (!queue.empty()) {
            QPDFObjectHandle node = queue.front();
            queue.pop_front();
            if (!m_visited.insert(node.getObjGen()).second)
                continue;
            QPDFObjectHandle dictionary = node.isStream() ? node.getDict() : node;
            QPDFObjectHandle resources = dictionary.getKey("/Resources");
            if (seenBefore(resources))
                return true;
            if (!resources.isDictionary())
                continue;
            QPDFObjectHandle xobjects = resources.getKey("/XObject");
            if (seenBefore(xobjects))
                return true;
            if (!xobjects.isDictionary())
                continue;
            for (const std::string& key : xobjects.getKeys()) {
                QPDFObjectHandle xobject = xobjects.getKey(key);
                if (xobject.isFormXObject())
                    queue.push_back(xobject);
            }
        }
        return false;
    }

private:
    bool seenBefore(const QPDFObjectHandle& object)
    {
        return object.isIndirect() && !m_shared.insert(object.getObjGen()).second;
    }

    std::set<QPDFObjGen> m_visited;
    std::set<QPDFObjGen> m_shared;
};

// The document's version as libqpdf reads it (1.3 unless the header says
// otherwise, with the extension level of the catalog), without the
// regular expression libqpdf compiles for it on every call: that costs
// more than parsing a small file.
PDFVersion versionOf(QPDF& pdf)
{
    const std::string header = pdf.getPDFVersion();
    std::size_t at = 0;
    while (at < header.size() && std::isspace(static_cast<unsigned char>(header[at])))
        ++at;
    const auto number = [&](int& value) {
        const std::size_t start = at;
        long long read = 0;
        while (at < header.size() && std::isdigit(static_cast<unsigned char>(header[at]))) {
            read = std::min(read * 10 + (header[at] - '0'), 1LL << 30);
            ++at;
        }
        value = static_cast<int>(read);
        return at > start;
    };
    int major = 0;
    int minor = 0;
    if (!number(major) || at >= header.size() || header[at++] != '.' || !number(minor)) {
        major = 1;
        minor = 3;
    }
    return PDFVersion(major, minor, pdf.getExtensionLevel());
}

} // namespace

PageSource::PageSource(const RegularFile& file, std::optional<std::string> password,
                       FileHandling handling)
    : m_path(file.path()), m_identity(file.identity()), m_password(std::move(password)),
      m_pdf(ParsePdf(file, m_password, handling))
{
    try {
        // Done once here rather than by the first copied page, so that the
        // source is in the same state for every job that takes pages.
        m_pdf->pushInheritedAttributesToPage();
        m_pages = QPDFPageDocumentHelper(*m_pdf).getAllPages();
        m_version = versionOf(*m_pdf);
    } catch (const std::exception&) {
        throw EngineError(m_path + " is not a PDF file or is damaged");
    }
}

PageSource::~PageSource() = default;

bool PageSource::isParsedFrom(const RegularFile& file,
                              const std::optional<std::string>& password) const
{
    return m_path == file.path() && m_identity == file.identity() && m_password == password;
}

QPDFAcroFormDocumentHelper* PageSource::form()
{
    if (!m_form) {
        if (!m_pdf->getRoot().getKey("/AcroForm").isDictionary())
            return nullptr;
        m_form.emplace(*m_pdf);
    }
    return &*m_form;
}

QPDFPageLabelDocumentHelper& PageSource::pageLabels()
{
    if (!m_pageLabels)
        m_pageLabels.emplace(*m_pdf);
    return *m_pageLabels;
}

bool PageSource::sharesResources()
{
    if (!m_sharesResources)
        m_sharesResources = SharedResourceFinder().findIn(m_pages);
    return *m_sharesResources;
}

std::optional<std::set<std::string>> PageSource::resourceNamesUsedBy(int number)
{
    return m_usedResourceNames.of(page(number).getObjectHandle());
}

const std::unordered_set<unsigned long long>& PageSource::pageTreeObjects()
{
    if (!m_pageTreeObjects) {
        std::unordered_set<unsigned long long> found;
        for (const QPDFPageObjectHelper& page : m_pages) {
            QPDFObjectHandle node = page.getObjectHandle();
            // Up to the root, or to a node reached before from another page.
            while (node.isIndirect() &&
                   found.insert(PdfObjectWriter::key(node.getObjGen())).second)
                node = node.getKey("/Parent");
        }
        m_pageTreeObjects = std::move(found);
    }
    return *m_pageTreeObjects;
}

bool PageSource::hasOutline()
{
    if (!m_hasOutline)
        m_hasOutline = HasOutline(*m_pdf);
    return *m_hasOutline;
}

const std::vector<SourceBookmark>& PageSource::outline()
{
    if (!m_outline) {
        m_outline.emplace();
        try {
            if (hasOutline())
                *m_outline = ReadSourceOutline(*m_pdf, namedDestinations());
        } catch (const std::exception&) {
            // A catalog too damaged to look for names in: no outline.
        }
    }
    return *m_outline;
}

NamedDestinations& PageSource::namedDestinations()
{
    if (!m_namedDestinations)
        m_namedDestinations.emplace(*m_pdf);
    return *m_namedDestinations;
}

PageSourceCache& PageSourceCache::instance()
{
    // Never destroyed: at exit a kept source would be torn down after the
    // library's own static objects it still needs.
    static PageSourceCache* const cache = new PageSourceCache;
    return *cache;
}

std::shared_ptr<PageSource> PageSourceCache::take(const RegularFile& file,
                                                  const std::optional<std::string>& password)
{
    std::shared_ptr<PageSource> stale;
    std::lock_guard lock(m_mutex);
    if (!m_kept || m_kept->path() != file.path())
        return nullptr;
    if (m_kept->isParsedFrom(file, password))
        return std::move(m_kept);
    // Released after the lock, like every source given up here.
    stale = std::move(m_kept);
    return nullptr;
}

void PageSourceCache::keep(std::shared_ptr<PageSource> source)
{
    std::shared_ptr<PageSource> previous;
    std::lock_guard lock(m_mutex);
    previous = std::move(m_kept);
    m_kept = std::move(source);
}

} // namespace pageengine
