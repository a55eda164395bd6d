#include "pdfoutline.h"

#include "inspect/pdfinputfile.h"
#include "inspect/pdftextstring.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <podofo.h>

#include <algorithm>
#include <memory>
#include <optional>

using namespace PoDoFo;

namespace
{

// Items are read down to this depth, as the page engine reads them.
constexpr int DepthLimit = 50;

// A string's bytes as stored: PoDoFo takes the byte-order mark off.
QByteArray storedBytes(const PdfString& string)
{
    QByteArray bytes(string.GetString(), static_cast<qsizetype>(string.GetLength()));
    if (string.IsUnicode())
        bytes.prepend("\xFE\xFF", 2);
    return bytes;
}

quint64 keyOf(const PdfReference& reference)
{
    return (quint64(reference.ObjectNumber()) << 16) | reference.GenerationNumber();
}

// Reads the outline of one loaded document.
class OutlineWalk
{
public:
    // Without targets, every entry reads as leading nowhere: the page tree
    // is not walked.
    OutlineWalk(PdfMemDocument& document, bool targets)
        : m_document(document), m_targets(targets)
    {
        const PdfObject* catalog = m_document.GetCatalog();
        QSet<quint64> seen;
        if (catalog && m_targets)
            numberPages(catalog->GetIndirectKey(PdfName("Pages")), 0, seen);
    }

    QList<OutlineEntry> read()
    {
        QList<OutlineEntry> entries;
        const PdfObject* catalog = m_document.GetCatalog();
        const PdfObject* outlines = catalog ? catalog->GetIndirectKey(PdfName("Outlines")) : nullptr;
        if (outlines && outlines->IsDictionary())
            readChain(outlines->GetIndirectKey(PdfName("First")), 1, entries);
        return entries;
    }

private:
    // Reads the chain of items that starts at item; false when it reaches an
    // item read before, which ends the whole walk.
    bool readChain(const PdfObject* item, int level, QList<OutlineEntry>& entries)
    {
        for (; item && item->IsDictionary(); item = item->GetIndirectKey(PdfName("Next"))) {
            if (item->Reference().IsIndirect() && !visit(item->Reference()))
                return false;
            OutlineEntry entry;
            entry.level = level;
            if (const PdfObject* title = item->GetIndirectKey(PdfName("Title"));
                title && (title->IsString() || title->IsHexString()) && title->GetString().IsValid())
                entry.title = DecodePdfTextString(storedBytes(title->GetString()));
            if (m_targets)
                entry.page = pageOf(*item);
            entries << entry;
            if (level < DepthLimit &&
                !readChain(item->GetIndirectKey(PdfName("First")), level + 1, entries))
                return false;
        }
        return true;
    }

    // Numbers the pages below node in the order of the page tree, each
    // node once. PoDoFo's page lookup walks the tree from its root for
    // every page, which takes the square of the page count.
    void numberPages(const PdfObject* node, int depth, QSet<quint64>& seen)
    {
        if (!node || !node->IsDictionary() || depth > DepthLimit)
            return;
        const quint64 key = keyOf(node->Reference());
        if (node->Reference().IsIndirect()) {
            if (seen.contains(key))
                return;
            seen.insert(key);
        }
        const PdfObject* kids = node->GetIndirectKey(PdfName("Kids"));
        const PdfObject* type = node->GetIndirectKey(PdfName("Type"));
        const bool isPages = type && type->IsName() ? type->GetName() == PdfName("Pages")
                                                    : kids != nullptr;
        if (!isPages) {
            if (node->Reference().IsIndirect())
                m_pageOf.insert(key, ++m_pages);
            return;
        }
        if (kids && kids->IsArray())
            for (const PdfObject& kid : kids->GetArray())
                numberPages(resolved(&kid), depth + 1, seen);
    }

    bool visit(const PdfReference& reference)
    {
        const quint64 key = keyOf(reference);
        if (m_seen.contains(key))
            return false;
        m_seen.insert(key);
        return true;
    }

    const PdfObject* resolved(const PdfObject* object) const
    {
        if (object && object->IsReference())
            return m_document.GetObjects().GetObject(object->GetReference());
        return object;
    }

