// Measures the page engine against the qpdf command-line tool on the same
// work: (a) one job joining 100 inputs of 10 pages, (b) the merge sequence of
// one first join and 99 later joins, (c) 1,000 single-page jobs out of a
// 1,000-page input against "qpdf --split-pages", and one such job alone,
// (d) 200 single-page jobs "X=source cat X<n> output tmp" as a split run
// makes them, with the engine keeping the parsed source between jobs and
// with a source parsed afresh for every job (the jobs alternate between two
// identical copies, so the kept one never fits), against the same
// "qpdf --split-pages" run.
// Every side runs in a child process of its own, so that each peak memory
// figure belongs to one side and one job kind. Prints figures; judges nothing.

#include "benchprocess.h"
#include "engine/enginebridge.h"
#include "engine/enginerunner.h"
#include "engine/pagejob.h"
#include "joininputs.h"
#include "pdffixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace
{

// The joins make 100 x 10 = 1,000 pages, as many as the big input has.
constexpr int JoinInputs = 100;
constexpr int PagesPerInput = 10;
constexpr int BigPages = 1000;
// A page number counted from 1; it must lie within BigPages.
constexpr int OnePage = 500;
// Must not exceed BigPages: the split jobs step by BigPages / SplitJobs pages, here 5, and a step
// of 0 would repeat page 1.
constexpr int SplitJobs = 200;
// Short jobs run several times; engine and qpdf take turns in rounds, so a
// change of load on the machine falls on both sides alike.
constexpr int Rounds = 3;
// Repeats are per round, so three rounds give 15 samples of the join and 33 of the single-page job
// on each side.
constexpr int JoinRepeats = 5;
constexpr int SingleJobRepeats = 11;

QString bigPath(const QString& dir)
{
    return dir + QStringLiteral("/big.pdf");
}

// A byte-for-byte copy of the big input under another name.
QString bigTwinPath(const QString& dir)
{
    return dir + QStringLiteral("/big-twin.pdf");
}

// The twin is copied after the big file is written. QFile::copy does not overwrite, so the folder
// should be a fresh one.
void makeInputs(const QString& dir)
{
    WriteJoinInputs(dir, JoinInputs, PagesPerInput);
    PdfFixtureOptions big;
    big.pages = BigPages;
    WriteFixturePdf(bigPath(dir), big);
    QFile::copy(bigPath(dir), bigTwinPath(dir));
}

// ---- the engine side, run inside a child process ----

bool runEngine(const PageJob& job)
{
    // The runner is a temporary made for this job, so a source kept between jobs has to live
    // outside it, for the life of the process.
    return PageEngineRunner().run(job) == EngineReport::Loaded;
}

// Inputs are added in index order, which is also the page order of the output.
PageJob joinAllJob(const QString& dir, const QString& output)
{
    PageJob job{{}, output, std::nullopt, std::nullopt};
    for (int i = 0; i < JoinInputs; ++i)
        job.inputs.push_back({JoinInputPath(dir, i), {QStringLiteral("1-end")}, {}});
    return job;
}

using Times = std::vector<double>;

Times engineJoinAll(const QString& dir)
{
    // The job is built outside the clock, so the times cover the engine's work alone. Each repeat
    // writes the same output, and benchmark later checks the last one.
    const PageJob command = joinAllJob(dir, dir + QStringLiteral("/ea.pdf"));
    std::vector<double> times;
    for (int run = 0; run < JoinRepeats; ++run) {
        QElapsedTimer clock;
        clock.start();
        runEngine(command);
        times.push_back(clock.nsecsElapsed() / 1e9);
    }
    return times;
}

Times engineMergeSequence(const QString& dir)
{
    const QString result = dir + QStringLiteral("/eb-Merge.pdf");
    const QString previous = dir + QStringLiteral("/eb-tmpN.pdf");
    QElapsedTimer clock;
    clock.start();
    const QStringList all{QStringLiteral("1-end")};
    runEngine(PageJobs::Pages(JoinInputPath(dir, 0), all, result));
    // Each join reads the whole result so far: the first of these reads 10 pages and adds 10, the
    // last reads 990 and adds 10. The cost therefore grows with every step, which the single join
    // of phase a does not show.
    for (int i = 1; i < JoinInputs; ++i) {
        // The result becomes an input under another name, because the job writes a new file under
        // the old one. QFile::rename fails if the target exists, so the previous file has to be
        // removed at the end of each step.
        QFile::rename(result, previous);
        runEngine(PageJob{{{previous, all, {}}, {JoinInputPath(dir, i), all, {}}}, result, {}, {}});
        QFile::remove(previous);
    }
    // One time for all 100 jobs, renames and removals included; qpdfMergeSequence measures the
    // same span.
    return {clock.nsecsElapsed() / 1e9};
}

Times engineSinglePages(const QString& dir)
{
    // Made before the clock starts, since the outputs need the folder and its creation is not part
    // of the work.
    QDir(dir).mkdir(QStringLiteral("ec"));
    QElapsedTimer clock;
    clock.start();
    for (int page = 1; page <= BigPages; ++page)
        runEngine(PageJobs::Pages(bigPath(dir), {QString::number(page)},
                                  dir + QStringLiteral("/ec/p%1.pdf").arg(page)));
    return {clock.nsecsElapsed() / 1e9};
}

// Each run reads the other copy of the input, so that every run parses it
// as the qpdf tool does.
Times engineOneSinglePage(const QString& dir)
{
    std::vector<double> times;
    for (int run = 0; run < SingleJobRepeats; ++run) {
        // Even runs read the big file and odd runs its twin, so no run in this process reads the
        // same path as the one before it.
        const QString input = run % 2 == 0 ? bigPath(dir) : bigTwinPath(dir);
        const PageJob command =
            PageJobs::Pages(input, {QString::number(OnePage)}, dir + QStringLiteral("/ec1.pdf"));
        QElapsedTimer clock;
        clock.start();
        runEngine(command);
        times.push_back(clock.nsecsElapsed() / 1e9);
    }
    return times;
}

// The jobs of a split run by one page per output, for 200 of the pages
// spread over the input, each into the same temporary file.
Times engineSplitJobs(const QString& dir, bool alternateInputs)
{
    const QString output = dir + QStringLiteral("/ed-tmp.pdf");
    QElapsedTimer clock;
    clock.start();
    for (int job = 0; job < SplitJobs; ++job) {
        const QString input = alternateInputs && job % 2 == 1 ? bigTwinPath(dir) : bigPath(dir);
        // Pages 1, 6, 11 and so on up to 996. All jobs write the same file, so page 996 is what
        // remains for the check in benchmark.
        const int page = 1 + job * (BigPages / SplitJobs);
        runEngine(PageJobs::Pages(input, {QString::number(page)}, output));
    }
    return {clock.nsecsElapsed() / 1e9};
}

Times engineSplitJobsKept(const QString& dir)
{
    return engineSplitJobs(dir, false);
}

Times engineSplitJobsParsed(const QString& dir)
{
    return engineSplitJobs(dir, true);
}

// Gives the memory of a process that has loaded the library and done no page work. The time of 0
// is a filler; benchmark uses only the peak.
Times engineLoadOnly(const QString&)
{
    RunEngineJob(QStringLiteral("pgePS")); // loads the library; the job itself fails at once
    return {0};
}

// Links the phase names that benchmark passes on a child's command line to the functions that do
// the work. A name has to be spelled the same in both places, or the child exits with 2.
const std::vector<std::pair<QString, std::function<Times(const QString&)>>>& enginePhases()
{
    static const std::vector<std::pair<QString, std::function<Times(const QString&)>>> phases{
        {QStringLiteral("a"), engineJoinAll},
        {QStringLiteral("b"), engineMergeSequence},
        {QStringLiteral("c-all"), engineSinglePages},
        {QStringLiteral("c-one"), engineOneSinglePage},
        {QStringLiteral("d-kept"), engineSplitJobsKept},
        {QStringLiteral("d-parsed"), engineSplitJobsParsed},
        {QStringLiteral("idle"), engineLoadOnly},
    };
    return phases;
}

// The child's half of measureEngine: runs one phase and writes its times, one number in seconds
// per line. Returns 0 when done, 1 when the result file cannot be opened and 2 for an unknown
// phase.
int runEnginePhase(const QString& phase, const QString& dir, const QString& resultFile)
{
    for (const auto& [name, work] : enginePhases()) {
        if (name != phase)
            continue;
        const Times times = work(dir);
        QFile result(resultFile);
        if (!result.open(QIODevice::WriteOnly))
            return 1;
        for (const double seconds : times)
            result.write(QByteArray::number(seconds, 'g', 9) + '\n');
        return 0;
    }
    return 2;
}

// ---- the measuring parent ----

struct Figure {
    // Seconds, one entry per measured run; a sequence timed as a whole has a single entry.
    Times times;
    long peakKilobytes = 0;
    bool ok = true;

    double seconds() const { return Median(times); }
    double fastest() const { return Fastest(times); }

    // Pools two measurements of the same side: times are joined so that the median covers all
    // rounds, the higher peak wins, and one failure marks the whole. Adding to a fresh Figure
    // leaves the other's values unchanged.
    void add(const Figure& other)
    {
        times.insert(times.end(), other.times.begin(), other.times.end());
        peakKilobytes = std::max(peakKilobytes, other.peakKilobytes);
        ok = ok && other.ok;
    }
};

// Starts this same program again with the phase arguments that main recognises. The times come
// from the child's file, because they exclude its start-up; the peak memory comes from outside,
// for the process as a whole.
Figure measureEngine(const QString& phase, const QString& dir)
{
    const QString resultFile = dir + QStringLiteral("/phase-result.txt");
    // Phases share one file name, so an old file is removed first; a child that ends without
    // writing must not pass off the previous phase's times as its own.
    QFile::remove(resultFile);
    const ProcessCost cost =
        RunMeasured(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--engine-phase"), phase, dir, resultFile});
    QFile result(resultFile);
    Figure figure;
    figure.peakKilobytes = cost.peakKilobytes;
    // The file is opened only when the child succeeded; otherwise the figure keeps its peak but
    // has no times.
    figure.ok = cost.succeeded && result.open(QIODevice::ReadOnly);
    if (figure.ok)
        for (const QByteArray& line : result.readAll().split('\n'))
            if (!line.isEmpty())
                figure.times.push_back(line.toDouble());
    return figure;
}

// Each invocation is one run.
Figure measureQpdf(const QString& qpdf, const std::vector<QStringList>& invocations)
{
    Figure figure;
    for (const QStringList& arguments : invocations) {
        const ProcessCost cost = RunMeasured(qpdf, arguments);
        // The time of the whole process, start-up included, unlike the engine's times.
        figure.times.push_back(cost.seconds);
        figure.peakKilobytes = std::max(figure.peakKilobytes, cost.peakKilobytes);
        figure.ok = figure.ok && cost.succeeded;
    }
    return figure;
}

// Engine and qpdf take turns, Rounds times.
std::pair<Figure, Figure> measureInRounds(const QString& enginePhase, const QString& dir,
                                          const QString& qpdf, const QStringList& qpdfArguments,
                                          int repeats)
{
    // The engine phase repeats inside its child, while qpdf is started repeats times here. The
    // argument must therefore equal the repeat constant that the phase's function uses, or the two
    // sides get different numbers of samples.
    Figure engine;
    Figure tool;
    for (int round = 0; round < Rounds; ++round) {
        engine.add(measureEngine(enginePhase, dir));
        tool.add(measureQpdf(qpdf, std::vector<QStringList>(repeats, qpdfArguments)));
    }
    return {engine, tool};
}

// The merge sequence needs the renames between the joins, so it runs here.
Figure qpdfMergeSequence(const QString& qpdf, const QString& dir)
{
    const QString result = dir + QStringLiteral("/qb-Merge.pdf");
    const QString previous = dir + QStringLiteral("/qb-tmpN.pdf");
    const QString pages = QStringLiteral("--pages");
    const QString all = QStringLiteral("1-z");
    const QString end = QStringLiteral("--");
    QElapsedTimer clock;
    clock.start();
    Figure figure = measureQpdf(
        qpdf, {{QStringLiteral("--empty"), pages, JoinInputPath(dir, 0), all, end, result}});
    for (int i = 1; i < JoinInputs; ++i) {
        QFile::rename(result, previous);
        figure.add(measureQpdf(qpdf, {{QStringLiteral("--empty"), pages, previous, all,
                                       JoinInputPath(dir, i), all, end, result}}));
        QFile::remove(previous);
    }
    // Replaces the 100 separate times with one total that includes the renames, to match
    // engineMergeSequence; a median of the separate times would describe a single join. The peak
    // stays the highest of all the runs.
    figure.times = {clock.nsecsElapsed() / 1e9};
    return figure;
}

// Ratios are engine over qpdf, so below 1 the engine was faster: 0.5 s against 2 s prints 0.25.
// Kilobytes are divided by 1024 for megabytes, and engineBaseline is taken off for the second
// memory column. The field widths must match those of the heading line in benchmark.
void printRow(const char* job, const Figure& engine, const Figure& qpdf, long engineBaseline)
{
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    std::printf("%-44s %8.4f %8.4f %6.2f %8.4f %8.4f %6.2f %7.1f %7.1f %7.1f%s\n", job,
                engine.seconds(), qpdf.seconds(), ratio(engine.seconds(), qpdf.seconds()),
                engine.fastest(), qpdf.fastest(), ratio(engine.fastest(), qpdf.fastest()),
                engine.peakKilobytes / 1024.0, (engine.peakKilobytes - engineBaseline) / 1024.0,
                qpdf.peakKilobytes / 1024.0, engine.ok && qpdf.ok ? "" : "  (a run failed)");
}

// Returns 1 without the qpdf tool, without a scratch folder or when an engine output has the wrong
// pages. A failed run does not by itself change the result; it is noted at the end of its row. The
// scratch folder and all files in it go when the function returns.
int benchmark()
{
    const QString qpdf = FindQpdfTool();
    if (qpdf.isEmpty())
        return 1;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    const QString dir = scratch.path();
    std::printf("Making inputs: %d files of %d pages, one of %d pages...\n", JoinInputs,
                PagesPerInput, BigPages);
    makeInputs(dir);

    const Figure idle = measureEngine(QStringLiteral("idle"), dir);
    const auto [engineA, qpdfA] = measureInRounds(
        QStringLiteral("a"), dir, qpdf,
        QpdfJoinArguments(dir, JoinInputs, dir + QStringLiteral("/qa.pdf")), JoinRepeats);
    const Figure engineB = measureEngine(QStringLiteral("b"), dir);
    const Figure qpdfB = qpdfMergeSequence(qpdf, dir);
    const Figure engineC = measureEngine(QStringLiteral("c-all"), dir);
    QDir(dir).mkdir(QStringLiteral("qc"));
    // Measured once and used for both the (c) row of all pages and the two (d) rows.
    const Figure qpdfC = measureQpdf(qpdf, {{QStringLiteral("--split-pages"), bigPath(dir),
                                             dir + QStringLiteral("/qc/p-%d.pdf")}});
    const auto [engineOne, qpdfOne] = measureInRounds(
        QStringLiteral("c-one"), dir, qpdf,
        {QStringLiteral("--empty"), QStringLiteral("--pages"), bigPath(dir),
         QString::number(OnePage), QStringLiteral("--"), dir + QStringLiteral("/qc1.pdf")},
        SingleJobRepeats);
    const Figure engineKept = measureEngine(QStringLiteral("d-kept"), dir);
    const Figure engineParsed = measureEngine(QStringLiteral("d-parsed"), dir);

    // Outputs are overwritten by later runs, so this checks the last one of each kind. The joins
    // must have 1,000 pages, the single-page job must hold page 500, and the split file page 1 +
    // 199 x 5 = 996. Both (d) phases write that split file, so it is the later, parsed one that is
    // read.
    const bool outputsRight =
        ReadPageNumbers(dir + QStringLiteral("/ea.pdf")).size() ==
            std::size_t(JoinInputs * PagesPerInput) &&
        ReadPageNumbers(dir + QStringLiteral("/eb-Merge.pdf")).size() ==
            std::size_t(JoinInputs * PagesPerInput) &&
        ReadPageNumbers(dir + QStringLiteral("/ec1.pdf")) == std::vector<int>{OnePage} &&
        ReadPageNumbers(dir + QStringLiteral("/ed-tmp.pdf")) ==
            std::vector<int>{1 + (SplitJobs - 1) * (BigPages / SplitJobs)};

    std::printf(
        "\nEngine times are measured inside the program (library call through the bridge);\n"
        "qpdf times are whole tool runs (start-up included), as the program would have to\n"
        "start it. First the medians, then the fastest runs. Peak memory is each child\n"
        "process's maximum resident set; 'eng+' subtracts the bench process with the\n"
        "library loaded and no job done (%.1f MB).\n\n",
        idle.peakKilobytes / 1024.0);
    std::printf("%-44s %8s %8s %6s %8s %8s %6s %7s %7s %7s\n", "job (seconds, MB)", "engine",
                "qpdf", "ratio", "eng min", "qpdf min", "ratio", "eng MB", "eng+ MB", "qpdf MB");
    printRow("(a) join 100 inputs x 10 pages, one job*", engineA, qpdfA, idle.peakKilobytes);
    printRow("(b) merge sequence, first + 99 later joins", engineB, qpdfB, idle.peakKilobytes);
    printRow("(c) 1000 single-page jobs / --split-pages", engineC, qpdfC, idle.peakKilobytes);
    printRow("(c) one single-page job of 1000 pages*", engineOne, qpdfOne, idle.peakKilobytes);
    printRow("(d) 200 jobs X=src cat Xn, source kept", engineKept, qpdfC, idle.peakKilobytes);
    printRow("(d) the same, source parsed every job", engineParsed, qpdfC, idle.peakKilobytes);
    // A total in seconds times 1000, divided by the number of jobs, gives milliseconds per job: 3
    // s for 1,000 pages is 3 ms each. The last figure is how many times longer the parsed jobs
    // took than the kept ones, or 0 if the kept time is 0.
    std::printf("\n* median of %d and %d runs per side, in %d alternating rounds.\n"
                "(c) per job: engine %.2f ms; qpdf --split-pages %.2f ms per page.\n"
                "(d) against the whole --split-pages run of all %d pages; per job: %.2f ms "
                "kept, %.2f ms parsed (%.1fx).\n",
                Rounds * JoinRepeats, Rounds * SingleJobRepeats, Rounds,
                engineC.seconds() * 1000 / BigPages, qpdfC.seconds() * 1000 / BigPages, BigPages,
                engineKept.seconds() * 1000 / SplitJobs, engineParsed.seconds() * 1000 / SplitJobs,
                engineKept.seconds() > 0 ? engineParsed.seconds() / engineKept.seconds() : 0.0);
    std::printf("Engine outputs checked: %s\n", outputsRight ? "right pages" : "WRONG");
    return outputsRight ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Needed in both roles: the parent asks it for the program's own path to start children.
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Five arguments are the program's name, the switch, the phase, the folder and the result
    // file. A child has to leave here, since going on to benchmark would start children of its
    // own.
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--engine-phase"))
        return runEnginePhase(arguments[2], arguments[3], arguments[4]);
    return benchmark();
}
