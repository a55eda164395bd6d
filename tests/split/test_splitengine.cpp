/*
 * Runs whole splits through the real page engine in a temporary folder and reads the written PDFs
 * back to compare their pages, descriptions and passwords with what was expected. A test typically
 * builds a fixture source, fills a SplitJob with makeJob, and hands it to RunSplit together with a
 * ScriptedRunContext, whose runner can be given a play function that watches, fails or disturbs
 * engine jobs. For splits by size, the expected page lists come from writing and weighing
 * candidates one page at a time, independently of the split under test. init() gives every test
 * and data row a new folder and a ten-page source, so no row sees another's outputs.
 */
#include "common/runtexts.h"
#include "common/workfolder.h"
#include "damagedpdfs.h"
#include "engine/enginerunner.h"
#include "engine/finishing.h"
#include "inspect/inspect.h"
#include "inspectfixtures.h"
#include "pdffixtures.h"
#include "scriptedrun.h"
#include "split/splitsession.h"
#include "split/splitstrategy.h"
#include "streamcheck.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace
{

using Pages = std::vector<int>;

// Keeps one list per path, in the order of the paths, so a single comparison with the expected
// lists checks the number of outputs, their order and the pages in each. The one password is used
// for all the files.
QList<Pages> pagesOf(const QStringList& paths, const QString& password = {})
{
    QList<Pages> lists;
    for (const QString& path : paths)
        lists << ReadPageNumbers(path, password);
    return lists;
}

// Whole KB, rounded down, except that a file of exactly 1024 bytes counts as 0 rather than 1. So
// 1025 and 2047 bytes both give 1, and a file is larger than a limit of 3 only from 4096 bytes on.
// A file that does not exist also gives 0, so callers that must tell the two apart check for the
// file first.
qint64 sizeKb(const QString& path)
{
    const qint64 bytes = QFileInfo(path).size();
    return bytes <= 1024 ? 0 : bytes / 1024;
}

// What outputs get besides their pages.
enum class Finishing { None, Description, Password };

} // namespace

// Makes both types usable as columns of the data tables, which hold their values as QVariant. The
// macro has to stand outside any namespace, which is why it follows the closing brace although
// Finishing is declared inside.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(Finishing)

// The strategies with the real page engine: outputs on disk with the right
// pages in the right order, their description and password.
class TestSplitEngine : public QObject
{
    Q_OBJECT

private:
    // Optional so that init() can replace it: emplace() destroys the former QTemporaryDir, which
    // deletes its folder, before it makes the new one. Paths taken from it must not be kept from
    // one test to the next.
    std::optional<QTemporaryDir> m_dir;
    QString m_source;

    // The page count given here overrides the one in base, and base is copied, so a caller's
    // options stay as they were. A missing fixture ends the program through qFatal, because
    // QVERIFY returns without a value and cannot be used in a function that returns one.
    QString makeSource(const QString& name, int pages, const PdfFixtureOptions& base = {})
    {
        PdfFixtureOptions options = base;
        options.pages = pages;
        const QString path = m_dir->filePath(name);
        WriteFixturePdf(path, options);
        if (!QFileInfo::exists(path))
            qFatal("fixture %s not made", qPrintable(path));
        return path;
    }

    // Fills in what all modes share and leaves the parameters, description and password to the
    // caller. The number of pages is taken on trust and must be that of the source.
    SplitJob makeJob(SplitMode mode, const QString& source, int pages, const QString& folder)
    {
        QDir().mkpath(folder);
        SplitJob job;
        job.mode = mode;
        job.sourcePath = source;
        // The slash belongs to the folder from here on: the output path is made by plain joining,
        // so without it "out" and "Part.pdf" would give "outPart.pdf" beside the folder.
        job.folder = folder + u'/';
        job.fileName = QStringLiteral("Part.pdf");
        job.outputPath = job.folder + job.fileName;
        job.tempPath = NewTempPdfName();
        job.totalPages = pages;
        return job;
    }

    // The outputs of a split of source by limitKb as the rule says, with
    // candidates the engine writes page by page.
    QList<Pages> outputsOfTheSizeRule(const QString& source, int pages, int limitKb)
    {
        QList<Pages> expected;
        PageEngineRunner engine;
        const QString probe = m_dir->filePath(QStringLiteral("probe.pdf"));
        // Each round settles one output and starts the next one after its last page. If pages 1-2
        // weigh 3 KB and pages 1-3 weigh 4 KB under a limit of 3, the output is 1-3 and the next
        // round begins at page 4.
        for (int first = 1; first <= pages;) {
            // Starting with last equal to first gives every output at least one page, so the outer
            // loop always moves on, and a single page heavier than the limit still becomes an
            // output.
            int last = first;
            for (;; ++last) {
                const QString piece = QStringLiteral("%1-%2").arg(first).arg(last);
                // Removed before each job, so that what is weighed below can only be the candidate
                // just written and not the one from the round before.
                QFile::remove(probe);
                if (!engine.run(PageJobs::Pages(source, {piece}, probe)).succeeded())
                    qFatal("the engine could not write %s", qPrintable(piece));
                // The comparison is strict: a candidate of exactly limitKb takes another page. The
                // end of the source closes the last output whatever it weighs, so only that one
                // may stay within the limit.
                if (sizeKb(probe) > limitKb || last == pages)
                    break;
            }
            expected << PageSpan(first, last);
            first = last + 1;
        }
        return expected;
    }

