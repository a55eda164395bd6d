// Measures the split runs the run page makes, through the same strategy code
// and the real page engine: on a generated 1,000-page PDF with some text on
// every page, one page per output (mode 1) against "qpdf --split-pages", and
// outputs of about a tenth of the file (mode 2) against mode 1 giving the
// same outputs; on two generated 300-page files of about 300 MB (a page of
// 1 MB, like a scan), one with its page data compressed, one with it stored
// without compression (as some scanners write it), outputs of 50,000 KB
// against mode 1 giving the same outputs. The comparisons of mode 2 are made
// twice: with outputs that get nothing besides their pages, and with a
// description, as the wizard gives them by default (a split by size weighs
// its candidates without it: the engine counts an output's length without
// the description as it writes the output).
// Each run is a child process of its own, so its peak memory is its own.
// Prints figures; judges nothing.

#include "benchprocess.h"
#include "common/workfolder.h"
#include "engine/finishing.h"
#include "engine/runcontext.h"
#include "inspect/pdflibrary.h"
#include "pdffixtures.h"
#include "split/splitstrategy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

constexpr int Pages = 1000;
constexpr int Rounds = 5;
constexpr int LinesPerPage = 30;
constexpr int ScanPages = 300;
constexpr int ScanPageBytes = 1000000;
constexpr int ScanLimitKb = 50000;
// Each run on a 300 MB file takes seconds: fewer of them.
constexpr int ScanRounds = 3;

QString bigPath(const QString& dir)
{
    return dir + QStringLiteral("/big.pdf");
}

QString scanPath(const QString& dir, bool storedPlain)
{
    return dir + (storedPlain ? QStringLiteral("/scan-plain.pdf") : QStringLiteral("/scan.pdf"));
}

void makeScan(const QString& path, bool storedPlain)
{
    PdfFixtureOptions options;
    options.pages = ScanPages;
    options.paddingBytesPerPage = ScanPageBytes;
    options.paddingStoredPlain = storedPlain;
    WriteFixturePdf(path, options);
}

// A page of text lines, each of words drawn from a fixed seed, so that the
// content does not shrink to nothing when compressed. Lines begin with
// "Page n" so the fixtures' reader tells the pages apart.
std::string pageContent(int number, QRandomGenerator& words)
{
    static const char* const vocabulary[] = {
        "split", "merge", "output", "folder", "engine", "report",  "quarter", "figure",
        "table", "index", "review", "budget", "annual", "summary", "section", "appendix"};
    std::string content = "BT /F1 10 Tf 50 760 Td 12 TL (Page " + std::to_string(number) + ") Tj\n";
    for (int line = 0; line < LinesPerPage; ++line) {
        content += "T* (";
        for (int word = 0; word < 9; ++word) {
            content += vocabulary[words.bounded(16)];
            content += ' ';
            content += std::to_string(words.bounded(100000));
            content += ' ';
        }
        content += ") Tj\n";
    }
    return content + "ET\n";
}

void makeBigPdf(const QString& path)
{
    QPDF pdf;
    pdf.emptyPDF();
    const QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFPageDocumentHelper pages(pdf);
    QRandomGenerator words(1000);
    for (int number = 1; number <= Pages; ++number) {
        QPDFObjectHandle page =
            QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", font);
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", fonts);
        page.replaceKey("/Resources", resources);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, pageContent(number, words)));
        pages.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    }
    const std::string target = QFile::encodeName(path).toStdString();
    QPDFWriter writer(pdf, target.c_str());
    writer.write();
}

// ---- a split run, inside a child process ----

// Runs one split of source (pages long) into folder, by pages (parameter:
// pages per output) or by size (parameter: KB), and writes its time and its
// output count to resultFile.
int runSplit(SplitMode mode, const QString& source, int pages, const QString& parameter,
             const QString& folder, const QString& resultFile, bool described)
{
    PreparePdfLibrary();
    QDir().mkpath(folder);
    SplitJob job;
    job.mode = mode;
    job.sourcePath = source;
    job.folder = folder + u'/';
    job.fileName = QStringLiteral("Split.pdf");
    job.outputPath = job.folder + job.fileName;
    job.totalPages = pages;
    if (mode == SplitMode::PageCount)
        job.parameters.pagesPerOutput = parameter;
    else
        job.parameters.sizeKb = parameter;

    // Nobody to stop it or to answer.
    UnattendedRun context;
    QElapsedTimer clock;
    clock.start();
    if (described) {
        job.infoFile =
            WriteInfoFile(QStringLiteral("Quarterly figures"), QStringLiteral("Finance"), {}, {});
        if (!job.infoFile)
            return 1;
    }
    job.tempPath = NewTempPdfName();
    const SplitResult result = RunSplit(job, context);
    const double seconds = clock.nsecsElapsed() / 1e9;
    CleanWorkFolder();

    QFile out(resultFile);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(QByteArray::number(seconds, 'g', 9) + ' ' +
              QByteArray::number(result.outputFiles.size()) + ' ' +
              QByteArray::number(result.missingFiles.size()) + '\n');
    return result.outcome == SplitOutcome::Completed && result.missingFiles.isEmpty() ? 0 : 1;
}

