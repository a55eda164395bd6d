#include "engine/enginecommands.h"
#include "pageenginetestsupport.h"
#include "pdffixtures.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The page engine's outputs under failing disks, killed jobs and odd inputs:
// a job either writes a complete output or reports failure and leaves the
// output folder as it was.
class TestEngineOutputSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fullDiskFailsTheJob_data();
    void fullDiskFailsTheJob();
    void everyAmountOfFreeSpace_data();
    void everyAmountOfFreeSpace();
    void killedJobLeavesNothingBehind_data();
    void killedJobLeavesNothingBehind();
    void onlyDurableOutputsWaitForTheDisk_data();
    void onlyDurableOutputsWaitForTheDisk();
    void replacedOutputKeepsItsPermissions_data();
    void replacedOutputKeepsItsPermissions();
    void refusesNonRegularInputsAtOnce_data();
    void refusesNonRegularInputsAtOnce();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString expand(QString text) const;
    QString freshFolder(const QString& name) const;

    QTemporaryDir m_dir;
};

namespace
{

constexpr int BigPages = 600;
// Pages whose output is larger than the most room the free-space sweep
// leaves: noise that does not compress, with the usual page objects around.
constexpr int LargerPages = 12;
constexpr int LargerPageBytes = 30000;
constexpr int SweepMostKb = 160;
constexpr int SweepStepKb = 4;

// A file-creation mask that ends with the scope, also when a check fails.
class UmaskForTest
{
public:
    explicit UmaskForTest(mode_t mask) : m_previous(::umask(mask)) {}
    ~UmaskForTest() { ::umask(m_previous); }
    UmaskForTest(const UmaskForTest&) = delete;
    UmaskForTest& operator=(const UmaskForTest&) = delete;

private:
    mode_t m_previous;
};

mode_t permissionsOf(const QString& path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                     : mode_t(-1);
}

} // namespace

void TestEngineOutputSafety::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Inputs whose outputs are far larger than the room the tests leave.
    PdfFixtureOptions big;
    big.pages = BigPages;
    big.title = QStringLiteral("Big");
    WriteFixturePdf(path("big.pdf"), big);
    big.protection = FixtureProtection::Aes256;
    big.userPassword = QStringLiteral("right");
    big.ownerPassword = QStringLiteral("owner");
    WriteFixturePdf(path("locked.pdf"), big);
    QVERIFY(QFileInfo(path("big.pdf")).size() > 120 * 1024);
    PdfFixtureOptions larger;
    larger.pages = LargerPages;
    larger.paddingBytesPerPage = LargerPageBytes;
    WriteFixturePdf(path("larger.pdf"), larger);
    larger.protection = FixtureProtection::Aes256;
    larger.userPassword = QStringLiteral("right");
    WriteFixturePdf(path("larger-locked.pdf"), larger);
    for (const char* name : {"larger.pdf", "larger-locked.pdf"})
        QVERIFY(QFileInfo(path(name)).size() > 2 * SweepMostKb * 1024);
    QVERIFY(WriteFileBytes(path("info.txt"), "InfoKey: Title\r\nInfoValue: Neu\r\n"));
}

QString TestEngineOutputSafety::expand(QString text) const
{
    return text.replace(QLatin1String("{dir}"), m_dir.path());
}

// An empty folder of that name inside the test folder.
QString TestEngineOutputSafety::freshFolder(const QString& name) const
{
    QDir(path(name)).removeRecursively();
    QDir().mkpath(path(name));
    return path(name);
}

