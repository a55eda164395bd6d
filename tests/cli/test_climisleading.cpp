#include "clirunner.h"
#include "common/workfolder.h"
#include "inspect/pdfpassword.h"
#include "misleadingtrees.h"
#include "pdffixtures.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The address space a shell run gets where a memory limit is the point:
// far more than any run here needs, far less than a claimed page count
// would take. The sanitizers reserve more than that for themselves.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryLimited = false;
#else
constexpr bool MemoryLimited = true;
#endif
constexpr rlim_t AddressSpace = rlim_t(1) << 30;

// Runs velumarc-cli under the memory limit and keeps what it said.
CliRun runLimited(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setChildProcessModifier([] {
        if (MemoryLimited) {
            const rlimit limit{AddressSpace, AddressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        }
    });
    process.start(CliProgram(), arguments);
    CliRun run;
    if (!process.waitForStarted())
        return run;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Whether process pid is writing a file not yet named in folder.
bool writingIn(qint64 pid, const QString& folder)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const QString inFolder = QDir::cleanPath(folder) + QLatin1Char('/');
    for (const QString& fd :
         descriptors.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        char target[4096] = {};
        const ssize_t length = ::readlink(QFile::encodeName(descriptors.filePath(fd)).constData(),
                                          target, sizeof target - 1);
        if (length > 0 &&
            QFile::decodeName(QByteArray(target, length)).startsWith(inFolder + QLatin1Char('#')))
            return true;
    }
    return false;
}

// qpdf's own --encrypt arguments for each kind, with its revision.
struct EncryptionKind {
    const char* name;
    QStringList qpdfArguments; // after user and owner password
};

QList<EncryptionKind> encryptionKinds()
{
    return {{"RC4 40-bit (R2)", {"40"}},
            {"RC4 128-bit (R3)", {"128", "--use-aes=n"}},
            {"AES-128 (R4)", {"128", "--use-aes=y"}},
            {"AES-256 (R6)", {"256"}}};
}

// Protects source with qpdf, the way other programs make such files.
bool protectWithQpdf(const QString& source, const QString& target, const QString& password,
                     const QStringList& kind)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"),
               QStringList{QStringLiteral("--allow-weak-crypto"), QStringLiteral("--encrypt"),
                           password, QStringLiteral("owner-only-known-here")} +
                   kind + QStringList{QStringLiteral("--"), source, target});
    return qpdf.waitForFinished(30000) && qpdf.exitStatus() == QProcess::NormalExit &&
           (qpdf.exitCode() == 0 || qpdf.exitCode() == 3); // 3: warnings only
}

int qpdfPageCount(const QString& path, const QString& password)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"),
               {QStringLiteral("--password=") + password, QStringLiteral("--show-npages"), path});
    if (!qpdf.waitForFinished(30000) || qpdf.exitCode() != 0)
        return -1;
    return QString::fromUtf8(qpdf.readAllStandardOutput()).trimmed().toInt();
}

} // namespace

// velumarc-cli facing files made to mislead, races on its outputs, secrets
// in every script, and runs killed half-way.
class TestCliMisleading : public QObject
{
    Q_OBJECT

    // First: every folder below, and every run, is inside it.
    OwnTemporaryFolder m_temporary;
    QTemporaryDir m_dir;

    QString at(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--version")});
        QVERIFY2(qpdf.waitForFinished(10000) && qpdf.exitCode() == 0, "the qpdf tool is needed");
    }

