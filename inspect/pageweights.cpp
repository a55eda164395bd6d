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

    // inherited: the resources the page takes from the page tree, if any.
    std::vector<PageWeights::Used> of(const PdfObject& page, const PdfObject* inherited)
    {
        m_used.clear();
        m_visited.clear();
        if (page.Reference().IsIndirect()) {
            m_visited.insert(keyOf(page.Reference()));
            m_used.push_back({keyOf(page.Reference()), ObjectBytes});
        }
        visitValues(page);
        // Resources a page inherits from the page tree are its own as well.
        if (inherited)
            visit(*inherited);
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

// The page dictionaries of a page tree in order, each with the resources it
// inherits, found in one walk: asking PoDoFo for page n walks the tree's
// kids from the start each time, which costs the square of the page count.
class PageTreeWalk
{
public:
    explicit PageTreeWalk(const PdfVecObjects& objects) : m_objects(objects) {}

    struct Page {
        const PdfObject* object;
        const PdfObject* inheritedResources;
    };

    // False when the tree is not one a reader can follow (a loop, a kid
    // that is neither a page nor a node).
    bool walk(const PdfObject& node, const PdfObject* resources, int depth = 0)
    {
        static const PdfName kids("Kids");
        static const PdfName pagesType("Pages");
        static const PdfName pageType("Page");
        static const PdfName resourcesKey("Resources");
        if (depth > 64 || !node.IsDictionary())
            return false;
        if (node.Reference().IsIndirect() && !m_nodes.insert(keyOf(node.Reference())).second)
            return false; // a loop
        const PdfDictionary& dictionary = node.GetDictionary();
        const PdfObject* type = resolve(dictionary.GetKey(PdfName::KeyType));
        const bool typed = type && type->IsName();
        // A reader takes an untyped dictionary by whether it has kids.
        const bool isNode = typed ? type->GetName() == pagesType : dictionary.HasKey(kids);
        if (!isNode) {
            if (typed && type->GetName() != pageType)
                return false;
            pages.push_back({&node, dictionary.HasKey(resourcesKey) ? nullptr : resources});
            return true;
        }
        if (const PdfObject* own = resolve(dictionary.GetKey(resourcesKey)))
            resources = own;
        const PdfObject* list = resolve(dictionary.GetKey(kids));
        if (!list || !list->IsArray())
            return false;
        for (const PdfObject& kid : list->GetArray()) {
            const PdfObject* child = resolve(&kid);
            if (!child || !walk(*child, resources, depth + 1))
                return false;
        }
        return true;
    }

    std::vector<Page> pages;

private:
    const PdfObject* resolve(const PdfObject* value) const
    {
        if (value && value->IsReference())
            return m_objects.GetObject(value->GetReference());
        return value;
    }

    const PdfVecObjects& m_objects;
    std::unordered_set<unsigned long long> m_nodes;
};

} // namespace

std::optional<PageWeights> PageWeights::read(const QString& path)
{
    try {
        LoadedPdf loaded;
        if (loaded.load(path) != PdfOpenError::None)
            return std::nullopt;
        const PdfMemDocument& document = *loaded.m_document;
        const PdfObject* catalog = document.GetCatalog();
        const PdfObject* root = catalog ? catalog->GetIndirectKey(PdfName("Pages")) : nullptr;
        PageTreeWalk tree(document.GetObjects());
        if (!root || !tree.walk(*root, nullptr))
            return std::nullopt; // no estimate; the split measures every guess instead
        PageObjects collect(document.GetObjects());
        std::vector<std::vector<Used>> pages;
        pages.reserve(tree.pages.size());
        for (const PageTreeWalk::Page& page : tree.pages)
            pages.push_back(collect.of(*page.object, page.inheritedResources));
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
