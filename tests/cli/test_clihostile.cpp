#include "clirunner.h"
#include "pdffixtures.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QStringDecoder>
#include <QTest>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace
{

// A run given arguments as bytes, which QProcess would pass through the locale.
struct RawRun {
    bool exited = false;
    int status = -1;
    QByteArray err;
};

RawRun runRaw(const QList<QByteArray>& arguments, const QByteArray& folder,
              const QByteArray& errorFile)
{
    const QByteArray program = QFile::encodeName(CliProgram());
    std::vector<char*> argv{const_cast<char*>(program.constData())};
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    RawRun run;
    const pid_t child = ::fork();
    if (child < 0)
        return run;
    if (child == 0) {
        const int error = ::open(errorFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int nothing = ::open("/dev/null", O_RDWR);
        if (error < 0 || nothing < 0 || ::chdir(folder.constData()) != 0)
            ::_exit(127);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(error, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return run;
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    QFile error(QFile::decodeName(errorFile));
    if (error.open(QIODevice::ReadOnly))
        run.err = error.readAll();
    return run;
}

// Makes a file named by bytes (in an existing folder) holding a PDF of pages first...
void makeRawPdf(const QByteArray& path, const QString& fixture)
{
    const QByteArray bytes = ReadFileBytes(fixture);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size() ||
        ::close(fd) != 0)
        qFatal("cannot make %s", path.constData());
}

// The names in a folder as bytes, sorted.
QList<QByteArray> rawEntries(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* listing = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(listing))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the process holds the file at path open.
bool holdsOpen(qint64 pid, const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& name : descriptors.entryList(QDir::AllEntries | QDir::System))
        if (QFileInfo(descriptors.filePath(name)).symLinkTarget() == canonical)
            return true;
    return false;
}

// A run on a terminal of its own: what is typed goes in once the program
// asks; everything it wrote on the terminal is kept.
RawRun runOnTerminal(const QList<QByteArray>& arguments, const QList<QByteArray>& typed)
{
    const QByteArray program = QFile::encodeName(CliProgram());
    std::vector<char*> argv{const_cast<char*>(program.constData())};
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    RawRun run;
    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        return run;
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    qsizetype next = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
        pollfd wait{terminal, POLLIN, 0};
        if (::poll(&wait, 1, 100) <= 0)
            continue;
        char buffer[512];
        const ssize_t got = ::read(terminal, buffer, sizeof buffer);
        if (got <= 0)
            break; // the program ended
        run.err.append(buffer, got);
        // Each question ends in ": " with the echo off.
        if (next < typed.size() && run.err.endsWith(": ")) {
            const QByteArray line = typed[next++] + '\n';
            if (::write(terminal, line.constData(), size_t(line.size())) != line.size())
                break;
        }
    }
    ::close(terminal);
    int status = 0;
    if (::waitpid(child, &status, 0) == child) {
        run.exited = WIFEXITED(status);
        run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    }
    return run;
}

// The pages of a merge of the ten-page fixture and the four-page one.
std::vector<int> tenThenFour()
{
    std::vector<int> pages = PageSpan(1, 10);
    for (int page : PageSpan(201, 204))
        pages.push_back(page);
    return pages;
}

} // namespace

// velumarc-cli against careless and hostile input: malformed numbers and
// names, password files that never end, hold what no password can be or
// never come, names that are not UTF-8. Each is refused with a word, or
// taken exactly; none writes anything it was not asked to.
namespace
{

// Endless bytes that look random, the same in every run, read through a
// FIFO at path: /dev/urandom made repeatable, so that what a reader gets
// first, and so the outcome, never turns on chance. The writer goes on
// until the reader closes its end, or until this goes.
class EndlessNoise
{
public:
    EndlessNoise(const QString& path, std::uint32_t seed)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::mkfifo(name.constData(), 0600) != 0)
            qFatal("no FIFO at %s", name.constData());
        m_writer = std::thread([this, name, seed] { write(name, seed); });
    }
    ~EndlessNoise()
    {
        m_stop = true;
        m_writer.join();
    }
    EndlessNoise(const EndlessNoise&) = delete;
    EndlessNoise& operator=(const EndlessNoise&) = delete;

    // The first count bytes any reader gets from a noise of seed.
    static QByteArray first(std::uint32_t seed, int count)
    {
        std::mt19937 random(seed);
        QByteArray bytes(count, Qt::Uninitialized);
        for (char& byte : bytes)
            byte = char(random() & 0xFF);
        return bytes;
    }

