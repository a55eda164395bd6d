/*
 * Runs whole PDF splits against a played engine and a scripted context, then compares the jobs
 * sent, the files left in a temporary folder, the questions and messages, and the progress values
 * with hand-written expectations. A test sets up engine and context, builds a job with makeJob,
 * and passes it to RunSplit through run; the context's runner hands each page job back to the
 * engine. Engine, context and folder are members rebuilt for each data row. The engine has to be
 * in its final form before makeJob is called, because the job takes its page count from it.
 */
#include "common/workfolder.h"
#include "playedengine.h"
#include "scriptedrun.h"
#include "split/splitstrategy.h"
#include "syncrecorder.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <cmath>
#include <optional>

// QTest carries column values as QVariant, so addColumn and QFETCH need both enums known to the
// meta-type system. The nested integer lists need no such line, since Qt registers its own
// containers of known types.
Q_DECLARE_METATYPE(SplitMode)
Q_DECLARE_METATYPE(SplitOutcome)

namespace
{

using Pages = QList<int>;

// Turns output files back into the page numbers they hold, in the order of the paths, so that
// tests can compare what was written and not just the file names.
QList<Pages> pageLists(const QStringList& paths)
{
    QList<Pages> lists;
    for (const QString& path : paths)
        lists << PlayedPages(path);
    return lists;
}

// Both ends are included, so span(4, 6) is 4, 5, 6. It only counts upwards: a first page above the
// last gives an empty list, which is why the reversed range 9-3 is written out page by page in its
// row.
Pages span(int first, int last)
{
    Pages pages;
    for (int page = first; page <= last; ++page)
        pages << page;
    return pages;
}

// The outputs of a split by size as the rule says, page by page: an output
// ends at the first page after which it is larger than the limit in KB
// (whole KB, and 0 for up to 1024 bytes), or at the last page.
QList<Pages> outputsBySize(const PlayedEngine& engine, float limit)
{
    // This weighs the growing output again after each added page, the slow and obvious way. The
    // tests use it as the reference which the strategy must match with far fewer jobs.
    QList<Pages> outputs;
    Pages current;
    for (int page = 1; page <= engine.pageCount; ++page) {
        current << page;
        const qint64 bytes = engine.bytesOf(current);
        // The division drops the remainder: five pages of 1536 bytes are 7680 bytes and count 7
        // KB, which is not beyond a limit of 7. Exactly 1024 bytes would divide to 1, so the
        // separate case is what makes them 0.
        const qint64 kb = bytes <= 1024 ? 0 : bytes / 1024;
        // The last page closes the output even when it is within the limit. When the last page
        // also goes beyond the limit, the single condition still gives one output, with no empty
        // one after it. The exchange hands the pages over and empties the list for the next
        // output.
        if (kb > limit || page == engine.pageCount)
            outputs << std::exchange(current, {});
    }
    return outputs;
}

// Hidden files are listed too, so a leftover candidate with a dot name would be noticed. Tests
// expect an empty list after a run, and some print the names when it is not.
QStringList workFolderPdfs()
{
    return QDir(WorkFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden);
}

} // namespace

// The strategies of the five modes, with a played engine: which jobs they
// run, what reaches the disk, and how questions, Stop and failures end them.
class TestSplitStrategies : public QObject
{
    Q_OBJECT

private:
    // These are optional so that init can build them anew for each row and a test can replace one
    // in the middle, as with an engine of another page count. They are empty outside init and
    // cleanup, so the helpers below work only in between.
    std::optional<QTemporaryDir> m_dir;
    std::optional<PlayedEngine> m_engine;
    std::optional<ScriptedRunContext> m_context;

    QString outPath(const QString& name) const { return m_dir->filePath(name); }
    // Numbers start at 0 and go between the base name and the extension of the job's file name:
    // out(1) is Split.1.pdf for a job named Split.pdf.
    QString out(int index) const { return outPath(QStringLiteral("Split.%1.pdf").arg(index)); }

    // Builds a job whose output folder is the temporary one. The default source is a path the
    // tests never create, as the played engine supplies the pages; tests that care about the
    // source file set sourcePath themselves.
    SplitJob makeJob(SplitMode mode, const QString& parameter = {})
    {
        SplitJob job;
        job.mode = mode;
        job.sourcePath = QStringLiteral("/nowhere/source.pdf");
        // The slash at the end matters, because outputPath is made by plain joining of folder and
        // file name.
        job.folder = m_dir->path() + u'/';
        job.fileName = QStringLiteral("Split.pdf");
        job.outputPath = job.folder + job.fileName;
        job.tempPath = NewTempPdfName();
        // Read at this moment: an engine replaced after makeJob would leave the job with the old
        // page count.
        job.totalPages = m_engine->pageCount;
        // The text goes into the one field its mode uses. For even and odd pages it is dropped, so
        // those jobs carry no parameter.
        if (mode == SplitMode::PageCount)
            job.parameters.pagesPerOutput = parameter;
        if (mode == SplitMode::FileSize)
            job.parameters.sizeKb = parameter;
        if (mode == SplitMode::PageRange)
            job.parameters.range = parameter;
        return job;
    }

    // The context gathers jobs, questions, messages, looks and progress as the run goes on. A test
    // that runs more than once and counts them needs a fresh context for each run.
    SplitResult run(const SplitJob& job) { return RunSplit(job, *m_context); }

    // The candidates a split by size weighs: page jobs writing into the work folder.
    QList<PageJob> candidateJobs() const
    {
        // The job that finally writes an output names its file and has no scratchOutput, so it is
        // left out even when its pages equal those of the last candidate. The order of the run is
        // kept.
        QList<PageJob> jobs;
        for (const PageJob& job : m_context->runner.jobs)
            if (job.scratchOutput)
                jobs << job;
        return jobs;
    }

