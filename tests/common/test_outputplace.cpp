#include "common/outputplace.h"
#include "common/pathnames.h"
#include "common/runtexts.h"
#include "testfiles.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// What the user is told of a folder that takes no outputs; empty when it does.
QString folderRefusalText(const QString& folder)
{
    const std::optional<QString> reason = FolderWriteRefusal(folder);
    return reason ? OutputFolderRefusalText(folder, *reason) : QString();
}

// What the user is told instead of the overwrite question; empty when asked.
QString replaceRefusalText(const QString& path)
{
    return ReplaceRefusalText(OutputReplaceRefusal(path), QFileInfo(path).fileName());
}

} // namespace

// Where outputs may go, and how a replaced output is told from the file it
// replaced.
class TestOutputPlace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writableFolderPasses();
    void readOnlyFileSystemIsRefused();
    void folderWithoutWriteRightIsRefused();
    void whatCannotBeReplaced_data();
    void whatCannotBeReplaced();
    void anotherUsersFileInASharedFolder();
    void newFileTellsAReplacementFromARewrite();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // Children that drop to an ordinary user work in it.
    std::optional<ReachableFolder> m_dir;
};

namespace
{

bool isRoot()
{
    return ::geteuid() == 0;
}

} // namespace

void TestOutputPlace::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    // They may write in it too.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)));
}

void TestOutputPlace::cleanup()
{
    m_dir.reset();
}

// Asking leaves nothing behind: no probe file shows in the folder.
void TestOutputPlace::writableFolderPasses()
{
    QCOMPARE(FolderWriteRefusal(m_dir->path()), std::nullopt);
    QCOMPARE(QDir(m_dir->path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

// A read-only file system binds every user, root included.
void TestOutputPlace::readOnlyFileSystemIsRefused()
{
    if (!isRoot())
        QFAIL("mounting a read-only file system needs root, as in CI");
    const QString folder = path(QStringLiteral("readonly"));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray native = QFile::encodeName(folder);
    QVERIFY2(::mount("tmpfs", native.constData(), "tmpfs", MS_RDONLY, "size=16k") == 0,
             std::strerror(errno));
    const QString refusal = folderRefusalText(folder);
    ::umount2(native.constData(), MNT_DETACH);
    QCOMPARE(refusal, QStringLiteral("PDF files cannot be written into the folder %1 "
                                     "(Read-only file system). Please choose another folder.")
                          .arg(folder));
}

// A folder the user may not write into; checked as an ordinary user, since
// root may write anywhere.
void TestOutputPlace::folderWithoutWriteRightIsRefused()
{
    const QString folder = path(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    const UnprivilegedOutcome outcome =
        RunUnprivileged([&folder] { return folderRefusalText(folder).toUtf8(); });
    QVERIFY2(outcome.ran, qPrintable(outcome.failure));
    QCOMPARE(QString::fromUtf8(outcome.said),
             QStringLiteral("PDF files cannot be written into the folder %1 (Permission "
                            "denied). Please choose another folder.")
                 .arg(folder));
}

void TestOutputPlace::whatCannotBeReplaced_data()
{
    QTest::addColumn<QString>("made");    // what stands at the output's path
    QTest::addColumn<QString>("refusal"); // empty: it may be replaced
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("a file") << "file"
                            << "";
    QTest::newRow("a folder") << "folder"
                              << "out.pdf is a folder; an output PDF file cannot "
                                 "replace it.";
    QTest::newRow("a folder with files in it")
        << "full folder"
        << "out.pdf is a folder; an output PDF file cannot replace it.";
    // Renaming over a link replaces the link; what it leads to stays.
    QTest::newRow("a link to a folder") << "link to a folder"
                                        << "";
    QTest::newRow("a link that leads nowhere") << "dangling link"
                                               << "";
}

void TestOutputPlace::whatCannotBeReplaced()
{
    QFETCH(QString, made);
    QFETCH(QString, refusal);
    const QString out = path(QStringLiteral("out.pdf"));
    if (made == QLatin1String("file"))
        QVERIFY(WriteFileBytes(out, "%PDF-1.4\n"));
    if (made.contains(QLatin1String("folder")) && !made.startsWith(QLatin1String("link")))
        QVERIFY(QDir().mkpath(out));
    if (made == QLatin1String("full folder"))
        QVERIFY(WriteFileBytes(out + QStringLiteral("/kept.txt"), "kept"));
    if (made == QLatin1String("link to a folder")) {
        QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
        QVERIFY(QFile::link(path(QStringLiteral("elsewhere")), out));
    }
    if (made == QLatin1String("dangling link"))
        QVERIFY(QFile::link(path(QStringLiteral("missing")), out));

    QCOMPARE(replaceRefusalText(out), refusal);
}

// In a folder where only owners may remove entries, someone else's file
// cannot be replaced; one's own can.
void TestOutputPlace::anotherUsersFileInASharedFolder()
{
    const QString shared = path(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QString theirs = shared + QStringLiteral("/theirs.pdf");
    QVERIFY(WriteFileBytes(theirs, "%PDF-1.4\n"));
    if (!isRoot())
        QFAIL("someone else's file is made by root, as in CI");
    const UnprivilegedOutcome outcome = RunUnprivileged([&shared, &theirs] {
        const QString mine = shared + QStringLiteral("/mine.pdf");
        QFile file(mine);
        if (!file.open(QIODevice::WriteOnly))
            return QByteArray("cannot make a file of its own");
        file.close();
        return replaceRefusalText(theirs).toUtf8() + '|' + replaceRefusalText(mine).toUtf8();
    });
    QVERIFY2(outcome.ran, qPrintable(outcome.failure));
    QCOMPARE(QString::fromUtf8(outcome.said),
             QStringLiteral("theirs.pdf belongs to another user and cannot be replaced in this "
                            "folder.|"));
}

// A file written again in place is the same file; one renamed over it is a
// new one, even with the same bytes.
void TestOutputPlace::newFileTellsAReplacementFromARewrite()
{
    const QString out = path(QStringLiteral("out.pdf"));
    QVERIFY(!NewFileAt(out, FileIdentity::of(out)));

    QVERIFY(WriteFileBytes(out, "old"));
    FileIdentity before = FileIdentity::of(out);
    QVERIFY(before.exists());
    QVERIFY(!NewFileAt(out, before));
    QVERIFY(WriteFileBytes(out, "rewritten in place"));
    QVERIFY(!NewFileAt(out, before));

    const QString fresh = path(QStringLiteral("fresh"));
    QVERIFY(WriteFileBytes(fresh, "old"));
    QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(out).constData()) ==
            0);
    QVERIFY(NewFileAt(out, before));

    // A folder standing there is no output.
    const QString folder = path(QStringLiteral("folder.pdf"));
    before = FileIdentity::of(folder);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!NewFileAt(folder, before));
}

QTEST_GUILESS_MAIN(TestOutputPlace)
#include "test_outputplace.moc"
