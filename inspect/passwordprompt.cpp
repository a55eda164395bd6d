#include "passwordprompt.h"

namespace
{
PasswordPrompt* g_prompt = nullptr;
}

PasswordPrompt* SetPasswordPrompt(PasswordPrompt* prompt)
{
    PasswordPrompt* previous = g_prompt;
    g_prompt = prompt;
    return previous;
}

std::optional<QString> AskForPassword(const QString& path, QObject* owner)
{
    if (!g_prompt)
        return std::nullopt;
    return g_prompt->ask(path, owner);
}
