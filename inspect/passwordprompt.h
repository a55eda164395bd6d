#pragma once

#include <QString>

#include <optional>

class QObject;

// What the user's answer to the password question gives the caller.
struct PasswordAnswer {
    // The password that opened the file, exactly as typed. May be empty in
    // the cases where the prompt closes with OK without one.
    QString password;
    // An unprotected copy of the file in the work folder, made by the page
    // engine when PoDoFo could not judge the password and the engine had to;
    // empty otherwise. Whoever opens the file next reads this instead of
    // decrypting the file once more.
    QString unlockedCopy;
};

// Asks the user for the password of a protected PDF. A service
// (common/services.h): the application installs the password dialog; tests
// install scripted answers.
class PasswordPrompt
{
public:
    virtual ~PasswordPrompt() = default;
    // Nothing when the user cancelled.
    virtual std::optional<PasswordAnswer> ask(const QString& path, QObject* owner) = 0;
};

// Asks through the installed prompt. Without one the question counts as
// cancelled, so nothing protected opens unasked.
std::optional<PasswordAnswer> AskToUnlock(const QString& path, QObject* owner);

// The same, for callers that need the password only.
std::optional<QString> AskForPassword(const QString& path, QObject* owner);
