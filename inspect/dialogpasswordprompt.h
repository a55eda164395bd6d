#pragma once

#include "inspect/passwordprompt.h"

// Asks for passwords with the password dialog; the application installs it at
// start-up for inspection and the merge list.
class DialogPasswordPrompt : public PasswordPrompt
{
public:
    std::optional<PasswordAnswer> ask(const QString& path, QObject* owner) override;
};
