/*
 * The cases start a separate program, the probe, which tries to take the lock and prints one line:
 * "running", "refused" or "unsure". Its temporary and runtime folders are set through its
 * environment, so that two probes can be given different surroundings and still be expected to
 * meet at one lock. Other cases hold the lock in the test process itself, or put something else at
 * the lock's path before the probe starts. A probe has to stay alive while a later one is asked,
 * because the lock goes with its process.
 */
#include "common/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A name of this test run alone: other runs on the machine share /tmp.
QString lockName()
{
    return QStringLiteral("Global\\{velumarc-test-lock-%1}")
        .arg(QCoreApplication::applicationPid());
}

QString probe()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lockprobe");
}

QString testFolder(const QString& name)
{
    return QDir::tempPath() + QLatin1Char('/') + name;
}

bool makeFolder(const QString& path, mode_t mode)
{
    // The mode is set with chmod in a second step because the folder may exist already, and
    // because the mode of a new folder depends on the umask.
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Where the probes of one case run: their temporary and runtime folders.
struct ProbeSetting {
    QString tmpDir;
    QString runtimeDir; // empty: none set
};

// A lock probe started in the setting; killed when it goes.
class Probe
{
public:
    explicit Probe(const ProbeSetting& setting)
    {
        // The probe starts from a copy of the test's own environment, so everything but the two
        // folder variables reaches it unchanged.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), setting.tmpDir);
        if (setting.runtimeDir.isEmpty())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), setting.runtimeDir);
        m_process.setProcessEnvironment(env);
        // Starting does not wait for the probe to take the lock. Read answer() before starting a
        // rival, or either of them could come first.
        m_process.start(probe(), {lockName()});
    }
    ~Probe()
    {
        // Waiting after the kill makes sure the process, and its lock with it, is gone before the
        // next case starts its own probes.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    // What the probe said, or empty when it said nothing for a few seconds.
    QString answer()
    {
        // A line that has already arrived is taken first, because waitForReadyRead() waits for new
        // data and could sit out its ten seconds. The empty text returned on a timeout equals none
        // of the expected answers, so a silent probe fails its case.
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(10000))
            return {};
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    void kill()
    {
        // The kill gives the probe no chance to tidy up, so whatever frees the lock afterwards is
        // not its own exit code.
        m_process.kill();
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
};

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This process and its probes lock in a runtime folder of the test's own.
        m_runtime = testFolder(QStringLiteral("runtime"));
        QVERIFY(makeFolder(m_runtime, 0700));
        // Set before any case runs, because the lock path in this process follows this variable as
        // well.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime));
        QVERIFY(makeFolder(testFolder(QStringLiteral("tmp-a")), 0700));
        QVERIFY(makeFolder(testFolder(QStringLiteral("tmp-b")), 0700));
        QVERIFY(makeFolder(testFolder(QStringLiteral("shared-runtime")), 0755));
    }

    void cleanupTestCase()
    {
        // The probes that ran without a runtime folder locked in /tmp.
        qunsetenv("XDG_RUNTIME_DIR");
        // The variable has to be unset first: with it, lockFilePath() would name the file in
        // m_runtime instead of the one in /tmp.
        QFile::remove(SingleInstanceLock::lockFilePath(lockName()));
    }

    void secondCopyIsRefusedUntilTheFirstIsGone()
    {
        const ProbeSetting here{QDir::tempPath(), m_runtime};
        Probe first(here);
        QCOMPARE(first.answer(), QStringLiteral("running"));

        Probe second(here);
        QCOMPARE(second.answer(), QStringLiteral("refused"));

        // A killed copy leaves no stale lock behind.
        first.kill();
        Probe third(here);
        QCOMPARE(third.answer(), QStringLiteral("running"));
    }

    void oneLockWhateverTheTemporaryFolder_data()
    {
        QTest::addColumn<QString>("runtimeDir");
        QTest::newRow("private runtime folder") << testFolder(QStringLiteral("runtime"));
        QTest::newRow("no runtime folder: a private one in /tmp") << QString();
        QTest::newRow("runtime folder others may enter: a private one in /tmp")
            << testFolder(QStringLiteral("shared-runtime"));
    }

    void oneLockWhateverTheTemporaryFolder()
    {
        QFETCH(QString, runtimeDir);
        // The probes differ in TMPDIR only. If the lock's place followed that variable, each would
        // find a free lock and the second would answer "running".
        Probe first({testFolder(QStringLiteral("tmp-a")), runtimeDir});
        QCOMPARE(first.answer(), QStringLiteral("running"));
        Probe second({testFolder(QStringLiteral("tmp-b")), runtimeDir});
        QCOMPARE(second.answer(), QStringLiteral("refused"));
    }

    void lockInThisProcessRefusesAnotherProcess()
    {
        SingleInstanceLock mine(lockName());
        QVERIFY(mine.held());
        QVERIFY(!mine.anotherInstanceRunning());
        Probe other({testFolder(QStringLiteral("tmp-a")), m_runtime});
        QCOMPARE(other.answer(), QStringLiteral("refused"));
    }

    void lockIsAPrivateFileOutsideTheTemporaryFolder()
    {
        SingleInstanceLock mine(lockName());
        // The lock object above is still alive here, so its file is there to be examined.
        const QString path = SingleInstanceLock::lockFilePath(lockName());
        QCOMPARE(QFileInfo(path).absolutePath(), m_runtime);
        struct stat st {
        };
        // lstat looks at the entry itself, so a link to a regular file would fail the S_ISREG
        // check below.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        // The mask picks the rights of group and others: 0600 gives 0 and passes, 0640 gives 040
        // and fails.
        QCOMPARE(st.st_mode & 077, 0u);
    }

    void somethingPlantedAtTheLockPathIsNeitherUsedNorWaitedFor_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to nothing") << "dangling link";
        QTest::newRow("link to a file") << "link";
        QTest::newRow("folder") << "folder";
        QTest::newRow("file of another user") << "foreign file";
    }

    void somethingPlantedAtTheLockPathIsNeitherUsedNorWaitedFor()
    {
        QFETCH(QString, kind);
        const QString path = SingleInstanceLock::lockFilePath(lockName());
        const QString target = testFolder(QStringLiteral("target"));
        // A target left by an earlier row would turn the dangling link into a working one.
        QFile::remove(target);
        const QByteArray native = QFile::encodeName(path);
        QFile::remove(path); // the lock file the cases before left
        struct stat st {
        };
        // lstat also finds a dangling link, which an exists() check would report as absent.
        QVERIFY(::lstat(native.constData(), &st) != 0);
        if (kind == QLatin1String("fifo")) {
            // A plain open of a FIFO blocks until its other end is opened. A probe caught that way
            // would say nothing, and answer() would return empty instead of "unsure".
            QCOMPARE(::mkfifo(native.constData(), 0666), 0);
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("link")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("keep") == 4);
            file.close();
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else {
            if (::geteuid() != 0)
                QSKIP("only root can make a file that belongs to someone else");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
        }

        Probe probe({QDir::tempPath(), m_runtime});
        const QString answer = probe.answer();
        // Take the plant away before checking, so a failure leaves nothing behind.
        if (!QFile::remove(path))
            QDir().rmdir(path);
        QCOMPARE(answer, QStringLiteral("unsure"));
        // An open that creates missing files would follow the link and make the target, so the
        // target must still be absent.
        if (kind == QLatin1String("dangling link"))
            QVERIFY(!QFileInfo::exists(target));
        // Truncating or writing through the link would have changed these four bytes.
        if (kind == QLatin1String("link")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("keep"));
        }
    }

    void lockFileNameIsSafe()
    {
        // The name holds a backslash, a slash, two dots and a blank, so used as it stands it would
        // lead into another folder.
        const QString path = SingleInstanceLock::lockFilePath(QStringLiteral("Global\\{../x y}"));
        QVERIFY(!path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).contains(QLatin1Char('\\')));
        QVERIFY(!path.contains(QStringLiteral("..")));
    }

private:
    QString m_runtime;
};

// The macro creates the QCoreApplication that probe() needs to find the folder of the test
// program.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
