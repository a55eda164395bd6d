// Measures the merge run against the qpdf command-line tool joining the same
// inputs in one job: 10, 50 and 200 inputs of 10 pages each; 200, 1,000 and
// 3,000 inputs of one page under the usual limit of 1,024 open files; and
// the work folder's peak size for 20 protected inputs of 10 MB. The merge
// runs through MergeRunner with the real page engine (preparing, one join
// that writes the output with a description), in a child process of
// its own so that its peak memory is its own. Then the cost of bookmarks: 200
// inputs with 50 bookmarks each against the same inputs without any, kept as
// they are and under an entry for each file (--bookmarks: that part alone).
// Prints figures; judges nothing.

#include "benchprocess.h"
#include "common/workfolder.h"
#include "engine/finishing.h"
#include "engine/runcontext.h"
#include "inspect/pdflibrary.h"
#include "joininputs.h"
#include "merge/mergerunner.h"
#include "pdffixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace
{

constexpr int PagesPerInput = 10;
// Inputs are made once for the largest entry, and the smaller sizes join the first files of that
// same set.
constexpr int Sizes[] = {10, 50, 200};
constexpr int ManySizes[] = {200, 1000, 3000};
constexpr rlim_t OpenFileLimit = 1024;
constexpr int ProtectedInputs = 20;
constexpr int ProtectedPages = 10;
constexpr int ProtectedPageBytes = 1000000; // 10 MB an input
const QString ProtectedPassword = QStringLiteral("bench");
constexpr int BookmarkedInputs = 200;
constexpr int BookmarksPerInput = 50;
// Engine and qpdf take turns, so a change of load falls on both alike.
constexpr int Rounds = 5;

// The child writes to this path and the parent later reads it back, so both must build it from the
// same arguments. The suffix keeps the two bookmark modes apart in one folder: 200 inputs give
// merge-200.pdf or merge-200-each.pdf.
QString mergeOutput(const QString& dir, int inputs, bool bookmarkEachFile = false)
{
    return QStringLiteral("%1/merge-%2%3.pdf")
        .arg(dir)
        .arg(inputs)
        .arg(bookmarkEachFile ? QStringLiteral("-each") : QString());
}

// ---- the merge, run inside a child process ----

// The largest size the work folder reaches while it lives, sampled often.
class WorkFolderWatch
{
public:
    // The sampling thread starts in the initializer list, before the constructor's body. Its
    // lambda reads the folder, the flag and the peak, so those three have to be initialized by
    // then.
    WorkFolderWatch()
        : m_folder(WorkFolder()), m_thread([this] {
              while (!m_done) {
                  qint64 bytes = 0;
                  // Counts hidden files too, but only those directly in the folder: entryInfoList
                  // does not go down into subfolders.
                  for (const QFileInfo& file :
                       QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden))
                      bytes += file.size();
                  // The load and the store are two separate steps, which is enough because this
                  // thread alone writes the peak.
                  m_peak = std::max(m_peak.load(), bytes);
                  // Growth that comes and goes between two samples is not seen, so the figure is a
                  // lower bound on the true peak.
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
              }
          })
    {
    }
    // The flag has to be set before the join, or the loop would never end and the join would wait
    // forever. Without the join, destroying a running std::thread would terminate the program. The
    // wait is about one sample long.
    ~WorkFolderWatch()
    {
        m_done = true;
        m_thread.join();
    }
    qint64 peak() const { return m_peak; }

private:
    QString m_folder;
    std::atomic<bool> m_done{false};
    std::atomic<qint64> m_peak{0};
    // Declared last on purpose: members are initialized in the order of declaration, and the
    // thread uses the ones above as soon as it runs.
    std::thread m_thread;
};