private:
    void write(const QByteArray& name, std::uint32_t seed)
    {
        // A reader that has gone gives EPIPE here, never a SIGPIPE that
        // would end the test program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        int fd = -1;
        while (!m_stop && fd < 0) {
            fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0 && errno != ENXIO)
                return;
            if (fd < 0)
                ::usleep(2000); // no reader yet
        }
        std::mt19937 random(seed);
        char buffer[4096];
        bool readerGone = false;
        while (!m_stop && !readerGone) {
            for (char& byte : buffer)
                byte = char(random() & 0xFF);
            for (std::size_t sent = 0; sent < sizeof buffer && !m_stop;) {
                pollfd room{fd, POLLOUT, 0};
                if (::poll(&room, 1, 20) <= 0)
                    continue;
                const ssize_t wrote = ::write(fd, buffer + sent, sizeof buffer - sent);
                if (wrote < 0 && (errno == EAGAIN || errno == EINTR))
                    continue;
                if (wrote < 0) {
                    readerGone = true;
                    break;
                }
                sent += std::size_t(wrote);
            }
        }
        if (fd >= 0)
            ::close(fd);
    }

    std::atomic<bool> m_stop{false};
    std::thread m_writer;
};

// The seed of every noise the tests read.
constexpr std::uint32_t NoiseSeed = 20261219;

} // namespace

class TestCliHostile : public QObject
{
    Q_OBJECT

    // First: every folder below, and every run, is inside it.
    OwnTemporaryFolder m_temporary;
    QTemporaryDir m_dir;
    QString m_ten;    // pages 1..10
    QString m_four;   // pages 201..204
    QString m_locked; // pages 101..104, user password "secret"
    QString m_out;    // an empty folder of the case's own

    QString file(const QString& name) const { return m_dir.filePath(name); }

    // A password file holding bytes.
    QString passwordFile(const QByteArray& bytes)
    {
        const QString path = file(QStringLiteral("pw-%1.txt").arg(++m_files));
        MakeFile(path, bytes);
        return path;
    }
    int m_files = 0;