    // The item's /Dest, or else the /D of its GoTo action, names looked up.
    int pageOf(const PdfObject& item)
    {
        const PdfObject* dest = item.GetIndirectKey(PdfName("Dest"));
        if (!dest || dest->IsNull()) {
            const PdfObject* action = item.GetIndirectKey(PdfName("A"));
            if (!action || !action->IsDictionary())
                return 0;
            const PdfObject* kind = action->GetIndirectKey(PdfName("S"));
            if (!kind || !kind->IsName() || kind->GetName() != PdfName("GoTo"))
                return 0;
            dest = action->GetIndirectKey(PdfName("D"));
        }
        if (dest && dest->IsName())
            dest = catalogName(dest->GetName());
        else if (dest && (dest->IsString() || dest->IsHexString()))
            dest = treeName(storedBytes(dest->GetString()));
        return explicitPage(dest);
    }

    // The page an explicit destination leads to: its first element, a page
    // of the file. A dictionary found under a name holds it as /D.
    int explicitPage(const PdfObject* dest) const
    {
        if (dest && dest->IsDictionary())
            dest = dest->GetIndirectKey(PdfName("D"));
        if (!dest || !dest->IsArray() || dest->GetArray().empty())
            return 0;
        const PdfObject& first = dest->GetArray()[0];
        if (!first.IsReference())
            return 0; // a page number leads to another file's page
        return m_pageOf.value(keyOf(first.GetReference()), 0);
    }

    const PdfObject* catalogName(const PdfName& name) const
    {
        const PdfObject* catalog = m_document.GetCatalog();
        const PdfObject* dests = catalog ? catalog->GetIndirectKey(PdfName("Dests")) : nullptr;
        if (!dests || !dests->IsDictionary())
            return nullptr;
        return resolved(dests->GetDictionary().GetKey(name));
    }

    const PdfObject* treeName(const QByteArray& name)
    {
        if (!m_treeRead) {
            m_treeRead = true;
            const PdfObject* catalog = m_document.GetCatalog();
            const PdfObject* names = catalog ? catalog->GetIndirectKey(PdfName("Names")) : nullptr;
            if (names && names->IsDictionary()) {
                QSet<quint64> seen;
                readTree(names->GetIndirectKey(PdfName("Dests")), 0, seen);
            }
        }
        return m_treeNames.value(name, nullptr);
    }

    // Takes every name of a name tree once; a node reached twice is skipped.
    void readTree(const PdfObject* node, int depth, QSet<quint64>& seen)
    {
        if (!node || !node->IsDictionary() || depth > DepthLimit)
            return;
        if (node->Reference().IsIndirect()) {
            if (seen.contains(keyOf(node->Reference())))
                return;
            seen.insert(keyOf(node->Reference()));
        }
        if (const PdfObject* pairs = node->GetIndirectKey(PdfName("Names"));
            pairs && pairs->IsArray()) {
            const PdfArray& array = pairs->GetArray();
            for (size_t i = 0; i + 1 < array.size(); i += 2) {
                const PdfObject& key = array[i];
                if (key.IsString() || key.IsHexString())
                    m_treeNames.insert(storedBytes(key.GetString()), resolved(&array[i + 1]));
            }
        }
        if (const PdfObject* kids = node->GetIndirectKey(PdfName("Kids")); kids && kids->IsArray())
            for (const PdfObject& kid : kids->GetArray())
                readTree(resolved(&kid), depth + 1, seen);
    }

    PdfMemDocument& m_document;
    bool m_targets;
    QHash<quint64, int> m_pageOf;
    int m_pages = 0;
    QSet<quint64> m_seen;
    bool m_treeRead = false;
    QHash<QByteArray, const PdfObject*> m_treeNames;
};

} // namespace

namespace
{

std::optional<QList<OutlineEntry>> readOutline(const QString& path, bool targets)
{
    try {
        auto document = std::make_unique<PdfMemDocument>();
        document->LoadFromDevice(PdfRefCountedInputDevice(new PdfInputFile(path)));
        return OutlineWalk(*document, targets).read();
    } catch (const PdfError&) {
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<QList<OutlineEntry>> ReadPdfOutline(const QString& path)
{
    return readOutline(path, true);
}

int ReadPdfOutlineDepth(const QString& path)
{
    return OutlineDepth(readOutline(path, false).value_or(QList<OutlineEntry>()));
}

int OutlineDepth(const QList<OutlineEntry>& entries)
{
    int depth = 0;
    for (const OutlineEntry& entry : entries)
        depth = std::max(depth, entry.level);
    return depth;
}