// The processor time this process has used so far, its engine thread included.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A timeval holds whole seconds and microseconds apart: 2 s and 500,000 us become 2.5.
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The child's side of measureMerge. The figures go back through resultFile, and the exit code says
// whether they count; the failure's reason goes to stderr.
int runMerge(const QString& dir, int inputs, const QString& resultFile, int pagesEach,
             const QString& password, bool bookmarkEachFile)
{
    PreparePdfLibrary();
    MergeJob job;
    // The inputs must already exist under the names JoinInputPath gives for 0 to inputs - 1. The
    // pages of each are taken from the caller, not read from the file here.
    for (int i = 0; i < inputs; ++i)
        job.items.push_back(
            {JoinInputPath(dir, i),
             {},
             pagesEach,
             password.isEmpty() ? PasswordState::none() : PasswordState::user(password),
             PageSelection()});
    job.outputFolder = dir + QLatin1Char('/');
    job.outputName = QFileInfo(mergeOutput(dir, inputs, bookmarkEachFile)).fileName();
    job.outputPath = mergeOutput(dir, inputs, bookmarkEachFile);
    job.bookmarkEachFile = bookmarkEachFile;
    // Each round starts without the output of the round before, so the parent can't take an old
    // file for the result of this run.
    QFile::remove(job.outputPath);

    // The wall clock also covers writing the description and starting the watch, while the
    // processor time below starts just before the runner is made.
    QElapsedTimer clock;
    clock.start();
    // As the page does it: the description is written just before the run.
    job.infoFilePath =
        WriteInfoFile("Merge PDF Documents", "Tamberlane", "Velumarc", {}).value_or(QString());
    UnattendedRun run;
    // Held in an optional so that the watch can be ended by hand before the result is written,
    // rather than at the end of the function.
    std::optional<WorkFolderWatch> watch(std::in_place);
    // RUSAGE_SELF counts all threads of the process, so the little time the watch spends sampling
    // is part of the figure.
    const double processorAtStart = processorSeconds();
    const MergeOutcome outcome = MergeRunner(run).run(job);
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double processor = processorSeconds() - processorAtStart;
    // Has to be read before the reset, which destroys the watch and its peak with it.
    const qint64 peakWorkBytes = watch->peak();
    watch.reset();

    QFile result(resultFile);
    if (!outcome.completed() || !result.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s\n", qPrintable(outcome.reason));
        return 1;
    }
    // One line of three fields parted by single spaces: seconds, bytes, processor seconds, such as
    // "1.25 1048576 3.5". measureMerge reads them by position, so a change of order or separator
    // has to be made in both places.
    result.write(QByteArray::number(seconds, 'g', 9) + ' ' + QByteArray::number(peakWorkBytes) +
                 ' ' + QByteArray::number(processor, 'g', 9));
    return 0;
}

// ---- the measuring parent ----

struct Figure {
    std::vector<double> inside;    // the run as the program times it
    std::vector<double> whole;     // the child process, start-up included
    std::vector<double> processor; // processor time of the run, which a busy machine disturbs less
    long peakKilobytes = 0;
    qint64 peakWorkBytes = 0;
    // Cleared by the first round that fails and not set again, so one bad round marks the whole
    // row.
    bool ok = true;
};

// Runs one round in a child process and adds it to figure. Call it once per round with the same
// figure: times are collected for a median, while the two peaks keep the largest value seen.
void measureMerge(Figure& figure, const QString& dir, int inputs, int pagesEach = PagesPerInput,
                  const QString& password = {}, bool bookmarkEachFile = false)
{
    const QString resultFile = dir + QStringLiteral("/result.txt");
    // Otherwise figures left by an earlier round could be read as this one's.
    QFile::remove(resultFile);
    // The order is the one main expects. The password is passed even when empty, which keeps the
    // bookmark switch at index 7.
    QStringList arguments{QStringLiteral("--merge"),  dir,     QString::number(inputs), resultFile,
                          QString::number(pagesEach), password};
    if (bookmarkEachFile)
        arguments << QStringLiteral("--bookmark-each-file");
    // The program starts itself again, and main sends the copy into runMerge.
    const ProcessCost cost = RunPolled(QCoreApplication::applicationFilePath(), arguments);
    QFile result(resultFile);
    const bool ok = cost.succeeded && result.open(QIODevice::ReadOnly);
    figure.ok = figure.ok && ok;
    if (ok) {
        const QList<QByteArray> fields = result.readAll().split(' ');
        figure.inside.push_back(fields.value(0).toDouble());
        figure.peakWorkBytes = std::max(figure.peakWorkBytes, fields.value(1).toLongLong());
        figure.processor.push_back(fields.value(2).toDouble());
    }
    // Recorded for a failed round as well, so this list can be longer than the two filled above;
    // the row is then marked by ok.
    figure.whole.push_back(cost.seconds);
    figure.peakKilobytes = std::max(figure.peakKilobytes, cost.peakKilobytes);
}

