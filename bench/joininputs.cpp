/*
 * Writes numbered PDF inputs with optional outlines and builds the qpdf command line that joins
 * them. Writer and command both take their paths from JoinInputPath, so they agree on names and
 * order.
 */
#include "joininputs.h"

#include "pdffixtures.h"

QString JoinInputPath(const QString& dir, int index)
{
    return QStringLiteral("%1/in%2.pdf").arg(dir).arg(index, 3, 10, QLatin1Char('0'));
}

namespace
{

std::vector<FixtureBookmark> outline(int bookmarks, int pages)
{
    std::vector<FixtureBookmark> chapters;
    // Seven bookmarks over three pages give chapter 1 with four sections on pages 1, 2, 3, 1, 2,
    // then chapter 2 and one section on pages 3 and 1. Pages must not be 0 when bookmarks are
    // wanted.
    for (int made = 0; made < bookmarks;) {
        FixtureBookmark chapter{QStringLiteral("Chapter %1").arg(chapters.size() + 1),
                                made % pages + 1};
        ++made;
        for (int section = 1; section <= 4 && made < bookmarks; ++section, ++made)
            chapter.kids.push_back(
                {QStringLiteral("Section %1.%2").arg(chapters.size() + 1).arg(section),
                 made % pages + 1});
        chapters.push_back(chapter);
    }
    return chapters;
}

} // namespace

void WriteJoinInputs(const QString& dir, int count, int pagesEach, int bookmarksEach)
{
    for (int i = 0; i < count; ++i) {
        PdfFixtureOptions options;
        options.pages = pagesEach;
        // With three pages each, the input of index 2 starts at page number 7.
        options.firstPageNumber = i * pagesEach + 1;
        options.bookmarks = outline(bookmarksEach, pagesEach);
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
