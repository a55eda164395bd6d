#include "console.h"

#include "cli/interrupt.h"
#include "common/descriptorwrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace
{

constexpr int RedrawIntervalMs = 100;

QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    return text;
}

// Reads one line from fd, ended by a line feed or the end of input; nothing
// when the wait was cut short by a stop, or nothing at all could be read.
std::optional<QByteArray> readLine(int fd)
{
    QByteArray line;
    for (;;) {
        pollfd waits[2] = {{fd, POLLIN, 0}, {Interrupt::WakeDescriptor(), POLLIN, 0}};
        const int ready = ::poll(waits, Interrupt::WakeDescriptor() >= 0 ? 2 : 1, -1);
        if (Interrupt::Requested())
            return std::nullopt;
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return line.isEmpty() ? std::nullopt : std::optional(line);
        if (c == '\n')
            return line;
        line.append(c);
    }
}

// Waits until fd has something to read, or its writer went away; false
// once a stop was requested.
bool waitReadable(int fd)
{
    for (;;) {
        pollfd waits[2] = {{fd, POLLIN, 0}, {Interrupt::WakeDescriptor(), POLLIN, 0}};
        const int ready = ::poll(waits, Interrupt::WakeDescriptor() >= 0 ? 2 : 1, -1);
        if (Interrupt::Requested())
            return false;
        if (ready < 0 && errno == EINTR)
            continue;
        return true;
    }
}

// The bytes of a password file, read up to the end of its first line (or
// of the file for all lines), and never more than the room for them: a
// device or a pipe that never ends is cut off there.
std::optional<QByteArray> readPasswordBytes(int fd, PasswordLines which, QString& reason)
{
    const qsizetype room = which == PasswordLines::First ? PasswordLineRoom : PasswordFileRoom;
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        if (!waitReadable(fd)) {
            reason = QCoreApplication::translate("CliPassword", "stopped while waiting for it");
            return std::nullopt;
        }
        const std::size_t wanted = std::min<std::size_t>(sizeof buffer, room + 1 - bytes.size());
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            reason = QString::fromLocal8Bit(std::strerror(errno));
            return std::nullopt;
        }
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
        if (which == PasswordLines::First && bytes.contains('\n'))
            return bytes;
        // A line longer than any password ends the reading: it is refused below.
        if (bytes.size() - (bytes.lastIndexOf('\n') + 1) > PasswordLineRoom)
            return bytes;
        if (bytes.size() > room) {
            reason = QCoreApplication::translate(
                         "CliPassword", "it holds more than %1 bytes; a password file holds one "
                                        "password a line, each of at most %2 bytes")
                         .arg(PasswordFileRoom)
                         .arg(MaxUserPasswordBytes);
            return std::nullopt;
        }
    }
}

// The lines of bytes, each exactly as it stands without its line end ("\n",
// or "\r\n"); a line no password can be is refused, saying which.
std::optional<QStringList> passwordLinesOf(const QByteArray& bytes, PasswordLines which,
                                           QString& reason)
{
    QList<QByteArray> lines = bytes.split('\n');
    // The line feed that ends the last line starts no line of its own.
    if (bytes.endsWith('\n') || bytes.isEmpty())
        lines.removeLast();
    if (which == PasswordLines::First && lines.size() > 1)
        lines.resize(1);
    QStringList passwords;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        const QString where =
            which == PasswordLines::First
                ? QCoreApplication::translate("CliPassword", "its first line")
                : QCoreApplication::translate("CliPassword", "line %1").arg(i + 1);
        if (line.size() > MaxUserPasswordBytes) {
            reason = QCoreApplication::translate(
                         "CliPassword", "%1 is longer than %2 bytes, the longest password a PDF "
                                        "file takes")
                         .arg(where)
                         .arg(MaxUserPasswordBytes);
            return std::nullopt;
        }
        if (line.contains('\0')) {
            reason = QCoreApplication::translate(
                         "CliPassword", "%1 holds a zero byte, which no password can carry")
                         .arg(where);
            return std::nullopt;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString password = utf8.decode(line);
        if (utf8.hasError()) {
            reason = QCoreApplication::translate(
                         "CliPassword", "%1 is not UTF-8 text; passwords are read as UTF-8")
                         .arg(where);
            return std::nullopt;
        }
        passwords << password;
    }
    return passwords;
}

} // namespace

Console::Console()
{
    std::fflush(stderr);
    m_error = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (m_error < 0)
        m_error = STDERR_FILENO;
    m_errorIsTerminal = ::isatty(m_error) == 1;
    m_sinceDrawn.start();
}

Console::~Console()
{
    clearProgress();
    if (m_error > STDERR_FILENO)
        ::close(m_error);
}

void Console::writeError(const QByteArray& bytes)
{
    // A closed pipe or a full disk costs the line, never the run.
    WriteAll(m_error, bytes);
}

void Console::result(const QString& line)
{
    if (quiet())
        return;
    answer(line + u'\n');
}

void Console::answer(const QString& text)
{
    clearProgress();
    std::fflush(stdout);
    WriteAll(STDOUT_FILENO, text.toUtf8());
}