void measureQpdf(Figure& figure, const QString& qpdf, const QString& dir, int inputs)
{
    const ProcessCost cost =
        RunPolled(qpdf, QpdfJoinArguments(dir, inputs,
                                          QStringLiteral("%1/qpdf-%2.pdf").arg(dir).arg(inputs)));
    figure.whole.push_back(cost.seconds);
    // qpdf reports no time of its own, so the whole process stands for both figures.
    figure.inside.push_back(cost.seconds);
    figure.peakKilobytes = std::max(figure.peakKilobytes, cost.peakKilobytes);
    figure.ok = figure.ok && cost.succeeded;
}

// One-page inputs by the thousand, the merge and qpdf each under the usual
// desktop limit of open files.
bool benchmarkManyInputs(const QString& qpdf, const QString& parent)
{
    const QString dir = parent + QStringLiteral("/ones");
    QDir().mkpath(dir);
    const int most = *std::max_element(std::begin(ManySizes), std::end(ManySizes));
    std::printf("\nMaking %d inputs of one page...\n", most);
    WriteJoinInputs(dir, most, 1);
    rlimit open{};
    ::getrlimit(RLIMIT_NOFILE, &open);
    // Kept to put the limit back before returning, so that the later parts run under the limit the
    // program was started with.
    const rlimit before = open;
    // Only the soft limit changes, since a lowered hard limit could not be raised again without
    // privileges. A hard limit of 4,096 gives 1,024 here, and one of 512 gives 512.
    open.rlim_cur = std::min(open.rlim_max, OpenFileLimit);
    ::setrlimit(RLIMIT_NOFILE, &open); // the children inherit it
    std::printf("\nOne-page inputs with at most %lu files open (ulimit -n), against qpdf\n"
                "under the same limit. Medians of 3 alternating rounds.\n\n",
                static_cast<unsigned long>(open.rlim_cur));
    std::printf("%7s %9s %9s %7s %10s %9s %9s\n", "inputs", "run s", "qpdf s", "ratio", "run ms/in",
                "merge MB", "qpdf MB");
    bool allRight = true;
    for (const int inputs : ManySizes) {
        Figure merge;
        Figure tool;
        for (int round = 0; round < 3; ++round) {
            measureMerge(merge, dir, inputs, 1);
            measureQpdf(tool, qpdf, dir, inputs);
        }
        // The merge is timed inside its process and qpdf from outside, so this ratio leaves out
        // the start-up of the merge but includes that of qpdf.
        const double run = Median(merge.inside);
        const double peer = Median(tool.whole);
        // Checks the file left by the last round, as each round replaces the output of the one
        // before.
        const bool right =
            merge.ok && tool.ok && ReadPageNumbers(mergeOutput(dir, inputs)) == PageSpan(1, inputs);
        allRight = allRight && right;
        std::printf("%7d %9.3f %9.3f %7.2f %10.3f %9.1f %9.1f%s\n", inputs, run, peer,
                    peer > 0 ? run / peer : 0, run * 1000 / inputs, merge.peakKilobytes / 1024.0,
                    tool.peakKilobytes / 1024.0, right ? "" : "  (WRONG or failed)");
    }
    ::setrlimit(RLIMIT_NOFILE, &before);
    return allRight;
}

