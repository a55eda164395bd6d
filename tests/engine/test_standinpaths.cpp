#include "common/workfolder.h"
#include "engine/enginerunner.h"
#include "engine/standinpaths.h"
#include "pageenginetestsupport.h"
#include "pdffixtures.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <unistd.h>

// Files and folders whose names hold a double quote, which the engine's
// language cannot carry, still reach the engine.
class TestStandInPaths : public QObject
{
    Q_OBJECT

private:
    BuiltEngineOnly m_engine;
    std::optional<QTemporaryDir> m_dir;
    QString m_folder; // a folder whose name holds double quotes
    QString m_source; // a five-page PDF in it, whose name holds one too

    QStringList folderEntries() const
    {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->filePath(QStringLiteral("the \"final\" copies"));
        QVERIFY(QDir().mkpath(m_folder));
        m_source = m_folder + QStringLiteral("/Report \"2026\".pdf");
        PdfFixtureOptions options;
        options.pages = 5;
        WriteFixturePdf(m_source, options);
        QVERIFY(QFileInfo(m_source).isFile());
    }

    void cleanup() { CleanWorkFolder(); }

    void jobsReadAndWriteThroughQuotedNames()
    {
        const QString output = m_folder + QStringLiteral("/Pages.pdf");
        PageEngineRunner engine;
        QCOMPARE(engine.run(PageJobs::Pages(m_source, {QStringLiteral("4-2")}, output)),
                 EngineReport::Loaded);
        QCOMPARE(ReadPageNumbers(output), (std::vector<int>{4, 3, 2}));
        // Written beside the final file and renamed there: nothing else is left.
        QCOMPARE(folderEntries(),
                 (QStringList{QStringLiteral("Pages.pdf"), QStringLiteral("Report \"2026\".pdf")}));
    }

    // One source keeps one name for the engine, so a run of jobs parses it once.
    void oneSourceKeepsOneName()
    {
        const PageJob job =
            PageJobs::Pages(m_source, {QStringLiteral("1")}, m_folder + QStringLiteral("/One.pdf"));
        const PageJob first = WithStandInPaths(job);
        const PageJob second = WithStandInPaths(job);
        QVERIFY(first.refusal().isEmpty());
        QCOMPARE(second.inputs.front().path, first.inputs.front().path);
        QCOMPARE(second.output, first.output);
        QCOMPARE(QFileInfo(first.inputs.front().path).canonicalFilePath(),
                 QFileInfo(m_source).canonicalFilePath());
        QCOMPARE(QFileInfo(first.output).fileName(), QStringLiteral("One.pdf"));
    }

    void plainPathsStayAsTheyAre()
    {
        const QString plain = m_dir->filePath(QStringLiteral("plain.pdf"));
        const PageJob job = PageJobs::Finishing(plain, m_dir->filePath(QStringLiteral("out.pdf")),
                                                std::nullopt, QStringLiteral("pw"));
        QCOMPARE(WithStandInPaths(job), job);
    }