    void checkNothingWritten()
    {
        QCOMPARE(EntriesOf(m_out), QStringList());
        QCOMPARE(LeftWorkFolders(), QStringList());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFileInfo(CliProgram()).isExecutable(), qPrintable(CliProgram()));
        m_ten = WriteDescribedFixture(file(QStringLiteral("ten.pdf")), 10, 1);
        m_four = WriteDescribedFixture(file(QStringLiteral("four.pdf")), 4, 201);
        PdfFixtureOptions lockedPages;
        lockedPages.firstPageNumber = 101;
        m_locked = WriteProtectedFixture(m_dir.path(), FixtureProtection::Aes256,
                                         QStringLiteral("secret"), 4, lockedPages);
        QVERIFY(OpensWithPassword(m_locked, QStringLiteral("secret")));
    }

    void init()
    {
        static int count = 0;
        m_out = file(QStringLiteral("out-%1").arg(++count));
        QVERIFY(QDir().mkpath(m_out));
    }

    // ---- numbers ----

    // Each value the wizard would read a leading number from, or find no
    // group in, ends the run before anything is written, naming the option.
    void malformedNumbers_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        for (const char* value : {"1e3", "1.5", "1,5", "1abc", "2 ", "+2", "0x2"})
            QTest::newRow(qPrintable(QStringLiteral("--pages %1").arg(value)))
                << "--pages" << value;
        for (const char* value : {"1,5", "1e1", "10KB", ".5"})
            QTest::newRow(qPrintable(QStringLiteral("--size %1").arg(value))) << "--size" << value;
        for (const char* value : {";", ";;", "1;;2;", "1,,2;", ",3;"})
            QTest::newRow(qPrintable(QStringLiteral("--ranges %1").arg(value)))
                << "--ranges" << value;
    }

    void malformedNumbers()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        const CliRun run = RunCli({"split", m_ten, option, value, "-o", m_out}, m_out);
        QVERIFY2(run.finished() && run.exitCode == 2, qPrintable(run.describe()));
        QVERIFY2(run.err.startsWith(QStringLiteral("velumarc-cli: split: %1 takes ").arg(option)),
                 qPrintable(run.err));
        QCOMPARE(run.err.count(u'\n'), 1);
        checkNothingWritten();
    }

    // The same values written out whole go through.
    void wellFormedNumbers_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("outputs");
        QTest::newRow("--pages 3") << "--pages"
                                   << "3" << 4;
        QTest::newRow("--pages 010") << "--pages"
                                     << "010" << 1;
        QTest::newRow("--ranges 2,4,;9-7;") << "--ranges"
                                            << "2,4,;9-7;" << 2;
    }

    void wellFormedNumbers()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(int, outputs);
        const CliRun run = RunCli({"split", m_ten, option, value, "-o", m_out, "-q"}, m_out);
        QVERIFY2(run.finished() && run.exitCode == 0, qPrintable(run.describe()));
        QCOMPARE(EntriesOf(m_out).size(), outputs);
    }

    // ---- usage ----

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        const auto row = [](const char* name, QStringList arguments, const char* error) {
            QTest::newRow(name) << arguments << QString::fromUtf8(error);
        };
        row("split --password-file ''", {"split", "<ten>", "--even", "--password-file", ""},
            "velumarc-cli: split: --password-file needs a name; an empty one names nothing");
        row("merge --password-file=", {"merge", "<ten>", "<four>", "--password-file="},
            "velumarc-cli: merge: --password-file needs a name");
        row("info --input-password-file ''", {"info", "--input-password-file", "", "<ten>"},
            "velumarc-cli: info: --input-password-file needs a name");
        row("split -o ''", {"split", "<ten>", "--even", "-o", ""},
            "velumarc-cli: split: -o needs a name");
        row("merge -o ''", {"merge", "<ten>", "<four>", "-o", ""},
            "velumarc-cli: merge: -o needs a name");
        row("merge --folder ''", {"merge", "<ten>", "--folder", ""},
            "velumarc-cli: merge: --folder needs a name");
        row("--=", {"merge", "<ten>", "<four>", "--="},
            "velumarc-cli: merge: an option name is missing before \"=\"");
        row("--=VALUE", {"split", "<ten>", "--even", "--=Split.pdf"},
            "velumarc-cli: split: an option name is missing before \"=\"");
        row("--name ../x.pdf", {"split", "<ten>", "--even", "--name", "../x.pdf"},
            "velumarc-cli: split: --name takes a file name, not a path");
        row("--name sub/x.pdf", {"split", "<ten>", "--pages", "5", "--name", "sub/x.pdf"},
            "velumarc-cli: split: --name takes a file name, not a path");
    }

    // Each is a usage error of one line (no word of Qt's before it), and
    // nothing is written: not Merge.pdf, nor a file beside the folder.
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        for (QString& argument : arguments) {
            argument.replace(QLatin1String("<ten>"), m_ten);
            argument.replace(QLatin1String("<four>"), m_four);
        }
        QDir(m_out).mkdir(QStringLiteral("sub"));
        const QString inner = m_out + QStringLiteral("/sub");
        const QStringList before = EntriesOf(m_dir.path());
        const CliRun run = RunCli(arguments, inner);
        QVERIFY2(run.finished() && run.exitCode == 2, qPrintable(run.describe()));
        QVERIFY2(run.err.startsWith(error), qPrintable(run.err));
        QCOMPARE(run.err.count(u'\n'), 1);
        QCOMPARE(EntriesOf(inner), QStringList());
        QCOMPARE(EntriesOf(m_out), QStringList{"sub"});
        QCOMPARE(EntriesOf(m_dir.path()), before);
    }

    // ---- password files ----

    // Devices that never end are read no further than a password can go.
    // The noise's first line is no password: longer than one, or not
    // UTF-8, or holding a zero byte. (Random bytes that happened to start
    // with a line end, 1 in 256, made the outcome a matter of chance.)
    void theNoiseStartsWithNoPassword()
    {
        const QByteArray first = EndlessNoise::first(NoiseSeed, 4096);
        const qsizetype end = first.indexOf('\n');
        const QByteArray line = first.left(end < 0 ? first.size() : end);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)utf8.decode(line);
        QVERIFY2(line.size() > 127 || line.contains('\0') || utf8.hasError(), line.toHex().constData());
    }

    void endlessPasswordFiles_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        const QString line = QStringLiteral("longer than 127 bytes");
        QTest::newRow("output from /dev/zero")
            << QStringList{"split", "<ten>", "--even", "--password-file", "/dev/zero"} << line;
        QTest::newRow("output from endless noise")
            << QStringList{"merge", "<ten>", "<four>", "--password-file", "<noise>"}
            << QStringLiteral("the password file cannot be read: its first line ");
        QTest::newRow("inputs from /dev/zero")
            << QStringList{"info", "--input-password-file", "/dev/zero", "<locked>"} << line;
        // Random bytes break into lines now and then; one is too long soon,
        // or not UTF-8, or holds a zero byte: either way the file is refused.
        // So is the first line of them. The noise is the same in every run
        // (its first line checked below), so is the outcome.
        QTest::newRow("inputs from endless noise")
            << QStringList{"info", "--input-password-file", "<noise>", "<locked>"}
            << QStringLiteral("the password file cannot be read: line ");
    }

    void endlessPasswordFiles()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const QString noisePath = file(QStringLiteral("noise-%1").arg(++m_files));
        std::optional<EndlessNoise> noise;
        for (QString& argument : arguments) {
            argument.replace(QLatin1String("<ten>"), m_ten);
            argument.replace(QLatin1String("<four>"), m_four);
            argument.replace(QLatin1String("<locked>"), m_locked);
            if (argument == QLatin1String("<noise>")) {
                argument = noisePath;
                noise.emplace(noisePath, NoiseSeed);
            }
        }
        const CliRun run = RunCli(arguments, m_out);
        QVERIFY2(run.finished() && run.exitCode == 2, qPrintable(run.describe()));
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QCOMPARE(run.err.count(u'\n'), 1);
        QCOMPARE(run.out, QString());
        checkNothingWritten();
    }

    // The longest password a PDF takes is 127 bytes: at it the output is
    // protected with it whole, one byte more is refused; a line end, "\n"
    // or "\r\n", is not part of it.
    void outputPasswordLengths_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("length"); // of the password; 0: refused
        QTest::newRow("126") << QByteArray(126, 'a') + '\n' << 126;
        QTest::newRow("127") << QByteArray(127, 'a') + '\n' << 127;
        QTest::newRow("127, CR LF") << QByteArray(127, 'a') + "\r\n" << 127;
        QTest::newRow("127, no line end") << QByteArray(127, 'a') << 127;
        QTest::newRow("127, more lines")
            << QByteArray(127, 'a') + '\n' + QByteArray(500, 'b') << 127;
        QTest::newRow("128") << QByteArray(128, 'a') + '\n' << 0;
        QTest::newRow("128, no line end") << QByteArray(128, 'a') << 0;
        QTest::newRow("127 and CR, no LF") << QByteArray(127, 'a') + '\r' << 127;
        QTest::newRow("63 two-byte letters") << QString(63, QChar(0xE9)).toUtf8() + 'a' + '\n'
                                             << 127;
        QTest::newRow("64 two-byte letters") << QString(64, QChar(0xE9)).toUtf8() + '\n' << 0;
    }

    void outputPasswordLengths()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, length);
        const CliRun run =
            RunCli({"merge", m_ten, m_four, "-o", m_out + "/M.pdf", "--password-file", "-"}, m_out,
                   contents);
        if (length == 0) {
            QVERIFY2(run.exitCode == 2, qPrintable(run.describe()));
            QVERIFY2(run.err.startsWith(QStringLiteral(
                         "velumarc-cli: standard input: the password file cannot be read: its "
                         "first line is longer than 127 bytes")),
                     qPrintable(run.err));
            checkNothingWritten();
            return;
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        QByteArray password = contents.split('\n').first();
        if (password.endsWith('\r'))
            password.chop(1);
        QCOMPARE(password.size(), length);
        const QString path = m_out + QStringLiteral("/M.pdf");
        QVERIFY(OpensWithPassword(path, QString::fromUtf8(password)));
        QVERIFY(!OpensWithPassword(path, QString::fromUtf8(password.chopped(1))));
    }

    // A password is taken exactly as its line holds it: blanks around it
    // stay, and one that cannot be passed whole is refused.
    void outputPasswordsExactly_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("password"); // empty: refused
        QTest::addColumn<QString>("error");
        for (const char* command : {"split", "merge"}) {
            const auto row = [command](const char* name, const QByteArray& contents,
                                       const QString& password, const char* error = "") {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(command, name)))
                    << QString(command) << contents << password << QString(error);
            };
            row("blanks around", "  two spaces  \n", QStringLiteral("  two spaces  "));
            row("a tab at the end", "tab\t\r\n", QStringLiteral("tab\t"));
            row("a leading blank", " x", QStringLiteral(" x"));
            row("a zero byte", QByteArray("ab\0cd\n", 6), {},
                "its first line holds a zero byte, which no password can carry");
            row("a zero byte at the end", QByteArray("abcd\0", 5), {},
                "its first line holds a zero byte");
            row("Latin-1 bytes", "caf\xe9\n", {}, "its first line is not UTF-8 text");
        }
    }

    void outputPasswordsExactly()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, contents);
        QFETCH(QString, password);
        QFETCH(QString, error);
        const QString pw = passwordFile(contents);
        const QStringList arguments =
            command == QLatin1String("split")
                ? QStringList{"split", m_four, "--pages", "4", "-o", m_out, "--password-file", pw}
                : QStringList{"merge",           m_four, m_ten, "-o", m_out + "/Split.pdf",
                              "--password-file", pw};
        const CliRun run = RunCli(arguments, m_out);
        if (password.isEmpty()) {
            QVERIFY2(run.exitCode == 2, qPrintable(run.describe()));
            QVERIFY2(run.err.startsWith(
                         QStringLiteral("velumarc-cli: %1: the password file cannot be read: %2")
                             .arg(pw, error)),
                     qPrintable(run.err));
            checkNothingWritten();
            return;
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        const QString output =
            m_out + (command == QLatin1String("split") ? QStringLiteral("/Split.0.pdf")
                                                       : QStringLiteral("/Split.pdf"));
        QVERIFY(OpensWithPassword(output, password));
        QVERIFY(!OpensWithPassword(output, password.trimmed()));
    }

    // Input passwords too: each line as it stands; a line no password can
    // be ends the run before anything is read, naming its line.
    void inputPasswordLines_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("error"); // empty: the file opens
        QTest::newRow("the right one third") << QByteArray("x\n secret\nsecret\n") << QString();
        QTest::newRow("CR LF ends") << QByteArray("x\r\nsecret\r\n") << QString();
        QTest::newRow("only with a blank")
            << QByteArray("secret \n secret\n")
            << QStringLiteral("none of the passwords in <pw> opens it");
        QTest::newRow("a zero byte") << QByteArray("x\nsec\0ret\nsecret\n", 17)
                                     << QStringLiteral("the password file cannot be read: line 2 "
                                                       "holds a zero byte");
        QTest::newRow("Latin-1") << QByteArray("secret\n\xe9t\xe9\n")
                                 << QStringLiteral("the password file cannot be read: line 2 is "
                                                   "not UTF-8 text");
        QTest::newRow("a long line") << QByteArray("secret\n\n") + QByteArray(128, 'x')
                                     << QStringLiteral("the password file cannot be read: line 3 "
                                                       "is longer than 127 bytes");
        QTest::newRow("127 bytes") << QByteArray(127, 'x') + "\nsecret" << QString();
    }

    void inputPasswordLines()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, error);
        const QString pw = passwordFile(contents);
        const CliRun run = RunCli({"info", "--input-password-file", pw, m_locked}, m_out);
        if (error.isEmpty()) {
            QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
            QVERIFY(run.out.contains(QStringLiteral("protected by a user password")));
            return;
        }
        QVERIFY2(run.exitCode != 0, qPrintable(run.describe()));
        QVERIFY2(run.err.contains(QString(error).replace(QLatin1String("<pw>"), pw)),
                 qPrintable(run.err));
        QCOMPARE(run.err.count(u'\n'), 1);
    }

    // A list of passwords has room for a mebibyte: at it the list is
    // read, a byte beyond it is refused.
    void inputPasswordFileSize_data()
    {
        QTest::addColumn<int>("extra");
        QTest::newRow("at the room") << 0;
        QTest::newRow("a byte beyond") << 1;
    }

    void inputPasswordFileSize()
    {
        QFETCH(int, extra);
        constexpr int Room = 1024 * 1024;
        // Lines of 99 letters and a line end; "secret" on the last line.
        QByteArray contents;
        const QByteArray last = QByteArrayLiteral("secret\n");
        while (contents.size() + 100 <= Room - last.size())
            contents += QByteArray(99, 'w') + '\n';
        contents += QByteArray(Room - last.size() - contents.size() - 1, 'w') + '\n';
        contents += last;
        QCOMPARE(contents.size(), Room);
        contents.prepend(QByteArray(extra, '\n'));
        const QString pw = passwordFile(contents);
        // The list is not tried: a file that needs no password is read.
        const CliRun run = RunCli({"info", "--input-password-file", pw, m_ten}, m_out);
        if (extra == 0) {
            QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
            return;
        }
        QVERIFY2(run.exitCode == 2, qPrintable(run.describe()));
        QVERIFY2(run.err.contains(QStringLiteral("it holds more than 1048576 bytes")),
                 qPrintable(run.err));
    }

    // A password typed on the terminal is taken as typed, or refused when
    // it would change on its way: the prompt says so, and asks no more.
    void passwordsTypedOnTheTerminal_data()
    {
        QTest::addColumn<QList<QByteArray>>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("the right one")
            << QList<QByteArray>{"secret"} << 0 << QByteArray("protected by a user password");
        QTest::newRow("with a blank, then the right one")
            << QList<QByteArray>{"secret ", "secret"} << 0
            << QByteArray("that password does not open the file");
        QTest::newRow("Latin-1") << QList<QByteArray>{"s\xe9"
                                                      "cret",
                                                      "secret"}
                                 << 1
                                 << QByteArray("velumarc-cli: what was typed is not UTF-8 text, "
                                               "or holds a zero byte, and cannot be taken as a "
                                               "password");
    }

    void passwordsTypedOnTheTerminal()
    {
        QFETCH(QList<QByteArray>, typed);
        QFETCH(int, status);
        QFETCH(QByteArray, said);
        const RawRun run = runOnTerminal({"info", QFile::encodeName(m_locked)}, typed);
        QVERIFY2(run.exited && run.status == status, run.err.constData());
        QVERIFY2(run.err.contains(said), run.err.constData());
        QCOMPARE(run.err.count("Password for "), status == 0 ? typed.size() : 1);
    }

    // ---- Stop while waiting for passwords ----

    // A pipe with no writer: one SIGTERM (or Ctrl+C) ends the wait and the run.
    void stopWhileAPasswordPipeHasNoWriter_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("signal");
        for (const int signal : {SIGTERM, SIGINT}) {
            const QString name = signal == SIGTERM ? QStringLiteral("TERM") : QStringLiteral("INT");
            QTest::newRow(qPrintable(name + QStringLiteral(", output password")))
                << QStringList{"split", "<ten>", "--even", "--password-file", "<fifo>"} << signal;
            QTest::newRow(qPrintable(name + QStringLiteral(", input passwords")))
                << QStringList{"info", "--input-password-file", "<fifo>", "<locked>"} << signal;
        }
    }

    void stopWhileAPasswordPipeHasNoWriter()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, signal);
        const QString fifo = file(QStringLiteral("fifo-%1").arg(++m_files));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        for (QString& argument : arguments) {
            argument.replace(QLatin1String("<ten>"), m_ten);
            argument.replace(QLatin1String("<locked>"), m_locked);
            argument.replace(QLatin1String("<fifo>"), fifo);
        }
        QProcess process;
        process.setWorkingDirectory(m_out);
        process.start(CliProgram(), arguments);
        QVERIFY(process.waitForStarted());
        // It waits with the pipe open: the stop handling is in place by then.
        QVERIFY2(WaitWhileRunning(process, [&] { return holdsOpen(process.processId(), fifo); }),
                 process.readAllStandardError().constData());
        process.waitForFinished(300);
        QCOMPARE(process.state(), QProcess::Running);
        ::kill(pid_t(process.processId()), signal);
        QVERIFY2(process.waitForFinished(30000), "one signal did not end the wait");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + signal);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        checkNothingWritten();
    }

    // The same pipe read when its writer comes: the password goes through.
    void aPasswordPipeIsReadWhenItsWriterComes()
    {
        const QString fifo = file(QStringLiteral("fifo-%1").arg(++m_files));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QProcess process;
        process.setWorkingDirectory(m_out);
        process.start(CliProgram(), {"merge", m_ten, m_four, "-o", m_out + "/M.pdf", "-q",
                                     "--password-file", fifo});
        QVERIFY(process.waitForStarted());
        QVERIFY(WaitWhileRunning(process, [&] { return holdsOpen(process.processId(), fifo); }));
        process.waitForFinished(300);
        {
            QFile writer(fifo);
            QVERIFY(writer.open(QIODevice::WriteOnly));
            writer.write(" pipe word\n");
        }
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(OpensWithPassword(m_out + "/M.pdf", QStringLiteral(" pipe word")));
    }

    // A long list of wrong passwords is tried one by one; Stop comes
    // between two tries.
    void stopWhileALongPasswordListIsTried()
    {
        QByteArray contents;
        for (int i = 0; i < 20001; ++i)
            contents += "wrong-" + QByteArray::number(i) + '\n';
        const QString pw = passwordFile(contents);
        QProcess process;
        process.setWorkingDirectory(m_out);
        process.start(CliProgram(), {"merge", m_locked, m_ten, "-o", m_out + "/M.pdf",
                                     "--input-password-file", pw});
        QVERIFY(process.waitForStarted());
        // The locked file is opened again and again while the list is tried.
        QVERIFY(
            WaitWhileRunning(process, [&] { return holdsOpen(process.processId(), m_locked); }));
        process.waitForFinished(500);
        QCOMPARE(process.state(), QProcess::Running);
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY2(process.waitForFinished(30000), "one SIGTERM did not end the tries");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 128 + SIGTERM);
        checkNothingWritten();
    }

    // ---- names that are not UTF-8 ----

    // Such a name given as an argument is refused, shown with its bytes,
    // and nothing is written: an input, an output, a folder, a title.
    void undecodableArguments_data()
    {
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<bool>("inputExists");
        const QByteArray latin = "caf\xe9.pdf";
        QTest::newRow("info input") << QList<QByteArray>{"info", "<dir>/" + latin}
                                    << QByteArray("<dir>/caf\\xe9.pdf") << true;
        QTest::newRow("split input")
            << QList<QByteArray>{"split", "<dir>/" + latin, "--even", "-o", "<out>"}
            << QByteArray("<dir>/caf\\xe9.pdf") << true;
        QTest::newRow("merge item with pages")
            << QList<QByteArray>{"merge", "<ten>", "<dir>/" + latin + ":1-2", "-o", "<out>/M.pdf"}
            << QByteArray("<dir>/caf\\xe9.pdf:1-2") << true;
        QTest::newRow("merge output")
            << QList<QByteArray>{"merge", "<ten>", "<ten>", "-o", "<out>/" + latin}
            << QByteArray("<out>/caf\\xe9.pdf") << false;
        QTest::newRow("split name")
            << QList<QByteArray>{"split", "<ten>", "--even", "-o", "<out>", "--name", latin}
            << QByteArray("caf\\xe9.pdf") << false;
        QTest::newRow("split folder")
            << QList<QByteArray>{"split", "<ten>", "--even", "-o", "<out>/d\xe9j\xe0"}
            << QByteArray("<out>/d\\xe9j\\xe0") << false;
        QTest::newRow("a title") << QList<QByteArray>{"merge",       "<ten>",   "<ten>",       "-o",
                                                      "<out>/M.pdf", "--title", "R\xe9sum\xe9"}
                                 << QByteArray("R\\xe9sum\\xe9") << false;
        QTest::newRow("a cut sequence") << QList<QByteArray>{"info", "<dir>/x\xc3.pdf"}
                                        << QByteArray("<dir>/x\\xc3.pdf") << false;
        QTest::newRow("an overlong slash") << QList<QByteArray>{"info", "<dir>/a\xc0\xaf"
                                                                        "b.pdf"}
                                           << QByteArray("<dir>/a\\xc0\\xafb.pdf") << false;
    }

    // A secret typed in the wrong place is refused by its option's name
    // alone, whatever its bytes.
    void undecodableSecretsAreNotRepeated()
    {
        const QByteArray out = QFile::encodeName(m_out);
        const RawRun run = runRaw({"split", QFile::encodeName(m_ten), "--even",
                                   "--password=s\xe9"
                                   "cret"},
                                  out, QFile::encodeName(m_dir.path()) + "/err.txt");
        QVERIFY2(run.exited && run.status == 2, run.err.constData());
        QVERIFY2(run.err.startsWith("velumarc-cli: split: --password: passwords are never taken"),
                 run.err.constData());
        QVERIFY(!run.err.contains("cret"));
        QCOMPARE(run.err.count('\n'), 1);
    }

    void undecodableArguments()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(QByteArray, shown);
        QFETCH(bool, inputExists);
        const QByteArray dir = QFile::encodeName(m_dir.path());
        const QByteArray out = QFile::encodeName(m_out);
        if (inputExists && ::access(dir + "/caf\xe9.pdf", F_OK) != 0)
            makeRawPdf(dir + "/caf\xe9.pdf", m_four);
        for (QByteArray& argument : arguments) {
            argument.replace("<dir>", dir);
            argument.replace("<out>", out);
            argument.replace("<ten>", QFile::encodeName(m_ten));
        }
        shown.replace("<dir>", dir);
        shown.replace("<out>", out);
        const RawRun run = runRaw(arguments, out, dir + "/err.txt");
        QVERIFY2(run.exited && run.status == 2, run.err.constData());
        QVERIFY2(run.err.startsWith("velumarc-cli: " + shown + ": this argument is not UTF-8 text"),
                 run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QCOMPARE(rawEntries(out), QList<QByteArray>());
        QCOMPARE(LeftWorkFolders(), QStringList());
    }

    // A folder search meets such a name, or a folder so named: the merge
    // names it and writes nothing, rather than merge fewer files.
    void undecodableNamesInAFolderSearch_data()
    {
        QTest::addColumn<QByteArray>("lost"); // below the folder searched
        QTest::newRow("a file") << QByteArray("b-caf\xe9.pdf");
        QTest::newRow("a file named in capitals") << QByteArray("b-CAF\xc9.PDF");
        QTest::newRow("a folder") << QByteArray("sub/d\xe9j\xe0");
        QTest::newRow("a file two folders down") << QByteArray("sub/deep/\xff.pdf");
    }

    void undecodableNamesInAFolderSearch()
    {
        QFETCH(QByteArray, lost);
        const QString folder = m_out + QStringLiteral("/in");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub/deep")));
        QVERIFY(QFile::copy(m_ten, folder + QStringLiteral("/a.pdf")));
        QVERIFY(QFile::copy(m_four, folder + QStringLiteral("/sub/c.pdf")));
        const QByteArray native = QFile::encodeName(folder) + '/' + lost;
        if (lost.contains(".pdf") || lost.contains(".PDF")) {
            makeRawPdf(native, m_four);
        } else {
            QVERIFY(::mkdir(native.constData(), 0700) == 0);
            makeRawPdf(native + "/d.pdf", m_four);
        }
        const QByteArray output = QFile::encodeName(m_out) + "/M.pdf";
        const RawRun run =
            runRaw({"merge", "--folder", QFile::encodeName(folder), "-o", output},
                   QFile::encodeName(m_out), QFile::encodeName(m_dir.path()) + "/err.txt");
        QVERIFY2(run.exited && run.status == 1, run.err.constData());
        QByteArray shown = native;
        for (const char* byte : {"\xe9", "\xe0", "\xc9", "\xff"})
            shown.replace(byte, QByteArray("\\x") + QByteArray(byte).toHex());
        QVERIFY2(run.err.startsWith("velumarc-cli: " + shown + ": the name is not UTF-8 text"),
                 run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(::access(output.constData(), F_OK) != 0);
        QCOMPARE(LeftWorkFolders(), QStringList());
    }

    // Names the search never takes (not named like a PDF) do not matter.
    void undecodableNamesTheSearchPassesOver()
    {
        const QString folder = m_out + QStringLiteral("/in");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(m_ten, folder + QStringLiteral("/a.pdf")));
        QVERIFY(QFile::copy(m_four, folder + QStringLiteral("/b.pdf")));
        MakeFile(folder + QStringLiteral("/notes.txt"));
        const QByteArray other = QFile::encodeName(folder) + "/r\xe9sum\xe9.txt";
        QVERIFY(::close(::open(other.constData(), O_WRONLY | O_CREAT, 0600)) == 0);
        const CliRun run =
            RunCli({"merge", "--folder", folder, "-o", m_out + "/M.pdf", "-q"}, m_out);
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        QCOMPARE(ReadPageNumbers(m_out + "/M.pdf"), tenThenFour());
    }

    // Run from a folder so named, relative names would change; whole paths do not.
    void anUndecodableCurrentFolder()
    {
        const QByteArray here = QFile::encodeName(m_out) + "/h\xe9re";
        QVERIFY(::mkdir(here.constData(), 0700) == 0);
        const QByteArray err = QFile::encodeName(m_dir.path()) + "/err.txt";
        const QByteArray ten = QFile::encodeName(m_ten);
        const QByteArray four = QFile::encodeName(m_four);

        const RawRun relative = runRaw({"merge", ten, four}, here, err);
        QVERIFY2(relative.exited && relative.status == 2, relative.err.constData());
        QVERIFY2(relative.err.startsWith("velumarc-cli: " + QFile::encodeName(m_out) +
                                         "/h\\xe9re: the current folder's name is not UTF-8"),
                 relative.err.constData());
        QCOMPARE(rawEntries(here), QList<QByteArray>());

        const QByteArray output = QFile::encodeName(m_out) + "/M.pdf";
        const RawRun whole = runRaw({"merge", ten, four, "-o", output, "-q"}, here, err);
        QVERIFY2(whole.exited && whole.status == 0, whole.err.constData());
        QCOMPARE(ReadPageNumbers(QFile::decodeName(output)), tenThenFour());
    }

    void cleanupTestCase()
    {
        QCOMPARE(LeftWorkFolders(), QStringList());
        // Qt cannot remove what it cannot name.
        const auto remove = [](const char* path, const struct stat*, int, FTW*) {
            return ::remove(path);
        };
        QCOMPARE(
            ::nftw(QFile::encodeName(m_dir.path()).constData(), remove, 16, FTW_DEPTH | FTW_PHYS),
            0);
    }
};

QTEST_GUILESS_MAIN(TestCliHostile)
#include "test_clihostile.moc"