// Protected inputs each get an unprotected copy in the work folder before
// they are joined: how large the work folder grows.
bool benchmarkProtectedInputs(const QString& parent)
{
    const QString dir = parent + QStringLiteral("/protected");
    QDir().mkpath(dir);
    std::printf("\nMaking %d protected inputs of %d MB...\n", ProtectedInputs,
                ProtectedPages * ProtectedPageBytes / 1000000);
    qint64 sum = 0;
    qint64 largest = 0;
    for (int i = 0; i < ProtectedInputs; ++i) {
        PdfFixtureOptions options;
        options.pages = ProtectedPages;
        // Numbers the pages through all inputs: the first holds 1 to 10, the last (i = 19) 191 to
        // 200. The check below can then compare the joined file with the plain span 1 to 200.
        options.firstPageNumber = i * ProtectedPages + 1;
        // Ten pages of 1,000,000 bytes make the 10 MB announced above. The report further down
        // divides by 1,048,576, where the same padding reads as about 9.5 MB.
        options.paddingBytesPerPage = ProtectedPageBytes;
        options.protection = FixtureProtection::Aes256;
        options.userPassword = ProtectedPassword;
        WriteFixturePdf(JoinInputPath(dir, i), options);
        const qint64 size = QFileInfo(JoinInputPath(dir, i)).size();
        sum += size;
        largest = std::max(largest, size);
    }
    Figure merge;
    // A single round, so the median printed below is simply that run's time.
    measureMerge(merge, dir, ProtectedInputs, ProtectedPages, ProtectedPassword);
    const bool right =
        merge.ok && ReadPageNumbers(mergeOutput(dir, ProtectedInputs)) ==
                        PageSpan(1, ProtectedInputs * ProtectedPages);
    std::printf("\n%d protected inputs, %.1f MB in all (the largest %.1f MB): the run took\n"
                "%.2f s, its work folder peaked at %.1f MB (every decrypted copy waits for the\n"
                "one join), peak memory %.1f MB.%s\n",
                ProtectedInputs, sum / 1048576.0, largest / 1048576.0, Median(merge.inside),
                merge.peakWorkBytes / 1048576.0, merge.peakKilobytes / 1024.0,
                right ? "" : "  (WRONG or failed)");
    return right;
}

// 200 inputs with 50 bookmarks each against the same 200 without any, in
// alternating rounds of one run.
bool bookmarkCost(const QString& dir)
{
    // A folder of its own, because JoinInputPath names inputs by index and these would overwrite
    // the plain ones. The plain inputs must already be in dir, at least BookmarkedInputs of them
    // with PagesPerInput pages; both callers write them first.
    const QString outlined = dir + QStringLiteral("/outlined");
    if (!QDir().mkpath(outlined))
        return false;
    std::printf("\nMaking %d inputs of %d pages with %d bookmarks each...\n", BookmarkedInputs,
                PagesPerInput, BookmarksPerInput);
    WriteJoinInputs(outlined, BookmarkedInputs, PagesPerInput, BookmarksPerInput);

    Figure plain, kept, wrapped;
    for (int round = 0; round < Rounds; ++round) {
        measureMerge(plain, dir, BookmarkedInputs);
        measureMerge(kept, outlined, BookmarkedInputs);
        measureMerge(wrapped, outlined, BookmarkedInputs, PagesPerInput, {}, true);
    }
    const int bookmarks = BookmarkedInputs * BookmarksPerInput;
    // With 200 inputs of 50 bookmarks, the kept output must hold 10,000 bookmark lines, and the
    // one with an entry for each file 10,200.
    const bool right =
        plain.ok && kept.ok && wrapped.ok &&
        ReadBookmarkLines(mergeOutput(outlined, BookmarkedInputs)).size() == bookmarks &&
        ReadBookmarkLines(mergeOutput(outlined, BookmarkedInputs, true)).size() ==
            bookmarks + BookmarkedInputs &&
        ReadPageNumbers(mergeOutput(outlined, BookmarkedInputs)) ==
            PageSpan(1, BookmarkedInputs * PagesPerInput);

    std::printf("\nBookmarks: the merge of %d inputs of %d pages, each with %d bookmarks (%d in\n"
                "all), against the same merge of inputs without any, in alternating rounds.\n"
                "Medians of %d; 'ratio' is the run against the run without bookmarks (goal:\n"
                "at most 1.2); 'cpu s' the processor time of the run, and its ratio.\n\n",
                BookmarkedInputs, PagesPerInput, BookmarksPerInput, bookmarks, Rounds);
    std::printf("%-34s %9s %9s %7s %7s %7s %9s\n", "merge", "run s", "process s", "ratio", "cpu s",
                "ratio", "peak MB");
    // Both ratios are taken against the first row, which therefore shows 1.00 itself.
    const double base = Median(plain.inside);
    const double baseProcessor = Median(plain.processor);
    const std::pair<const char*, const Figure*> rows[] = {
        {"no bookmarks", &plain},
        {"bookmarks kept", &kept},
        {"bookmarks under one for each file", &wrapped}};
    for (const auto& [name, figure] : rows) {
        const double run = Median(figure->inside);
        const double processor = Median(figure->processor);
        std::printf("%-34s %9.4f %9.4f %7.2f %7.3f %7.2f %9.1f\n", name, run, Median(figure->whole),
                    base > 0 ? run / base : 0, processor,
                    baseProcessor > 0 ? processor / baseProcessor : 0,
                    figure->peakKilobytes / 1024.0);
    }
    std::printf("\nOutputs checked: %s\n",
                right ? "every bookmark kept, right pages in order" : "WRONG");
    return right;
}

