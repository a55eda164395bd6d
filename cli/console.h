#pragma once

#include "engine/pagejob.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <optional>

// Where velumarc-cli talks to the shell: results on standard output; failures,
// notes and the progress bar on standard error; password questions on the
// terminal. Standard error is written through a copy of its descriptor made
// at start-up, since the engine bridge takes the descriptor itself over
// while a job runs to read the engine's answer.
class Console
{
public:
    enum class Verbosity { Quiet, Normal, Verbose };

    Console();
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    void setVerbosity(Verbosity verbosity) { m_verbosity = verbosity; }
    bool quiet() const { return m_verbosity == Verbosity::Quiet; }
    bool verbose() const { return m_verbosity == Verbosity::Verbose; }

    // A line of the result on standard output (not when quiet).
    void result(const QString& line);
    // Output that is the command's whole answer, shown even when quiet (info).
    void answer(const QString& text);

    // "velumarc-cli: <subject>: <reason>" on one line; line breaks in the
    // reason become blanks, control characters in the subject are escaped.
    void failure(const QString& subject, const QString& reason);
    // A usage error with the pointer to the command's help.
    void usageError(const QString& reason, const QString& command);
    // A note on standard error, only when verbose.
    void note(const QString& text);
    // A note on standard error unless quiet.
    void notice(const QString& text);

    // The progress line, drawn only when standard error is a terminal and
    // not quiet: a bar with done of total, the unit, and the file in hand.
    // Redrawn at most a few times a second unless force is set.
    void progress(const QString& caption, qint64 done, qint64 total, const QString& unit,
                  const QString& file, bool force = false);
    // A progress line without a bar.
    void status(const QString& text);
    // Takes the progress line away.
    void clearProgress();

    // Whether questions can be asked: standard input and standard error are
    // both a terminal.
    bool canAsk() const;
    // Asks on the terminal with echo off. Nothing when the answer was
    // cancelled (Ctrl+C, Ctrl+D), is no UTF-8 text or holds a zero byte
    // (said so), or no terminal can be asked.
    std::optional<QString> askHidden(const QString& prompt);

    // The descriptor standard error went to when the program started.
    int errorDescriptor() const { return m_error; }

    // The one-line form of a subject: control characters escaped.
    static QString printable(const QString& text);

private:
    void writeError(const QByteArray& bytes);
    void drawLine(const QString& text);
    int terminalWidth() const;

    Verbosity m_verbosity = Verbosity::Normal;
    int m_error = -1;
    bool m_errorIsTerminal = false;
    bool m_lineShown = false;
    QElapsedTimer m_sinceDrawn;
};

// The room a password file is read into: one password of the longest kind
// a PDF takes with its line end, or a list of such passwords.
inline constexpr qsizetype PasswordLineRoom = MaxUserPasswordBytes + 2;
inline constexpr qsizetype PasswordFileRoom = 1024 * 1024;

enum class PasswordLines { First, All };

// Reads the password lines of a file named on the command line ("-" for
// standard input): its first line, or all of them. Each is taken exactly as
// it stands, only its line end removed. std::nullopt with reason set when
// the file cannot be read, holds more than its room, when a line is longer
// than a password can be, holds a zero byte or is not UTF-8, or when a stop
// was requested while waiting for the file (a pipe with no writer yet).
std::optional<QStringList> ReadPasswordLines(const QString& path, PasswordLines which,
                                             QString& reason);
