// Measures the page engine against the qpdf command-line tool on the same
// work: (a) one job joining 100 inputs of 10 pages, (b) the merge sequence of
// one first join and 99 later joins, (c) 1,000 single-page jobs out of a
// 1,000-page input against "qpdf --split-pages", and one such job alone.
// Every side runs in a child process of its own, so that each peak memory
// figure belongs to one side and one job kind. Prints figures; judges nothing.

#include "benchprocess.h"
#include "engine/enginebridge.h"
#include "engine/enginecommands.h"
#include "pdffixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace
{

constexpr int JoinInputs = 100;
constexpr int PagesPerInput = 10;
constexpr int BigPages = 1000;
constexpr int OnePage = 500;
constexpr int JoinRepeats = 5;
constexpr int SingleJobRepeats = 21;

QString inputPath(const QString& dir, int index)
{
    return QStringLiteral("%1/in%2.pdf").arg(dir).arg(index, 3, 10, QLatin1Char('0'));
}

QString bigPath(const QString& dir)
{
    return dir + QStringLiteral("/big.pdf");
}

// Handles for more inputs than letters: A..Z, AA, AB, ...
QString handleFor(int index)
{
    QString handle;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        handle.prepend(QChar(u'A' + (n - 1) % 26));
    return handle;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void makeInputs(const QString& dir)
{
    for (int i = 0; i < JoinInputs; ++i) {
        PdfFixtureOptions options;
        options.pages = PagesPerInput;
        options.firstPageNumber = i * PagesPerInput + 1;
        WriteFixturePdf(inputPath(dir, i), options);
    }
    PdfFixtureOptions big;
    big.pages = BigPages;
    WriteFixturePdf(bigPath(dir), big);
}

// ---- the engine side, run inside a child process ----

bool runEngine(const std::optional<QString>& command)
{
    return command && RunEngineJob(*command) == EngineReport::Loaded;
}

std::optional<QString> joinAllCommand(const QString& dir, const QString& output)
{
    std::vector<HandleInput> inputs;
    QStringList ranges;
    for (int i = 0; i < JoinInputs; ++i) {
        inputs.push_back({handleFor(i), inputPath(dir, i)});
        ranges << handleFor(i) + QStringLiteral("1-end");
    }
    return HandleCatCommand(inputs, ranges, output);
}

double engineJoinAll(const QString& dir)
{
    const std::optional<QString> command = joinAllCommand(dir, dir + QStringLiteral("/ea.pdf"));
    std::vector<double> times;
    for (int run = 0; run < JoinRepeats; ++run) {
        QElapsedTimer clock;
        clock.start();
        runEngine(command);
        times.push_back(clock.nsecsElapsed() / 1e9);
    }
    return median(times);
}

double engineMergeSequence(const QString& dir)
{
    const QString result = dir + QStringLiteral("/eb-Merge.pdf");
    const QString previous = dir + QStringLiteral("/eb-tmpN.pdf");
    QElapsedTimer clock;
    clock.start();
    runEngine(PiecesCommand(inputPath(dir, 0), {QStringLiteral("1-end")}, result));
    for (int i = 1; i < JoinInputs; ++i) {
        QFile::rename(result, previous);
        runEngine(LaterJoinCommand(previous, inputPath(dir, i), {QStringLiteral("1-end")}, result));
        QFile::remove(previous);
    }
    return clock.nsecsElapsed() / 1e9;
}

double engineSinglePages(const QString& dir)
{
    QDir(dir).mkdir(QStringLiteral("ec"));
    QElapsedTimer clock;
    clock.start();
    for (int page = 1; page <= BigPages; ++page)
        runEngine(SingleInputCatCommand(bigPath(dir), QString::number(page),
                                        dir + QStringLiteral("/ec/p%1.pdf").arg(page)));
    return clock.nsecsElapsed() / 1e9;
}

double engineOneSinglePage(const QString& dir)
{
    const auto command = SingleInputCatCommand(bigPath(dir), QString::number(OnePage),
                                               dir + QStringLiteral("/ec1.pdf"));
    std::vector<double> times;
    for (int run = 0; run < SingleJobRepeats; ++run) {
        QElapsedTimer clock;
        clock.start();
        runEngine(command);
        times.push_back(clock.nsecsElapsed() / 1e9);
    }
    return median(times);
}

double engineLoadOnly(const QString&)
{
    runEngine(QStringLiteral("pgePS")); // loads the library; the job itself fails at once
    return 0;
}

const std::vector<std::pair<QString, std::function<double(const QString&)>>>& enginePhases()
{
    static const std::vector<std::pair<QString, std::function<double(const QString&)>>> phases{
        {QStringLiteral("a"), engineJoinAll},
        {QStringLiteral("b"), engineMergeSequence},
        {QStringLiteral("c-all"), engineSinglePages},
        {QStringLiteral("c-one"), engineOneSinglePage},
        {QStringLiteral("idle"), engineLoadOnly},
    };
    return phases;
}

int runEnginePhase(const QString& phase, const QString& dir, const QString& resultFile)
{
    for (const auto& [name, work] : enginePhases()) {
        if (name != phase)
            continue;
        const double seconds = work(dir);
        QFile result(resultFile);
        if (!result.open(QIODevice::WriteOnly))
            return 1;
        result.write(QByteArray::number(seconds, 'g', 9));
        return 0;
    }
    return 2;
}

// ---- the measuring parent ----

struct Figure {
    double seconds = 0;
    long peakKilobytes = 0;
    bool ok = true;
};

Figure measureEngine(const QString& phase, const QString& dir)
{
    const QString resultFile = dir + QStringLiteral("/phase-result.txt");
    QFile::remove(resultFile);
    const ProcessCost cost =
        RunMeasured(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--engine-phase"), phase, dir, resultFile});
    QFile result(resultFile);
    Figure figure;
    figure.peakKilobytes = cost.peakKilobytes;
    figure.ok = cost.succeeded && result.open(QIODevice::ReadOnly);
    if (figure.ok)
        figure.seconds = result.readAll().toDouble();
    return figure;
}

Figure measureQpdf(const QString& qpdf, const std::vector<QStringList>& invocations,
                   bool medianOfRuns)
{
    Figure figure;
    std::vector<double> times;
    for (const QStringList& arguments : invocations) {
        const ProcessCost cost = RunMeasured(qpdf, arguments);
        times.push_back(cost.seconds);
        figure.peakKilobytes = std::max(figure.peakKilobytes, cost.peakKilobytes);
        figure.ok = figure.ok && cost.succeeded;
    }
    if (medianOfRuns)
        figure.seconds = median(times);
    else
        for (const double t : times)
            figure.seconds += t;
    return figure;
}

QStringList qpdfJoinAll(const QString& dir)
{
    QStringList arguments{QStringLiteral("--empty"), QStringLiteral("--pages")};
    for (int i = 0; i < JoinInputs; ++i)
        arguments << inputPath(dir, i) << QStringLiteral("1-z");
    return arguments << QStringLiteral("--") << dir + QStringLiteral("/qa.pdf");
}

// The merge sequence needs the renames between the joins, so it runs here.
Figure qpdfMergeSequence(const QString& qpdf, const QString& dir)
{
    const QString result = dir + QStringLiteral("/qb-Merge.pdf");
    const QString previous = dir + QStringLiteral("/qb-tmpN.pdf");
    const QString pages = QStringLiteral("--pages");
    const QString all = QStringLiteral("1-z");
    Figure figure = measureQpdf(
        qpdf,
        {{QStringLiteral("--empty"), pages, inputPath(dir, 0), all, QStringLiteral("--"), result}},
        false);
    for (int i = 1; i < JoinInputs; ++i) {
        QElapsedTimer clock;
        clock.start();
        QFile::rename(result, previous);
        const Figure join = measureQpdf(qpdf,
                                        {{QStringLiteral("--empty"), pages, previous, all,
                                          inputPath(dir, i), all, QStringLiteral("--"), result}},
                                        false);
        QFile::remove(previous);
        figure.seconds += clock.nsecsElapsed() / 1e9;
        figure.peakKilobytes = std::max(figure.peakKilobytes, join.peakKilobytes);
        figure.ok = figure.ok && join.ok;
    }
    return figure;
}

void printRow(const char* job, const Figure& engine, const Figure& qpdf, long engineBaseline)
{
    const double ratio = qpdf.seconds > 0 ? engine.seconds / qpdf.seconds : 0;
    std::printf("%-46s %9.4f %9.4f %7.2f %9.1f %9.1f %9.1f%s\n", job, engine.seconds, qpdf.seconds,
                ratio, engine.peakKilobytes / 1024.0,
                (engine.peakKilobytes - engineBaseline) / 1024.0, qpdf.peakKilobytes / 1024.0,
                engine.ok && qpdf.ok ? "" : "  (a run failed)");
}

int benchmark()
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty()) {
        std::fprintf(stderr, "The qpdf tool is not installed (Debian package qpdf).\n");
        return 1;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    const QString dir = scratch.path();
    std::printf("Making inputs: %d files of %d pages, one of %d pages...\n", JoinInputs,
                PagesPerInput, BigPages);
    makeInputs(dir);

    const Figure idle = measureEngine(QStringLiteral("idle"), dir);
    const Figure engineA = measureEngine(QStringLiteral("a"), dir);
    const Figure qpdfA =
        measureQpdf(qpdf, std::vector<QStringList>(JoinRepeats, qpdfJoinAll(dir)), true);
    const Figure engineB = measureEngine(QStringLiteral("b"), dir);
    const Figure qpdfB = qpdfMergeSequence(qpdf, dir);
    const Figure engineC = measureEngine(QStringLiteral("c-all"), dir);
    QDir(dir).mkdir(QStringLiteral("qc"));
    const Figure qpdfC = measureQpdf(
        qpdf,
        {{QStringLiteral("--split-pages"), bigPath(dir), dir + QStringLiteral("/qc/p-%d.pdf")}},
        false);
    const Figure engineOne = measureEngine(QStringLiteral("c-one"), dir);
    const Figure qpdfOne =
        measureQpdf(qpdf,
                    std::vector<QStringList>(
                        SingleJobRepeats, {QStringLiteral("--empty"), QStringLiteral("--pages"),
                                           bigPath(dir), QString::number(OnePage),
                                           QStringLiteral("--"), dir + QStringLiteral("/qc1.pdf")}),
                    true);

    const bool outputsRight =
        ReadPageNumbers(dir + QStringLiteral("/ea.pdf")).size() ==
            std::size_t(JoinInputs * PagesPerInput) &&
        ReadPageNumbers(dir + QStringLiteral("/eb-Merge.pdf")).size() ==
            std::size_t(JoinInputs * PagesPerInput) &&
        ReadPageNumbers(dir + QStringLiteral("/ec1.pdf")) == std::vector<int>{OnePage};

    std::printf(
        "\nEngine times are measured inside the program (library call through the bridge);\n"
        "qpdf times are whole tool runs (start-up included), as the program would have to\n"
        "start it. Peak memory is each child process's maximum resident set; 'engine\n"
        "over idle' subtracts the bench process with the library loaded (%.1f MB).\n\n",
        idle.peakKilobytes / 1024.0);
    std::printf("%-46s %9s %9s %7s %9s %9s %9s\n", "job", "engine s", "qpdf s", "ratio", "eng MB",
                "eng+ MB", "qpdf MB");
    printRow("(a) join 100 inputs x 10 pages, one job*", engineA, qpdfA, idle.peakKilobytes);
    printRow("(b) merge sequence, first + 99 later joins", engineB, qpdfB, idle.peakKilobytes);
    printRow("(c) 1000 single-page jobs / --split-pages", engineC, qpdfC, idle.peakKilobytes);
    printRow("(c) one single-page job of 1000 pages*", engineOne, qpdfOne, idle.peakKilobytes);
    std::printf("\n* median of %d and %d runs. (c) per job: engine %.2f ms, qpdf --split-pages "
                "%.2f ms per page.\n",
                JoinRepeats, SingleJobRepeats, engineC.seconds * 1000 / BigPages,
                qpdfC.seconds * 1000 / BigPages);
    std::printf("Engine outputs checked: %s\n", outputsRight ? "right pages" : "WRONG");
    return outputsRight ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--engine-phase"))
        return runEnginePhase(arguments[2], arguments[3], arguments[4]);
    return benchmark();
}