QString Console::printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            shown += QLatin1String("\\\\");
        else if (c == u'\n')
            shown += QLatin1String("\\n");
        else if (c == u'\r')
            shown += QLatin1String("\\r");
        else if (c == u'\t')
            shown += QLatin1String("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

void Console::failure(const QString& subject, const QString& reason)
{
    clearProgress();
    QString line = QStringLiteral("velumarc-cli: ");
    if (!subject.isEmpty())
        line += printable(subject) + QStringLiteral(": ");
    line += oneLine(reason).trimmed();
    writeError(line.toUtf8() + '\n');
}

void Console::usageError(const QString& reason, const QString& command)
{
    const QString help = command.isEmpty() ? QStringLiteral("velumarc-cli --help")
                                           : QStringLiteral("velumarc-cli %1 --help").arg(command);
    failure(command,
            QCoreApplication::translate("CliConsole", "%1 (see %2)").arg(oneLine(reason), help));
}

void Console::note(const QString& text)
{
    if (verbose())
        notice(text);
}

void Console::notice(const QString& text)
{
    if (quiet())
        return;
    clearProgress();
    writeError(QStringLiteral("velumarc-cli: %1\n").arg(oneLine(text)).toUtf8());
}

int Console::terminalWidth() const
{
    winsize size{};
    if (::ioctl(m_error, TIOCGWINSZ, &size) == 0 && size.ws_col >= 20)
        return size.ws_col;
    return 80;
}

void Console::drawLine(const QString& text)
{
    // One column is kept free, so the cursor never wraps to a new line.
    const int room = terminalWidth() - 1;
    QString line = text.size() > room ? text.left(room - 1) + QChar(0x2026) : text;
    writeError("\r\033[K" + line.toUtf8());
    m_lineShown = true;
    m_sinceDrawn.restart();
}

void Console::progress(const QString& caption, qint64 done, qint64 total, const QString& unit,
                       const QString& file, bool force)
{
    if (quiet() || !m_errorIsTerminal)
        return;
    if (!force && m_lineShown && m_sinceDrawn.elapsed() < RedrawIntervalMs)
        return;
    constexpr int BarWidth = 24;
    const qint64 shownTotal = std::max<qint64>(total, 1);
    const qint64 shownDone = std::clamp<qint64>(done, 0, shownTotal);
    const int filled = int(shownDone * BarWidth / shownTotal);
    const QString bar = QString(filled, u'#') + QString(BarWidth - filled, u'-');
    QString line =
        QStringLiteral("%1 [%2] %3/%4 %5").arg(caption, bar).arg(shownDone).arg(total).arg(unit);
    if (!file.isEmpty())
        line += QStringLiteral("  ") + printable(file);
    drawLine(line);
}

void Console::status(const QString& text)
{
    if (quiet() || !m_errorIsTerminal)
        return;
    drawLine(printable(text));
}

void Console::clearProgress()
{
    if (!m_lineShown)
        return;
    writeError("\r\033[K");
    m_lineShown = false;
}

bool Console::canAsk() const
{
    return ::isatty(STDIN_FILENO) == 1 && m_errorIsTerminal;
}

std::optional<QString> Console::askHidden(const QString& prompt)
{
    if (!canAsk() || Interrupt::Requested())
        return std::nullopt;
    clearProgress();

    // The echo goes off before the question is shown: switching it discards
    // what was typed before, and an answer typed the moment the question
    // appears must be neither lost nor shown.
    termios saved{};
    const bool settable = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (settable) {
        termios hidden = saved;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        hidden.c_lflag |= ECHONL;
        Interrupt::SetTerminalToRestore(STDIN_FILENO, &saved);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    writeError(prompt.toUtf8());
    const std::optional<QByteArray> line = readLine(STDIN_FILENO);
    if (settable) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        Interrupt::SetTerminalToRestore(STDIN_FILENO, nullptr);
    }
    if (!line) {
        writeError("\n");
        return std::nullopt;
    }
    QByteArray bytes = *line;
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    // What would change on its way to the file is not taken as typed.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString typed = utf8.decode(bytes);
    if (utf8.hasError() || bytes.contains('\0')) {
        writeError("velumarc-cli: " +
                   QCoreApplication::translate("CliPassword",
                                               "what was typed is not UTF-8 text, or holds a zero "
                                               "byte, and cannot be taken as a password")
                       .toUtf8() +
                   '\n');
        return std::nullopt;
    }
    return typed;
}

std::optional<QStringList> ReadPasswordLines(const QString& path, PasswordLines which,
                                             QString& reason)
{
    const bool standardInput = path == QLatin1String("-");
    // Not blocking on open: a pipe with no writer yet must not hold the
    // program where Stop cannot reach it.
    const int fd = standardInput ? STDIN_FILENO
                                 : ::open(QFile::encodeName(path).constData(),
                                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = readPasswordBytes(fd, which, reason);
    if (!standardInput)
        ::close(fd);
    if (!bytes)
        return std::nullopt;
    return passwordLinesOf(*bytes, which, reason);
}
