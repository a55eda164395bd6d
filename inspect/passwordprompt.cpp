#include "passwordprompt.h"

#include "common/services.h"

std::optional<QString> AskForPassword(const QString& path, QObject* owner)
{
    PasswordPrompt* prompt = Current<PasswordPrompt>();
    if (!prompt)
        return std::nullopt;
    return prompt->ask(path, owner);
}
