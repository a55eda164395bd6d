#include "pageselection.h"

#include "common/ctoken.h"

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
