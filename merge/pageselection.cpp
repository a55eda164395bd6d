/*
 * Holds a choice of pages and converts it to and from text. A choice is all, odd or even pages, a
 * list of ranges or a list of single pages. fromText reads one, rangeText and pieces write it, and
 * pagesTaken applies it to a file's page count. Lists keep their numbers as given, even beyond the
 * file's end: checkListText reports such numbers and pagesTaken passes over them.
 */
#include "pageselection.h"


#include <QRegularExpression>

#include <algorithm>

namespace
{

// Each pair needs its semicolon, the last one too: "1-3;9-7;" matches, "1-3" and an empty text do
// not.
const QRegularExpression& rangeListPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(?:[0-9]+-[0-9]+;)+$"));
    return pattern;
}

const QRegularExpression& pageListPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(?:[0-9]+,)+$"));
    return pattern;
}

PageRangeCheck checkPage(const QString& digits, int pageCount)
{
    bool fits = false;
    const qlonglong page = digits.toLongLong(&fits);
    // A number too long for qlonglong is above any int page count, so it counts as AboveTotal.
    if (!fits || page > pageCount)
        return PageRangeCheck::AboveTotal;
    return page < 1 ? PageRangeCheck::BelowOne : PageRangeCheck::Valid;
}

// The numbers of a list written as text, in order; nothing when one does
// not fit an int.
std::optional<QList<int>> numbersOf(const QString& text)
{
    // The pattern takes no sign, so the hyphen in "9-7;" only separates 9 from 7.
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    QList<int> numbers;
    for (const QRegularExpressionMatch& found : number.globalMatch(text)) {
        bool fits = false;
        numbers << found.captured().toInt(&fits);
        if (!fits)
            return std::nullopt;
    }
    return numbers;
}

} // namespace

PageSelection PageSelection::rangeList(const QList<Span>& spans)
{
    PageSelection selection(Kind::Ranges);
    selection.m_spans = spans;
    return selection;
}

PageSelection PageSelection::pageList(const QList<int>& pages)
{
    PageSelection selection(Kind::Pages);
    selection.m_pages = pages;
    return selection;
}

QString PageSelection::rangeText() const
{
    // The fixed kinds are written here and the lists through pieces, which calls back here for the
    // fixed kinds. Both switches must split the kinds alike, or the two methods would call each
    // other without end.
    switch (m_kind) {
    case Kind::All:
        return QStringLiteral("1-end");
    case Kind::Odd:
        return QStringLiteral("1-endodd");
    case Kind::Even:
        return QStringLiteral("1-endeven");
    case Kind::Ranges:
    case Kind::Pages:
        break;
    }
    QString text;
    for (const QString& piece : pieces())
        text += piece + (m_kind == Kind::Ranges ? QLatin1Char(';') : QLatin1Char(','));
    return text;
}

QStringList PageSelection::pieces() const
{
    QStringList result;
    switch (m_kind) {
    case Kind::All:
    case Kind::Odd:
    case Kind::Even:
        result << rangeText();
        break;
    case Kind::Ranges:
        for (const Span& span : m_spans)
            result << QStringLiteral("%1-%2").arg(span.from).arg(span.to);
        break;
    case Kind::Pages:
        for (const int page : m_pages)
            result << QString::number(page);
        break;
    }
    return result;
}

std::vector<bool> PageSelection::pagesTaken(int pageCount) const
{
    std::vector<bool> taken(std::size_t(std::max(pageCount, 0)), false);
    const auto take = [&taken, pageCount](int first, int last) {
        // A span may run backwards. With 8 pages, 9-7 becomes 7-9 and is cut to 7-8, so indexes 6
        // and 7 are set.
        if (first > last)
            std::swap(first, last);
        for (int page = std::max(first, 1); page <= std::min(last, pageCount); ++page)
            taken[std::size_t(page - 1)] = true;
    };
    switch (m_kind) {
    case Kind::All:
    case Kind::Odd:
    case Kind::Even: {
        // Even starts at page 2, so a one-page file gives no page.
        const int step = m_kind == Kind::All ? 1 : 2;
        for (int page = m_kind == Kind::Even ? 2 : 1; page <= pageCount; page += step)
            take(page, page);
        break;
    }
    case Kind::Ranges:
        for (const Span& span : m_spans)
            take(span.from, span.to);
        break;
    case Kind::Pages:
        for (const int page : m_pages)
            take(page, page);
        break;
    }
    return taken;
}

std::optional<PageSelection> PageSelection::fromText(const QString& text)
{
    // The three names are compared exactly, in English, with no translation looked up.
    if (text == QLatin1String("All Pages"))
        return all();
    if (text == QLatin1String("All Even Pages"))
        return even();
    if (text == QLatin1String("All Odd Pages"))
        return odd();
    const bool ranges = rangeListPattern().match(text).hasMatch();
    if (!ranges && !pageListPattern().match(text).hasMatch())
        return std::nullopt;
    const std::optional<QList<int>> numbers = numbersOf(text);
    if (!numbers)
        return std::nullopt;
    if (!ranges)
        return pageList(*numbers);
    QList<Span> spans;
    // The range pattern matched, so the numbers come in pairs: 1, 3, 9, 7 gives 1-3 and 9-7.
    for (qsizetype i = 0; i + 1 < numbers->size(); i += 2)
        spans.append({numbers->at(i), numbers->at(i + 1)});
    return rangeList(spans);
}

PageRangeCheck PageSelection::checkListText(const QString& text, int pageCount)
{
    if (!rangeListPattern().match(text).hasMatch() && !pageListPattern().match(text).hasMatch())
        return PageRangeCheck::BadFormat;
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    // The first bad number decides: "9-0;" for a 5-page file gives AboveTotal, not BelowOne.
    for (const QRegularExpressionMatch& found : number.globalMatch(text))
        if (const PageRangeCheck check = checkPage(found.captured(), pageCount);
            check != PageRangeCheck::Valid)
            return check;
    return PageRangeCheck::Valid;
}