    // A file's page tree is believed only as far as its leaves go: a 400-byte
    // file claiming a billion pages is one page, read and split as such in
    // a process whose memory is limited.
    void misleadingPageTreesInTheShell_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<int>("pages");
        for (const MisleadingTree& tree : MisleadingTrees())
            QTest::newRow(qPrintable(tree.name)) << tree.name << tree.truePages;
    }

    void misleadingPageTreesInTheShell()
    {
        QFETCH(QString, tree);
        QFETCH(int, pages);
        const QString path = at(QStringLiteral("tree.pdf"));
        WriteMisleadingTree(tree, path);
        const QString out = at(QStringLiteral("tree-out"));
        QDir(out).removeRecursively();
        QVERIFY(QDir().mkpath(out));

        const CliRun info = runLimited({"info", "--json", path});
        QVERIFY2(info.finished(), qPrintable(info.describe()));
        const CliRun split = runLimited({"split", path, "--pages", "1", "-o", out + '/'});
        QVERIFY2(split.finished(), qPrintable(split.describe()));
        if (pages < 0) {
            QCOMPARE(info.exitCode, 1);
            QCOMPARE(split.exitCode, 1);
            QVERIFY2(split.err.contains(QStringLiteral("not supported")), qPrintable(split.err));
            QCOMPARE(EntriesOf(out), QStringList());
            return;
        }
        QVERIFY2(info.exitCode == 0, qPrintable(info.describe()));
        QVERIFY2(info.out.contains(QStringLiteral("\"pages\": %1").arg(pages)) ||
                     info.out.contains(QStringLiteral("\"pages\":%1").arg(pages)),
                 qPrintable(info.out));
        QVERIFY2(split.exitCode == 0, qPrintable(split.describe()));
        QCOMPARE(EntriesOf(out).size(), qsizetype(pages));
    }

    // Each kind of encryption keys a file with the password in its own form;
    // files qpdf protects open with the password as typed, in any script,
    // and outputs protected with it open in qpdf and here.
    void passwordsOfEveryKindAndScript_data()
    {
        QTest::addColumn<QStringList>("kind");
        QTest::addColumn<QString>("password");
        const QList<std::pair<const char*, QString>> passwords = {
            {"Cyrillic", QStringLiteral("пароль")},     {"Greek", QStringLiteral("κωδικός")},
            {"accented", QStringLiteral("café crème")}, {"emoji", QString::fromUtf8("😀🔑x")},
            {"symbols", QStringLiteral("€™–•")},        {"Chinese", QStringLiteral("密码")},
        };
        for (const EncryptionKind& kind : encryptionKinds())
            for (const auto& [name, password] : passwords)
                QTest::addRow("%s, %s", kind.name, name) << kind.qpdfArguments << password;
    }

    void passwordsOfEveryKindAndScript()
    {
        QFETCH(QStringList, kind);
        QFETCH(QString, password);
        const QString plain = at(QStringLiteral("plain.pdf"));
        PdfFixtureOptions options;
        options.pages = 3;
        WriteFixturePdf(plain, options);
        const QString locked = at(QStringLiteral("locked.pdf"));
        QFile::remove(locked);
        QVERIFY(protectWithQpdf(plain, locked, password, kind));
        QCOMPARE(qpdfPageCount(locked, password), 3);
        const QString passwordFile = at(QStringLiteral("password.txt"));
        QVERIFY(WriteFileBytes(passwordFile, password.toUtf8() + '\n'));
        const QString wrongFile = at(QStringLiteral("wrong.txt"));
        QVERIFY(WriteFileBytes(wrongFile, password.toUtf8() + "x\n"));

        const CliRun info =
            RunCli({"info", "--json", "--input-password-file", passwordFile, locked});
        QVERIFY2(info.exitCode == 0, qPrintable(info.describe()));
        QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("\"pages\": ?3"))),
                 qPrintable(info.out));
        const CliRun wrong = RunCli({"info", "--input-password-file", wrongFile, locked});
        QCOMPARE(wrong.exitCode, 1);

        // The file split, its outputs protected with the same password.
        const QString out = at(QStringLiteral("password-out"));
        QDir(out).removeRecursively();
        QVERIFY(QDir().mkpath(out));
        const CliRun split =
            RunCli({"split", locked, "--pages", "3", "-o", out + '/', "--input-password-file",
                    passwordFile, "--password-file", passwordFile});
        QVERIFY2(split.exitCode == 0, qPrintable(split.describe()));
        // Outputs are AES-256: their password is kept as SASLprep prepares it
        // (™ becomes TM), which is what every reader that prepares derives.
        const QString output = out + QStringLiteral("/Split.0.pdf");
        QCOMPARE(qpdfPageCount(output, PreparedAes256Password(password)), 3);
        const CliRun again =
            RunCli({"info", "--json", "--input-password-file", passwordFile, output});
        QVERIFY2(again.exitCode == 0, qPrintable(again.describe()));
        QVERIFY2(again.out.contains(QRegularExpression(QStringLiteral("\"pages\": ?3"))),
                 qPrintable(again.out));
    }

    // A file put at the output while the merge runs is kept and named; the
    // merge fails. Two merges on one output: one writes it, the other says
    // it could not.
    void aFileAppearingAtTheMergeOutputIsKept()
    {
        PdfFixtureOptions options;
        options.pages = 400;
        options.paddingBytesPerPage = 2000;
        const QString big = at(QStringLiteral("big.pdf"));
        WriteFixturePdf(big, options);
        const QString out = at(QStringLiteral("race"));
        QVERIFY(QDir().mkpath(out));
        const QString theirs = out + QStringLiteral("/theirs.pdf");
        QFile::remove(theirs);

        QProcess merge;
        merge.start(CliProgram(), {"merge", "-q", "-o", theirs, big, big, big, big});
        QVERIFY(merge.waitForStarted());
        const qint64 pid = merge.processId();
        QVERIFY(WaitWhileRunning(merge, [&] { return writingIn(pid, out); }));
        QVERIFY(WriteFileBytes(theirs, "PRECIOUS\n"));
        QVERIFY(merge.waitForFinished(120000));
        const QString err = QString::fromUtf8(merge.readAllStandardError());
        QCOMPARE(merge.exitCode(), 1);
        QVERIFY2(err.contains(theirs), qPrintable(err));
        QCOMPARE(ReadFileBytes(theirs), QByteArray("PRECIOUS\n"));
        QCOMPARE(EntriesOf(out), QStringList{QStringLiteral("theirs.pdf")});
    }

    void twoMergesOnOneOutput()
    {
        PdfFixtureOptions first;
        first.pages = 30;
        first.paddingBytesPerPage = 2000;
        const QString a = at(QStringLiteral("a.pdf"));
        WriteFixturePdf(a, first);
        PdfFixtureOptions second = first;
        second.firstPageNumber = 101;
        const QString b = at(QStringLiteral("b.pdf"));
        WriteFixturePdf(b, second);
        const QString out = at(QStringLiteral("pairs"));
        QVERIFY(QDir().mkpath(out));
        const QString output = out + QStringLiteral("/one.pdf");
        for (int pair = 0; pair < 8; ++pair) {
            QFile::remove(output);
            QProcess one;
            QProcess other;
            one.start(CliProgram(), {"merge", "-q", "-o", output, a, a});
            other.start(CliProgram(), {"merge", "-q", "-o", output, b, b});
            QVERIFY(one.waitForFinished(60000) && other.waitForFinished(60000));
            QCOMPARE((one.exitCode() == 0) + (other.exitCode() == 0), 1);
            QProcess& lost = one.exitCode() == 0 ? other : one;
            QCOMPARE(lost.exitCode(), 1);
            const QString err = QString::fromUtf8(lost.readAllStandardError());
            QVERIFY2(err.contains(output), qPrintable(err));
            const std::vector<int> pages = ReadPageNumbers(output);
            QCOMPARE(pages.size(), std::size_t(60));
            QCOMPARE(pages.front(), one.exitCode() == 0 ? 1 : 101);
            QCOMPARE(EntriesOf(out), QStringList{QStringLiteral("one.pdf")});
        }
    }

    // --overwrite replaces the outputs that stood there when the split
    // started; a file that appears at a later output meanwhile is kept.
    void aFileAppearingAtALaterSplitOutputIsKept()
    {
        PdfFixtureOptions options;
        options.pages = 1200;
        options.paddingBytesPerPage = 1000;
        const QString source = at(QStringLiteral("long.pdf"));
        WriteFixturePdf(source, options);
        const QString out = at(QStringLiteral("later"));
        QVERIFY(QDir().mkpath(out));
        QVERIFY(WriteFileBytes(out + QStringLiteral("/Split.0.pdf"), "OLD\n"));
        const QString later = out + QStringLiteral("/Split.11.pdf");

        QProcess split;
        split.start(CliProgram(),
                    {"split", source, "--pages", "100", "-o", out + '/', "--overwrite"});
        QVERIFY(split.waitForStarted());
        QVERIFY(WaitWhileRunning(
            split, [&] { return QFileInfo(out + QStringLiteral("/Split.1.pdf")).exists(); }));
        QVERIFY(WriteFileBytes(later, "PRECIOUS\n"));
        QVERIFY(split.waitForFinished(120000));
        const QString err = QString::fromUtf8(split.readAllStandardError());
        QCOMPARE(split.exitCode(), 1);
        QVERIFY2(err.contains(later), qPrintable(err));
        QCOMPARE(ReadFileBytes(later), QByteArray("PRECIOUS\n"));
        QCOMPARE(ReadPageNumbers(out + QStringLiteral("/Split.0.pdf")).size(), std::size_t(100));
        QCOMPARE(ReadPageNumbers(out + QStringLiteral("/Split.10.pdf")).size(), std::size_t(100));
    }

    // SIGKILL at moments spread over a run that decrypts a protected input:
    // the output folder holds only whole outputs, and what is left in the
    // run's work folder is readable by its owner alone; the next run
    // removes the work folder of the one that is gone.
    void aKilledRunLeavesNothingHalfDone_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::newRow("split") << false;
        QTest::newRow("merge") << true;
    }

    void aKilledRunLeavesNothingHalfDone()
    {
        QFETCH(bool, merge);
        PdfFixtureOptions options;
        options.pages = 600;
        options.paddingBytesPerPage = 2000;
        options.protection = FixtureProtection::Aes256;
        options.userPassword = QStringLiteral("secret");
        options.ownerPassword = QStringLiteral("owner");
        const QString locked = at(QStringLiteral("killed-locked.pdf"));
        WriteFixturePdf(locked, options);
        const QString passwordFile = at(QStringLiteral("killed-password.txt"));
        QVERIFY(WriteFileBytes(passwordFile, "secret\n"));
        const QString out = at(QStringLiteral("killed"));
        const auto argumentsFor = [&] {
            return merge ? QStringList{"merge",
                                       "-q",
                                       "-o",
                                       out + QStringLiteral("/Merge.pdf"),
                                       "--input-password-file",
                                       passwordFile,
                                       locked,
                                       locked}
                         : QStringList{"split",
                                       locked,
                                       "--pages",
                                       "150",
                                       "-o",
                                       out + '/',
                                       "--input-password-file",
                                       passwordFile};
        };

        // How long a whole run takes, to spread the moments over.
        QDir(out).removeRecursively();
        QVERIFY(QDir().mkpath(out));
        QElapsedTimer timer;
        timer.start();
        const CliRun whole = RunCli(argumentsFor());
        const qint64 runMs = timer.elapsed();
        QVERIFY2(whole.exitCode == 0, qPrintable(whole.describe()));

        int killed = 0;    // runs ended by the signal
        int filesLeft = 0; // work files those left, which the next run removed
        // One run killed once wait has returned, and what it left checked.
        const auto killWhen = [&](const QString& moment,
                                  const std::function<void(QProcess&, qint64)>& wait) {
            QDir(out).removeRecursively();
            QVERIFY(QDir().mkpath(out));
            const QStringList before = LeftWorkFolders();
            QProcess run;
            run.start(CliProgram(), argumentsFor());
            QVERIFY(run.waitForStarted());
            const qint64 pid = run.processId();
            wait(run, pid);
            const QString folderPrefix = QStringLiteral("smTmp-%1-").arg(pid);
            if (run.state() != QProcess::NotRunning) {
                ::kill(pid_t(pid), SIGKILL);
                QVERIFY(run.waitForFinished(60000));
                killed += run.exitStatus() == QProcess::CrashExit;
            }

            // Only whole outputs, no hidden or temporary file.
            for (const QString& name : EntriesOf(out)) {
                QVERIFY2(!name.startsWith(u'.'), qPrintable(moment + ": " + name));
                const std::size_t pages = ReadPageNumbers(out + u'/' + name).size();
                QVERIFY2(pages == (merge ? 1200u : 150u),
                         qPrintable(moment + ": " + name + " is not whole"));
            }
            // What the killed run left is its owner's alone.
            for (const QString& folder : LeftWorkFolders()) {
                if (!folder.startsWith(folderPrefix))
                    continue;
                const QString path = UserTempFolder() + folder;
                for (const QString& name : EntriesOf(path)) {
                    ++filesLeft;
                    struct stat status {
                    };
                    QCOMPARE(::lstat(QFile::encodeName(path + u'/' + name).constData(), &status),
                             0);
                    QVERIFY2((status.st_mode & 077) == 0,
                             qPrintable(moment + ": " + name + " is readable by others"));
                }
            }
            // The next run clears what the killed one left.
            const CliRun next = RunCli({"info", at(QStringLiteral("killed-password.txt"))});
            Q_UNUSED(next);
            QCOMPARE(LeftWorkFolders(), before);
        };
        for (int step = 0; step < 12 && !QTest::currentTestFailed(); ++step) {
            const qint64 atMs = runMs * step / 12;
            killWhen(QStringLiteral("killed after %1 ms").arg(atMs), [atMs](QProcess& run, qint64) {
                run.waitForFinished(int(qMax<qint64>(1, atMs)));
            });
        }
        // A machine busy elsewhere moves the moments: the sweep goes on, each
        // run killed the moment its work folder holds a file, until it has
        // reached enough runs in the middle of their work.
        for (int extra = 0;
             extra < 12 && !QTest::currentTestFailed() && (killed < 6 || filesLeft == 0); ++extra) {
            killWhen(QStringLiteral("killed with a work file"), [](QProcess& run, qint64 pid) {
                const QString prefix = QStringLiteral("smTmp-%1-").arg(pid);
                WaitWhileRunning(run, [&prefix] {
                    for (const QString& folder : LeftWorkFolders())
                        if (folder.startsWith(prefix) &&
                            !EntriesOf(UserTempFolder() + folder).isEmpty())
                            return true;
                    return false;
                });
            });
        }
        // The sweep did reach runs in the middle of their work.
        QVERIFY2(killed >= 6, qPrintable(QString::number(killed)));
        QVERIFY2(filesLeft > 0, "no killed run had work files to leave");
    }
};

QTEST_GUILESS_MAIN(TestCliMisleading)
#include "test_climisleading.moc"