    // Changes the job in place and must be called before the run. With Finishing::None the job
    // stays as makeJob left it, and no row sets both a description and a password.
    static void finish(SplitJob& job, Finishing finishing)
    {
        if (finishing == Finishing::Description) {
            job.infoFile = WriteInfoFile(QStringLiteral("Sized"), {}, {}, {});
            if (!job.infoFile)
                qFatal("no description file");
        }
        if (finishing == Finishing::Password)
            job.userPassword = QStringLiteral("secret");
    }
    // n of "Part.n.pdf"; -1 for any other name.
    static int outputNumber(const QString& path)
    {
        // The part between the first and second point is read as the number, and the name is then
        // rebuilt from it and compared. "Part.12.pdf" gives 12; "Part.pdf" fails at the number,
        // while "Part.07.pdf" reads as 7 but differs from "Part.7.pdf", so both give -1.
        const QString name = QFileInfo(path).fileName();
        bool isNumber = false;
        const int number = name.section(u'.', 1, 1).toInt(&isNumber);
        return isNumber && name == QStringLiteral("Part.%1.pdf").arg(number) ? number : -1;
    }
    // Outputs without a password are read with an empty one, so the same reading code serves the
    // rows with and without encryption.
    static QString passwordOf(const SplitJob& job) { return job.userPassword.value_or(QString()); }

private slots:
    // Qt Test calls this before every test function and again before every row of a data table.
    // The folder has to be made first, since makeSource() writes into it.
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_source = makeSource(QStringLiteral("source.pdf"), 10);
    }

    // Runs after each test or row, also after one that failed, so that files a split left in the
    // shared work folder do not reach the next one.
    void cleanup() { CleanWorkFolder(); }

    // A work folder that cannot be used ends the run with its fault, which
    // the edges word as before: the folder named, never the exception's text.
    void anUnusableWorkFolderEndsTheRunWithItsFault()
    {
        // This test takes the way through SplitSession, prepare() and then run(), instead of
        // calling RunSplit, because the fault it looks for is reported in the session's result.
        const QString source = makeSource(QStringLiteral("plain.pdf"), 3);
        const QString out = m_dir->filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        SplitSession::Request request;
        request.file.path = source;
        request.file.pageCount = 3;
        request.file.sizeInKb = 1;
        request.mode = SplitMode::PageCount;
        request.parameters.pagesPerOutput = QStringLiteral("1");
        request.output.folderText = out;
        request.output.fileName = QStringLiteral("Split.pdf");
        // Prepared while nothing blocks the work folder yet, so the fault checked below can only
        // have arisen in run().
        const auto prepared = SplitSession::prepare(request);
        QVERIFY(std::holds_alternative<SplitSession::Plan>(prepared));

        // A plain file where the work folder should be.
        const QString folder = UserTempFolder() + QStringLiteral("smTmp");
        // The folder may exist from earlier tests, and a file cannot be created where a directory
        // stands, so it goes first with all it holds. Opening the blocker for writing then creates
        // the plain file, under which no directory can be made.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ScriptedRunContext context;
        const SplitResult result =
            SplitSession::run(std::get<SplitSession::Plan>(prepared), context);
        // Done before any check: a failing QCOMPARE or QVERIFY leaves the function at once, and a
        // blocker left behind would break the work folder for every later test.
        QFile::remove(folder);

        QCOMPARE(result.failure, SplitResult::Failure::WorkFolderUnusable);
        QVERIFY(result.workFolder.kind != WorkFolderFault::Kind::None);
        // The start is compared rather than the whole path, so the fault may name the work folder
        // itself or something below it.
        QVERIFY2(result.workFolder.folder.startsWith(folder), qPrintable(result.workFolder.folder));
        // Nothing may be listed and nothing may lie in the output folder: the run has to end
        // before its first output.
        QVERIFY(result.outputFiles.isEmpty());
        QVERIFY(QDir(out).isEmpty());
        const QString told = SplitCannotGoOn(WorkFolderFaultText(result.workFolder));
        QVERIFY2(told.startsWith(QStringLiteral("The PDF splitting process could not go on: The "
                                                "temporary folder ") +
                                 result.workFolder.folder),
                 qPrintable(told));
    }

    // The split by size against its rule, page by page: each output holds
    // the pages up to and including the first after which it is larger than
    // the limit. The end is guessed from what the pages hold and confirmed
    // with few engine jobs, no candidate far past the limit: the end is
    // tried by writing the output, which the engine weighs as a candidate on
    // the way. A description or password, which candidates are weighed
    // without, changes no output's pages.
    void bySizeFollowsTheRuleWithFewJobs_data()
    {
        QTest::addColumn<std::vector<int>>("padding"); // noise bytes of each page
        QTest::addColumn<int>("limitKb");
        QTest::addColumn<Finishing>("finishing");
        // Engine jobs (weighed candidates and writings) at most, on average
        // per output, beyond two for the first; 0: not checked.
        QTest::addColumn<int>("jobsPerOutput");
        // Twenty-four pages of about 19.5 KB of noise each. Five of them come to 97 KB and six to
        // 117, so by the noise alone an output passes the limit of 100 KB with its sixth page at
        // the latest.
        const std::vector<int> scan(24, 20000);
        QTest::newRow("even pages, like a scan") << scan << 100 << Finishing::None << 2;
        QTest::newRow("even pages, a description") << scan << 100 << Finishing::Description << 2;
        QTest::newRow("even pages, a password") << scan << 100 << Finishing::Password << 2;
        std::vector<int> uneven;
        // The fixed seed gives the same page sizes on every run, so a failure can be repeated. The
        // upper bound is exclusive: the sizes run from 1000 to 59999 bytes.
        QRandomGenerator sizes(17);
        for (int page = 0; page < 30; ++page)
            uneven.push_back(int(sizes.bounded(1000, 60000)));
        QTest::newRow("uneven pages") << uneven << 90 << Finishing::None << 0;
        QTest::newRow("uneven pages, a password") << uneven << 90 << Finishing::Password << 0;
        // Has the same sizes and limit as "uneven pages"; the difference is made in the test
        // itself, which looks for "mislead" in the row's name. Renaming the row without that word
        // would turn it into a repeat of the other.
        QTest::newRow("pages that mislead the estimate") << uneven << 90 << Finishing::None << 0;
        // Without padding the pages are tiny and what they share weighs much in comparison, so the
        // size of an output is far from the sum of its pages taken one by one.
        const std::vector<int> text(60, 0);
        QTest::newRow("text only, a shared font") << text << 3 << Finishing::None << 0;
        QTest::newRow("text only, a description") << text << 3 << Finishing::Description << 0;
        // Index 4 is page 5, whose 146 KB of noise exceed the limit of 40 KB alone. Whichever
        // output takes that page has to end with it, however few pages come before it.
        std::vector<int> oneLarge(12, 10000);
        oneLarge[4] = 150000;
        QTest::newRow("a page larger than the limit") << oneLarge << 40 << Finishing::None << 0;
    }

    void bySizeFollowsTheRuleWithFewJobs()
    {
        QFETCH(std::vector<int>, padding);
        QFETCH(int, limitKb);
        QFETCH(Finishing, finishing);
        QFETCH(int, jobsPerOutput);
        PdfFixtureOptions options;
        options.paddingBytesOfPage = padding;
        // Pages are numbered from 1 here, unlike the entries of padding: in a file of 30 pages
        // this marks 3, 7, 11 and so on up to 27.
        if (QByteArray(QTest::currentDataTag()).contains("mislead"))
            for (int page = 3; page <= int(padding.size()); page += 4)
                options.uncompressedPaddingPages.push_back(page);
        const int pages = int(padding.size());
        const QString source = makeSource(QStringLiteral("sized.pdf"), pages, options);
        // Worked out from plain candidates even when the row asks for a description or password,
        // so those rows also prove that finishing moves no page from one output to another.
        const QList<Pages> expected = outputsOfTheSizeRule(source, pages, limitKb);

        SplitJob job = makeJob(SplitMode::FileSize, source, pages, m_dir->filePath("by-size"));
        job.parameters.sizeKb = QString::number(limitKb);
        finish(job, finishing);
        ScriptedRunContext context;
        qint64 largestCandidateKb = 0;
        // Lets every job run on the real engine and watches on the way. The lambda refers to
        // largestCandidateKb, which therefore has to outlive the run.
        context.runner.play = [&](const PageJob& pageJob) {
            const EngineReport report = PageEngineRunner().run(pageJob);
            // Weighed directly after its job, while the file is certain to be there; the split may
            // remove or overwrite a scratch file before its next job. Jobs that write real outputs
            // are not counted as candidates.
            if (pageJob.scratchOutput)
                largestCandidateKb = std::max(largestCandidateKb, sizeKb(pageJob.output));
            return report;
        };
        const SplitResult result = RunSplit(job, context);
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(pagesOf(result.outputFiles, passwordOf(job)), expected);
        QVERIFY(result.missingFiles.isEmpty());
        // Counts what is on disk, not what is listed, so a candidate left behind in the output
        // folder under a visible name would be noticed.
        QCOMPARE(QDir(job.folder).entryList(QDir::Files).size(), expected.size());
        for (const QString& output : result.outputFiles) {
            if (finishing == Finishing::Description)
                QCOMPARE(ReadInfoValue(output, QStringLiteral("Title")), QStringLiteral("Sized"));
            // Both checks are needed: a PDF protected with only an owner password is encrypted and
            // yet opens without one.
            if (finishing == Finishing::Password)
                QVERIFY(IsEncrypted(output) && !OpensWithPassword(output, {}));
        }

        const auto jobs = int(context.runner.jobs.size());
        // Two jobs per output and two more for the start: a split into four outputs may take at
        // most 10 jobs. Rows with 0 are tested for their pages and candidate sizes only.
        if (jobsPerOutput > 0)
            QVERIFY2(jobs <= jobsPerOutput * int(expected.size()) + 2,
                     qPrintable(QStringLiteral("%1 engine jobs for %2 outputs")
                                    .arg(jobs)
                                    .arg(expected.size())));
        // The heaviest page in KB, rounded up: 20000 bytes give 20. With a limit of 100 KB no
        // candidate may then exceed 220 KB, which leaves room for a wrong guess of about twice the
        // limit but not for weighing most of the file.
        const int largestPageKb = *std::max_element(padding.begin(), padding.end()) / 1024 + 1;
        QVERIFY2(largestCandidateKb <= 2 * limitKb + largestPageKb,
                 qPrintable(QStringLiteral("a candidate of %1 KB").arg(largestCandidateKb)));
    }

    // Pages whose images and drawings take from a few hundred KiB to several
    // MiB: every output reads back whole, each page as its source page.
    void bySizeKeepsLargeStreamsWhole_data()
    {
        QTest::addColumn<Finishing>("finishing");
        QTest::newRow("plain") << Finishing::None;
        QTest::newRow("a password") << Finishing::Password;
    }

    void bySizeKeepsLargeStreamsWhole()
    {
        QFETCH(Finishing, finishing);
        PdfFixtureOptions options;
        const int KiB = 1024;
        // Entry by entry the two lists describe the same page: page 4 has both an image of 100 KiB
        // and a drawing of 200 KiB, page 5 only a drawing of 4 MiB. They must be of equal length,
        // as the page count is taken from the first.
        options.paddingBytesOfPage = {300 * KiB, 0, 2048 * KiB, 100 * KiB, 0, 700 * KiB, 64 * KiB};
        options.drawingBytesOfPage = {0, 900 * KiB, 0, 200 * KiB, 4096 * KiB, 0, 0};
        const int pages = int(options.paddingBytesOfPage.size());
        const QString source = makeSource(QStringLiteral("large.pdf"), pages, options);
        const int limitKb = 1200;
        const QList<Pages> expected = outputsOfTheSizeRule(source, pages, limitKb);
        // Guards the fixture itself. If the engine came to write smaller files, the whole source
        // might fit in one output, and the comparisons below would hold without any cut being
        // tested.
        QVERIFY2(expected.size() >= 3, "the limit should cut the file more than twice");

        SplitJob job = makeJob(SplitMode::FileSize, source, pages, m_dir->filePath("large"));
        job.parameters.sizeKb = QString::number(limitKb);
        finish(job, finishing);
        ScriptedRunContext context;
        const SplitResult result = RunSplit(job, context);
        // The run must neither tell the user anything nor ask. This is checked first because the
        // messages, printed on failure, say more than a wrong outcome would.
        QVERIFY2(context.told.isEmpty() && context.asked.isEmpty(),
                 qPrintable((context.told + context.asked).join(u'\n')));
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QVERIFY(result.missingFiles.isEmpty());
        const QString password = passwordOf(job);
        QCOMPARE(pagesOf(result.outputFiles, password), expected);
        // Taken once from the source and then picked by page number for each output. The
        // comparison of page lists above has already shown that there are as many outputs as
        // expected lists, which keeps expected[i] within range.
        const QList<QByteArray> sourcePages = PageContentDigests(source);
        for (int i = 0; i < result.outputFiles.size(); ++i) {
            const QString& output = result.outputFiles[i];
            // The two checks find different damage: a stream may read without any fault and still
            // hold something other than its source page, which only the digests show.
            QCOMPARE(StreamFaults(output, password), QStringList());
            QCOMPARE(PageContentDigests(output, password), DigestsOfPages(sourcePages, expected[i]));
        }
    }

    // Stop, or an engine job that fails, after any number of jobs: every
    // file in the output folder is listed, as written or as not written; the
    // outputs written before the last are the rule's, and the last, or one
    // that could not be written over what was tried, holds the first pages
    // of its own.
    void bySizeEndedAnywhereLeavesOnlyWhatBelongs_data()
    {
        QTest::addColumn<bool>("failing"); // the job fails, rather than Stop being pressed
        QTest::addColumn<Finishing>("finishing");
        QTest::newRow("stopped") << false << Finishing::None;
        QTest::newRow("stopped, a password") << false << Finishing::Password;
        QTest::newRow("a job fails") << true << Finishing::None;
        QTest::newRow("a job fails, a password") << true << Finishing::Password;
    }

    void bySizeEndedAnywhereLeavesOnlyWhatBelongs()
    {
        QFETCH(bool, failing);
        QFETCH(Finishing, finishing);
        PdfFixtureOptions options;
        options.paddingBytesOfPage = {9000, 30000, 9000,  9000, 9000, 20000, 9000, 9000,
                                      9000, 9000,  50000, 9000, 9000, 9000,  9000, 9000};
        // Pages that weigh far less than they hold: the estimate misleads,
        // and candidates are tried and weighed on both sides of the end.
        options.uncompressedPaddingPages = {2, 4, 9, 13};
        const int pages = int(options.paddingBytesOfPage.size());
        const QString source = makeSource(QStringLiteral("ended.pdf"), pages, options);
        const int limitKb = 25;
        const QList<Pages> expected = outputsOfTheSizeRule(source, pages, limitKb);
        QVERIFY2(expected.size() >= 4, "the limit should cut the file more than three times");

        // Each round ends the run one step later than the round before, starting with 0, until a
        // run gets through undisturbed. So every point at which the split can be cut off is
        // visited without knowing their number beforehand.
        for (int endAfter = 0;; ++endAfter) {
            // A folder of its own for each round, since the listing below must show the files of
            // this run alone.
            const QString folder = m_dir->filePath(QStringLiteral("ended-%1").arg(endAfter));
            SplitJob job = makeJob(SplitMode::FileSize, source, pages, folder);
            job.parameters.sizeKb = QString::number(limitKb);
            finish(job, finishing);
            ScriptedRunContext context;
            int jobsRun = 0;
            context.runner.play = [&](const PageJob& pageJob) {
                // With endAfter at 2, jobs 1 and 2 run and the third fails, as does every one
                // after it: the fault lasts, so trying again does not help the split. The count is
                // only kept in the failing rows, because && stops at the first false operand.
                if (failing && ++jobsRun > endAfter)
                    return PlayFailed(
                        QStringLiteral("cannot write %1: Input/output error").arg(pageJob.output));
                return PageEngineRunner().run(pageJob);
            };
            // In these rows every job that is started runs on the engine, and the end comes from
            // the context instead, counted in looks and not in jobs.
            if (!failing)
                context.stopAfterLooks = endAfter;
            const SplitResult result = RunSplit(job, context);
            const QString where = QStringLiteral("ended after %1 jobs").arg(endAfter);

            QStringList onDisk;
            for (const QString& name : QDir(folder).entryList(QDir::Files))
                onDisk << folder + u'/' + name;
            QStringList listed = result.outputFiles;
            // An output reported as missing may still have a file at its place. Such a file counts
            // as listed; a missing output with nothing on disk is left out, as it cannot appear in
            // onDisk.
            for (const QString& missing : result.missingFiles)
                if (QFileInfo::exists(missing))
                    listed << missing;
            // QDir lists names in sorted order, so the collected paths need sorting too before the
            // lists can be compared.
            listed.sort();
            QVERIFY2(onDisk == listed, qPrintable(where + u' ' + onDisk.join(u' ')));
            // Outputs by their number: one that could not be written leaves a gap.
            int highest = -1;
            // Only written outputs decide which is the last; those reported as missing are allowed
            // a shorter file by their own condition below.
            for (const QString& output : result.outputFiles)
                highest = std::max(highest, outputNumber(output));
            for (const QString& output : result.outputFiles + result.missingFiles) {
                if (!QFileInfo::exists(output))
                    continue;
                const bool missing = result.missingFiles.contains(output);
                const int number = outputNumber(output);
                // Also refuses the -1 that outputNumber() returns for a foreign name, before the
                // number is used as an index into expected.
                QVERIFY2(number >= 0 && number < expected.size(),
                         qPrintable(where + u' ' + output));
                const Pages held = ReadPageNumbers(output, passwordOf(job));
                const Pages& rule = expected[number];
                // If the rule says 4, 5, 6, the last output may hold 4 or 4, 5, but not 5, 6 and
                // not nothing. The size has to be compared before std::equal, which reads as many
                // entries from rule as held has and would run past its end if held were longer.
                const bool firstPagesOfLast = (number == highest || missing) && !held.empty() &&
                                              held.size() < rule.size() &&
                                              std::equal(held.begin(), held.end(), rule.begin());
                QVERIFY2(held == rule || firstPagesOfLast,
                         qPrintable(where + QStringLiteral(": output %1").arg(number)));
            }
            // Both conditions are needed, as an output that could not be written shows in the list
            // of missing files. A run that passes them was not cut short, so it must match the
            // rule in full, and later rounds would only repeat it.
            if (result.outcome == SplitOutcome::Completed && result.missingFiles.isEmpty()) {
                QCOMPARE(pagesOf(result.outputFiles, passwordOf(job)), expected);
                break; // every job ran
            }
            // Keeps the loop from running forever if no round ever completes.
            QVERIFY2(endAfter < 200, "the run should end by itself");
        }
    }

    void outputsHoldTheirPagesInOrder_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QList<Pages>>("outputs");
        // Ten pages by threes leave a last output of a single page.
        QTest::newRow("pages 3") << SplitMode::PageCount << QStringLiteral("3")
                                 << QList<Pages>{
                                        PageSpan(1, 3), PageSpan(4, 6), PageSpan(7, 9), {10}};
        QTest::newRow("pages 1") << SplitMode::PageCount << QStringLiteral("1")
                                 << QList<Pages>{{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}};
        // Each group between semicolons becomes one output, with its pages in the order written:
        // 9-3 counts down, 2-2 is page 2 alone, and the last semicolon adds no empty output.
        QTest::newRow("ranges") << SplitMode::PageRange << QStringLiteral("9-3;5,7;10;2-2,1;")
                                << QList<Pages>{{9, 8, 7, 6, 5, 4, 3}, {5, 7}, {10}, {2, 1}};
        QTest::newRow("even") << SplitMode::EvenPages << QString()
                              << QList<Pages>{{2, 4, 6, 8, 10}};
        QTest::newRow("odd") << SplitMode::OddPages << QString() << QList<Pages>{{1, 3, 5, 7, 9}};
    }

    void outputsHoldTheirPagesInOrder()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QFETCH(QList<Pages>, outputs);
        SplitJob job = makeJob(mode, m_source, 10, m_dir->filePath(QStringLiteral("out")));
        // Filled by position: the first entry is the number of pages per output, the third the
        // range. Changing the order of the members would silently send the text to another
        // parameter.
        job.parameters = {mode == SplitMode::PageCount ? parameter : QString(),
                          {},
                          mode == SplitMode::PageRange ? parameter : QString(),
                          {}};
        // Title with accents, keywords with a comma and a password with a blank: each has to come
        // back from the outputs exactly as given here.
        job.infoFile = WriteInfoFile(QStringLiteral("Résumé"), QStringLiteral("Ann"), {},
                                     QStringLiteral("split, test"));
        QVERIFY(job.infoFile);
        job.userPassword = QStringLiteral("pass word");

        ScriptedRunContext context;
        const SplitResult result = RunSplit(job, context);
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QVERIFY(result.missingFiles.isEmpty());
        QCOMPARE(pagesOf(result.outputFiles, QStringLiteral("pass word")), outputs);
        for (const QString& path : result.outputFiles) {
            QVERIFY(!OpensWithPassword(path, {}));
            QCOMPARE(ReadInfoValue(path, QStringLiteral("Title"), QStringLiteral("pass word")),
                     QStringLiteral("Résumé"));
            QCOMPARE(ReadInfoValue(path, QStringLiteral("Keywords"), QStringLiteral("pass word")),
                     QStringLiteral("split, test"));
        }
    }

    // File and folder names here may hold double quotes.
    void namesWithDoubleQuotes()
    {
        // The quotes stand in the source's name as well as in the output folder's, so both reading
        // and writing have to cope with them. Five pages by twos end in an output of one page.
        const QString source = makeSource(QStringLiteral("My \"best\" report.pdf"), 5);
        SplitJob job = makeJob(SplitMode::PageCount, source, 5,
                               m_dir->filePath(QStringLiteral("the \"split\" parts")));
        job.parameters = {QStringLiteral("2"), {}, {}, {}};
        ScriptedRunContext context;
        const SplitResult result = RunSplit(job, context);
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QVERIFY(result.missingFiles.isEmpty());
        QCOMPARE(pagesOf(result.outputFiles), (QList<Pages>{{1, 2}, {3, 4}, {5}}));
    }

    void aProtectedSourceIsSplitFromItsWorkingCopy()
    {
        const QString locked = WriteProtectedFixture(m_dir->path(), FixtureProtection::Aes256,
                                                     QStringLiteral("secret"), 6);
        ScriptedPasswordPrompt prompt;
        // The answer has to be waiting before InspectPdfFile is called, since that is the step
        // that needs the password.
        prompt.answer(QStringLiteral("secret"));
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(locked, nullptr, info), InspectResult::Succeeded);
        QVERIFY(QFileInfo::exists(info.workingCopy));

        // The split reads the working copy and never the locked file. Six pages by fours give 1-4
        // and 5-6.
        SplitJob job = makeJob(SplitMode::PageCount, info.workingCopy, 6,
                               m_dir->filePath(QStringLiteral("locked")));
        job.parameters.pagesPerOutput = QStringLiteral("4");
        job.userPassword = info.password; // the source's own
        ScriptedRunContext context;
        const SplitResult result = RunSplit(job, context);
        QCOMPARE(pagesOf(result.outputFiles, QStringLiteral("secret")),
                 (QList<Pages>{PageSpan(1, 4), PageSpan(5, 6)}));
        // The split sets the password anew on what it writes, so an output must not open without
        // it.
        QVERIFY(!OpensWithPassword(result.outputFiles.value(0), {}));
    }

    // An output replaces only the file the user agreed to replace, asked
    // during the run (the numbered modes) or before it (one output); a file
    // that appears at an output, or takes an agreed one's place, is kept,
    // and that output is missing with the engine's reason naming it.
    void outputsReplaceOnlyTheFilesAgreedTo_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("before");  // at the output in question, when the run starts
        QTest::addColumn<bool>("agreedBefore"); // agreed on the run page, before the run
        QTest::addColumn<QString>("during");  // put there just before its job
        QTest::addColumn<bool>("written");
        const SplitMode numbered = SplitMode::PageCount;
        const SplitMode one = SplitMode::OddPages;
        // The rows where something is put in place during the run are exactly those where the
        // output must not be written; a file that was there before is no obstacle once agreed to.
        QTest::newRow("numbered, new") << numbered << QString() << false << QString() << true;
        QTest::newRow("numbered, a file appears")
            << numbered << QString() << false << "THEIRS\n" << false;
        QTest::newRow("numbered, agreed and unchanged")
            << numbered << "OLD\n" << false << QString() << true;
        QTest::newRow("numbered, agreed, then swapped")
            << numbered << "OLD\n" << false << "THEIRS\n" << false;
        QTest::newRow("one output, a file appears")
            << one << QString() << false << "THEIRS\n" << false;
        QTest::newRow("one output, agreed before the run")
            << one << "OLD\n" << true << QString() << true;
        QTest::newRow("one output, agreed before the run, then swapped")
            << one << "OLD\n" << true << "THEIRS\n" << false;
    }

    void outputsReplaceOnlyTheFilesAgreedTo()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, before);
        QFETCH(bool, agreedBefore);
        QFETCH(QString, during);
        QFETCH(bool, written);
        const QString folder = m_dir->filePath(QStringLiteral("agreed"));
        QDir(folder).removeRecursively();
        SplitJob job = makeJob(mode, m_source, 10, folder);
        job.parameters.pagesPerOutput = QStringLiteral("5");
        // In the numbered mode this is the second output, as numbers start at 0: with five pages
        // each, number 0 holds pages 1-5 and number 1 the rest. The first output can then show
        // that trouble at the second leaves it alone.
        const QString target =
            mode == SplitMode::PageCount ? NumberedOutputPath(job.folder, job.fileName, 1)
                                         : job.outputPath;
        if (!before.isEmpty()) {
            QVERIFY(WriteFileBytes(target, before.toUtf8()));
            // The identity is taken after the file is written and before the run, so the agreement
            // is to this very file and not merely to its path.
            if (agreedBefore)
                job.agreedReplacements.insert(target, FileIdentity::of(target));
        }
        ScriptedRunContext context;
        context.answers = {true}; // Yes to the question, where one is asked
        context.runner.play = [&](const PageJob& pageJob) {
            // The latest moment at which another file can appear: the split has asked its question
            // and the engine's job for this output is about to begin. Jobs that only measure the
            // size are passed over, as they are not the writing meant here.
            if (pageJob.output == target && !pageJob.sizeOnly && !during.isEmpty()) {
                const QString theirs = target + QStringLiteral(".theirs");
                // Written beside the target and renamed over it, so a different file takes the
                // place in one step instead of the old file getting new bytes. The C function is
                // used because QFile::rename refuses a target that exists.
                if (!WriteFileBytes(theirs, during.toUtf8()) ||
                    ::rename(QFile::encodeName(theirs).constData(),
                             QFile::encodeName(target).constData()) != 0)
                    qFatal("cannot put a file at the output");
            }
            return PageEngineRunner().run(pageJob);
        };
        const SplitResult result = RunSplit(job, context);

        // One question where a file was in the way without prior agreement, otherwise none. A file
        // that appears during the run must not lead to a question either.
        QCOMPARE(context.asked.size(), !before.isEmpty() && !agreedBefore ? 1 : 0);
        if (written) {
            QVERIFY(result.outputFiles.contains(target));
            QVERIFY(!ReadPageNumbers(target).empty());
        } else {
            QCOMPARE(result.missingFiles, QStringList{target});
            // The other file has to be there byte for byte, which also rules out a replacement
            // that was begun and then undone with other contents.
            QCOMPARE(ReadFileBytes(target), during.toUtf8());
            const QString reason = result.missingReasons.value(target);
            QVERIFY2(reason.startsWith(target + QStringLiteral(" was not replaced: ")),
                     qPrintable(reason));
        }
        // The output before the one in question is written in every numbered row, whether or not
        // the second one succeeds.
        if (mode == SplitMode::PageCount)
            QCOMPARE(ReadPageNumbers(NumberedOutputPath(job.folder, job.fileName, 0)),
                     PageSpan(1, 5));
        // Neither the refused nor the successful write may leave a temporary file behind. Names
        // that begin with a point are listed only when QDir::Hidden is given, so without that flag
        // the first pattern would find nothing.
        QCOMPARE(QDir(folder).entryList({QStringLiteral(".*"), QStringLiteral("*.theirs")},
                                        QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void aDamagedSourceIsSplitFromTheRebuiltCopy_data()
    {
        QTest::addColumn<PdfDamage>("damage");
        QTest::newRow("cross-reference loop") << PdfDamage::XrefLoop;
        QTest::newRow("no cross-reference section") << PdfDamage::MissingXref;
        QTest::newRow("page tree node without endobj") << PdfDamage::PageTreeWithoutEndobj;
    }

    void aDamagedSourceIsSplitFromTheRebuiltCopy()
    {
        QFETCH(PdfDamage, damage);
        PdfFixtureOptions options;
        options.pages = 6;
        const QString damaged = WriteDamagedPdf(damage, m_dir->path(), options);
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(damaged, nullptr, info), InspectResult::Succeeded);
        QVERIFY(QFileInfo::exists(info.workingCopy));
        // The count has to come out right although the file was damaged, since the range below is
        // written for six pages.
        QCOMPARE(info.pageCount, std::optional<int>(6));

        SplitJob job = makeJob(SplitMode::PageRange, info.workingCopy, 6,
                               m_dir->filePath(QStringLiteral("damaged")));
        // Runs backwards and skips a page, so a rebuilt copy with its pages missing or in another
        // order would show in the outputs.
        job.parameters.range = QStringLiteral("6-4;1,3;");
        ScriptedRunContext context;
        const SplitResult result = RunSplit(job, context);
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(pagesOf(result.outputFiles), (QList<Pages>{{6, 5, 4}, {1, 3}}));
    }

    // The outputs by size are those of the rule, measured on candidates the
    // engine writes page by page.
    void bySizeFollowsTheRuleOnRealFiles()
    {
        const int pages = 60;
        PdfFixtureOptions options;
        options.title = QString(300, u'T'); // a fixed overhead in every candidate
        const QString source = makeSource(QStringLiteral("sixty.pdf"), pages, options);
        const float limit = 3;

        QList<Pages> expected;
        const QString candidate = m_dir->filePath(QStringLiteral("candidate.pdf"));
        PageEngineRunner engine;
        int first = 1;
        // One pass weighs each page as the end of exactly one candidate, 60 in all. When a
        // candidate passes the limit, first moves to the page after it while last simply counts
        // on.
        for (int last = 1; last <= pages; ++last) {
            QFile::remove(candidate);
            engine.run(
                PageJobs::Pages(source, {QStringLiteral("%1-%2").arg(first).arg(last)}, candidate));
            // The result of the job is not looked at; since the old candidate was removed, a
            // failed job shows here as a missing file.
            QVERIFY(QFileInfo::exists(candidate));
            if (sizeKb(candidate) > limit || last == pages) {
                expected << PageSpan(first, last);
                first = last + 1;
            }
        }
        QVERIFY2(expected.size() >= 3, "the limit should cut the file more than twice");

        SplitJob job =
            makeJob(SplitMode::FileSize, source, pages, m_dir->filePath(QStringLiteral("sized")));
        job.parameters.sizeKb = QStringLiteral("3");
        ScriptedRunContext context;
        const SplitResult result = RunSplit(job, context);
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(pagesOf(result.outputFiles), expected);
        // Every output but the last is just beyond the limit.
        for (int i = 0; i + 1 < result.outputFiles.size(); ++i)
            QVERIFY(sizeKb(result.outputFiles[i]) > limit);
    }

    // Jobs on one source may share its parsing; the outputs must be those of
    // jobs that each read the source afresh.
    void outputsEqualThoseOfFreshReads()
    {
        // Twelve pages by fives give 1-5, 6-10 and 11-12, the same ranges that are written out
        // below for the separate jobs.
        const QString source = makeSource(QStringLiteral("twelve.pdf"), 12);
        SplitJob job =
            makeJob(SplitMode::PageCount, source, 12, m_dir->filePath(QStringLiteral("shared")));
        job.parameters.pagesPerOutput = QStringLiteral("5");
        ScriptedRunContext context;
        const SplitResult result = RunSplit(job, context);
        // Also keeps outputFiles[i] within range in the loop below, which goes by the three
        // ranges.
        QCOMPARE(result.outputFiles.size(), 3);

        const QStringList ranges{QStringLiteral("1-5"), QStringLiteral("6-10"),
                                 QStringLiteral("11-12")};
        PageEngineRunner engine;
        for (int i = 0; i < ranges.size(); ++i) {
            // A copy of its own for every job, so nothing read before can serve it.
            const QString fresh = m_dir->filePath(QStringLiteral("fresh%1.pdf").arg(i));
            QVERIFY(QFile::copy(source, fresh));
            const QString alone = m_dir->filePath(QStringLiteral("alone%1.pdf").arg(i));
            engine.run(PageJobs::Pages(fresh, {ranges[i]}, alone));
            QVERIFY(QFileInfo::exists(alone));
            // The document identifier may differ between two files with the same content, so it is
            // taken out of both. Everything else has to agree byte for byte, a stricter test than
            // comparing pages.
            QCOMPARE(WithoutDocumentId(ReadFileBytes(result.outputFiles[i])),
                     WithoutDocumentId(ReadFileBytes(alone)));
        }
    }
};

// Starts a QCoreApplication without a window system, which is all these tests need. The .moc file
// has to be included after it because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestSplitEngine)
#include "test_splitengine.moc"
