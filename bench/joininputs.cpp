#include "joininputs.h"

#include "pdffixtures.h"

QString JoinInputPath(const QString& dir, int index)
{
    return QStringLiteral("%1/in%2.pdf").arg(dir).arg(index, 3, 10, QLatin1Char('0'));
}

void WriteJoinInputs(const QString& dir, int count, int pagesEach)
{
    for (int i = 0; i < count; ++i) {
        PdfFixtureOptions options;
        options.pages = pagesEach;
        options.firstPageNumber = i * pagesEach + 1;
        WriteFixturePdf(JoinInputPath(dir, i), options);
    }
}

QStringList QpdfJoinArguments(const QString& dir, int count, const QString& output)
{
    QStringList arguments{QStringLiteral("--empty"), QStringLiteral("--pages")};
    for (int i = 0; i < count; ++i)
        arguments << JoinInputPath(dir, i) << QStringLiteral("1-z");
    return arguments << QStringLiteral("--") << output;
}
