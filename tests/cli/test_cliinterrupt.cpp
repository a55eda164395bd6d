#include "clirunner.h"
#include "common/workfolder.h"
#include "pdffixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <unistd.h>

namespace
{

// The files the engine in process pid is writing in folder. They have no
// name until complete: the system shows such a file as "#<inode> (deleted)"
// among the process's descriptors; where a file system takes none, a
// hidden ".pgePS-" file stands in.
QStringList engineTemporaryFiles(qint64 pid, const QString& folder)
{
    QStringList found;
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const QString inFolder = QDir::cleanPath(folder) + QLatin1Char('/');
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                   QDir::System | QDir::Hidden)) {
        char target[4096] = {};
        const ssize_t length = ::readlink(QFile::encodeName(descriptors.filePath(fd)).constData(),
                                          target, sizeof target - 1);
        if (length <= 0)
            continue;
        const QString path = QFile::decodeName(QByteArray(target, length));
        if (!path.startsWith(inFolder))
            continue;
        const QString name = path.mid(inFolder.size());
        if (name.startsWith(QLatin1Char('#')) || name.startsWith(QLatin1String(".pgePS-")))
            found << name;
    }
    return found;
}

} // namespace

// Ctrl+C during a run: the run ends after the step in progress with what
// was finished, or, at a second Ctrl+C, at once; either way nothing
// half-written is left, and the exit status is 130.
class TestCliInterrupt : public QObject
{
    Q_OBJECT

