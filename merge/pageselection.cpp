#include "pageselection.h"

#include "common/ctoken.h"
#include "split/splitoptions.h"

#include <QRegularExpression>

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