    // Stop as the user presses it while the job for that piece runs.
    void stopDuring(const QString& piece)
    {
        // Setting the limit to the looks made so far lets the running job finish and makes the
        // next look answer Stop. The piece must equal a whole entry of the job's first input:
        // "5-8" does not match "5-80".
        m_engine->afterJob = [this, piece](const PageJob& job) {
            if (job.inputs.front().pieces.contains(piece))
                m_context->stopAfterLooks = m_context->looks;
        };
    }

private slots:
    // QTest calls this before each data row, and skips the row's test when the check in here
    // fails.
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_engine.emplace();
        m_context.emplace();
        // The engine is looked up when a job is played, not now, so a test may replace m_engine
        // without wiring it again. Replacing m_context loses this callback, and it must then be
        // set anew.
        m_context->runner.play = [this](const PageJob& job) { return (*m_engine)(job); };
    }

    // Runs after each row, failed ones included, so nothing carries over to the next. The context
    // goes before the engine because its runner's callback reads the engine.
    void cleanup()
    {
        m_context.reset();
        m_engine.reset();
        m_dir.reset();
        CleanWorkFolder();
    }

    void numberedSplits_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QStringList>("jobs");
        QTest::addColumn<QList<Pages>>("outputs");
        QTest::addColumn<QList<int>>("progress"); // pages done as each output begins
        const auto pages = SplitMode::PageCount;
        const auto range = SplitMode::PageRange;

        // By page count, progress is the number of pages in the outputs before: 0, then 4, then 8.
        // The third output takes the two pages left over.
        QTest::newRow("10 by 4") << pages << 10 << QStringLiteral("4")
                                 << QStringList{QStringLiteral("cat 1-4 > Split.0.pdf"),
                                                QStringLiteral("cat 5-8 > Split.1.pdf"),
                                                QStringLiteral("cat 9-10 > Split.2.pdf")}
                                 << QList<Pages>{span(1, 4), span(5, 8), span(9, 10)}
                                 << QList<int>{0, 4, 8};
        QTest::newRow("8 by 4") << pages << 8 << QStringLiteral("4")
                                << QStringList{QStringLiteral("cat 1-4 > Split.0.pdf"),
                                               QStringLiteral("cat 5-8 > Split.1.pdf")}
                                << QList<Pages>{span(1, 4), span(5, 8)} << QList<int>{0, 4};
        // A single page left at the end is still asked for as a range, "9-9", whereas one page per
        // output gives the plain "1", "2", "3" of the next row.
        QTest::newRow("9 by 4, one page left")
            << pages << 9 << QStringLiteral("4")
            << QStringList{QStringLiteral("cat 1-4 > Split.0.pdf"),
                           QStringLiteral("cat 5-8 > Split.1.pdf"),
                           QStringLiteral("cat 9-9 > Split.2.pdf")}
            << QList<Pages>{span(1, 4), span(5, 8), {9}} << QList<int>{0, 4, 8};
        QTest::newRow("3 by 1") << pages << 3 << QStringLiteral("1")
                                << QStringList{QStringLiteral("cat 1 > Split.0.pdf"),
                                               QStringLiteral("cat 2 > Split.1.pdf"),
                                               QStringLiteral("cat 3 > Split.2.pdf")}
                                << QList<Pages>{{1}, {2}, {3}} << QList<int>{0, 1, 2};
        QTest::newRow("per = page count") << pages << 10 << QStringLiteral("10")
                                          << QStringList{QStringLiteral("cat 1-10 > Split.0.pdf")}
                                          << QList<Pages>{span(1, 10)} << QList<int>{0};
        // Only the leading digits of the text count, so the letters neither fail the run nor
        // change the size of the outputs.
        QTest::newRow("5abc is 5") << pages << 10 << QStringLiteral("5abc")
                                   << QStringList{QStringLiteral("cat 1-5 > Split.0.pdf"),
                                                  QStringLiteral("cat 6-10 > Split.1.pdf")}
                                   << QList<Pages>{span(1, 5), span(6, 10)} << QList<int>{0, 5};
        // By ranges, each semicolon closes a group and each group is one output. Progress goes by
        // share of outputs and not by pages: with two outputs the second begins at half of 10,
        // which is 5.
        QTest::newRow("4;8;") << range << 10 << QStringLiteral("4;8;")
                              << QStringList{QStringLiteral("cat 4 > Split.0.pdf"),
                                             QStringLiteral("cat 8 > Split.1.pdf")}
                              << QList<Pages>{{4}, {8}} << QList<int>{0, 5};
        QTest::newRow("5,7;") << range << 10 << QStringLiteral("5,7;")
                              << QStringList{QStringLiteral("cat 5,7 > Split.0.pdf")}
                              << QList<Pages>{{5, 7}} << QList<int>{0};
        QTest::newRow("1-9;") << range << 10 << QStringLiteral("1-9;")
                              << QStringList{QStringLiteral("cat 1-9 > Split.0.pdf")}
                              << QList<Pages>{span(1, 9)} << QList<int>{0};
        // A range written backwards is passed on as it stands, and the output holds its pages from
        // 9 down to 3.
        QTest::newRow("9-3;") << range << 10 << QStringLiteral("9-3;")
                              << QStringList{QStringLiteral("cat 9-3 > Split.0.pdf")}
                              << QList<Pages>{{9, 8, 7, 6, 5, 4, 3}} << QList<int>{0};
        // The empty group between the two semicolons gives no output and takes no number: pages 2,
        // 3 and 10 go to Split.1.pdf, not to Split.2.pdf.
        QTest::newRow("1;;2-3,10;") << range << 10 << QStringLiteral("1;;2-3,10;")
                                    << QStringList{QStringLiteral("cat 1 > Split.0.pdf"),
                                                   QStringLiteral("cat 2-3,10 > Split.1.pdf")}
                                    << QList<Pages>{{1}, {2, 3, 10}} << QList<int>{0, 5};
        // Three outputs over 10 pages begin at 0, 10/3 and 20/3, cut to whole numbers: 0, 3, 6.
        QTest::newRow("1;2;3;") << range << 10 << QStringLiteral("1;2;3;")
                                << QStringList{QStringLiteral("cat 1 > Split.0.pdf"),
                                               QStringLiteral("cat 2 > Split.1.pdf"),
                                               QStringLiteral("cat 3 > Split.2.pdf")}
                                << QList<Pages>{{1}, {2}, {3}} << QList<int>{0, 3, 6};
    }

    void numberedSplits()
    {
        QFETCH(SplitMode, mode);
        QFETCH(int, pageCount);
        QFETCH(QString, parameter);
        QFETCH(QStringList, jobs);
        QFETCH(QList<Pages>, outputs);
        QFETCH(QList<int>, progress);
        // Replaces the engine that init made, and must come before makeJob, which copies the page
        // count into the job.
        m_engine.emplace(pageCount);

        const SplitResult result = run(makeJob(mode, parameter));
        QCOMPARE(DescribeJobs(m_context->runner.jobs), jobs);
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(pageLists(result.outputFiles), outputs);
        // Names must run from 0 without a gap and in order, so the list is built from the number
        // of outputs alone.
        QStringList planned;
        for (int i = 0; i < outputs.size(); ++i)
            planned << out(i);
        QCOMPARE(result.outputFiles, planned);
        QVERIFY(result.missingFiles.isEmpty());
        QVERIFY(m_context->asked.isEmpty());
        // Each output is written straight from the source, nothing in the work folder.
        for (const PageJob& job : m_context->runner.jobs)
            QVERIFY(!job.scratchOutput);
        // The bar counts pages: it shows the output about to be written.
        QCOMPARE(m_context->progress, progress);
        QVERIFY2(workFolderPdfs().isEmpty(), qPrintable(workFolderPdfs().join(u' ')));
    }

    void eachOutputIsOneJobWithDescriptionAndPassword()
    {
        // Six pages an output over the default 10 pages give two jobs, 1-6 and 7-10. Both must
        // carry the description file and the password, not just the first.
        SplitJob job = makeJob(SplitMode::PageCount, QStringLiteral("6"));
        job.infoFile = QStringLiteral("/work/adv.txt");
        job.userPassword = QStringLiteral("pass word");
        run(job);
        // One job an output: its pages, description and password at once.
        const auto output = [&job](const QString& pages, const QString& path) {
            PageJob expected = PageJobs::Pages(job.sourcePath, {pages}, path);
            expected.infoFile = job.infoFile;
            expected.userPassword = job.userPassword;
            return expected;
        };
        const QList<PageJob> expected{output(QStringLiteral("1-6"), out(0)),
                                      output(QStringLiteral("7-10"), out(1))};
        QCOMPARE(m_context->runner.jobs, expected);
    }

    void evenAndOddPages_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<Pages>("pages");
        // One job covers the whole document: the engine's own page selector picks the even or odd
        // pages, so no page list is built from the page count.
        QTest::newRow("even") << SplitMode::EvenPages << QStringLiteral("1-endeven")
                              << Pages{2, 4, 6, 8, 10};
        QTest::newRow("odd") << SplitMode::OddPages << QStringLiteral("1-endodd")
                             << Pages{1, 3, 5, 7, 9};
    }

    void evenAndOddPages()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, piece);
        QFETCH(Pages, pages);
        // The page asked about the existing file before the run; Stop is not read.
        QVERIFY(WriteFileBytes(outPath(QStringLiteral("Split.pdf")), "old"));
        // With a limit of 0 the first look would already stop the run. Completing here, with looks
        // still at 0 below, shows that these modes never ask about Stop.
        m_context->stopAfterLooks = 0;

        const SplitJob job = makeJob(mode);
        const SplitResult result = run(job);
        QCOMPARE(m_context->runner.jobs,
                 QList<PageJob>{PageJobs::Pages(job.sourcePath, {piece}, job.outputPath)});
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(result.outputFiles, QStringList{outPath(QStringLiteral("Split.pdf"))});
        QCOMPARE(PlayedPages(job.outputPath), pages);
        QVERIFY(m_context->asked.isEmpty());
        QCOMPARE(m_context->looks, 0);
        // Listing hidden files as well shows that neither a temporary file nor a set-aside old one
        // stays beside the output.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Split.pdf")});
    }

    void noOnAMiddleOutputSkipsIt_data()
    {
        // Several tests below borrow these rows. They rely on both modes cutting the 10 pages into
        // the same three outputs, 1-4, 5-8 and 9-10, so a change here changes what those tests
        // check.
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::newRow("by pages") << SplitMode::PageCount << QStringLiteral("4");
        QTest::newRow("by ranges") << SplitMode::PageRange << QStringLiteral("1-4;5-8;9-10;");
    }

    void noOnAMiddleOutputSkipsIt()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QVERIFY(WriteFileBytes(out(1), "old"));
        m_context->answers = {false};

        const SplitResult result = run(makeJob(mode, parameter));
        QCOMPARE(m_context->asked,
                 QStringList{QStringLiteral(
                     "Split.1.pdf file already exist,Do you want to overwrite it?")});
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        // The skipped output keeps its number: pages 9-10 still go to Split.2.pdf and are not
        // moved up to Split.1.pdf. No job is run for pages 5-8 either, as the job list below
        // shows.
        QCOMPARE(result.outputFiles, (QStringList{out(0), out(2)}));
        QCOMPARE(pageLists(result.outputFiles), (QList<Pages>{span(1, 4), span(9, 10)}));
        QCOMPARE(ReadFileBytes(out(1)), QByteArray("old"));
        QCOMPARE(DescribeJobs(m_context->runner.jobs).filter(QStringLiteral("cat")),
                 (QStringList{QStringLiteral("cat 1-4 > Split.0.pdf"),
                              QStringLiteral("cat 9-10 > Split.2.pdf")}));
    }

    void noOnTheLastOutputStops_data() { noOnAMiddleOutputSkipsIt_data(); }

    void noOnTheLastOutputStops()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QVERIFY(WriteFileBytes(out(2), "old"));
        m_context->answers = {false};

        const SplitResult result = run(makeJob(mode, parameter));
        // The same No that lets a run complete at a middle output makes it Stopped at the last
        // one. The two outputs already written stay and are reported.
        QCOMPARE(result.outcome, SplitOutcome::Stopped);
        QCOMPARE(result.outputFiles, (QStringList{out(0), out(1)}));
        QCOMPARE(ReadFileBytes(out(2)), QByteArray("old"));
    }

    void yesReplacesTheOldFileOnlyOnceTheNewOneExists_data() { noOnAMiddleOutputSkipsIt_data(); }

    void yesReplacesTheOldFileOnlyOnceTheNewOneExists()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QVERIFY(WriteFileBytes(out(0), "old 0"));
        QVERIFY(WriteFileBytes(out(1), "old 1"));
        // Two outputs exist beforehand, so two questions come and each takes one answer, in order.
        m_context->answers = {true, true};
        // The user's Split.1.pdf is still there while its replacement is made.
        bool oldKeptDuringTheJob = false;
        // The hook runs for a failing job too, which the check relies on, since the job for 5-8 is
        // the one made to fail below. The flag starts as false, so the test also fails if that job
        // never runs.
        m_engine->afterJob = [&](const PageJob& job) {
            if (job.inputs.front().pieces == QStringList{QStringLiteral("5-8")})
                oldKeptDuringTheJob = ReadFileBytes(out(1)) == "old 1";
        };
        m_engine->failing = {QStringLiteral("Split.1.pdf")};

        const SplitResult result = run(makeJob(mode, parameter));
        QVERIFY(oldKeptDuringTheJob);
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(result.outputFiles, (QStringList{out(0), out(2)}));
        // An output that was agreed to but could not be made is reported as missing, and the run
        // still goes on to Split.2.pdf and completes.
        QCOMPARE(result.missingFiles, QStringList{out(1)});
        QCOMPARE(PlayedPages(out(0)), span(1, 4));
        // Nothing new came, so the old file is back.
        QCOMPARE(ReadFileBytes(out(1)), QByteArray("old 1"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Split.0.pdf"), QStringLiteral("Split.1.pdf"),
                              QStringLiteral("Split.2.pdf")}));
    }

    void theSourceIsNeverReplaced_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        // Three kinds of clash are covered. For "chosen" the source itself has the output's name;
        // for "working copy" the file the jobs read has it while the chosen file is another; for
        // "link" the output's name is a symbolic link to the source.
        QTest::addColumn<int>("sourceIndex"); // the output whose name the source has
        QTest::addColumn<QString>("sourceKind");
        QTest::addColumn<SplitOutcome>("outcome");
        QTest::addColumn<QList<int>>("written");
        const auto pages = SplitMode::PageCount;
        const auto size = SplitMode::FileSize;
        const auto range = SplitMode::PageRange;
        const auto completed = SplitOutcome::Completed;
        const auto stopped = SplitOutcome::Stopped;
        const QString ranges = QStringLiteral("1-4;5-8;9-10;");

        // A middle output is skipped, the last ends the run, as after a No.
        QTest::newRow("by pages, a middle output")
            << pages << "4" << 1 << "chosen" << completed << QList<int>{0, 2};
        QTest::newRow("by pages, the last output")
            << pages << "4" << 2 << "chosen" << stopped << QList<int>{0, 1};
        QTest::newRow("by ranges, the working copy as a middle output")
            << range << ranges << 1 << "working copy" << completed << QList<int>{0, 2};
        QTest::newRow("by ranges, a link to the source as the last output")
            << range << ranges << 2 << "link" << stopped << QList<int>{0, 1};
        // By size, a refused output ends the run wherever it stands. A clash at output 0 leaves
        // nothing written, and one at output 1 leaves only pages 1-3 in Split.0.pdf.
        QTest::newRow("by size, the first output")
            << size << "5" << 0 << "chosen" << stopped << QList<int>{};
        QTest::newRow("by size, a later output")
            << size << "5" << 1 << "working copy" << stopped << QList<int>{0};
    }

    // An output named like the file being split never replaces it: the user
    // is told so instead of being asked, and the run goes on as after a No.
    void theSourceIsNeverReplaced()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QFETCH(int, sourceIndex);
        QFETCH(QString, sourceKind);
        QFETCH(SplitOutcome, outcome);
        QFETCH(QList<int>, written);
        m_engine->pageBytes = QList<int>(10, 2048); // by size: 1-3, 4-6, 7-9, 10

        SplitJob job = makeJob(mode, parameter);
        const QString named = out(sourceIndex);
        QString source = named; // the file that must stay as it is
        // The link is made first and points at nothing until MakeFile creates elsewhere.pdf. The
        // contents are then checked at the target, and the link itself separately.
        if (sourceKind == QLatin1String("link")) {
            source = outPath(QStringLiteral("elsewhere.pdf"));
            QVERIFY(QFile::link(source, named));
        }
        MakeFile(source, "the source");
        job.sourcePath = source;
        job.chosenPath = source;
        if (sourceKind == QLatin1String("working copy"))
            job.chosenPath =
                outPath(QStringLiteral("chosen.pdf")); // protected; the jobs read the copy
        // Yes is ready for any question that might come, so a run that asked instead of refusing
        // would go on to replace the file and fail the checks below.
        m_context->answers = {true, true, true};

        const SplitResult result = run(job);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(m_context->told,
                 QStringList{QFileInfo(named).fileName() +
                             QStringLiteral(" is the PDF file being split; it cannot be replaced "
                                            "by an output.")});
        QVERIFY(m_context->asked.isEmpty());
        QCOMPARE(ReadFileBytes(source), QByteArray("the source"));
        // The link must still be a link: putting a new file in its place would leave the source's
        // contents alone and so escape the check above.
        QCOMPARE(QFileInfo(named).isSymLink(), sourceKind == QLatin1String("link"));
        QStringList expected;
        for (const int index : written)
            expected << out(index);
        QCOMPARE(result.outputFiles, expected);
        QVERIFY(result.missingFiles.isEmpty());
    }

    // A folder named like an output is never replaced, whatever it holds:
    // the user is told so instead of being asked, as for the source.
    void aFolderNamedLikeAnOutputIsLeftAlone_data() { noOnAMiddleOutputSkipsIt_data(); }

    void aFolderNamedLikeAnOutputIsLeftAlone()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        QVERIFY(QDir().mkpath(out(1)));
        // The folder is given a file so that the test can tell a folder left alone from one
        // removed and made again.
        QVERIFY(WriteFileBytes(out(1) + QStringLiteral("/inside.pdf"), "kept"));
        m_context->answers = {true, true, true};
        const SplitResult result = run(makeJob(mode, parameter));
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(m_context->told,
                 QStringList{QStringLiteral("Split.1.pdf is a folder; an output PDF file cannot "
                                            "replace it.")});
        QVERIFY(m_context->asked.isEmpty());
        QCOMPARE(result.outputFiles, (QStringList{out(0), out(2)}));
        QCOMPARE(ReadFileBytes(out(1) + QStringLiteral("/inside.pdf")), QByteArray("kept"));
    }

    // New outputs are not waited for one by one: a run syncs its output
    // folder's file system once at its end, stopped or not, before anyone
    // is told the outputs are there; a run that wrote nothing need not.
    void aRunSyncsItsOutputsOnce_data()
    {
        QTest::addColumn<int>("stopAfterLooks");
        QTest::addColumn<bool>("writesNothing");
        QTest::addColumn<int>("syncs");
        QTest::newRow("completed") << -1 << false << 1;
        // Two looks pass and the third stops. This mode looks once before each output, so outputs
        // 0 and 1 are written and output 2 is not begun.
        QTest::newRow("stopped after output 1") << 2 << false << 1;
        QTest::newRow("nothing written") << -1 << true << 0;
    }

    void aRunSyncsItsOutputsOnce()
    {
        QFETCH(int, stopAfterLooks);
        QFETCH(bool, writesNothing);
        QFETCH(int, syncs);
        m_context->stopAfterLooks = stopAfterLooks;
        if (writesNothing)
            m_engine->failing = {QStringLiteral("Split.0.pdf"), QStringLiteral("Split.1.pdf"),
                                 QStringLiteral("Split.2.pdf")};
        // The record outlives the rows, unlike the members set up in init, so syncs from earlier
        // runs must be dropped before counting.
        SyncedFileSystems().clear();
        const SplitResult result = run(makeJob(SplitMode::PageCount, QStringLiteral("4")));
        QCOMPARE(result.outputFiles.isEmpty(), writesNothing);
        // The expected list is the folder's path repeated as often as the row says, so 0 gives an
        // empty list. The canonical path is used because the temporary folder may be reached
        // through a symbolic link.
        QCOMPARE(SyncedFileSystems(), QStringList(syncs, QDir(m_dir->path()).canonicalPath()));
    }

    void missingOutputsAreReported()
    {
        // A job that says it wrote its output but left no new file there,
        // and one that fails with its reason.
        m_engine->afterJob = [this](const PageJob& job) {
            if (job.inputs.front().pieces == QStringList{QStringLiteral("1-4")})
                QFile::remove(job.output);
        };
        m_engine->failing = {QStringLiteral("Split.2.pdf")};
        const SplitResult result = run(makeJob(SplitMode::PageCount, QStringLiteral("4")));
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(result.outputFiles, QStringList{out(1)});
        QCOMPARE(result.missingFiles, (QStringList{out(0), out(2)}));
        // With the engine's reason where it gave one.
        QCOMPARE(result.missingReasons.size(), 1);
        QCOMPARE(result.missingReasons.value(out(2)), QStringLiteral("cannot write ") + out(2));
    }

    void aFailedPageJobGivesItsReasonToItsOutput()
    {
        // Page jobs are counted from 0, so 1 lets the first succeed and makes the second fail.
        // Jobs that weigh candidates and jobs that write outputs share the same count.
        m_engine->pageJobsFailFrom = 1;
        const SplitResult result = run(makeJob(SplitMode::PageRange, QStringLiteral("1;2;")));
        QCOMPARE(result.outputFiles, QStringList{out(0)});
        QCOMPARE(result.missingFiles, QStringList{out(1)});
        const QString reason = result.missingReasons.value(out(1));
        QVERIFY2(reason.endsWith(QStringLiteral(": No space left on device")), qPrintable(reason));
    }

    void possibleOutputPaths_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QStringList>("names");
        const auto numbered = [](int count) {
            QStringList names;
            for (int index = 0; index < count; ++index)
                names << QStringLiteral("Split.%1.pdf").arg(index);
            return names;
        };
        // Ten pages by 4 round up to three names. The count comes from the job alone, before
        // anything is run.
        QTest::newRow("10 by 4") << SplitMode::PageCount << 10 << "4" << numbered(3);
        QTest::newRow("10 by 5abc") << SplitMode::PageCount << 10 << "5abc" << numbered(2);
        // How many outputs a size limit gives is not known before the pages are weighed, so the
        // list holds the highest possible number, one for each page. The limit itself plays no
        // part: 7 pages give 7 names.
        QTest::newRow("by size: one a page") << SplitMode::FileSize << 7 << "50" << numbered(7);
        // Even with no pages one name is listed, so the result is not empty.
        QTest::newRow("by size, no pages") << SplitMode::FileSize << 0 << "50" << numbered(1);
        QTest::newRow("ranges") << SplitMode::PageRange << 10 << "1;;2-3,10;" << numbered(2);
        QTest::newRow("even") << SplitMode::EvenPages << 10 << "" << QStringList{"Split.pdf"};
        QTest::newRow("odd") << SplitMode::OddPages << 10 << "" << QStringList{"Split.pdf"};
    }

    // Every output a run may write, as the outputs the run writes are named.
    void possibleOutputPaths()
    {
        QFETCH(SplitMode, mode);
        QFETCH(int, pageCount);
        QFETCH(QString, parameter);
        QFETCH(QStringList, names);
        // The engine gets at least one page, and the job's own count is then set back to the row's
        // value, which may be 0.
        m_engine.emplace(std::max(pageCount, 1));
        SplitJob job = makeJob(mode, parameter);
        job.totalPages = pageCount;
        QStringList expected;
        for (const QString& name : names)
            expected << outPath(name);
        QCOMPARE(PossibleOutputPaths(job), expected);
        // By size the run may write fewer files than are possible, so the two lists need not be
        // equal. For the other modes they must match name by name.
        if (pageCount > 0 && mode != SplitMode::FileSize)
            QCOMPARE(run(job).outputFiles, expected);
    }

    void aMissingEngineIsToldForEachOutput()
    {
        // The report concerns the engine and not one output, yet the run does not break off: the
        // two ranges each bring the same message, and both outputs end up as missing in a
        // completed run.
        m_engine->outputReport = EngineReport::LibraryMissing;
        const SplitResult result = run(makeJob(SplitMode::PageRange, QStringLiteral("1;2;")));
        const QString missing = QStringLiteral(
            "A required file is missing to run the software,Please reinstall the software.");
        QCOMPARE(m_context->told, (QStringList{missing, missing}));
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QVERIFY(result.outputFiles.isEmpty());
        QCOMPARE(result.missingFiles, (QStringList{out(0), out(1)}));
    }

    void stopDuringOutputOneOfThree_data() { noOnAMiddleOutputSkipsIt_data(); }

    void stopDuringOutputOneOfThree()
    {
        QFETCH(SplitMode, mode);
        QFETCH(QString, parameter);
        stopDuring(QStringLiteral("5-8"));

        const SplitResult result = run(makeJob(mode, parameter));
        QCOMPARE(result.outcome, SplitOutcome::Stopped);
        // Output 1 is completed; output 2 is not begun.
        QCOMPARE(pageLists(result.outputFiles), (QList<Pages>{span(1, 4), span(5, 8)}));
        QVERIFY(!QFileInfo::exists(out(2)));
        QCOMPARE(DescribeJobs(m_context->runner.jobs).last(),
                 QStringLiteral("cat 5-8 > Split.1.pdf"));
        // The bar is taken to the full page count although pages 9 and 10 were never written, so a
        // stopped run does not leave it part way.
        QCOMPARE(m_context->progress.last(), 10);
        QVERIFY(workFolderPdfs().isEmpty());
    }

    // ---- by size ----

    void bySizeBoundaries_data()
    {
        QTest::addColumn<QList<int>>("pageBytes");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QList<Pages>>("outputs");
        const QList<int> twoKb(10, 2048);

        // Two pages make 4 KB and stay within 5; the third makes 6 and ends the output. The page
        // that goes beyond is kept in the output, so outputs may be larger than the limit.
        QTest::newRow("2 KB pages, 5 KB") << twoKb << QStringLiteral("5")
                                          << QList<Pages>{span(1, 3), span(4, 6), span(7, 9), {10}};
        // 3 pages make 6 KB: not beyond 6, so the fourth page ends the output.
        QTest::newRow("limit met exactly")
            << twoKb << QStringLiteral("6") << QList<Pages>{span(1, 4), span(5, 8), span(9, 10)};
        // Whole KB are compared with the limit as it is, fraction included: 4 is within 5.5 and 6
        // is beyond, so the cuts are the same as for 5.
        QTest::newRow("fraction") << twoKb << QStringLiteral("5.5")
                                  << QList<Pages>{span(1, 3), span(4, 6), span(7, 9), {10}};
        QTest::newRow("last output short")
            << QList<int>(10, 1536) << QStringLiteral("7")
            << QList<Pages>{span(1, 6), span(7, 10)}; // 5 pages: 7.5 KB, counted 7
        // Page 2 brings the first output to 11048 bytes, counted 10 KB, and ends it. Page 6 begins
        // an output and is beyond the limit by itself with 8 KB, so it stays alone.
        QTest::newRow("a page above the limit alone")
            << QList<int>{2048, 9000, 2048, 2048, 2048, 9000, 2048, 2048, 2048, 2048}
            << QStringLiteral("5") << QList<Pages>{{1, 2}, span(3, 5), {6}, span(7, 9), {10}};
        QTest::newRow("the first page above the limit")
            << QList<int>{9000, 2048, 2048, 2048, 2048, 2048, 2048, 2048, 2048, 2048}
            << QStringLiteral("5") << QList<Pages>{{1}, span(2, 4), span(5, 7), span(8, 10)};
        QTest::newRow("every page above the limit")
            << QList<int>(10, 9000) << QStringLiteral("5")
            << QList<Pages>{{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}};
        // A file of 1024 bytes counts 0 KB.
        QTest::newRow("1024 bytes are 0 KB")
            << QList<int>(10, 1024) << QStringLiteral("0.5")
            << QList<Pages>{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
        QTest::newRow("all within the limit")
            << twoKb << QStringLiteral("100") << QList<Pages>{span(1, 10)};
        // Nine pages make 18 KB and ten make 20, so the limit is passed exactly on the last page.
        // That must give one output and no empty one after it.
        QTest::newRow("the last page goes beyond")
            << twoKb << QStringLiteral("19") << QList<Pages>{span(1, 10)};
    }

    void bySizeBoundaries()
    {
        QFETCH(QList<int>, pageBytes);
        QFETCH(QString, limit);
        QFETCH(QList<Pages>, outputs);
        m_engine->pageBytes = pageBytes;
        // The reference is checked against the hand-written rows here, which is what lets the
        // random test below rely on it.
        QCOMPARE(outputsBySize(*m_engine, LeadingLimit(limit)), outputs); // the rule itself

        const SplitResult result = run(makeJob(SplitMode::FileSize, limit));
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(pageLists(result.outputFiles), outputs);
        QVERIFY(result.missingFiles.isEmpty());
        // Stop is read before every page job, and only then.
        QCOMPARE(m_context->looks, int(candidateJobs().size()));
        QVERIFY2(workFolderPdfs().isEmpty(), qPrintable(workFolderPdfs().join(u' ')));
    }

    void bySizeFollowsTheRuleWithFewJobs()
    {
        // The fixed seed gives the same 60 trials each time, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int trial = 0; trial < 60; ++trial) {
            const int pageCount = random.bounded(1, 90);
            m_engine.emplace(pageCount);
            // In every third trial pages can reach nearly 40000 bytes, so that many go beyond the
            // limit alone; the others have small pages and longer outputs.
            for (int& bytes : m_engine->pageBytes)
                bytes = random.bounded(12, trial % 3 == 0 ? 40000 : 5000);
            // Limits are eighths from 0.125 to 49.875. These are exact as float and fit the
            // default six digits of QString::number, so the strategy reads back the same limit
            // that the reference uses.
            const float limit = float(random.bounded(1, 400)) / 8;
            // A new context empties the job list for the count below, and needs its play callback
            // again.
            m_context.emplace();
            m_context->runner.play = [this](const PageJob& job) { return (*m_engine)(job); };

            const SplitResult result =
                run(makeJob(SplitMode::FileSize, QString::number(double(limit))));
            const QList<Pages> expected = outputsBySize(*m_engine, limit);
            QCOMPARE(pageLists(result.outputFiles), expected);

            // Doubling up to the end, then halving the gap: about twice the
            // logarithm of the output's pages, per output.
            qsizetype bound = 0;
            for (const Pages& output : expected)
                bound += 2 * qsizetype(std::ceil(std::log2(output.size() + 1))) + 1;
            // Right outputs alone would not show a search that weighs page after page. One output
            // of 89 pages may take 2 * 7 + 1 = 15 candidates here, where going page by page would
            // take 89.
            QVERIFY2(candidateJobs().size() <= bound,
                     qPrintable(QStringLiteral("%1 jobs for %2 pages in %3 outputs")
                                    .arg(candidateJobs().size())
                                    .arg(pageCount)
                                    .arg(expected.size())));
            // All trials share one folder. A Split.0.pdf left behind would bring up the overwrite
            // question in the next trial, for which no answer is scripted.
            for (const QString& file : result.outputFiles)
                QFile::remove(file);
        }
    }

    void bySizeWritesCandidatesStraightFromTheSource()
    {
        m_engine->pageBytes = QList<int>(10, 2048);
        const SplitJob job = makeJob(SplitMode::FileSize, QStringLiteral("5"));
        run(job);
        QVERIFY2(m_context->told.isEmpty(), qPrintable(m_context->told.join(u'|')));
        const QList<PageJob> jobs = candidateJobs();
        QVERIFY(!jobs.isEmpty());
        for (const PageJob& pageJob : jobs) {
            QCOMPARE(pageJob.inputs.size(), std::size_t(1));
            // Each candidate is cut from the source itself and not built by adding pages to an
            // earlier candidate.
            QCOMPARE(pageJob.inputs.front().path, job.sourcePath);
            QVERIFY(pageJob.scratchOutput);
        }
        // The first output: 1, 1-2, 1-4 beyond, then 1-3 beyond: it ends at
        // 3, and is written from the source too.
        QCOMPARE(DescribeJobs(m_context->runner.jobs).mid(0, 5),
                 (QStringList{QStringLiteral("cat 1"), QStringLiteral("cat 1-2"),
                              QStringLiteral("cat 1-4"), QStringLiteral("cat 1-3"),
                              QStringLiteral("cat 1-3 > Split.0.pdf")}));
        // Progress counts the pages known to be placed, and never goes back.
        QCOMPARE(m_context->progress.mid(0, 4), (QList<int>{0, 1, 2, 2}));
        // In the values above, 1 and then 1-2 fit and raise the count to 2. The try of 1-4 goes
        // beyond and proves nothing placed, so the count stays at 2 instead of jumping to 4 and
        // falling back.
        QVERIFY(std::is_sorted(m_context->progress.begin(), m_context->progress.end()));
        QCOMPARE(m_context->progress.last(), 10);
    }

    void bySizeNoOnTheFirstOutputWritesNothing()
    {
        // No answer is scripted, and the question then counts as No. The empty job list shows that
        // it comes before the first candidate is weighed.
        QVERIFY(WriteFileBytes(out(0), "old"));
        const SplitResult result = run(makeJob(SplitMode::FileSize, QStringLiteral("1")));
        QCOMPARE(result.outcome, SplitOutcome::Stopped);
        QVERIFY(result.outputFiles.isEmpty());
        QVERIFY(m_context->runner.jobs.isEmpty());
        QCOMPARE(m_context->asked,
                 QStringList{QStringLiteral(
                     "Split.0.pdf file already exist,Do you want to overwrite it?")});
        QCOMPARE(ReadFileBytes(out(0)), QByteArray("old"));
    }

    void bySizeNoOnALaterOutputStopsKeepingWhatWasWritten()
    {
        m_engine->pageBytes = QList<int>(10, 2048);
        QVERIFY(WriteFileBytes(out(2), "old"));
        m_context->answers = {false};
        const SplitResult result = run(makeJob(SplitMode::FileSize, QStringLiteral("5")));
        QCOMPARE(result.outcome, SplitOutcome::Stopped);
        QCOMPARE(pageLists(result.outputFiles), (QList<Pages>{span(1, 3), span(4, 6)}));
        QCOMPARE(ReadFileBytes(out(2)), QByteArray("old"));
        // Output 2 would begin with page 7. Its first candidate must not run, since the question
        // about Split.2.pdf comes first and No ends the run.
        QVERIFY(!DescribeJobs(m_context->runner.jobs).contains(QStringLiteral("cat 7")));
    }

    void bySizeStopWritesWhatTheOutputHolds_data()
    {
        QTest::addColumn<int>("stopAfterLooks");
        QTest::addColumn<QList<Pages>>("outputs");
        // Output 0 takes the jobs 1, 1-2, 1-4, 1-3; output 1 begins with 4, 4-5.
        QTest::newRow("before the first job") << 0 << QList<Pages>{};
        // The number is how many looks pass before Stop. After two, the candidates 1 and 1-2 have
        // run and both fit, so pages 1-2 are written although the output could have taken one
        // more.
        QTest::newRow("within output 0") << 2 << QList<Pages>{span(1, 2)};
        QTest::newRow("before output 1's first job") << 4 << QList<Pages>{span(1, 3)};
        // The fifth look lets candidate 4 run and the sixth stops, so output 1 is written with
        // page 4 alone, in place of the old Split.1.pdf.
        QTest::newRow("within output 1") << 5 << QList<Pages>{span(1, 3), {4}};
    }

    void bySizeStopWritesWhatTheOutputHolds()
    {
        QFETCH(int, stopAfterLooks);
        QFETCH(QList<Pages>, outputs);
        m_engine->pageBytes = QList<int>(10, 2048);
        QVERIFY(WriteFileBytes(out(1), "old"));
        m_context->answers = {true};
        m_context->stopAfterLooks = stopAfterLooks;

        const SplitResult result = run(makeJob(SplitMode::FileSize, QStringLiteral("5")));
        QCOMPARE(result.outcome, SplitOutcome::Stopped);
        // Each look that passes is followed by exactly one candidate, so the two numbers agree.
        // Writing out what the output holds needs no further candidate.
        QCOMPARE(candidateJobs().size(), qsizetype(stopAfterLooks));
        QCOMPARE(pageLists(result.outputFiles), outputs);
        QVERIFY(result.missingFiles.isEmpty());
        QCOMPARE(m_context->progress.last(), 10);
        // Where the run ends before output 1 holds a page, the old Split.1.pdf must survive even
        // though a Yes is scripted.
        if (outputs.size() < 2)
            QCOMPARE(ReadFileBytes(out(1)), QByteArray("old"));
        QVERIFY(workFolderPdfs().isEmpty());
    }

    // A candidate that cannot be written (a full work folder) has no size
    // to go by: the run ends, says why, and keeps the outputs written.
    void bySizeACandidateThatCannotBeWrittenEndsTheRun()
    {
        m_engine->pageBytes = QList<int>(10, 2048);
        // Output 0 weighs 1, 1-2, 1-4, 1-3 and is written; then candidate 4 fails.
        m_engine->pageJobsFailFrom = 5;
        const SplitResult result = run(makeJob(SplitMode::FileSize, QStringLiteral("5")));
        QCOMPARE(result.outcome, SplitOutcome::Stopped);
        QCOMPARE(pageLists(result.outputFiles), QList<Pages>{span(1, 3)});
        // The output that was being weighed is not reported as missing: the reason goes to the
        // user as a single message about the whole run.
        QVERIFY(result.missingFiles.isEmpty());
        QCOMPARE(m_context->told.size(), 1);
        QVERIFY2(m_context->told.first().startsWith(
                     QStringLiteral("The PDF splitting process could not go on: cannot write ")),
                 qPrintable(m_context->told.first()));
        QVERIFY(m_context->told.first().endsWith(QStringLiteral(": No space left on device")));
        // The failed candidate is the last job. Nothing is written for output 1, because no page
        // of it was known to fit.
        QCOMPARE(DescribeJobs(m_context->runner.jobs).last(), QStringLiteral("cat 4"));
        QVERIFY(!QFileInfo::exists(out(1)));
        QVERIFY(workFolderPdfs().isEmpty());
    }

private:
    // Converts the whole text, and gives 0 for text that is not a number. The rows use plain
    // numbers, so it yields the limit they state.
    static float LeadingLimit(const QString& text) { return text.toFloat(); }
};

QTEST_GUILESS_MAIN(TestSplitStrategies)
#include "test_splitstrategies.moc"
