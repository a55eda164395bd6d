#include "cli/commands.h"
#include "cli/console.h"
#include "cli/interrupt.h"
#include "cli/shellservices.h"
#include "common/outputplace.h"
#include "common/texts.h"

#include <QFileInfo>

#include <unistd.h>

QString Shell::reportNotOpened(const QString& path, const QString& fallback,
                               const InspectionRefusal& refusal)
{
    // What the core showed as the window would is the same news, worded for a window.
    messages.take();
    QString reason = prompt.refusal(path);
    if (reason.isEmpty())
        reason = refusal ? InspectionRefusalText(refusal) : fallback;
    console.failure(path, reason);
    return reason;
}

std::optional<QString> ReadOutputPassword(const QString& path, Console& console,
                                          const QString& command)
{
    if (path == QLatin1String("-") && ::isatty(STDIN_FILENO) == 1) {
        const std::optional<QString> first =
            console.askHidden(QStringLiteral("New password for the output: "));
        const std::optional<QString> again =
            first ? console.askHidden(QStringLiteral("The new password once more: "))
                  : std::nullopt;
        if (!first || !again) {
            console.failure(command, QStringLiteral("no password was typed for the output"));
            return std::nullopt;
        }
        if (*first != *again) {
            console.failure(command, QStringLiteral("the two passwords typed differ"));
            return std::nullopt;
        }
        return first;
    }
    QString reason;
    const std::optional<QStringList> lines = ReadPasswordLines(path, PasswordLines::First, reason);
    if (!lines) {
        if (Interrupt::Requested())
            return std::nullopt;
        console.failure(PasswordFileSubject(path),
                        QStringLiteral("the password file cannot be read: %1").arg(reason));
        return std::nullopt;
    }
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
    return path == QLatin1String("-") ? QStringLiteral("standard input") : path;
}

QString AbsolutePath(const QString& path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}
