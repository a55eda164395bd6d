// Measures a split by bookmarks against a split by pages that gives the
// same outputs, through the session both the wizard and the shell use and
// the real page engine, on two generated 1,000-page PDFs with a top-level
// bookmark every 10 pages and two below each: one of pages that show their
// number alone (the named destinations of the test files), one of pages of
// text like a report. Each is split at the top level, against 10 pages per
// output. The
// bookmark run includes reading the outline. Each run is a child process of
// its own, so that none finds the source parsed by the page engine for the
// one before. The outputs of the two are compared byte for byte but for
// their document IDs. Prints figures; judges nothing.

#include "benchprocess.h"
#include "common/workfolder.h"
#include "inspect/pdflibrary.h"
#include "inspect/pdfoutline.h"
#include "markedpages.h"
#include "pdffixtures.h"
#include "split/splitsession.h"
#include "split/splitstrategy.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <vector>

namespace
{

constexpr int Pages = 1000;
constexpr int PagesPerChapter = 10;
constexpr int Rounds = 9;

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

// Pages of text with the same outline as makeManual, written with libqpdf.
void makeReport(const QString& path)
{
    const QString plain = path + QStringLiteral(".plain.pdf");
    WriteSampleDocumentPdf(plain, Pages);
    QPDF pdf;
    pdf.processFile(QFile::encodeName(plain).constData());
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
    const auto item = [&](QPDFObjectHandle parent, const std::string& title, int page) {
        QPDFObjectHandle made = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        made.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
        made.replaceKey("/Parent", parent);
        made.replaceKey("/Dest", QPDFObjectHandle::newArray(
                                     {pages.at(page - 1).getObjectHandle(),
                                      QPDFObjectHandle::newName("/Fit")}));
        return made;
    };
    const auto chain = [](QPDFObjectHandle parent, std::vector<QPDFObjectHandle> items) {
        for (std::size_t i = 1; i < items.size(); ++i) {
            items[i].replaceKey("/Prev", items[i - 1]);
            items[i - 1].replaceKey("/Next", items[i]);
        }
        parent.replaceKey("/First", items.front());
        parent.replaceKey("/Last", items.back());
        parent.replaceKey("/Count", QPDFObjectHandle::newInteger(long(items.size())));
    };
    std::vector<QPDFObjectHandle> chapters;
    for (int first = 1; first <= Pages; first += PagesPerChapter) {
        const int number = first / PagesPerChapter + 1;
        QPDFObjectHandle chapter = item(outlines, "Chapter " + std::to_string(number), first);
        chain(chapter, {item(chapter, "Section " + std::to_string(number) + ".1", first + 2),
                        item(chapter, "Section " + std::to_string(number) + ".2", first + 6)});
        chapters.push_back(chapter);
    }
    chain(outlines, chapters);
    pdf.getRoot().replaceKey("/Outlines", outlines);
    // The writer keeps the name it is given until it has written.
    const QByteArray pathName = QFile::encodeName(path);
    QPDFWriter writer(pdf, pathName.constData());
    writer.write();
    QFile::remove(plain);
}

struct Run {
    double seconds = 0;
    QStringList outputs;
    bool ok = false;
};

// One split in this process; prints its seconds to resultFile.
int splitHere(const QString& source, SplitMode mode, const QString& parameter,
              const QString& folder, const QString& resultFile)
{
    PreparePdfLibrary();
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

    QElapsedTimer clock;
    clock.start();
    const auto prepared = SplitSession::prepare(request);
    const auto* plan = std::get_if<SplitSession::Plan>(&prepared);
    if (!plan)
        return 1;
    UnattendedRun context;
    const SplitResult result = SplitSession::run(*plan, context);
    const double seconds = clock.nsecsElapsed() / 1e9;
    QFile out(resultFile);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(QByteArray::number(seconds, 'g', 9) + '\n');
    for (const QString& path : result.outputFiles)
        out.write(QFile::encodeName(path) + '\n');
    return result.outcome == SplitOutcome::Completed && result.missingFiles.isEmpty() ? 0 : 1;
}

Run split(const QString& source, SplitMode mode, const QString& parameter, const QString& folder)
{
    const QString resultFile = folder + QStringLiteral(".result");
    QFile::remove(resultFile);
    const ProcessCost cost = RunPolled(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--split"), QString::number(int(mode)), parameter, source, folder,
         resultFile});
    Run run;
    QFile result(resultFile);
    if (!cost.succeeded || !result.open(QIODevice::ReadOnly))
        return run;
    const QList<QByteArray> lines = result.readAll().split('\n');
    run.seconds = lines.value(0).toDouble();
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            run.outputs << QFile::decodeName(lines[i]);
    run.ok = true;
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

// Splits source both ways Rounds times, in turns, and prints the figures;
// false when a run failed or the outputs differ.
bool measure(const char* what, const QString& source, const QTemporaryDir& scratch)
{
    std::vector<double> byBookmarks, byPages, outlineRead;
    Run bookmarks, pages;
    bool ok = true;
    for (int round = 0; round < Rounds; ++round) {
        bookmarks = split(source, SplitMode::Bookmarks, QStringLiteral("1"),
                          scratch.filePath(QStringLiteral("bookmarks")));
        pages = split(source, SplitMode::PageCount, QString::number(PagesPerChapter),
                      scratch.filePath(QStringLiteral("pages")));
        ok = ok && bookmarks.ok && pages.ok;
        QElapsedTimer clock;
        clock.start();
        ok = ok && ReadPdfOutline(source).has_value();
        outlineRead.push_back(clock.nsecsElapsed() / 1e9);
        byBookmarks.push_back(bookmarks.seconds);
        byPages.push_back(pages.seconds);
    }
    const bool same = sameOutputs(bookmarks, pages);
    const double ours = Median(byBookmarks);
    const double peer = Median(byPages);
    std::printf("\n%s, %.1f MB: medians of %d runs in turns, seconds:\n", what,
                QFileInfo(source).size() / 1048576.0, Rounds);
    std::printf("%-46s %9s %9s %8s %7s\n", "", "run", "fastest", "ratio", "outputs");
    std::printf("%-46s %9.3f %9.3f %8.2f %7lld\n", "by pages, 10 per output", peer,
                Fastest(byPages), 1.0, (long long)pages.outputs.size());
    std::printf("%-46s %9.3f %9.3f %8.2f %7lld\n", "by bookmarks, top level / by pages", ours,
                Fastest(byBookmarks), peer > 0 ? ours / peer : 0.0,
                (long long)bookmarks.outputs.size());
    std::printf("%-46s %9.3f %9.3f\n", "  of which reading the outline", Median(outlineRead),
                Fastest(outlineRead));
    std::printf("\nThe same outputs (bytes but for the document IDs): %s%s\n", same ? "yes" : "NO",
                ok ? "" : "  (a run failed)");
    if (!bookmarks.outputs.isEmpty())
        std::printf("First names: %s, %s\n", qPrintable(QFileInfo(bookmarks.outputs[0]).fileName()),
                    qPrintable(QFileInfo(bookmarks.outputs.value(1)).fileName()));
    return ok && same;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 7 && arguments[1] == QLatin1String("--split"))
        return splitHere(arguments[4], SplitMode(arguments[2].toInt()), arguments[3], arguments[5],
                         arguments[6]);
    PreparePdfLibrary();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    const QString source = scratch.filePath(QStringLiteral("manual.pdf"));
    std::printf("Making a PDF of %d pages with a chapter bookmark every %d pages...\n", Pages,
                PagesPerChapter);
    makeManual(source);

    std::printf("Making a PDF of pages of text with the same outline...\n");
    const QString report = scratch.filePath(QStringLiteral("report.pdf"));
    makeReport(report);
    bool ok = measure("pages showing their number", source, scratch);
    ok = measure("pages of text", report, scratch) && ok;
    return ok ? 0 : 1;
}