// ---- the measuring parent ----

struct Figure {
    std::vector<double> seconds; // inside the program: the split run alone
    std::vector<double> processSeconds;
    long peakKilobytes = 0;
    int outputs = 0;
    bool ok = true;
};

// A run of the child: a split of source into a folder named after tag.
struct SplitRun {
    const char* tag;
    SplitMode mode;
    QString source;
    int pages;
    QString parameter;
    bool described = false; // the outputs get a description
};

QString outputFolder(const QString& dir, const char* tag)
{
    return dir + QStringLiteral("/out-") + QString::fromLatin1(tag);
}

// workFolderParent, when given, holds the run's work folder instead of dir.
void measureSplit(const SplitRun& run, const QString& dir, Figure& figure,
                  const QString& workFolderParent = {})
{
    const QString folder = outputFolder(dir, run.tag);
    QDir(folder).removeRecursively();
    const QString resultFile = dir + QStringLiteral("/result.txt");
    QFile::remove(resultFile);
    const QByteArray tmp = qgetenv("TMPDIR");
    if (!workFolderParent.isEmpty())
        qputenv("TMPDIR", QFile::encodeName(workFolderParent));
    const ProcessCost cost =
        RunPolled(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--split"), run.mode == SplitMode::PageCount ? "pages" : "size",
                   run.source, QString::number(run.pages), run.parameter, folder, resultFile,
                   run.described ? QStringLiteral("described") : QStringLiteral("plain")});
    qputenv("TMPDIR", tmp);
    QFile result(resultFile);
    figure.ok = figure.ok && cost.succeeded && result.open(QIODevice::ReadOnly);
    figure.processSeconds.push_back(cost.seconds);
    figure.peakKilobytes = std::max(figure.peakKilobytes, cost.peakKilobytes);
    if (result.isOpen()) {
        const QList<QByteArray> fields = result.readAll().trimmed().split(' ');
        figure.seconds.push_back(fields.value(0).toDouble());
        figure.outputs = fields.value(1).toInt();
    }
}

// The pages of the first output of a run, the page count that gives the same
// outputs by pages when the pages are alike.
int pagesOfFirstOutput(const QString& folder)
{
    return int(ReadPageNumbers(folder + QStringLiteral("/Split.0.pdf")).size());
}

void measureQpdf(const QString& qpdf, const QString& dir, Figure& figure)
{
    const QString folder = dir + QStringLiteral("/out-qpdf");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const ProcessCost cost = RunPolled(qpdf, {QStringLiteral("--split-pages"), bigPath(dir),
                                              folder + QStringLiteral("/p-%d.pdf")});
    figure.ok = figure.ok && cost.succeeded;
    figure.seconds.push_back(cost.seconds);
    figure.processSeconds.push_back(cost.seconds);
    figure.peakKilobytes = std::max(figure.peakKilobytes, cost.peakKilobytes);
    figure.outputs = int(QDir(folder).entryList(QDir::Files).size());
}

// The outputs of a run hold every page once, in order.
bool outputsCoverTheFile(const QString& folder, int pages = Pages)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("Split.*.pdf")}, QDir::Files);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.section(u'.', 1, 1).toInt() < b.section(u'.', 1, 1).toInt();
    });
    int expected = 1;
    for (const QString& name : names)
        for (const int page : ReadPageNumbers(folder + u'/' + name))
            if (page != expected++)
                return false;
    return expected == pages + 1;
}

// The outputs in two folders are the same files but for their IDs: the
// same names, pages and sizes.
bool sameOutputs(const QString& folder, const QString& other)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("Split.*.pdf")}, QDir::Files);
    if (names.isEmpty() ||
        names != QDir(other).entryList({QStringLiteral("Split.*.pdf")}, QDir::Files))
        return false;
    for (const QString& name : names) {
        const QString a = folder + u'/' + name;
        const QString b = other + u'/' + name;
        if (QFileInfo(a).size() != QFileInfo(b).size() || ReadPageNumbers(a) != ReadPageNumbers(b))
            return false;
    }
    return true;
}

