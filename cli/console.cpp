#include "console.h"

#include "cli/interrupt.h"
#include "common/descriptorwrite.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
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
    failure(command, QStringLiteral("%1 (see %2)").arg(oneLine(reason), help));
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
    writeError(prompt.toUtf8());

    termios saved{};
    const bool settable = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (settable) {
        termios hidden = saved;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        hidden.c_lflag |= ECHONL;
        Interrupt::SetTerminalToRestore(STDIN_FILENO, &saved);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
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
    return QString::fromLocal8Bit(bytes);
}

std::optional<QStringList> ReadLinesOf(const QString& path, QString& reason)
{
    QFile file;
    const bool opened = path == QLatin1String("-")
                            ? file.open(stdin, QIODevice::ReadOnly)
                            : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        reason = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    QStringList lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromUtf8(line);
    }
    // The line feed that ends the last line starts no line of its own.
    if (bytes.endsWith('\n'))
        lines.removeLast();
    return lines;
}
