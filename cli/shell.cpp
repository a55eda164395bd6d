#include "cli/commands.h"
#include "cli/console.h"
#include "cli/interrupt.h"
#include "cli/shellservices.h"
#include "common/outputplace.h"
#include "common/texts.h"

#include <QFileInfo>

#include <unistd.h>

QStringList Shell::reportMessages(const QString& subject)
{
    QStringList reasons;
    for (QString text : messages.take()) {
        // Messages about one file of a list start with its path on a line of its own.
        if (text.startsWith(subject + u'\n'))
            text.remove(0, subject.size() + 1);
        console.failure(subject, text);
        reasons << text;
    }
    return reasons;
}

QString Shell::reportNotOpened(const QString& path, const QString& fallback)
{
    if (const QString refusal = prompt.refusal(path); !refusal.isEmpty()) {
        messages.take(); // the wizard's follow-up notice adds nothing to the reason
        console.failure(path, refusal);
        return refusal;
    }
    if (const QStringList reasons = reportMessages(path); !reasons.isEmpty())
        return reasons.join(u' ');
    console.failure(path, fallback);
    return fallback;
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

QString OutputRefusalSubject(const QString& refusal, const QString& folder, const QString& name,
                             const QString& passwordSource)
{
    if (refusal == Texts::InvalidOutputFolder || refusal == OutputFolderRefusal(folder))
        return folder;
    if (refusal.contains(QLatin1String("password"), Qt::CaseInsensitive))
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