    // First: every folder below, and every run, is inside it.
    OwnTemporaryFolder m_temporary;
    QTemporaryDir m_dir;
    QString m_long; // 3,000 pages, each showing its number and carrying some weight

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PdfFixtureOptions options;
        options.pages = 3000;
        options.paddingBytesPerPage = 1000;
        m_long = m_dir.filePath(QStringLiteral("long.pdf"));
        WriteFixturePdf(m_long, options);
        QVERIFY(QFileInfo::exists(m_long));
    }

    void ctrlCEndsTheSplitAfterTheStepInProgress()
    {
        const QString out = m_dir.filePath(QStringLiteral("stopped"));
        QVERIFY(QDir().mkpath(out));
        QProcess process;
        process.start(CliProgram(), {"split", m_long, "--pages", "1", "-o", out});
        QVERIFY(process.waitForStarted());
        // Well into the run: some outputs are finished, most are not.
        QVERIFY(WaitWhileRunning(process, [&out] { return EntriesOf(out).size() >= 40; }));
        QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(120000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        const QString listed = QString::fromUtf8(process.readAllStandardOutput());

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QCOMPARE(QDir(out).entryList({QStringLiteral(".*")}, QDir::AllEntries | QDir::Hidden |
                                                                 QDir::System |
                                                                 QDir::NoDotAndDotDot),
                 QStringList()); // no temporary file left
        QCOMPARE(LeftWorkFolders(), QStringList());

        // The outputs finished are whole, numbered from 0 without a gap, and listed.
        const QStringList names = EntriesOf(out);
        QVERIFY2(names.size() >= 40 && names.size() < 3000,
                 qPrintable(QString::number(names.size())));
        QStringList expected;
        for (int index = 0; index < names.size(); ++index) {
            const QString path = out + QStringLiteral("/Split.%1.pdf").arg(index);
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            QCOMPARE(ReadPageNumbers(path), std::vector<int>{index + 1});
            expected << path;
        }
        QCOMPARE(listed.split(u'\n', Qt::SkipEmptyParts), expected);
        QVERIFY2(err.contains(QStringLiteral("stopping after the step in progress")),
                 qPrintable(err));
        QVERIFY2(
            err.endsWith(
                QStringLiteral("velumarc-cli: stopped: %1 output(s) written\n").arg(names.size())),
            qPrintable(err));
    }

    // Ctrl+C after some outputs could not be written: the count names only
    // those written, and each one missed is named too. Names with the
    // two-digit numbers are one byte too long for the file system.
    void ctrlCAfterOutputsWereMissedCountsThoseWritten()
    {
        const QString out = m_dir.filePath(QStringLiteral("stopped-missing"));
        QVERIFY(QDir().mkpath(out));
        const QString base(249, u'n');
        QProcess process;
        process.start(CliProgram(), {"split", m_long, "--pages", "1", "-o", out, "--name",
                                     base + QStringLiteral(".pdf"), "-v"});
        QVERIFY(process.waitForStarted());
        const QString missedLater = QStringLiteral("%1/%2.30.pdf").arg(out, base);
        QString err;
        QVERIFY(WaitWhileRunning(process, [&] {
            err += QString::fromUtf8(process.readAllStandardError());
            return err.contains(QStringLiteral("writing ") + missedLater);
        }));
        QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(120000));
        err += QString::fromUtf8(process.readAllStandardError());
        const QStringList listed =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QStringList written;
        for (int index = 0; index < 10; ++index)
            written << QStringLiteral("%1/%2.%3.pdf").arg(out, base).arg(index);
        QCOMPARE(listed, written);
        QCOMPARE(EntriesOf(out).size(), 10);
        for (const QString& missed : {QStringLiteral("%1/%2.10.pdf").arg(out, base), missedLater})
            QVERIFY2(err.contains(QStringLiteral("velumarc-cli: %1: not written: cannot write %1: "
                                                 "File name too long\n")
                                      .arg(missed)),
                     qPrintable(err));
        QVERIFY2(err.endsWith(QStringLiteral("velumarc-cli: stopped: 10 output(s) written\n")),
                 qPrintable(err.right(300)));
        QCOMPARE(LeftWorkFolders(), QStringList());
    }

    // A second Ctrl+C while the engine is inside a long job ends the program
    // at once: the job's files are removed, and no output appears. The job
    // writes beside the output, a split's or a merge's.
    void aSecondCtrlCStopsAtOnce_data()
    {
        QTest::addColumn<bool>("splitting");
        QTest::newRow("while a merge is written") << false;
        QTest::newRow("while a split output is written") << true;
    }

    void aSecondCtrlCStopsAtOnce()
    {
        QFETCH(bool, splitting);
        const QString out = m_dir.filePath(QStringLiteral("at-once-%1").arg(splitting));
        QVERIFY(QDir().mkpath(out));
        QProcess process;
        // Writing half the pages of a large file is a long step, and so is
        // joining large files.
        if (splitting) {
            process.start(CliProgram(), {"split", m_long, "--even", "-o", out});
        } else {
            QStringList merge{"merge", "-o", out + QStringLiteral("/Merge.pdf")};
            for (int i = 0; i < 25; ++i)
                merge << m_long;
            process.start(CliProgram(), merge);
        }
        QVERIFY(process.waitForStarted());
        const qint64 pid = process.processId();
        QVERIFY(
            WaitWhileRunning(process, [&] { return !engineTemporaryFiles(pid, out).isEmpty(); }));
        QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        // Signals of one kind do not queue: the second press comes once the first was seen.
        QString err;
        QVERIFY(WaitWhileRunning(process, [&process, &err] {
            err += QString::fromUtf8(process.readAllStandardError());
            return err.contains(QStringLiteral("stopping after the step in progress"));
        }));
        QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(120000));
        err += QString::fromUtf8(process.readAllStandardError());

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QVERIFY2(err.contains(QStringLiteral("stopped at once")), qPrintable(err));
        QCOMPARE(EntriesOf(out), QStringList());
        QCOMPARE(LeftWorkFolders(), QStringList());
    }

    // A merge stopped writes nothing: an output that lacks the files not yet
    // joined would pass for a whole one. The engine writes the output as it
    // reads the list; Ctrl+C comes while it does, and it stops between two
    // files.
    void ctrlCDuringAMergeWritesNoOutput()
    {
        const QString out = m_dir.filePath(QStringLiteral("merge-stopped"));
        QVERIFY(QDir().mkpath(out));
        QStringList arguments{"merge", "-o", out + "/Merge.pdf"};
        for (int i = 0; i < 25; ++i)
            arguments << m_long;
        QProcess process;
        process.start(CliProgram(), arguments);
        QVERIFY(process.waitForStarted());
        const qint64 pid = process.processId();
        QVERIFY(
            WaitWhileRunning(process, [&] { return !engineTemporaryFiles(pid, out).isEmpty(); }));
        QCOMPARE(::kill(pid_t(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(120000));
        const QString err = QString::fromUtf8(process.readAllStandardError());

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QVERIFY2(
            err.endsWith(
                QStringLiteral("velumarc-cli: stopped: %1/Merge.pdf was not written\n").arg(out)),
            qPrintable(err));
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QString());
        QCOMPARE(EntriesOf(out), QStringList());
        QCOMPARE(LeftWorkFolders(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCliInterrupt)
#include "test_cliinterrupt.moc"