void printRow(const char* what, const Figure& figure, const Figure& peer)
{
    const double ours = Median(figure.seconds);
    const double theirs = Median(peer.seconds);
    std::printf("%-44s %9.3f %9.3f %9.3f %8.2f %8.1f %7d%s\n", what, ours, Fastest(figure.seconds),
                Median(figure.processSeconds), theirs > 0 ? ours / theirs : 0.0,
                figure.peakKilobytes / 1024.0, figure.outputs, figure.ok ? "" : "  (a run failed)");
}

// Mode 2 against mode 1 giving the same outputs on a file like a scan, plain
// and with a description; the folders are removed after, for the room.
bool measureScan(const QString& dir, bool storedPlain, bool& outputsRight)
{
    std::printf("\nMaking a PDF of %d pages of %d bytes of image each, stored %s...\n",
                ScanPages, ScanPageBytes, storedPlain ? "without compression" : "compressed");
    const QString source = scanPath(dir, storedPlain);
    if (!RunPolled(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--make-scan"), dir,
                    storedPlain ? QStringLiteral("plain") : QStringLiteral("compressed")})
             .succeeded)
        return false;
    std::printf("%.1f MB.\n\n", QFileInfo(source).size() / 1048576.0);
    const SplitRun bySize{"s", SplitMode::FileSize, source, ScanPages,
                          QString::number(ScanLimitKb)};
    Figure size, pages;
    measureSplit(bySize, dir, size);
    const int per = pagesOfFirstOutput(outputFolder(dir, "s"));
    const SplitRun byPages{"sp", SplitMode::PageCount, source, ScanPages, QString::number(per)};
    SplitRun bySizeDescribed = bySize, byPagesDescribed = byPages;
    bySizeDescribed.tag = "sd";
    byPagesDescribed.tag = "spd";
    bySizeDescribed.described = byPagesDescribed.described = true;
    Figure sizeDescribed, pagesDescribed;
    for (int round = 0; round < ScanRounds; ++round) {
        measureSplit(byPages, dir, pages);
        if (round > 0)
            measureSplit(bySize, dir, size);
        measureSplit(byPagesDescribed, dir, pagesDescribed);
        measureSplit(bySizeDescribed, dir, sizeDescribed);
    }
    const bool alike = sameOutputs(outputFolder(dir, "s"), outputFolder(dir, "sp"));
    outputsRight = outputsRight && alike &&
                   outputsCoverTheFile(outputFolder(dir, "s"), ScanPages) &&
                   outputsCoverTheFile(outputFolder(dir, "sd"), ScanPages);
    const char* kind = storedPlain ? "plain scan" : "scan";
    std::printf("%-44s %9s %9s %9s %8s %8s %7s\n", "(seconds, MB)", "run", "fastest", "process",
                "ratio", "peak MB", "outputs");
    printRow(qPrintable(QStringLiteral("%1, mode 1, %2 pages per output")
                            .arg(QLatin1String(kind))
                            .arg(per)),
             pages, pages);
    printRow(qPrintable(QStringLiteral("%1, mode 2, %2 KB / the same by pages")
                            .arg(QLatin1String(kind))
                            .arg(ScanLimitKb)),
             size, pages);
    printRow("  the same by pages, with a description", pagesDescribed, pagesDescribed);
    printRow("  mode 2, with a description / by pages with one", sizeDescribed, pagesDescribed);
    std::printf("Mode 2 gave the files mode 1 gave (names, pages, sizes): %s\n",
                alike ? "yes" : "NO");
    for (const char* tag : {"s", "sp", "sd", "spd"})
        QDir(outputFolder(dir, tag)).removeRecursively();
    QFile::remove(source);
    return size.ok && pages.ok && sizeDescribed.ok && pagesDescribed.ok;
}

