/*
 * Takes the password question to the installed prompt on the application's thread and hands its
 * answer back to the caller.
 */
#include "passwordprompt.h"

#include "common/services.h"
#include "common/threadhop.h"

std::optional<PasswordAnswer> AskToUnlock(const QString& path, QObject* owner)
{
    // The prompt is a window: it is asked on the application's thread.
    return OnApplicationThread([&]() -> std::optional<PasswordAnswer> {
        PasswordPrompt* prompt = Current<PasswordPrompt>();
        if (!prompt)
            return std::nullopt;
        return prompt->ask(path, owner);
    });
}

std::optional<QString> AskForPassword(const QString& path, QObject* owner)
{
    const std::optional<PasswordAnswer> answer = AskToUnlock(path, owner);
    if (!answer)
        return std::nullopt;
    // Leaves out unlockedCopy. An empty password is still an answer here, unlike nothing.
    return answer->password;
}
