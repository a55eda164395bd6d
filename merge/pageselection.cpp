#include "pageselection.h"

#include "common/ctoken.h"
#include "split/splitoptions.h"

#include <QRegularExpression>

#include <algorithm>

namespace
{

PageRangeCheck checkPage(const QString& digits, int pageCount)
{
    bool fits = false;
    const qlonglong page = digits.toLongLong(&fits);
    if (!fits || page > pageCount)
        return PageRangeCheck::AboveTotal;
    return page < 1 ? PageRangeCheck::BelowOne : PageRangeCheck::Valid;
}

} // namespace

PageSelection PageSelection::rangeList(const QList<Span>& spans)
{
    QString text;
    for (const Span& span : spans)
        text += span.from + QLatin1Char('-') + span.to + QLatin1Char(';');
    return PageSelection(text);
}

PageSelection PageSelection::pageList(const QStringList& pages)
{
    QString text;
    for (const QString& page : pages)
        text += page + QLatin1Char(',');
    return PageSelection(text);
}

QString PageSelection::rangeText() const
{
    if (m_text == AllPages)
        return QStringLiteral("1-end");
    if (m_text == OddPages)
        return QStringLiteral("1-endodd");
    if (m_text == EvenPages)
        return QStringLiteral("1-endeven");
    return m_text;
}

QStringList PageSelection::pieces() const
{
    const QString range = rangeText();
    QString separator;
    if (range.contains(QLatin1Char(';')))
        separator = QStringLiteral(";");
    else if (range.contains(QLatin1Char(',')))
        separator = QStringLiteral(",");
    else
        return range.isEmpty() ? QStringList() : QStringList{range};

    QStringList result;
    CToken token(range, separator);
    while (token.hasMoreTokens()) {
        const QString piece = token.nextToken();
        if (!piece.isEmpty())
            result << piece;
    }
    return result;
}

std::vector<bool> PageSelection::pagesTaken(int pageCount) const
{
    std::vector<bool> taken(std::size_t(std::max(pageCount, 0)), false);
    const auto take = [&taken, pageCount](int first, int last) {
        if (first > last)
            std::swap(first, last);
        for (int page = std::max(first, 1); page <= std::min(last, pageCount); ++page)
            taken[std::size_t(page - 1)] = true;
    };
    if (m_text == AllPages || m_text == OddPages || m_text == EvenPages) {
        const int step = m_text == AllPages ? 1 : 2;
        for (int page = m_text == EvenPages ? 2 : 1; page <= pageCount; page += step)
            take(page, page);
        return taken;
    }
    for (const QString& piece : pieces()) {
        const QStringList ends = piece.split(QLatin1Char('-'));
        bool firstOk = false;
        bool lastOk = false;
        const int first = ends.first().toInt(&firstOk);
        const int last = ends.last().toInt(&lastOk);
        if (ends.size() <= 2 && firstOk && lastOk)
            take(first, last);
    }
    return taken;
}

QString PageSelection::checkListText(const QString& text, int pageCount)
{
    static const QRegularExpression rangeList(QStringLiteral("^(?:[0-9]+-[0-9]+;)+$"));
    static const QRegularExpression pageList(QStringLiteral("^(?:[0-9]+,)+$"));
    if (!rangeList.match(text).hasMatch() && !pageList.match(text).hasMatch())
        return PageRangeMessage(PageRangeCheck::BadFormat);
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    for (const QRegularExpressionMatch& found : number.globalMatch(text))
        if (const PageRangeCheck check = checkPage(found.captured(), pageCount);
            check != PageRangeCheck::Valid)
            return PageRangeMessage(check);
    return {};
}
