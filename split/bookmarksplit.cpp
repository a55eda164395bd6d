#include "bookmarksplit.h"

#include <QMap>
#include <QTextBoundaryFinder>

#include <string>

#include <algorithm>

namespace
{

// Longest file name, in bytes, that Linux file systems take (and well
// within the 255 UTF-16 units of Windows).
constexpr int MaxNameBytes = 255;

bool forbiddenInName(char32_t c)
{
    switch (c) {
    case U'/':
    case U'\\':
    case U':':
    case U'*':
    case U'?':
    case U'"':
    case U'<':
    case U'>':
    case U'|':
        return true;
    default:
        return false;
    }
}

bool breaksLine(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x85;
}

// Marks that turn the direction of the text around them: in a file name
// they make it read otherwise than it is.
bool directionMark(char32_t c)
{
    return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

} // namespace

QList<BookmarkSection> BookmarkSections(const QList<OutlineEntry>& entries, int level,
                                        int pageCount)
{
    // Each start page with the entry that names it.
    QMap<int, const OutlineEntry*> starts;
    for (const OutlineEntry& entry : entries) {
        if (entry.level > level || entry.page < 1 || entry.page > pageCount)
            continue;
        const OutlineEntry*& named = starts[entry.page];
        if (!named || entry.level < named->level)
            named = &entry;
    }
    QList<BookmarkSection> sections;
    if (pageCount < 1)
        return sections;
    if (starts.isEmpty() || starts.firstKey() > 1)
        sections.append({1, starts.isEmpty() ? pageCount : starts.firstKey() - 1, {}});
    for (auto start = starts.cbegin(); start != starts.cend(); ++start) {
        const auto next = std::next(start);
        const int last = next == starts.cend() ? pageCount : next.key() - 1;
        sections.append({start.key(), last, start.value()->title});
    }
    return sections;
}

QString FileNameTitle(const QString& title, int maxBytes)
{
    // Each character as it stands in the name: itself, a blank, or one
    // that no name may hold.
    constexpr char32_t Blank = U' ';
    constexpr char32_t Forbidden = 0xFFFFFFFF;
    std::u32string mapped;
    for (const char32_t c : title.toUcs4()) {
        if (directionMark(c))
            continue;
        const char32_t shown = breaksLine(c) || QChar::isSpace(c) ? Blank
                               : forbiddenInName(c)              ? Forbidden
                                                                 : c;
        if (!mapped.empty() && mapped.back() == shown && (shown == Blank || shown == Forbidden))
            continue; // one for a run
        mapped += shown;
    }
    // A run of forbidden characters joins two words as "_" ("A/B" gives
    // "A_B"); next to a blank or an end it is dropped ("A: B" gives "A B").
    std::u32string words;
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        const char32_t c = mapped[i];
        if (c == Forbidden) {
            const bool joins = i > 0 && mapped[i - 1] != Blank && i + 1 < mapped.size() &&
                               mapped[i + 1] != Blank && mapped[i + 1] != Forbidden;
            if (joins)
                words += U'_';
            continue;
        }
        if (c == Blank && (words.empty() || words.back() == Blank))
            continue;
        words += c;
    }
    QString fit = QString::fromStdU32String(words).trimmed();

    // Cut between two characters as the reader sees them, so that no accent
    // is parted from its letter.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, fit);
    qsizetype end = 0;
    int characters = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0;
         next = graphemes.toNextBoundary()) {
        const QStringView cluster = QStringView(fit).mid(end, next - end);
        characters += int(cluster.toUcs4().size());
        if (characters > MaxTitleCharacters ||
            QStringView(fit).left(next).toUtf8().size() > maxBytes)
            break;
        end = next;
    }
    fit.truncate(end);
    while (fit.endsWith(u' ') || fit.endsWith(u'_'))
        fit.chop(1);
    return fit;
}

QString BookmarkOutputName(const QString& fileName, int index, const QString& title)
{
    const QString numbered = fileName.left(fileName.size() - 4) + u'.' + QString::number(index);
    const QString extension = fileName.right(4);
    // A blank before the title.
    const int room = MaxNameBytes - int(numbered.toUtf8().size()) - 1 - int(extension.toUtf8().size());
    const QString fit = room > 0 ? FileNameTitle(title, room) : QString();
    return fit.isEmpty() ? numbered + extension : numbered + u' ' + fit + extension;
}
