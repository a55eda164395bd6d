#include "common/workfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

void touch(const QString& path)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write("x");
}

} // namespace

class TestWorkFolder : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each case starts from nothing of ours in the temporary folder.
        QDir(QDir::tempPath() + QStringLiteral("/velumarc-%1").arg(::geteuid()))
            .removeRecursively();
        QFile::remove(QDir::tempPath() + QStringLiteral("/velumarc-%1").arg(::geteuid()));
    }

    void isPrivateFolderOfTheUser()
    {
        const QString folder = WorkFolder();
        QVERIFY(folder.endsWith(QStringLiteral("/smTmp/")));
        QVERIFY(folder.startsWith(QDir::tempPath()));
        for (const QString& path : {UserTempFolder(), folder}) {
            struct stat st {
            };
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
            QVERIFY(S_ISDIR(st.st_mode));
            QCOMPARE(st.st_uid, ::geteuid());
            QCOMPARE(st.st_mode & 077, 0u);
        }
        QCOMPARE(WorkFolder(), folder); // an existing folder is no error
    }

    void refusesASymbolicLink()
    {
        const QString elsewhere = QDir::tempPath() + QStringLiteral("/elsewhere");
        QDir().mkpath(elsewhere);
        const QString own = QDir::tempPath() + QStringLiteral("/velumarc-%1").arg(::geteuid());
        QVERIFY(QFile::link(elsewhere, own));
        QVERIFY_THROWS_EXCEPTION(WorkFolderError, WorkFolder());
        QVERIFY_THROWS_EXCEPTION(WorkFolderError, NewTempPdfName());
        CleanWorkFolder(); // quietly does nothing
        QVERIFY(QDir(elsewhere).isEmpty());
    }

    void refusesAFolderOfAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make a folder that belongs to someone else");
        const QString own = QDir::tempPath() + QStringLiteral("/velumarc-%1").arg(::geteuid());
        QVERIFY(QDir().mkdir(own));
        QCOMPARE(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
        try {
            WorkFolder();
            QFAIL("a folder of another user was used");
        } catch (const WorkFolderError& error) {
            QVERIFY(error.message().contains(own));
        }
    }

    void tightensAnOwnFolderThatOthersCouldEnter()
    {
        const QString own = QDir::tempPath() + QStringLiteral("/velumarc-%1").arg(::geteuid());
        QVERIFY(QDir().mkdir(own));
        QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0777), 0);
        WorkFolder();
        struct stat st {
        };
        ::lstat(QFile::encodeName(own).constData(), &st);
        QCOMPARE(st.st_mode & 0777, 0700u);
    }

    void newTempPdfNamesAreFreshAndUnique()
    {
        QSet<QString> seen;
        for (int i = 0; i < 500; ++i) {
            const QString name = NewTempPdfName();
            const QFileInfo info(name);
            QVERIFY(info.fileName().startsWith(QStringLiteral("sPa")));
            QVERIFY(name.endsWith(QStringLiteral(".pdf")));
            QCOMPARE(info.absolutePath() + QLatin1Char('/'), WorkFolder());
            QVERIFY(!info.exists());
            QVERIFY(!seen.contains(name));
            seen.insert(name);
            if (i % 2 == 0)
                touch(name); // names in use are never handed out again
        }
        const QStringList leftovers = QDir(WorkFolder()).entryList({QStringLiteral("*.tmp")});
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(' '))));
    }

    void onlyTheFileNameChangesItsEnding()
    {
        // A temporary folder whose own name holds ".tmp" must still be the one used.
        const QString odd = QDir::tempPath() + QStringLiteral("/a.tmp.dir");
        QDir().mkpath(odd);
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(odd));
        const QString name = NewTempPdfName();
        qputenv("TMPDIR", previous);
        QVERIFY2(name.startsWith(odd + QLatin1Char('/')), qPrintable(name));
        QVERIFY(QFileInfo(name).absoluteDir().exists());
    }

    void cleanRemovesOurFilesAndTheEmptyFolder()
    {
        const QString folder = WorkFolder();
        touch(folder + QStringLiteral("adv.txt"));
        touch(folder + QStringLiteral("sPa1.pdf"));
        touch(folder + QStringLiteral("UPPER.PDF"));
        QDir().mkpath(folder + QStringLiteral("inner.pdf"));
        touch(folder + QStringLiteral("inner.pdf/deep.pdf"));
        // The matching folder itself stays, so the work folder does too.
        CleanWorkFolder();
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("adv.txt")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("sPa1.pdf")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("UPPER.PDF")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("inner.pdf/deep.pdf")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("inner.pdf")));

        QDir().rmdir(folder + QStringLiteral("inner.pdf"));
        touch(folder + QStringLiteral("sPa2.pdf"));
        CleanWorkFolder();
        QVERIFY(!QFileInfo::exists(folder));
    }

    void cleanLeavesTheFolderWhenSomethingElseIsInIt()
    {
        const QString folder = WorkFolder();
        touch(folder + QStringLiteral("notes.txt"));
        touch(folder + QStringLiteral("a.pdf"));
        CleanWorkFolder();
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("notes.txt")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("a.pdf")));
    }

    void cleanNeverFollowsALinkOutOfTheFolder()
    {
        const QString outside = QDir::tempPath() + QStringLiteral("/users-files.pdf");
        QDir().mkpath(outside);
        touch(outside + QStringLiteral("/precious.pdf"));
        QVERIFY(QFile::link(outside, WorkFolder() + QStringLiteral("link.pdf")));
        CleanWorkFolder();
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/precious.pdf")));
        QDir(outside).removeRecursively();
    }

    void deletePdfFilesKeepsTheFolderAndTheInfoFile()
    {
        const QString folder = WorkFolder();
        touch(folder + QStringLiteral("adv.txt"));
        touch(folder + QStringLiteral("x.pdf"));
        DeletePdfFilesInWorkFolder();
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("adv.txt")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("x.pdf")));
    }
};

QTEST_GUILESS_MAIN(TestWorkFolder)
#include "test_workfolder.moc"
