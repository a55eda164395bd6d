#include "common/pathnames.h"
#include "engine/enginecommands.h"
#include "pageenginetestsupport.h"
#include "pdffixtures.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// How an output takes its place: a new one only where nothing stands, one
// that replaces a file only while that file is the one agreed to, and
// otherwise nothing replaced, the file there kept and named. Every race is
// played at the moment of the commit by the child job (velumarc_enginejob
// --at-commit), on each way the file systems here give a file its name.
class TestOutputCommit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_source;

    QString freshFolder(const QString& name) const
    {
        const QString folder = m_dir.filePath(name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

    static void addWays()
    {
        QTest::addColumn<bool>("unnamed");     // O_TMPFILE and linkat
        QTest::addColumn<bool>("renameFlags"); // renameat2 with its flags
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath(QStringLiteral("source.pdf"));
        PdfFixtureOptions options;
        options.pages = 4;
        WriteFixturePdf(m_source, options);
        QVERIFY(QFileInfo::exists(m_source));
    }

    void commitsWithoutReplacingUnasked_data()
    {
        addWays();
        QTest::addColumn<QString>("before");   // what stands at the output when the job starts
        QTest::addColumn<bool>("agreed");      // the job may replace that file
        QTest::addColumn<QString>("atCommit"); // what happens at the output just before
        QTest::addColumn<QString>("after");    // what stands there afterwards
        struct Way {
            const char* name;
            bool unnamed;
            bool renameFlags;
        };
        const Way ways[] = {{"unnamed file", true, true},
                            {"named file, renameat2", false, true},
                            {"named file, link and unlink", false, false}};
        struct Case {
            const char* name;
            const char* before;
            bool agreed;
            const char* atCommit;
            const char* after;
        };
        const Case cases[] = {
            {"new output", "", false, "", "output"},
            {"a file appears at a new output", "", false, "plant", "PLANTED\n"},
            {"an agreed file is replaced", "OLD\n", true, "", "output"},
            {"the agreed file is swapped for another", "OLD\n", true, "swap", "SWAPPED\n"},
            {"the agreed file goes away", "OLD\n", true, "remove", "output"},
            {"a file found there was not agreed to", "OLD\n", false, "", "OLD\n"},
        };
        for (const Way& way : ways)
            for (const Case& c : cases) {
                // Without an exchanging rename the file is looked at just
                // before a plain rename: a swap in between, at the very
                // instant played here, cannot be seen.
                const bool unseen = !way.renameFlags && QByteArray(c.atCommit) == "swap";
                QTest::addRow("%s, %s", c.name, way.name)
                    << way.unnamed << way.renameFlags << QString::fromLatin1(c.before) << c.agreed
                    << QString::fromLatin1(c.atCommit)
                    << (unseen ? QStringLiteral("output") : QString::fromLatin1(c.after));
            }
    }

    void commitsWithoutReplacingUnasked()
    {
        QFETCH(bool, unnamed);
        QFETCH(bool, renameFlags);
        QFETCH(QString, before);
        QFETCH(bool, agreed);
        QFETCH(QString, atCommit);
        QFETCH(QString, after);
        const QString folder = freshFolder(QStringLiteral("commit"));
        const QString out = folder + QStringLiteral("/out.pdf");
        if (!before.isEmpty())
            QVERIFY(WriteFileBytes(out, before.toUtf8()));
        std::optional<QString> command = EngineCommand()
                                             .value(m_source)
                                             .word(QStringLiteral("cat"))
                                             .word(QStringLiteral("3-2"))
                                             .word(QStringLiteral("output"))
                                             .value(out)
                                             .text();
        QVERIFY(command);
        if (agreed)
            command = ReplacingFileAt(*command, out);
        ChildJobOptions options;
        options.atCommit = atCommit;
        options.noUnnamedFiles = !unnamed;
        options.noRenameFlags = !renameFlags;
        const EngineOutcome result = RunEngineInChild(*command, options);
        QVERIFY(result.finished && !result.killed);

        if (after == QLatin1String("output")) {
            QVERIFY2(result.code == 0, result.errorText.constData());
            QCOMPARE(ReadPageNumbers(out), (std::vector<int>{3, 2}));
        } else {
            QCOMPARE(result.code, 1);
            QCOMPARE(ReadFileBytes(out), after.toUtf8());
            const QString reason = QString::fromUtf8(result.errorText);
            QVERIFY2(reason.startsWith(QStringLiteral("pgePS: %1 was not replaced: ").arg(out)),
                     qPrintable(reason));
            QVERIFY2(reason.endsWith(QLatin1String("; it was kept as it is\n")),
                     qPrintable(reason));
        }
        // Nothing of the job is left beside the output.
        QCOMPARE(FolderEntries(folder), QStringList{QStringLiteral("out.pdf")});
    }

    // A new output gets the usual mode, a replacing one that of the file it
    // replaces, whichever way it was named.
    void modesWhicheverWay_data()
    {
        addWays();
        QTest::newRow("unnamed file") << true << true;
        QTest::newRow("named file, renameat2") << false << true;
        QTest::newRow("named file, link and unlink") << false << false;
    }

    void modesWhicheverWay()
    {
        QFETCH(bool, unnamed);
        QFETCH(bool, renameFlags);
        const QString folder = freshFolder(QStringLiteral("modes"));
        const QString fresh = folder + QStringLiteral("/new.pdf");
        const QString replaced = folder + QStringLiteral("/old.pdf");
        QVERIFY(WriteFileBytes(replaced, "OLD\n"));
        QCOMPARE(::chmod(QFile::encodeName(replaced).constData(), 0604), 0);
        ChildJobOptions options;
        options.noUnnamedFiles = !unnamed;
        options.noRenameFlags = !renameFlags;
        const mode_t mask = ::umask(027);
        const EngineOutcome made =
            RunEngineInChild(*SingleInputCatCommand(m_source, QStringLiteral("1"), fresh), options);
        const EngineOutcome replacing = RunEngineInChild(
            ReplacingFileAt(*SingleInputCatCommand(m_source, QStringLiteral("2"), replaced),
                            replaced),
            options);
        ::umask(mask);
        QVERIFY2(made.code == 0, made.errorText.constData());
        QVERIFY2(replacing.code == 0, replacing.errorText.constData());
        struct stat status {
        };
        QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
        QCOMPARE(::stat(QFile::encodeName(replaced).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0604));
        QCOMPARE(ReadPageNumbers(replaced), std::vector<int>{2});
        QCOMPARE(FolderEntries(folder), (QStringList{"new.pdf", "old.pdf"}));
    }

    // The file to replace is told by device and inode; a malformed one is
    // no job at all.
    void replacingTakesDeviceAndInode_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("no colon") << QStringLiteral("12");
        QTest::newRow("letters") << QStringLiteral("1:x2");
        QTest::newRow("empty inode") << QStringLiteral("1:");
        QTest::newRow("too long") << QStringLiteral("1:123456789012345678901");
    }

    void replacingTakesDeviceAndInode()
    {
        QFETCH(QString, value);
        const QString folder = freshFolder(QStringLiteral("malformed"));
        const QString out = folder + QStringLiteral("/out.pdf");
        QVERIFY(WriteFileBytes(out, "OLD\n"));
        const EngineOutcome result = RunEngineInChild(
            *SingleInputCatCommand(m_source, QStringLiteral("1"), out) +
            QStringLiteral(" replacing ") + value);
        QCOMPARE(result.code, 1);
        QCOMPARE(QString::fromUtf8(result.errorText),
                 QStringLiteral("pgePS: replacing needs <device>:<inode>, not \"%1\"\n").arg(value));
        QCOMPARE(ReadFileBytes(out), QByteArray("OLD\n"));
    }

    // Two jobs on one new output at once: whichever commits first writes
    // it, the other fails saying so; the output is one of the two, whole.
    void twoJobsOnOneOutput()
    {
        const QString folder = freshFolder(QStringLiteral("two"));
        const QString out = folder + QStringLiteral("/out.pdf");
        const QString job = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("velumarc_enginejob"));
        for (int round = 0; round < 20; ++round) {
            QFile::remove(out);
            QProcess first;
            QProcess second;
            first.start(job, {"--", "pgePS", m_source, "cat", "1-2", "output", out});
            second.start(job, {"--", "pgePS", m_source, "cat", "4-3", "output", out});
            QVERIFY(first.waitForFinished(20000) && second.waitForFinished(20000));
            const int written = (first.exitCode() == 0) + (second.exitCode() == 0);
            QCOMPARE(written, 1);
            QProcess& lost = first.exitCode() == 0 ? second : first;
            QCOMPARE(lost.exitCode(), 1);
            QVERIFY(QString::fromUtf8(lost.readAllStandardError())
                        .startsWith(QStringLiteral("pgePS: %1 was not replaced").arg(out)));
            const std::vector<int> pages = ReadPageNumbers(out);
            QVERIFY(pages == (std::vector<int>{1, 2}) || pages == (std::vector<int>{4, 3}));
            QCOMPARE(FolderEntries(folder), QStringList{QStringLiteral("out.pdf")});
        }
    }
};

QTEST_GUILESS_MAIN(TestOutputCommit)
#include "test_outputcommit.moc"
