// Measures a split by bookmarks against a split by pages that gives the
// same outputs, through the session both the wizard and the shell use and
// the real page engine: a generated 1,000-page PDF with a top-level
// bookmark every 10 pages (two below each, given through named
// destinations), split at the top level, against 10 pages per output. The
// bookmark run includes reading the outline. The outputs of the two are
// compared byte for byte but for their document IDs. Prints figures; judges
// nothing.

#include "benchprocess.h"
#include "common/workfolder.h"
#include "inspect/pdflibrary.h"
#include "pdffixtures.h"
#include "split/splitsession.h"
#include "split/splitstrategy.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace
{

constexpr int Pages = 1000;
constexpr int PagesPerChapter = 10;
constexpr int Rounds = 5;

void makeManual(const QString& path)
{
    PdfFixtureOptions options;
    options.pages = Pages;
    for (int first = 1; first <= Pages; first += PagesPerChapter) {
        const int chapter = first / PagesPerChapter + 1;
        options.bookmarks.push_back(
            {QStringLiteral("Chapter %1: part/%1").arg(chapter), first, FixtureTarget::Explicit,
             true,
             {{QStringLiteral("Section %1.1").arg(chapter), first + 2, FixtureTarget::TreeName},
              {QStringLiteral("Section %1.2").arg(chapter), first + 6, FixtureTarget::GoToNamed}}});
    }
    WriteFixturePdf(path, options);
}

struct Run {
    double seconds = 0;
    QStringList outputs;
    bool ok = false;
};

Run split(const QString& source, SplitMode mode, const QString& parameter, const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    SplitSession::Request request;
    request.file.path = source;
    request.file.pageCount = Pages;
    request.file.sizeInKb = float(QFileInfo(source).size() / 1024);
    request.mode = mode;
    request.parameters = SplitParameters::of(mode, parameter);
    request.output.folderText = folder;
    request.output.fileName = QStringLiteral("Split.pdf");

    Run run;
    QElapsedTimer clock;
    clock.start();
    const auto prepared = SplitSession::prepare(request);
    const auto* plan = std::get_if<SplitSession::Plan>(&prepared);
    if (!plan)
        return run;
    UnattendedRun context;
    const SplitResult result = SplitSession::run(*plan, context);
    run.seconds = clock.nsecsElapsed() / 1e9;
    run.outputs = result.outputFiles;
    run.ok = result.outcome == SplitOutcome::Completed && result.missingFiles.isEmpty();
    return run;
}

// Whether both runs wrote the same files in the same order, names aside.
bool sameOutputs(const Run& a, const Run& b)
{
    if (a.outputs.size() != b.outputs.size())
        return false;
    for (int i = 0; i < a.outputs.size(); ++i)
        if (WithoutDocumentId(ReadFileBytes(a.outputs[i])) !=
            WithoutDocumentId(ReadFileBytes(b.outputs[i])))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PreparePdfLibrary();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    const QString source = scratch.filePath(QStringLiteral("manual.pdf"));
    std::printf("Making a PDF of %d pages with a chapter bookmark every %d pages...\n", Pages,
                PagesPerChapter);
    makeManual(source);

    std::vector<double> byBookmarks, byPages;
    Run bookmarks, pages;
    bool ok = true;
    for (int round = 0; round < Rounds; ++round) {
        bookmarks = split(source, SplitMode::Bookmarks, QStringLiteral("1"),
                          scratch.filePath(QStringLiteral("bookmarks")));
        pages = split(source, SplitMode::PageCount, QString::number(PagesPerChapter),
                      scratch.filePath(QStringLiteral("pages")));
        ok = ok && bookmarks.ok && pages.ok;
        byBookmarks.push_back(bookmarks.seconds);
        byPages.push_back(pages.seconds);
        CleanWorkFolder();
    }
    const bool same = sameOutputs(bookmarks, pages);
    const double ours = Median(byBookmarks);
    const double peer = Median(byPages);
    std::printf("\nMedians of %d runs in turns, seconds:\n", Rounds);
    std::printf("%-46s %9s %9s %8s %7s\n", "", "run", "fastest", "ratio", "outputs");
    std::printf("%-46s %9.3f %9.3f %8.2f %7lld\n", "by pages, 10 per output", peer,
                Fastest(byPages), 1.0, (long long)pages.outputs.size());
    std::printf("%-46s %9.3f %9.3f %8.2f %7lld\n", "by bookmarks, top level / by pages", ours,
                Fastest(byBookmarks), peer > 0 ? ours / peer : 0.0,
                (long long)bookmarks.outputs.size());
    std::printf("\nThe same outputs (bytes but for the document IDs): %s%s\n", same ? "yes" : "NO",
                ok ? "" : "  (a run failed)");
    if (!bookmarks.outputs.isEmpty())
        std::printf("First names: %s, %s\n", qPrintable(QFileInfo(bookmarks.outputs[0]).fileName()),
                    qPrintable(QFileInfo(bookmarks.outputs.value(1)).fileName()));
    return ok && same ? 0 : 1;
}