void TestEngineOutputSafety::fullDiskFailsTheJob_data()
{
    QTest::addColumn<QString>("before"); // the arguments before the output verb
    QTest::addColumn<QString>("verb");   // output, or scratch_output
    QTest::addColumn<QString>("after");  // the arguments after the output's path
    QTest::addColumn<bool>("fullDisk");  // else a file size limit
    struct Kind {
        const char* name;
        const char* before;
        const char* verb;
        const char* after;
    };
    const Kind kinds[] = {
        {"copy", R"("{dir}/big.pdf")", "output", ""},
        {"cat", R"("{dir}/big.pdf" cat 1-end)", "output", ""},
        {"decrypt", R"("{dir}/locked.pdf" input_pw "right")", "output", ""},
        {"update_info", R"("{dir}/big.pdf" update_info "{dir}/info.txt")", "output", ""},
        {"user_pw", R"("{dir}/big.pdf")", "output", R"( user_pw "new")"},
        {"named inputs with everything",
         R"(X="{dir}/big.pdf" Y="{dir}/locked.pdf" input_pw Y="right" cat X1-end Yend)"
         R"( update_info "{dir}/info.txt")",
         "output", R"( user_pw "new")"},
        // Not waiting for the disk does not mean not checking the writes.
        {"copy to a scratch output", R"("{dir}/big.pdf")", "scratch_output", ""},
        {"cat to a scratch output", R"("{dir}/big.pdf" cat 1-end)", "scratch_output", ""},
        {"decrypt to a scratch output", R"("{dir}/locked.pdf" input_pw "right")", "scratch_output",
         ""},
    };
    for (const bool fullDisk : {true, false})
        for (const Kind& kind : kinds)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                kind.name, fullDisk ? QStringLiteral("full disk") : QStringLiteral("write limit"))))
                << QString::fromUtf8(kind.before) << QString::fromUtf8(kind.verb)
                << QString::fromUtf8(kind.after) << fullDisk;
}

// A job whose output does not fit fails, says so on one line, and leaves an
// existing output and its folder exactly as they were.
void TestEngineOutputSafety::fullDiskFailsTheJob()
{
    QFETCH(QString, before);
    QFETCH(QString, verb);
    QFETCH(QString, after);
    QFETCH(bool, fullDisk);
    const QString folder = freshFolder(QStringLiteral("small"));
    std::optional<SmallTmpfs> tmpfs;
    if (fullDisk) {
        tmpfs.emplace(folder);
        if (!tmpfs->mounted())
            QSKIP(qPrintable("no small tmpfs (" + tmpfs->error() +
                             "); the write-limit rows show the same without one"));
    }

    const QString keep = folder + QStringLiteral("/keep.pdf");
    PdfFixtureOptions small;
    small.pages = 1;
    WriteFixturePdf(keep, small);
    if (fullDisk) // 150 KB of the 200 KB are taken
        QVERIFY(WriteFileBytes(folder + QStringLiteral("/filler"), QByteArray(150 * 1024, 'f')));
    const QByteArray original = ReadFileBytes(keep);
    QVERIFY(!original.isEmpty());
    const QStringList entries = FolderEntries(folder);

    const QString command = expand("pgePS " + before + ' ' + verb + R"( ")" + keep + '"' + after);
    const EngineOutcome result = fullDisk ? CallEngineDirectly(command)
                                          : RunEngineInChild(command, {.fileSizeLimit = 20000});
    QVERIFY(result.finished);
    QVERIFY(!result.killed);
    QCOMPARE(result.code, 1);
    const QString reason = QString::fromLocal8Bit(std::strerror(fullDisk ? ENOSPC : EFBIG));
    QCOMPARE(QString::fromUtf8(result.errorText),
             QStringLiteral("pgePS: cannot write %1: %2\n").arg(keep, reason));
    QCOMPARE(ReadFileBytes(keep), original);
    QCOMPARE(FolderEntries(folder), entries); // no temporary file left
}

