#include "common/singleinstance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace
{

const QString LockName = QStringLiteral("Global\\{velumarc-test-lock}");

QString probe()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/lockprobe");
}

QString firstLine(QProcess& process)
{
    if (!process.waitForReadyRead(10000))
        return {};
    return QString::fromUtf8(process.readLine()).trimmed();
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondCopyIsRefusedUntilTheFirstIsGone()
    {
        QProcess first;
        first.start(probe(), {LockName});
        QCOMPARE(firstLine(first), QStringLiteral("running"));

        QProcess second;
        second.start(probe(), {LockName});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(second.readAll()).trimmed(), QStringLiteral("refused"));

        // A killed copy leaves no stale lock behind.
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QProcess third;
        third.start(probe(), {LockName});
        QCOMPARE(firstLine(third), QStringLiteral("running"));
        third.kill();
        third.waitForFinished(10000);
    }

    void lockInThisProcessRefusesAnotherProcess()
    {
        SingleInstanceLock mine(LockName);
        QVERIFY(!mine.anotherInstanceRunning());
        QProcess other;
        other.start(probe(), {LockName});
        QVERIFY(other.waitForFinished(10000));
        QCOMPARE(other.exitCode(), 1);
    }

    void lockFileNameIsSafe()
    {
        const QString path = SingleInstanceLock::lockFilePath(QStringLiteral("Global\\{../x y}"));
        QVERIFY(!path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).contains(QLatin1Char('\\')));
        QVERIFY(!path.contains(QStringLiteral("..")));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