// Only the cost of bookmarks (--bookmarks), for work on that alone.
int benchmarkBookmarks()
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;
    const QString dir = scratch.path();
    // Set before the first child starts, since a child takes its environment from the parent at
    // that moment.
    qputenv("TMPDIR", QFile::encodeName(dir));
    std::printf("Making %d inputs of %d pages...\n", BookmarkedInputs, PagesPerInput);
    WriteJoinInputs(dir, BookmarkedInputs, PagesPerInput);
    return bookmarkCost(dir) ? 0 : 1;
}

// Runs every part in turn and returns the exit code: 0 only if all outputs were right. Without
// qpdf it stops before making any files, as there would be nothing to compare with.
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
    const int most = *std::max_element(std::begin(Sizes), std::end(Sizes));
    std::printf("Making %d inputs of %d pages...\n", most, PagesPerInput);
    // These inputs stay in place for bookmarkCost at the end, so the largest of Sizes must not
    // fall below BookmarkedInputs.
    WriteJoinInputs(dir, most, PagesPerInput);

    std::printf("\nThe merge run (MergeRunner, real engine: one join, the output\n"
                "written with a description) against 'qpdf --empty --pages ... --' joining the\n"
                "same inputs in one job. Medians of %d alternating rounds; 'run' is timed inside\n"
                "the program, 'process' includes start-up. Peak memory: maximum resident set.\n\n",
                Rounds);
    std::printf("%7s %9s %9s %9s %7s %7s %10s %9s %9s\n", "inputs", "run s", "process s", "qpdf s",
                "ratio", "ratio*", "run ms/in", "merge MB", "qpdf MB");
    bool allRight = true;
    for (const int inputs : Sizes) {
        Figure merge;
        Figure tool;
        for (int round = 0; round < Rounds; ++round) {
            measureMerge(merge, dir, inputs);
            measureQpdf(tool, qpdf, dir, inputs);
        }
        const double run = Median(merge.inside);
        const double process = Median(merge.whole);
        const double peer = Median(tool.whole);
        const bool right =
            merge.ok && tool.ok &&
            ReadPageNumbers(mergeOutput(dir, inputs)) == PageSpan(1, inputs * PagesPerInput);
        allRight = allRight && right;
        std::printf("%7d %9.4f %9.4f %9.4f %7.2f %7.2f %10.2f %9.1f %9.1f%s\n", inputs, run,
                    process, peer, peer > 0 ? run / peer : 0, peer > 0 ? process / peer : 0,
                    run * 1000 / inputs, merge.peakKilobytes / 1024.0, tool.peakKilobytes / 1024.0,
                    right ? "" : "  (WRONG or failed)");
    }
    // This verdict covers the table above only; the parts that follow print their own.
    std::printf("\nratio: run / qpdf; ratio*: whole process / qpdf. Outputs checked: %s\n",
                allRight ? "right pages in order" : "WRONG");
    // The call stands left of && so that it runs even when an earlier part went wrong. The other
    // way round, one failure would skip the rest.
    allRight = benchmarkManyInputs(qpdf, dir) && allRight;
    allRight = benchmarkProtectedInputs(dir) && allRight;
    allRight = bookmarkCost(dir) && allRight;
    return allRight ? 0 : 1;
}

} // namespace

// The same program is both the measuring parent and the child that does one merge; the first
// argument decides which.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Seven counts the program's own name and the password, even an empty one. The switch at index
    // 7 is optional, and value() gives an empty string when it is absent.
    if (arguments.size() >= 7 && arguments[1] == QLatin1String("--merge"))
        return runMerge(arguments[2], arguments[3].toInt(), arguments[4], arguments[5].toInt(),
                        arguments[6], arguments.value(7) == QLatin1String("--bookmark-each-file"));
    if (arguments.value(1) == QLatin1String("--bookmarks"))
        return benchmarkBookmarks();
    return benchmark();
}