void TestEngineOutputSafety::everyAmountOfFreeSpace_data()
{
    QTest::addColumn<QString>("command"); // {out} stands for the output's path
    QTest::addColumn<int>("pages");       // what a complete output holds
    const QString larger = path("larger.pdf");
    const QString locked = path("larger-locked.pdf");
    const QString info = path("info.txt");
    const auto row = [](const char* name, const std::optional<QString>& command, int pages) {
        QVERIFY(command);
        QTest::newRow(name) << *command << pages;
    };
    const QString out = QStringLiteral("{out}");
    row("copy", FinishingCommand(larger, std::nullopt, out, std::nullopt), LargerPages);
    row("cat", SingleInputCatCommand(larger, QStringLiteral("1-end"), out), LargerPages);
    row("decrypt", DecryptedCopyCommand(locked, QStringLiteral("right"), out), LargerPages);
    row("finishing with info and password",
        FinishingCommand(larger, info, out, QStringLiteral("new")), LargerPages);
    row("join of two inputs",
        LaterJoinCommand(larger, larger, {QStringLiteral("1-endodd")}, out),
        LargerPages + LargerPages / 2);
    row("scratch output", EngineCommand()
                              .value(larger)
                              .word(QStringLiteral("cat"))
                              .word(QStringLiteral("end-1"))
                              .word(QStringLiteral("scratch_output"))
                              .value(out)
                              .text(),
        LargerPages);
}

// Whatever room is left on the disk, a job either writes its whole output or
// fails with its one line; it never ends by a signal, the existing output
// stays as it was and no temporary file is left. Each job runs in a process
// of its own, as a crash would otherwise end the test.
void TestEngineOutputSafety::everyAmountOfFreeSpace()
{
    QFETCH(QString, command);
    QFETCH(int, pages);
    const QString folder = freshFolder(QStringLiteral("sweep"));
    SmallTmpfs tmpfs(folder, "size=1m");
    if (!tmpfs.mounted())
        QSKIP(qPrintable("no small tmpfs (" + tmpfs.error() + ")"));
    const QString keep = folder + QStringLiteral("/keep.pdf");
    const QString newJob = QString(command).replace(QLatin1String("{out}"), keep);

    for (int freeKb = 0; freeKb <= SweepMostKb; freeKb += SweepStepKb) {
        const QString step = QStringLiteral("%1 KB free").arg(freeKb);
        QFile::remove(folder + QStringLiteral("/filler"));
        PdfFixtureOptions old;
        old.pages = 1;
        old.firstPageNumber = 7;
        WriteFixturePdf(keep, old);
        QVERIFY2(LeaveFreeSpace(folder, freeKb), qPrintable(step));
        const QByteArray original = ReadFileBytes(keep);
        QVERIFY2(!original.isEmpty(), qPrintable(step));

        const EngineOutcome result = RunEngineInChild(ReplacingFileAt(newJob, keep));
        QVERIFY2(result.finished && !result.killed,
                 qPrintable(step + ", ended by a signal: " + result.errorText));
        QVERIFY2(result.code == 1, qPrintable(step + ": the job did not fail"));
        QCOMPARE(QString::fromUtf8(result.errorText),
                 QStringLiteral("pgePS: cannot write %1: %2\n")
                     .arg(keep, QString::fromLocal8Bit(std::strerror(ENOSPC))));
        QVERIFY2(ReadFileBytes(keep) == original, qPrintable(step + ": the old output changed"));
        QCOMPARE(FolderEntries(folder), (QStringList{"filler", "keep.pdf"}));
    }
    // With room enough the same job writes its whole output.
    QFile::remove(folder + QStringLiteral("/filler"));
    const EngineOutcome result = RunEngineInChild(ReplacingFileAt(newJob, keep));
    QVERIFY2(result.code == 0, result.errorText.constData());
    QCOMPARE(int(ReadPageNumbers(keep, newJob.contains(QLatin1String("user_pw"))
                                           ? QStringLiteral("new")
                                           : QString())
                     .size()),
             pages);
}

void TestEngineOutputSafety::killedJobLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("verb");
    QTest::newRow("output") << QStringLiteral("output");
    QTest::newRow("scratch output") << QStringLiteral("scratch_output");
}

