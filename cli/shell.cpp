/*
 * Helpers the shell commands share for turning a failed input, an output password or a path into
 * something the console can report. The reason an input did not open is looked for in the password
 * prompt, then in the inspection's refusal, then in a general sentence. ReadOutputPassword takes
 * the terminal or a file, and an empty optional from it ends the command. The subject helpers
 * choose the name that a failure line starts with.
 */
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/interrupt.h"
#include "cli/shellservices.h"
#include "common/outputplace.h"
#include "common/texts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <unistd.h>

QString Shell::notOpenedReason(const QString& path, const InspectionRefusal& refusal) const
{
    // The prompt knows why no password worked, which is more exact than the refusal, so it goes
    // first.
    if (QString reason = prompt.refusal(path); !reason.isEmpty())
        return reason;
    return refusal ? InspectionRefusalText(refusal)
                   : QCoreApplication::translate("CliShell", "the file cannot be opened");
}

QString Shell::reportNotOpened(const QString& path, const InspectionRefusal& refusal)
{
    // What the core showed as the window would is the same news, worded for a window.
    messages.take();
    const QString reason = notOpenedReason(path, refusal);
    console.failure(path, reason);
    return reason;
}

std::optional<QString> ReadOutputPassword(const QString& path, Console& console,
                                          const QString& command)
{
    // Only a terminal is asked twice; "-" fed by a pipe falls through to ReadPasswordLines below.
    if (path == QLatin1String("-") && ::isatty(STDIN_FILENO) == 1) {
        const std::optional<QString> first = console.askHidden(
            QCoreApplication::translate("CliPassword", "New password for the output: "));
        const std::optional<QString> again =
            first ? console.askHidden(
                        QCoreApplication::translate("CliPassword", "The new password once more: "))
                  : std::nullopt;
        // Ending either question counts as no password; the second is not asked once the first was
        // given up.
        if (!first || !again) {
            console.failure(command, QCoreApplication::translate(
                                         "CliPassword", "no password was typed for the output"));
            return std::nullopt;
        }
        if (*first != *again) {
            console.failure(command, QCoreApplication::translate("CliPassword",
                                                                 "the two passwords typed differ"));
            return std::nullopt;
        }
        return first;
    }
    QString reason;
    const std::optional<QStringList> lines = ReadPasswordLines(path, PasswordLines::First, reason);
    if (!lines) {
        // A stop is not a reading failure: nothing is printed, and the caller checks
        // Interrupt::Requested() to choose the exit status.
        if (Interrupt::Requested())
            return std::nullopt;
        console.failure(
            PasswordFileSubject(path),
            QCoreApplication::translate("CliPassword", "the password file cannot be read: %1")
                .arg(reason));
        return std::nullopt;
    }
    // On an empty list value(0) gives an empty string, where first() would be undefined.
    return lines->value(0);
}

QString OutputRefusalSubject(const OutputSettingsRefusal& refusal, const QString& folder,
                             const QString& name, const QString& passwordSource)
{
    if (refusal.aboutFolder())
        return folder;
    if (refusal.aboutPassword())
        return PasswordFileSubject(passwordSource);
    return name;
}

QString PasswordFileSubject(const QString& path)
{
    return path == QLatin1String("-") ? QCoreApplication::translate("CliPassword", "standard input")
                                      : path;
}

QString AbsolutePath(const QString& path)
{
    // Empty stays empty, so a caller can still tell that no path was given.
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}
