// Measures the split runs the run page makes, through the same strategy code
// and the real page engine, on a generated 1,000-page PDF with some text on
// every page: one page per output (mode 1) against "qpdf --split-pages", and
// outputs of about a tenth of the file (mode 2) against mode 1. Every output
// is written twice, to a temporary file and finished to its place. Each run
// is a child process of its own, so its peak memory is its own. Prints
// figures; judges nothing.

#include "benchprocess.h"
#include "common/workfolder.h"
#include "engine/runcontext.h"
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
constexpr int Rounds = 3;
constexpr int LinesPerPage = 30;

QString bigPath(const QString& dir)
{
    return dir + QStringLiteral("/big.pdf");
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

// Runs one split of the big file into folder and writes its time and its
// output count to resultFile.
int runSplit(SplitMode mode, const QString& dir, const QString& folder, const QString& resultFile)
{
    QDir().mkpath(folder);
    SplitJob job;
    job.mode = mode;
    job.sourcePath = bigPath(dir);
    job.folder = folder + u'/';
    job.fileName = QStringLiteral("Split.pdf");
    job.outputPath = job.folder + job.fileName;
    job.totalPagesText = QString::number(Pages);
    if (mode == SplitMode::PageCount)
        job.parameters.pagesPerOutput = QStringLiteral("1");
    else
        job.parameters.sizeKb = QString::number(QFileInfo(job.sourcePath).size() / 1024 / 10);

    // The context the run page uses, with nobody to stop it or to answer.
    InteractiveRunContext context(nullptr, {}, {});
    QElapsedTimer clock;
    clock.start();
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

// workFolderParent, when given, holds the run's work folder instead of dir.
void measureSplit(const char* mode, const QString& dir, Figure& figure,
                  const QString& workFolderParent = {})
{
    const QString folder = dir + QStringLiteral("/out-") + QString::fromLatin1(mode);
    QDir(folder).removeRecursively();
    const QString resultFile = dir + QStringLiteral("/result.txt");
    QFile::remove(resultFile);
    const QByteArray tmp = qgetenv("TMPDIR");
    if (!workFolderParent.isEmpty())
        qputenv("TMPDIR", QFile::encodeName(workFolderParent));
    const ProcessCost cost =
        RunPolled(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--split"), QString::fromLatin1(mode), dir, folder, resultFile});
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
bool outputsCoverTheFile(const QString& folder)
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
    return expected == Pages + 1;
}

void printRow(const char* what, const Figure& figure, const Figure& peer)
{
    const double ours = Median(figure.seconds);
    const double theirs = Median(peer.seconds);
    std::printf("%-40s %9.3f %9.3f %9.3f %8.2f %8.1f %7d%s\n", what, ours, Fastest(figure.seconds),
                Median(figure.processSeconds), theirs > 0 ? ours / theirs : 0.0,
                figure.peakKilobytes / 1024.0, figure.outputs, figure.ok ? "" : "  (a run failed)");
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
    // folder: the temporary outputs then cost no disk writes and syncs.
    QTemporaryDir memory(QStringLiteral("/dev/shm/velumarc-bench-XXXXXX"));
    Figure mode1, mode2, tool, mode1InMemory;
    for (int round = 0; round < Rounds; ++round) {
        measureQpdf(qpdf, dir, tool);
        measureSplit("1", dir, mode1);
        measureSplit("2", dir, mode2);
        if (memory.isValid())
            measureSplit("1", dir, mode1InMemory, memory.path());
    }
    const bool pagesRight = outputsCoverTheFile(dir + QStringLiteral("/out-1")) &&
                            outputsCoverTheFile(dir + QStringLiteral("/out-2"));

    std::printf("Medians of %d runs in turns. 'run' is the split alone, measured inside the\n"
                "program; 'process' is the whole child process (start-up included); qpdf is\n"
                "always a whole process. 'ratio' compares the run with the row's peer.\n\n",
                Rounds);
    std::printf("%-40s %9s %9s %9s %8s %8s %7s\n", "(seconds, MB)", "run", "fastest", "process",
                "ratio", "peak MB", "outputs");
    printRow("qpdf --split-pages", tool, tool);
    printRow("mode 1, one page per output / qpdf", mode1, tool);
    printRow("mode 2, a tenth of the file / mode 1", mode2, mode1);
    if (memory.isValid())
        printRow("mode 1, work folder in /dev/shm / qpdf", mode1InMemory, tool);
    std::printf("\n");
    std::printf("Goals: mode 1 within 10x of qpdf, mode 2 within 3x of mode 1.\n");
    std::printf("Outputs checked: %s\n", pagesRight ? "every page once, in order" : "WRONG");
    return pagesRight && mode1.ok && mode2.ok && tool.ok ? 0 : 1;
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
    if (arguments.size() == 6 && arguments[1] == QLatin1String("--split"))
        return runSplit(arguments[2] == QLatin1String("1") ? SplitMode::PageCount
                                                           : SplitMode::FileSize,
                        arguments[3], arguments[4], arguments[5]);
    return benchmark();
}