// A job killed half-way must leave nothing behind: for a decrypting job a
// file left would be a copy of a protected document. The output is made as
// a file without a name, named only when complete.
void TestEngineOutputSafety::killedJobLeavesNothingBehind()
{
    QFETCH(QString, verb);
    const QString folder = freshFolder(QStringLiteral("killed"));
    const auto command = EngineCommand()
                             .value(path("locked.pdf"))
                             .word(QStringLiteral("input_pw"))
                             .value(QStringLiteral("right"))
                             .word(verb)
                             .value(folder + "/plain.pdf")
                             .text();
    QVERIFY(command);
    const EngineOutcome result =
        RunEngineInChild(*command, {.fileSizeLimit = 20000, .dieAtLimit = true});
    QVERIFY(result.finished);
    QVERIFY2(result.killed, result.errorText.constData());

    QCOMPARE(FolderEntries(folder), QStringList());
}

void TestEngineOutputSafety::onlyDurableOutputsWaitForTheDisk_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<int>("syncs");
    QTest::newRow("output replacing a file") << QStringLiteral("output") << true << 1;
    QTest::newRow("new output") << QStringLiteral("output") << false << 0;
    QTest::newRow("scratch output replacing a file")
        << QStringLiteral("scratch_output") << true << 0;
    QTest::newRow("new scratch output") << QStringLiteral("scratch_output") << false << 0;
}

// An output is flushed to disk before it replaces a file, so the old one is
// never lost; a new output replaces nothing, and whoever writes a run of
// them syncs their file system once. A scratch output is never waited for.
// Either is otherwise the same and complete; a new output gets the usual
// mode, a scratch one (a work copy of the caller's own) stays owner-only.
void TestEngineOutputSafety::onlyDurableOutputsWaitForTheDisk()
{
    QFETCH(QString, verb);
    QFETCH(bool, replacing);
    QFETCH(int, syncs);
    const QString folder = freshFolder(QStringLiteral("synced"));
    const QString out = folder + QStringLiteral("/out.pdf");
    if (replacing) {
        QVERIFY(WriteFileBytes(out, "old"));
        QVERIFY(::chmod(QFile::encodeName(out).constData(), 0640) == 0);
    }
    const auto command = EngineCommand()
                             .value(path("locked.pdf"))
                             .word(QStringLiteral("input_pw"))
                             .value(QStringLiteral("right"))
                             .word(QStringLiteral("cat"))
                             .word(QStringLiteral("3-1"))
                             .word(verb)
                             .value(out)
                             .text();
    QVERIFY(command);
    const UmaskForTest umask(027);
    const EngineOutcome result = RunEngineInChild(
        replacing ? ReplacingFileAt(*command, out) : *command, {.logSyncs = true});
    QVERIFY2(result.code == 0, result.errorText.constData());

    QList<QByteArray> synced;
    for (const QByteArray& line : result.outputText.split('\n'))
        if (line.startsWith("fsync "))
            synced << line;
    QCOMPARE(synced.size(), syncs);
    for (const QByteArray& line : synced) // the file beside the output, not yet in its place
        QVERIFY2(line.startsWith("fsync " + QFile::encodeName(folder) + "/") &&
                     !line.endsWith("/out.pdf"),
                 line.constData());
    QCOMPARE(ReadPageNumbers(out), (std::vector<int>{3, 2, 1}));
    QCOMPARE(permissionsOf(out), verb == QLatin1String("scratch_output") ? mode_t(0600)
                                                                         : mode_t(0640));
    QCOMPARE(FolderEntries(folder), QStringList{"out.pdf"});
}

void TestEngineOutputSafety::replacedOutputKeepsItsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("owner only") << 0600;
    QTest::newRow("group may read") << 0640;
    QTest::newRow("others may read, the group not") << 0604;
    QTest::newRow("read-only") << 0444;
    QTest::newRow("everyone may write") << 0666;
}

