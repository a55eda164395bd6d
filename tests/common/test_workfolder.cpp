/*
 * The cases call the work folder functions on the real file system, below a folder named after the
 * user in the temporary folder, and then look at modes, owners and entries. That path is the same
 * for each case, so init() clears it first. Some cases spoil the folder beforehand with a link, a
 * foreign owner or loose rights, to see whether it is refused or repaired. For file names,
 * PlantedNames takes the place of the source of random bits, so that collisions can be arranged
 * and the tries counted.
 */
#include "common/runtexts.h"
#include "common/services.h"
#include "common/workfolder.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString userFolder()
{
    // Put together here without asking WorkFolder(), so that a case can plant something at the
    // path before the folder is made. With /tmp and user id 1000 it is /tmp/velumarc-1000.
    return QDir::tempPath() + QStringLiteral("/velumarc-%1").arg(::geteuid());
}

unsigned modeOf(const QString& path)
{
    struct stat st {
    };
    // A missing path gives 0, which cannot be mistaken for the expected 0700. The mask keeps the
    // set-id and sticky bits, so a stray one would fail the comparison too.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

QStringList entries(const QString& folder)
{
    // The System filter adds entries such as FIFOs, sockets and device files, so an empty list
    // really means an empty folder.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

// Hands out the planted values in order, then the last one again and again.
class PlantedNames : public TempNameSource
{
public:
    explicit PlantedNames(QList<quint64> values) : m_values(std::move(values)) {}

    quint64 next() override
    {
        ++taken;
        // The last value is never taken out, so it repeats: {a, b} yields a, b, b and so on, and a
        // single value comes back at each call. An empty list yields 0.
        return m_values.size() > 1 ? m_values.takeFirst() : m_values.value(0);
    }

    // Counts the calls of next(), which is how many names were tried.
    int taken = 0;

private:
    QList<quint64> m_values;
    // Declared last, so it is built after m_values and destroyed before it; the list is there for
    // as long as this member is.
    Installed<TempNameSource> m_installed{this};
};

// The work folder path of the name the bits stand for, without its ending.
QString stemOf(quint64 bits)
{
    // Only the digits are put in upper case, not the folder or the prefix: 0xabc becomes
    // sPa0000000000000ABC. Calling WorkFolder() also makes the folder, so a caller can write a
    // file at the stem straight away.
    return WorkFolder() + QStringLiteral("sPa") +
           QStringLiteral("%1").arg(bits, 16, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class TestWorkFolder : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each case starts from nothing of ours in the temporary folder.
        QDir(userFolder()).removeRecursively();
        // A link left at this path by refusesASymbolicLink() cannot be removed as a folder; this
        // removes the link itself.
        QFile::remove(userFolder());
        // exists() follows links and is false for a dangling one, hence the second question.
        QVERIFY(!QFileInfo::exists(userFolder()) && !QFileInfo(userFolder()).isSymLink());
    }

    void isPrivateFolderOfTheUser()
    {
        const QString folder = WorkFolder();
        QVERIFY(folder.endsWith(QStringLiteral("/smTmp/")));
        QVERIFY(folder.startsWith(QDir::tempPath()));
        // Both levels are checked, the user's folder and the work folder in it.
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
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::link(elsewhere, userFolder()));
        QVERIFY_THROWS_EXCEPTION(WorkFolderError, WorkFolder());
        QVERIFY_THROWS_EXCEPTION(WorkFolderError, NewTempPdfName());
        CleanWorkFolder(); // quietly does nothing
        // Nothing was created through the link before it was refused.
        QVERIFY(QDir(elsewhere).isEmpty());
    }

    void refusesAFolderOfAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make a folder that belongs to someone else");
        const QString own = userFolder();
        QVERIFY(QDir().mkdir(own));
        QCOMPARE(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
        try {
            // Caught by hand because the fault inside the exception is examined too. The QFAIL
            // below is reached only if the call returns normally.
            WorkFolder();
            QFAIL("a folder of another user was used");
        } catch (const WorkFolderError& error) {
            QCOMPARE(error.fault().kind, WorkFolderFault::Kind::NotPrivate);
            QVERIFY(error.fault().folder.contains(own));
        }
    }

    // The fault is a kind and its folder; the words are the edges', the
    // English ones exactly these.
    void faultsAreWordedWithTheirFolder_data()
    {
        QTest::addColumn<WorkFolderFault::Kind>("kind");
        QTest::addColumn<QString>("text");
        using Kind = WorkFolderFault::Kind;
        QTest::newRow("cannot create") << Kind::CannotCreate
                                       << "The temporary folder /tmp/a b cannot be created.";
        QTest::newRow("not private")
            << Kind::NotPrivate
            << "The temporary folder /tmp/a b cannot be used safely: it is not a private folder "
               "of the current user. Please remove it and try again.";
        QTest::newRow("cannot make private")
            << Kind::CannotMakePrivate << "The temporary folder /tmp/a b cannot be made private.";
        QTest::newRow("no folder inside")
            << Kind::NoFolderInside << "No temporary folder can be created in /tmp/a b.";
        QTest::newRow("none") << Kind::None << "";
    }

    void faultsAreWordedWithTheirFolder()
    {
        QFETCH(WorkFolderFault::Kind, kind);
        QFETCH(QString, text);
        // The folder's name holds a blank, which has to come through in the text unchanged and
        // without quotes.
        QCOMPARE(WorkFolderFaultText({kind, QStringLiteral("/tmp/a b")}), text);
    }

    void tightensAndEmptiesAnOwnFolderThatOthersCouldEnter_data()
    {
        QTest::addColumn<QString>("loose");
        // The value is added to UserTempFolder(), so an empty one opens the outer folder and
        // "smTmp/" the inner one.
        QTest::newRow("user's temporary folder") << QString();
        QTest::newRow("work folder") << QStringLiteral("smTmp/");
    }

    void tightensAndEmptiesAnOwnFolderThatOthersCouldEnter()
    {
        QFETCH(QString, loose);
        // The user's own files, which links planted while the folder was open point at.
        const QString victim = QDir::tempPath() + QStringLiteral("/victim.txt");
        QVERIFY(WriteFileBytes(victim, "the user's own"));
        const QString victimFolder = QDir::tempPath() + QStringLiteral("/victim-folder");
        QVERIFY(QDir().mkpath(victimFolder));
        QVERIFY(WriteFileBytes(victimFolder + QStringLiteral("/keep.pdf"), "x"));

        const QString work = WorkFolder();
        const QString open = UserTempFolder() + loose;
        // The folder is made private first and opened only now, so that the entries planted below
        // meet the state in which others could have put them there.
        QCOMPARE(::chmod(QFile::encodeName(open).constData(), 0777), 0);
        QVERIFY(QFile::link(victim, open + InfoFileName));
        QVERIFY(QFile::link(victimFolder, open + QStringLiteral("linked.pdf")));
        QVERIFY(QDir().mkdir(open + QStringLiteral("planted")));
        // A link inside a real subfolder: emptying has to go down into "planted" and still remove
        // this link without touching its target.
        QVERIFY(QFile::link(victim, open + QStringLiteral("planted/inner.pdf")));
        QVERIFY(WriteFileBytes(open + QStringLiteral("planted/note.txt"), "x"));

        // This second call is the one under test: it has to find the loose rights, tighten them
        // and empty the folder, and still return the same path.
        QCOMPARE(WorkFolder(), work);
        QCOMPARE(modeOf(UserTempFolder()), 0700u);
        QCOMPARE(modeOf(work), 0700u);
        QCOMPARE(entries(work), QStringList());
        // The work folder is the one entry expected to remain, whichever of the two levels was
        // open.
        QCOMPARE(entries(UserTempFolder()), QStringList{QStringLiteral("smTmp")});
        QCOMPARE(ReadFileBytes(victim), QByteArray("the user's own"));
        // Had the removal gone through linked.pdf, keep.pdf would be missing here.
        QCOMPARE(entries(victimFolder), QStringList{QStringLiteral("keep.pdf")});

        // These lie outside the user's folder, so init() would not clear them away.
        QVERIFY(QDir(victimFolder).removeRecursively());
        QVERIFY(QFile::remove(victim));
    }

    void keepsWhatIsInAPrivateFolder()
    {
        const QString work = WorkFolder();
        QVERIFY(WriteFileBytes(work + QStringLiteral("sPa1.pdf"), "x"));
        QVERIFY(WriteFileBytes(UserTempFolder() + QStringLiteral("other.txt"), "x"));
        // The counterpart of the case above: the rights were private all along, so the second call
        // must leave the content of both levels alone.
        QCOMPARE(WorkFolder(), work);
        QCOMPARE(entries(work), QStringList{QStringLiteral("sPa1.pdf")});
        QVERIFY(QFileInfo::exists(UserTempFolder() + QStringLiteral("other.txt")));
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
            // Half of the names are never written to disk, so the exists() check could not notice
            // one of them coming back; this set can.
            QVERIFY(!seen.contains(name));
            seen.insert(name);
            if (i % 2 == 0)
                QVERIFY(WriteFileBytes(name, "x")); // names in use are never handed out again
        }
        // A name is reserved by a .tmp file while it is being chosen, and none of these may
        // outlast the call.
        const QStringList leftovers = QDir(WorkFolder()).entryList({QStringLiteral("*.tmp")});
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(' '))));
    }

    void aNameIsSixteenHexDigitsAfterTheBits()
    {
        PlantedNames planted({0xabc});
        QCOMPARE(NewTempPdfName(), WorkFolder() + QStringLiteral("sPa0000000000000ABC.pdf"));
        QCOMPARE(planted.taken, 1);
        QCOMPARE(entries(WorkFolder()), QStringList()); // the reservation is gone again
    }

    // The next name planted is in use in one way or another: it is passed
    // over, what is there stays, and the name after it is handed out.
    void aNameInUseIsPassedOver_data()
    {
        QTest::addColumn<QString>("inUse"); // the entry that holds the planted name
        QTest::newRow("a PDF of that name") << QStringLiteral(".pdf");
        QTest::newRow("its reservation") << QStringLiteral(".tmp");
        QTest::newRow("a folder of that name") << QStringLiteral(".pdf/");
    }

    void aNameInUseIsPassedOver()
    {
        QFETCH(QString, inUse);
        const quint64 taken = 0x0123456789abcdefu;
        const quint64 free = 0xfedcba9876543210u;
        const QString occupied = stemOf(taken) + inUse;
        // An ending with a slash asks for a folder at the name, any other for a file.
        if (occupied.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(occupied));
        else
            QVERIFY(WriteFileBytes(occupied, "in use"));

        // The first value collides and the second is free, so exactly two are taken.
        PlantedNames planted({taken, free});
        QCOMPARE(NewTempPdfName(), stemOf(free) + QStringLiteral(".pdf"));
        QCOMPARE(planted.taken, 2);
        if (!occupied.endsWith(QLatin1Char('/')))
            QCOMPARE(ReadFileBytes(occupied), QByteArray("in use"));
        QVERIFY(QFileInfo(stemOf(taken) + inUse).exists());
        // The reservation of the name handed out has to be gone as well.
        QVERIFY(!QFileInfo::exists(stemOf(free) + QStringLiteral(".tmp")));
    }

    void noFreeNameIsAFailure()
    {
        const quint64 taken = 42;
        QVERIFY(WriteFileBytes(stemOf(taken) + QStringLiteral(".pdf"), "in use"));
        // With a single value each try meets the same occupied name, so only a limit on the tries
        // can end the search.
        PlantedNames planted({taken});
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, NewTempPdfName());
        QCOMPARE(planted.taken, 100); // gives up after a bounded number of tries
        // 42 is 2A in hexadecimal. The file in the way is still there, and the failed tries left
        // no reservation.
        QCOMPARE(entries(WorkFolder()), QStringList{QStringLiteral("sPa000000000000002A.pdf")});
    }

    void onlyTheFileNameChangesItsEnding()
    {
        // A temporary folder whose own name holds ".tmp" must still be the one used.
        const QString odd = QDir::tempPath() + QStringLiteral("/a.tmp.dir");
        QVERIFY(QDir().mkpath(odd));
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(odd));
        const QString name = NewTempPdfName();
        // Put back before the checks, because a failing check leaves the function at once and
        // later cases would run with the odd folder.
        qputenv("TMPDIR", previous);
        QVERIFY2(name.startsWith(odd + QLatin1Char('/')), qPrintable(name));
        // Exchanging ".tmp" throughout the path would give a.pdf.dir, a folder that does not
        // exist.
        QVERIFY(QFileInfo(name).absoluteDir().exists());
    }

    void cleanRemovesOurFilesAndTheEmptyFolder()
    {
        const QString folder = WorkFolder();
        QVERIFY(WriteFileBytes(folder + QStringLiteral("adv.txt"), "x"));
        QVERIFY(WriteFileBytes(folder + QStringLiteral("sPa1.pdf"), "x"));
        // The ending is matched whatever its case.
        QVERIFY(WriteFileBytes(folder + QStringLiteral("UPPER.PDF"), "x"));
        // A folder whose name matches the pattern for files: its content is cleaned, but it is not
        // deleted itself.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("inner.pdf")));
        QVERIFY(WriteFileBytes(folder + QStringLiteral("inner.pdf/deep.pdf"), "x"));
        // The matching folder itself stays, so the work folder does too.
        CleanWorkFolder();
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("adv.txt")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("sPa1.pdf")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("UPPER.PDF")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("inner.pdf/deep.pdf")));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("inner.pdf")));

        QVERIFY(QDir().rmdir(folder + QStringLiteral("inner.pdf")));
        QVERIFY(WriteFileBytes(folder + QStringLiteral("sPa2.pdf"), "x"));
        // With the inner folder gone, nothing is left after the PDF is deleted, so this time the
        // work folder goes too.
        CleanWorkFolder();
        QVERIFY(!QFileInfo::exists(folder));
    }

    void cleanLeavesTheFolderWhenSomethingElseIsInIt()
    {
        const QString folder = WorkFolder();
        // Its ending is not one that gets cleaned, and its presence alone keeps the folder.
        QVERIFY(WriteFileBytes(folder + QStringLiteral("notes.txt"), "x"));
        QVERIFY(WriteFileBytes(folder + QStringLiteral("a.pdf"), "x"));
        CleanWorkFolder();
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("notes.txt")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("a.pdf")));
    }

    void cleanNeverFollowsALinkOutOfTheFolder()
    {
        // The target is a folder with a PDF ending, and so is the link's name, so neither name
        // would keep the cleaning from going into it.
        const QString outside = QDir::tempPath() + QStringLiteral("/users-files.pdf");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(WriteFileBytes(outside + QStringLiteral("/precious.pdf"), "x"));
        QVERIFY(QFile::link(outside, WorkFolder() + QStringLiteral("link.pdf")));
        CleanWorkFolder();
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/precious.pdf")));
        QDir(outside).removeRecursively();
    }

    void deletePdfFilesKeepsTheFolderAndTheInfoFile()
    {
        const QString folder = WorkFolder();
        QVERIFY(WriteFileBytes(folder + QStringLiteral("adv.txt"), "x"));
        QVERIFY(WriteFileBytes(folder + QStringLiteral("x.pdf"), "x"));
        DeletePdfFilesInWorkFolder();
        // Here the info file stays, whereas CleanWorkFolder() deletes it.
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("adv.txt")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("x.pdf")));
    }
};

QTEST_GUILESS_MAIN(TestWorkFolder)
#include "test_workfolder.moc"