int benchmark()
{
    const QString qpdf = FindQpdfTool();
    if (qpdf.isEmpty())
        return 1;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    const QString dir = scratch.path();
    // The runs keep their work folder in the scratch folder, apart from any other.
    qputenv("TMPDIR", QFile::encodeName(dir));

    std::printf("Making a PDF of %d pages with %d lines of text each...\n", Pages, LinesPerPage);
    if (!RunPolled(QCoreApplication::applicationFilePath(), {QStringLiteral("--make"), dir})
             .succeeded)
        return 1;
    const qint64 bytes = QFileInfo(bigPath(dir)).size();
    std::printf("%.2f MB; mode 2 cuts at %lld KB per output.\n\n", bytes / 1048576.0,
                bytes / 1024 / 10);

    // The same mode 1 with the work folder in memory, where there is such a
    // folder: the temporary outputs then cost no disk writes.
    QTemporaryDir memory(QStringLiteral("/dev/shm/velumarc-bench-XXXXXX"));
    const QString big = bigPath(dir);
    const SplitRun onePage{"1", SplitMode::PageCount, big, Pages, QStringLiteral("1")};
    const SplitRun tenth{"2", SplitMode::FileSize, big, Pages, QString::number(bytes / 1024 / 10)};
    Figure mode1, mode2, tool, mode1InMemory;
    for (int round = 0; round < Rounds; ++round) {
        measureQpdf(qpdf, dir, tool);
        measureSplit(onePage, dir, mode1);
        measureSplit(tenth, dir, mode2);
        if (memory.isValid())
            measureSplit(onePage, dir, mode1InMemory, memory.path());
    }
    // By pages, the outputs the split by size gave.
    const int tenthPages = pagesOfFirstOutput(outputFolder(dir, "2"));
    const SplitRun sameByPages{"2p", SplitMode::PageCount, big, Pages, QString::number(tenthPages)};
    SplitRun tenthDescribed = tenth, sameByPagesDescribed = sameByPages;
    tenthDescribed.tag = "2d";
    sameByPagesDescribed.tag = "2pd";
    tenthDescribed.described = sameByPagesDescribed.described = true;
    Figure mode2ByPages, mode2Described, mode2ByPagesDescribed;
    for (int round = 0; round < Rounds; ++round) {
        measureSplit(sameByPages, dir, mode2ByPages);
        measureSplit(tenthDescribed, dir, mode2Described);
        measureSplit(sameByPagesDescribed, dir, mode2ByPagesDescribed);
    }
    bool pagesRight = outputsCoverTheFile(outputFolder(dir, "1")) &&
                      outputsCoverTheFile(outputFolder(dir, "2")) &&
                      outputsCoverTheFile(outputFolder(dir, "2d"));

    std::printf("Medians of %d runs in turns. 'run' is the split alone, measured inside the\n"
                "program; 'process' is the whole child process (start-up included); qpdf is\n"
                "always a whole process. 'ratio' compares the run with the row's peer.\n\n",
                Rounds);
    std::printf("%-44s %9s %9s %9s %8s %8s %7s\n", "(seconds, MB)", "run", "fastest", "process",
                "ratio", "peak MB", "outputs");
    printRow("qpdf --split-pages", tool, tool);
    printRow("mode 1, one page per output / qpdf", mode1, tool);
    if (memory.isValid())
        printRow("mode 1, work folder in /dev/shm / qpdf", mode1InMemory, tool);
    printRow(qPrintable(QStringLiteral("mode 1, %1 pages per output").arg(tenthPages)),
             mode2ByPages, mode2ByPages);
    printRow("mode 2, a tenth of the file / the same by pages", mode2, mode2ByPages);
    printRow("  the same by pages, with a description", mode2ByPagesDescribed,
             mode2ByPagesDescribed);
    printRow("  mode 2, with a description / by pages with one", mode2Described,
             mode2ByPagesDescribed);
    std::printf("Mode 2 gave the files mode 1 gave (names, pages, sizes): %s\n",
                sameOutputs(outputFolder(dir, "2"), outputFolder(dir, "2p")) ? "yes" : "no");

    // Files like scans: large pages, few of them, compressed or not.
    bool scansOk = true;
    for (const bool storedPlain : {false, true})
        scansOk = measureScan(dir, storedPlain, pagesRight) && scansOk;
    std::printf("\n");
    std::printf("Goals: mode 1 within 3x of qpdf; mode 2 within 1.5x of mode 1 giving the same\n"
                "outputs, on each of the three files.\n");
    std::printf("Outputs checked: %s\n",
                pagesRight ? "every page once, in order; on the scans, by size the files by pages give"
                           : "WRONG");
    const bool described = mode2Described.ok && mode2ByPagesDescribed.ok;
    return pagesRight && described && scansOk && mode1.ok && mode2.ok && tool.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--make")) {
        makeBigPdf(bigPath(arguments[2]));
        return 0;
    }
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--make-scan")) {
        const bool storedPlain = arguments[3] == QLatin1String("plain");
        makeScan(scanPath(arguments[2], storedPlain), storedPlain);
        return 0;
    }
    if (arguments.size() == 9 && arguments[1] == QLatin1String("--split"))
        return runSplit(arguments[2] == QLatin1String("pages") ? SplitMode::PageCount
                                                               : SplitMode::FileSize,
                        arguments[3], arguments[4].toInt(), arguments[5], arguments[6],
                        arguments[7], arguments[8] == QLatin1String("described"));
    return benchmark();
}