    // An output whose own name holds a quote goes through a link to its
    // path: the engine writes there, replacing a file as it replaces any
    // (its mode kept), and never touches the link.
    void outputNamedWithAQuoteIsWritten()
    {
        const QString output = m_folder + QStringLiteral("/say \"yes\".pdf");
        PageEngineRunner engine;
        const EngineReport first = engine.run(PageJobs::WholeCopy(m_source, output));
        QVERIFY2(first.succeeded(), qPrintable(first.reason));
        QCOMPARE(ReadPageNumbers(output).size(), std::size_t(5));

        QVERIFY(QFile::setPermissions(output, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        PageJob again =
            PageJobs::Pages(m_source, {QStringLiteral("2")}, output).withScratchOutput();
        again.replaces = FileIdentity::of(output);
        const EngineReport second = engine.run(again);
        QVERIFY2(second.succeeded(), qPrintable(second.reason));
        QCOMPARE(ReadPageNumbers(output), std::vector<int>{2});
        const QFileDevice::Permissions ownerGroupOthers(0x7077);
        QCOMPARE(QFile::permissions(output) & ownerGroupOthers,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!QFileInfo(output).isSymLink());
        QCOMPARE(folderEntries(),
                 (QStringList{QStringLiteral("Report \"2026\".pdf"),
                              QStringLiteral("say \"yes\".pdf")}));
    }

    // What the engine says names the user's files, not the links it was given.
    void reasonsNameTheUsersFiles()
    {
        const QString missing = m_folder + QStringLiteral("/gone \"now\".pdf");
        const QString output = m_folder + QStringLiteral("/out \"put\".pdf");
        PageEngineRunner engine;
        const EngineReport report =
            engine.run(PageJobs::Pages(missing, {QStringLiteral("1")}, output));
        QCOMPARE(report.exitCode, 1);
        QCOMPARE(report.reason,
                 QStringLiteral("cannot read the input %1: No such file or directory").arg(missing));
        QVERIFY(!QFileInfo::exists(output));
    }

    // A job that fails at an output reached through a link (its folder's
    // name or its own holds a double quote) names the user's path, never
    // the link in the work folder.
    void outputFailuresNameTheUsersPath_data()
    {
        QTest::addColumn<QString>("folder"); // below m_folder; "full" is a full disk
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("a folder in the way, in a quoted folder")
            << "" << "Pages.pdf" << "Is a directory";
        QTest::newRow("a folder in the way, under a quoted name")
            << "" << "say \"no\".pdf" << "Is a directory";
        QTest::newRow("a full disk, in a quoted folder")
            << "full" << "Pages.pdf" << "No space left on device";
        QTest::newRow("a full disk, under a quoted name")
            << "full" << "say \"no\".pdf" << "No space left on device";
    }

    void outputFailuresNameTheUsersPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, error);
        const QString where = folder.isEmpty() ? m_folder : m_folder + u'/' + folder;
        std::optional<SmallTmpfs> disk;
        if (folder == QLatin1String("full")) {
            if (::geteuid() != 0)
                QFAIL("mounting a small file system needs root, as in CI");
            QVERIFY(QDir().mkpath(where));
            disk.emplace(where, "size=64k");
            QVERIFY2(disk->mounted(), qPrintable(disk->error()));
            QVERIFY(LeaveFreeSpace(where, 0));
        }
        const QString output = where + u'/' + name;
        if (error == QLatin1String("Is a directory"))
            QVERIFY(QDir().mkpath(output));
        PageEngineRunner engine;
        const EngineReport report = engine.run(PageJobs::WholeCopy(m_source, output));
        QCOMPARE(report.exitCode, 1);
        // A new output never takes the place of what stands at its path.
        const QString said =
            error == QLatin1String("Is a directory")
                ? QStringLiteral("%1 was not replaced: it appeared while the output was being "
                                 "made; it was kept as it is")
                      .arg(output)
                : QStringLiteral("cannot write %1: %2").arg(output, error);
        QCOMPARE(report.reason, said);
        QVERIFY(!report.reason.contains(WorkFolder()));
    }

    // The links lead into the user's folder; cleaning removes them, never what
    // they lead to.
    void cleaningRemovesTheLinksOnly()
    {
        const QString output = m_folder + QStringLiteral("/Copy.pdf");
        PageEngineRunner engine;
        QCOMPARE(engine.run(PageJobs::WholeCopy(m_source, output)), EngineReport::Loaded);
        const QString work = WorkFolder();
        QVERIFY(!QDir(work)
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                     .isEmpty());
        CleanWorkFolder();
        QVERIFY(!QFileInfo::exists(work));
        QCOMPARE(folderEntries(),
                 (QStringList{QStringLiteral("Copy.pdf"), QStringLiteral("Report \"2026\".pdf")}));
        QCOMPARE(ReadPageNumbers(output).size(), std::size_t(5));
    }
};

QTEST_GUILESS_MAIN(TestStandInPaths)
#include "test_standinpaths.moc"
