/*
 * Makes real work folders on disk and checks their names, permissions, clean-up and removal. Each
 * case gets its folder from MakeOwnWorkFolder(), which also sweeps away what dead processes left,
 * and gives it back through RemoveOwnWorkFolder(). Which folder WorkFolder() and its fellow
 * helpers use is shared state, switched by an installed WorkFolderLocation for as long as that
 * installation lives. The last two cases plant links to check that removal stays inside the
 * folder.
 */
#include "common/services.h"
#include "common/workfolder.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

namespace
{

unsigned modeOf(const QString& path)
{
    // lstat() looks at a link itself, not its target. The mask drops the file type bits, and a
    // failed call gives 0, which can't pass for the expected 0700.
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

} // namespace

// A work folder of one process's own, for a program that runs beside the
// wizard: made private, used by every helper of the work folder while it is
// installed, and removed whole.
class TestOwnWorkFolder : public QObject
{
    Q_OBJECT

private slots:
    void isAPrivateFolderNamedAfterTheProcess()
    {
        const QString first = MakeOwnWorkFolder();
        const QString second = MakeOwnWorkFolder();
        QVERIFY(first != second);
        for (const QString& folder : {first, second}) {
            // The made path has no trailing slash, while UserTempFolder() ends in one; hence the
            // slash added before comparing.
            QCOMPARE(QFileInfo(folder).path() + u'/', UserTempFolder());
            // For process 4711 a name would be "smTmp-4711-" and 16 lowercase hex digits. The
            // process number lets a later run tell whether the owner is gone; the digits keep two
            // folders of one process apart.
            QVERIFY2(QRegularExpression(QStringLiteral("^smTmp-%1-[0-9a-f]{16}$")
                                            .arg(QCoreApplication::applicationPid()))
                         .match(QFileInfo(folder).fileName())
                         .hasMatch(),
                     qPrintable(folder));
            QCOMPARE(modeOf(folder), 0700u);
            RemoveOwnWorkFolder(folder);
            QVERIFY(!QFileInfo::exists(folder));
        }
    }

    // A run killed half-way leaves its folder; the next one removes it,
    // and only folders of processes that are gone.
    void foldersOfRunsThatAreGoneAreRemoved()
    {
        const QString parent = UserTempFolder();
        const auto folderOf = [&](qint64 pid, const char* tail) {
            return parent + QStringLiteral("smTmp-%1-%2").arg(pid).arg(QLatin1String(tail));
        };
        // Beyond the most process numbers Linux ever hands out: no process.
        const QString dead = folderOf(4194304 + 17, "0123456789abcdef");
        // This process is running, so its folder must outlast the sweep although
        // MakeOwnWorkFolder() was not the one to make it.
        const QString living = folderOf(QCoreApplication::applicationPid(), "fedcba9876543210");
        // Process 1 is alive but usually belongs to root, so a process the user may not signal
        // must still count as living.
        const QString init = folderOf(1, "00000000000000aa");
        // With no process number in the name there is no owner to look up, and the folder must be
        // left alone.
        const QString other = parent + QStringLiteral("smTmp-notanumber-0123456789abcdef");
        for (const QString& folder : {dead, living, init, other}) {
            QVERIFY(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            // A file inside means that the sweep has to remove a folder with contents, and shows
            // below that the spared ones kept theirs.
            QVERIFY(WriteFileBytes(folder + QStringLiteral("/sPaCOPY.pdf"), "decrypted"));
        }

        const QString made = MakeOwnWorkFolder(); // what a starting run does
        QVERIFY(!QFileInfo::exists(dead));
        for (const QString& folder : {living, init, other}) {
            QVERIFY2(QFileInfo::exists(folder + QStringLiteral("/sPaCOPY.pdf")),
                     qPrintable(folder));
            RemoveOwnWorkFolder(folder);
        }
        RemoveOwnWorkFolder(made);
    }

    void theHelpersUseTheInstalledFolder()
    {
        const QString own = MakeOwnWorkFolder();
        const QString shared = WorkFolder();
        QVERIFY(WriteFileBytes(shared + QStringLiteral("sPaSHARED.pdf"), "the wizard's"));
        {
            WorkFolderLocation location{own};
            // The installation ends with this block. The location is declared first, so it is
            // destroyed after the object that points to it.
            Installed<WorkFolderLocation> installed(&location);
            QCOMPARE(WorkFolder(), own + u'/');
            QVERIFY(NewTempPdfName().startsWith(own + u'/'));
            QVERIFY(WriteFileBytes(WorkFolder() + QStringLiteral("sPa1.pdf"), "x"));
            // Cleaning takes the folder itself away, not just its files, so WorkFolder() has to
            // recreate it, again with mode 0700.
            CleanWorkFolder();
            QVERIFY(!QFileInfo::exists(own));
            // Asked for again, it is made again.
            QCOMPARE(WorkFolder(), own + u'/');
            QCOMPARE(modeOf(own), 0700u);
        }
        // The shared folder was never touched, and is the work folder again.
        QCOMPARE(WorkFolder(), shared);
        QCOMPARE(ReadFileBytes(shared + QStringLiteral("sPaSHARED.pdf")),
                 QByteArray("the wizard's"));
        QVERIFY(QFile::remove(shared + QStringLiteral("sPaSHARED.pdf")));
        // The WorkFolder() call after the cleaning made the folder anew, so it still has to be
        // removed here.
        RemoveOwnWorkFolder(own);
        QVERIFY(!QFileInfo::exists(own));
    }

    void removingNeverFollowsALinkOutOfIt()
    {
        const QString own = MakeOwnWorkFolder();
        const QString outside = QDir::tempPath() + QStringLiteral("/users-files");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(WriteFileBytes(outside + QStringLiteral("/precious.pdf"), "x"));
        // One link leads to a folder and one to a file: descending through the first would delete
        // precious.pdf, whereas removing the links themselves leaves it intact.
        QVERIFY(QFile::link(outside, own + QStringLiteral("/link")));
        QVERIFY(QFile::link(outside + QStringLiteral("/precious.pdf"),
                            own + QStringLiteral("/file.pdf")));
        QVERIFY(QDir().mkdir(own + QStringLiteral("/inner")));
        // The name starts with a dot, so a listing that skips hidden entries would leave the inner
        // folder non-empty and the removal incomplete.
        QVERIFY(WriteFileBytes(own + QStringLiteral("/inner/.pgePS-1"), "x"));
        RemoveOwnWorkFolder(own);
        QVERIFY(!QFileInfo::exists(own));
        QCOMPARE(ReadFileBytes(outside + QStringLiteral("/precious.pdf")), QByteArray("x"));
        QDir(outside).removeRecursively();
    }

    void aLinkInItsPlaceIsNotFollowed()
    {
        const QString own = MakeOwnWorkFolder();
        const QString outside = QDir::tempPath() + QStringLiteral("/users-folder");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(WriteFileBytes(outside + QStringLiteral("/precious.pdf"), "x"));
        // The real folder has to go first, since a link cannot be created where something already
        // stands.
        QVERIFY(QDir(own).removeRecursively());
        QVERIFY(QFile::link(outside, own));
        RemoveOwnWorkFolder(own);
        QCOMPARE(ReadFileBytes(outside + QStringLiteral("/precious.pdf")), QByteArray("x"));
        // This removes the link, not its target, and succeeds only if RemoveOwnWorkFolder() left
        // the link standing.
        QVERIFY(QFile::remove(own));
        QDir(outside).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TestOwnWorkFolder)
#include "test_ownworkfolder.moc"
