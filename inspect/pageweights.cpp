#include "pageweights.h"

#include "inspect/pdfdocument.h"

#include <podofo.h>

#include <set>
#include <unordered_set>

using namespace PoDoFo;

namespace
{

// What a file of any pages holds besides them: header, catalog, page tree,
// cross-reference table and trailer.
constexpr double FileBytes = 800;
// What an object costs besides its stream: its dictionary and its entry in
// the cross-reference table.
constexpr double ObjectBytes = 80;

unsigned long long keyOf(const PdfReference& reference)
{
    return (static_cast<unsigned long long>(reference.ObjectNumber()) << 16) |
           reference.GenerationNumber();
}

// Collects the objects one page uses, starting from its dictionary. Other
// pages (reached through links or the page tree) are not followed.
class PageObjects
{
public:
    explicit PageObjects(const PdfVecObjects& objects) : m_objects(objects) {}

    std::vector<PageWeights::Used> of(const PdfPage& page)
    {
        m_used.clear();
        m_visited.clear();
        const PdfObject* own = page.GetObject();
        if (own->Reference().IsIndirect()) {
            m_visited.insert(keyOf(own->Reference()));
            m_used.push_back({keyOf(own->Reference()), ObjectBytes});
        }
        visitValues(*own);
        // Resources a page inherits from the page tree are its own as well.
        if (const PdfObject* resources = page.GetResources())
            visit(*resources);
        return m_used;
    }

private:
    void visit(const PdfObject& value)
    {
        if (value.IsReference()) {
            const unsigned long long key = keyOf(value.GetReference());
            if (!m_visited.insert(key).second)
                return;
            const PdfObject* target = m_objects.GetObject(value.GetReference());
            if (!target || isPageNode(*target))
                return;
            m_used.push_back({key, ObjectBytes + streamLength(*target)});
            visitValues(*target);
            return;
        }
        visitValues(value);
    }

    void visitValues(const PdfObject& value)
    {
        if (value.IsDictionary()) {
            static const PdfName parent("Parent");
            static const PdfName owningPage("P");
            for (const auto& [name, entry] : value.GetDictionary().GetKeys())
                if (name != parent && name != owningPage)
                    visit(*entry);
        } else if (value.IsArray()) {
            for (const PdfObject& entry : value.GetArray())
                visit(entry);
        }
    }

    static bool isPageNode(const PdfObject& object)
    {
        if (!object.IsDictionary())
            return false;
        const PdfObject* type = object.GetDictionary().GetKey(PdfName::KeyType);
        static const PdfName page("Page");
        static const PdfName pages("Pages");
        return type && type->IsName() && (type->GetName() == page || type->GetName() == pages);
    }

    // The stored length of a stream, read from its dictionary: asking the
    // object for its stream would load the data.
    double streamLength(const PdfObject& object) const
    {
        if (!object.IsDictionary())
            return 0;
        const PdfObject* length = object.GetDictionary().GetKey(PdfName::KeyLength);
        if (length && length->IsReference())
            length = m_objects.GetObject(length->GetReference());
        return length && length->IsNumber() ? double(length->GetNumber()) : 0;
    }

    const PdfVecObjects& m_objects;
    std::vector<PageWeights::Used> m_used;
    std::unordered_set<unsigned long long> m_visited;
};

} // namespace

std::optional<PageWeights> PageWeights::read(const QString& path)
{
    try {
        LoadedPdf loaded;
        if (loaded.load(path) != PdfOpenError::None)
            return std::nullopt;
        const PdfMemDocument& document = *loaded.m_document;
        PageObjects collect(document.GetObjects());
        std::vector<std::vector<Used>> pages;
        const int count = document.GetPageCount();
        pages.reserve(std::size_t(count));
        for (int index = 0; index < count; ++index) {
            const PdfPage* page = document.GetPage(index);
            if (!page)
                return std::nullopt;
            pages.push_back(collect.of(*page));
        }
        return PageWeights(std::move(pages));
    } catch (...) {
        return std::nullopt; // no estimate; the split measures every guess instead
    }
}

PageWeights::PageWeights(std::vector<std::vector<Used>> objects) : m_pages(std::move(objects)) {}

double PageWeights::bytes(int first, int last) const
{
    std::unordered_set<unsigned long long> seen;
    double total = FileBytes;
    for (int page = first; page <= last && page <= pageCount(); ++page)
        for (const Used& used : m_pages[std::size_t(page - 1)])
            if (seen.insert(used.object).second)
                total += used.bytes;
    return total;
}

int PageWeights::firstPageBeyond(int first, double limit) const
{
    std::unordered_set<unsigned long long> seen;
    double total = FileBytes;
    for (int page = first; page <= pageCount(); ++page) {
        for (const Used& used : m_pages[std::size_t(page - 1)])
            if (seen.insert(used.object).second)
                total += used.bytes;
        if (total > limit)
            return page;
    }
    return pageCount() + 1;
}
