#pragma once

#include <QString>

#include <optional>

class QObject;

// Asks the user for the password of a protected PDF. A service
// (common/services.h): the application installs the password dialog; tests
// install scripted answers.
class PasswordPrompt
{
public:
    virtual ~PasswordPrompt() = default;
    // The password that opened the file, or nothing when the user cancelled.
    // The password may be empty in the cases where the dialog closes with OK
    // without one.
    virtual std::optional<QString> ask(const QString& path, QObject* owner) = 0;
};

// Asks through the installed prompt. Without one the question counts as
// cancelled, so nothing protected opens unasked.
std::optional<QString> AskForPassword(const QString& path, QObject* owner);
