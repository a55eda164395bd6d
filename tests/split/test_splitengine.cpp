#include "common/workfolder.h"
#include "damagedpdfs.h"
#include "engine/enginerunner.h"
#include "engine/finishing.h"
#include "inspect/inspect.h"
#include "inspectfixtures.h"
#include "pdffixtures.h"
#include "scriptedrun.h"
#include "split/splitstrategy.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

namespace
{

using Pages = std::vector<int>;

QList<Pages> pagesOf(const QStringList& paths, const QString& password = {})
{
    QList<Pages> lists;
    for (const QString& path : paths)
        lists << ReadPageNumbers(path, password);
    return lists;
}

qint64 sizeKb(const QString& path)
{
    const qint64 bytes = QFileInfo(path).size();
    return bytes <= 1024 ? 0 : bytes / 1024;
}

// A file's bytes with its document ID blanked: outputs get IDs of their own.
} // namespace

Q_DECLARE_METATYPE(std::vector<int>)

// The strategies with the real page engine: outputs on disk with the right
// pages in the right order, their description and password.
class TestSplitEngine : public QObject
{
    Q_OBJECT

private:
    std::optional<QTemporaryDir> m_dir;
    QString m_source;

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

    SplitJob makeJob(SplitMode mode, const QString& source, int pages, const QString& folder)
    {
        QDir().mkpath(folder);
        SplitJob job;
        job.mode = mode;
        job.sourcePath = source;
        job.folder = folder + u'/';
        job.fileName = QStringLiteral("Part.pdf");
        job.outputPath = job.folder + job.fileName;
        job.tempPath = NewTempPdfName();
        job.totalPagesText = QString::number(pages);
        return job;
    }

private slots:
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_source = makeSource(QStringLiteral("source.pdf"), 10);
    }

    void cleanup() { CleanWorkFolder(); }

    // The split by size against its rule, page by page: each output holds
    // the pages up to and including the first after which it is larger than
    // the limit. The end is guessed from what the pages hold and confirmed
    // with few candidates, none far past the limit.
    void bySizeFollowsTheRuleWithFewCandidates_data()
    {
        QTest::addColumn<std::vector<int>>("padding"); // noise bytes of each page
        QTest::addColumn<int>("limitKb");
        QTest::addColumn<int>("candidatesPerOutput"); // at most, on average; 0: not checked
        QTest::newRow("even pages, like a scan") << std::vector<int>(24, 20000) << 100 << 3;
        std::vector<int> uneven;
        QRandomGenerator sizes(17);
        for (int page = 0; page < 30; ++page)
            uneven.push_back(int(sizes.bounded(1000, 60000)));
        QTest::newRow("uneven pages") << uneven << 90 << 0;
        QTest::newRow("text only, a shared font") << std::vector<int>(60, 0) << 3 << 0;
        std::vector<int> oneLarge(12, 10000);
        oneLarge[4] = 150000;
        QTest::newRow("a page larger than the limit") << oneLarge << 40 << 0;
    }

    void bySizeFollowsTheRuleWithFewCandidates()
    {
        QFETCH(std::vector<int>, padding);
        QFETCH(int, limitKb);
        QFETCH(int, candidatesPerOutput);
        PdfFixtureOptions options;
        options.paddingBytesOfPage = padding;
        const int pages = int(padding.size());
        const QString source = makeSource(QStringLiteral("sized.pdf"), pages, options);

        // The rule, one page at a time, with the engine alone.
        QList<Pages> expected;
        PageEngineRunner engine;
        const QString probe = m_dir->filePath(QStringLiteral("probe.pdf"));
        for (int first = 1; first <= pages;) {
            int last = first;
            for (;; ++last) {
                const QString piece = QStringLiteral("%1-%2").arg(first).arg(last);
                QVERIFY(engine.run(PageJobs::Pages(source, {piece}, probe)).succeeded());
                if (sizeKb(probe) > limitKb || last == pages)
                    break;
            }
            expected << PageSpan(first, last);
            first = last + 1;
        }

        SplitJob job = makeJob(SplitMode::FileSize, source, pages, m_dir->filePath("by-size"));
        job.parameters.sizeKb = QString::number(limitKb);
        ScriptedRunContext context;
        qint64 largestCandidateKb = 0;
        context.runner.play = [&](const PageJob& pageJob) {
            const EngineReport report = PageEngineRunner().run(pageJob);
            if (pageJob.scratchOutput)
                largestCandidateKb = std::max(largestCandidateKb, sizeKb(pageJob.output));
            return report;
        };
        const SplitResult result = RunSplit(job, context);
        QCOMPARE(result.outcome, SplitOutcome::Completed);
        QCOMPARE(pagesOf(result.outputFiles), expected);

        int candidates = 0;
        for (const PageJob& pageJob : context.runner.jobs)
            candidates += pageJob.scratchOutput ? 1 : 0;
        if (candidatesPerOutput > 0)
            QVERIFY2(candidates <= candidatesPerOutput * int(expected.size()),
                     qPrintable(QStringLiteral("%1 candidates for %2 outputs")
                                    .arg(candidates)
                                    .arg(expected.size())));
        const int largestPageKb = *std::max_element(padding.begin(), padding.end()) / 1024 + 1;
        QVERIFY2(largestCandidateKb <= 2 * limitKb + largestPageKb,
                 qPrintable(QStringLiteral("a candidate of %1 KB").arg(largestCandidateKb)));
    }

    void outputsHoldTheirPagesInOrder_data()
    {
        QTest::addColumn<SplitMode>("mode");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QList<Pages>>("outputs");
        QTest::newRow("pages 3") << SplitMode::PageCount << QStringLiteral("3")
                                 << QList<Pages>{
                                        PageSpan(1, 3), PageSpan(4, 6), PageSpan(7, 9), {10}};
        QTest::newRow("pages 1") << SplitMode::PageCount << QStringLiteral("1")
                                 << QList<Pages>{{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}};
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
        job.parameters = {mode == SplitMode::PageCount ? parameter : QString(),
                          {},
                          mode == SplitMode::PageRange ? parameter : QString()};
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
        const QString source = makeSource(QStringLiteral("My \"best\" report.pdf"), 5);
        SplitJob job = makeJob(SplitMode::PageCount, source, 5,
                               m_dir->filePath(QStringLiteral("the \"split\" parts")));
        job.parameters = {QStringLiteral("2"), {}, {}};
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
        prompt.answer(QStringLiteral("secret"));
        PdfFileInfo info;
        QCOMPARE(InspectPdfFile(locked, nullptr, info), InspectResult::Succeeded);
        QVERIFY(QFileInfo::exists(info.workingCopy));

        SplitJob job = makeJob(SplitMode::PageCount, info.workingCopy, 6,
                               m_dir->filePath(QStringLiteral("locked")));
        job.parameters.pagesPerOutput = QStringLiteral("4");
        job.userPassword = info.password; // the source's own
        ScriptedRunContext context;
        const SplitResult result = RunSplit(job, context);
        QCOMPARE(pagesOf(result.outputFiles, QStringLiteral("secret")),
                 (QList<Pages>{PageSpan(1, 4), PageSpan(5, 6)}));
        QVERIFY(!OpensWithPassword(result.outputFiles.value(0), {}));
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
        QCOMPARE(info.pageCountText, QStringLiteral("6"));

        SplitJob job = makeJob(SplitMode::PageRange, info.workingCopy, 6,
                               m_dir->filePath(QStringLiteral("damaged")));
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
        for (int last = 1; last <= pages; ++last) {
            QFile::remove(candidate);
            engine.run(
                PageJobs::Pages(source, {QStringLiteral("%1-%2").arg(first).arg(last)}, candidate));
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
        const QString source = makeSource(QStringLiteral("twelve.pdf"), 12);
        SplitJob job =
            makeJob(SplitMode::PageCount, source, 12, m_dir->filePath(QStringLiteral("shared")));
        job.parameters.pagesPerOutput = QStringLiteral("5");
        ScriptedRunContext context;
        const SplitResult result = RunSplit(job, context);
        QCOMPARE(result.outputFiles.size(), 3);

        const QStringList ranges{QStringLiteral("1-5"), QStringLiteral("6-10"),
                                 QStringLiteral("11-12")};
        PageEngineRunner engine;
        for (int i = 0; i < ranges.size(); ++i) {
            // A copy of its own for every job, so nothing read before can serve it.
            const QString fresh = m_dir->filePath(QStringLiteral("fresh%1.pdf").arg(i));
            QVERIFY(QFile::copy(source, fresh));
            const QString temp = m_dir->filePath(QStringLiteral("temp%1.pdf").arg(i));
            const QString alone = m_dir->filePath(QStringLiteral("alone%1.pdf").arg(i));
            engine.run(PageJobs::Pages(fresh, {ranges[i]}, temp));
            FinishOutput(engine, temp, alone, std::nullopt, std::nullopt);
            QVERIFY(QFileInfo::exists(alone));
            QCOMPARE(WithoutDocumentId(ReadFileBytes(result.outputFiles[i])),
                     WithoutDocumentId(ReadFileBytes(alone)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSplitEngine)
#include "test_splitengine.moc"