void TestEngineOutputSafety::replacedOutputKeepsItsPermissions()
{
    QFETCH(int, mode);
    const QString folder = freshFolder(QStringLiteral("modes"));
    const QString in = folder + QStringLiteral("/in.pdf");
    const QString out = folder + QStringLiteral("/out.pdf");
    WriteFixturePdf(in, {});
    struct Job {
        std::optional<QString> command;
        std::vector<int> pages;
        QString password;
        bool scratch = false; // a work copy: owner-only whatever it replaces
    };
    const Job jobs[] = {
        {SingleInputCatCommand(in, QStringLiteral("2-1"), out), {2, 1}, {}},
        {EngineCommand()
             .value(in)
             .word(QStringLiteral("cat"))
             .word(QStringLiteral("3"))
             .word(QStringLiteral("scratch_output"))
             .value(out)
             .text(),
         {3},
         {},
         true},
        {FinishingCommand(in, path("info.txt"), out, QStringLiteral("pw")), {1, 2, 3}, "pw"},
    };
    const UmaskForTest umask(022);
    for (const Job& job : jobs) {
        QVERIFY(job.command);
        PdfFixtureOptions old;
        old.firstPageNumber = 50;
        WriteFixturePdf(out, old);
        QCOMPARE(::chmod(QFile::encodeName(out).constData(), mode_t(mode)), 0);
        const EngineOutcome result = CallEngineDirectly(ReplacingFileAt(*job.command, out));
        QVERIFY2(result.code == 0, result.errorText.constData());
        QCOMPARE(permissionsOf(out), job.scratch ? mode_t(0600) : mode_t(mode));
        QCOMPARE(ReadPageNumbers(out, job.password), job.pages);
    }
}

void TestEngineOutputSafety::refusesNonRegularInputsAtOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    const QString out = QStringLiteral(R"( output "{dir}/odd/out.pdf")");
    QTest::newRow("FIFO as the input")
        << R"(pgePS "{dir}/odd/fifo")" + out << "the input {dir}/odd/fifo is not a regular file";
    QTest::newRow("FIFO as a handle's input")
        << R"(pgePS X="{dir}/big.pdf" Y="{dir}/odd/fifo" cat X1 Y1)" + out
        << "the input {dir}/odd/fifo is not a regular file";
    QTest::newRow("/dev/zero as the input")
        << "pgePS /dev/zero cat 1" + out << "the input /dev/zero is not a regular file";
    QTest::newRow("/dev/urandom as a handle's input")
        << "pgePS X=/dev/urandom cat X1" + out << "the input /dev/urandom is not a regular file";
    QTest::newRow("FIFO as the info file")
        << R"(pgePS "{dir}/big.pdf" update_info "{dir}/odd/fifo")" + out
        << "the info file {dir}/odd/fifo is not a regular file";
    QTest::newRow("/dev/zero as the info file")
        << R"(pgePS "{dir}/big.pdf" update_info /dev/zero)" + out
        << "the info file /dev/zero is not a regular file";
    QTest::newRow("/dev/urandom as the info file of a page job")
        << R"(pgePS "{dir}/big.pdf" cat 1 update_info /dev/urandom)" + out
        << "the info file /dev/urandom is not a regular file";
}

// A job in a child process, so that an engine that blocks on a FIFO or
// reads a device without end fails the test instead of hanging it.
void TestEngineOutputSafety::refusesNonRegularInputsAtOnce()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    const QString folder = freshFolder(QStringLiteral("odd"));
    QCOMPARE(::mkfifo(QFile::encodeName(folder + "/fifo").constData(), 0600), 0);

    const EngineOutcome result = RunEngineInChild(expand(command), {.timeoutMs = 20000});
    QVERIFY2(result.finished, "the engine did not return");
    QCOMPARE(result.code, 1);
    QCOMPARE(QString::fromUtf8(result.errorText), "pgePS: " + expand(message) + "\n");
    QCOMPARE(FolderEntries(folder), QStringList{"fifo"});
}

QTEST_GUILESS_MAIN(TestEngineOutputSafety)
#include "test_engineoutputsafety.moc"
