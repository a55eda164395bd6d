#pragma once

#include <functional>

#include "common/services.h"
#include "inspect/passwordprompt.h"
#include "pdffixtures.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

// Inputs that are no readable PDF, made from the shared fixtures or from nothing.
// LateHeader is a PDF behind 1,024 bytes of text: its header starts where
// nobody looks for one any more.
enum class BadInput { Missing, Folder, Empty, Text, Truncated, BrokenXref, LateHeader };

Q_DECLARE_METATYPE(BadInput)

// Creates the input of the kind inside folder and returns its path.
QString MakeBadInput(BadInput kind, const QString& folder);

// A fixture whose user password is the given bytes as they are, the way
// older producers store a password typed in a single-byte code page.
void WriteSingleBytePasswordPdf(const QString& path, const QByteArray& userPassword,
                                FixtureProtection protection, int pages = 3);

// A one-page fixture of exactly bytes bytes (its Keywords fill it up).
// Throws when that size cannot be reached.
void WriteFixtureOfSize(const QString& path, qint64 bytes);

// Two copies of a plain fixture in folder, which is opened for anyone to
// enter: "readable.pdf", which anyone may read, and "locked.pdf", which
// nobody may. A child run by RunUnprivileged reaches both, so only the file's
// own permissions keep it from the second. Empty paths when a step failed.
struct UnreadableFixture {
    QString readable;
    QString locked;
};
UnreadableFixture MakeUnreadableFixture(const QString& folder);

// The file's bytes hashed, to see that a file was left alone.
QByteArray FileDigest(const QString& path);

// The names of every entry in folder, sorted.
QStringList FolderEntries(const QString& folder);

// Answers password questions from a script (Cancel when it has run out) and
// records the paths asked for.
class ScriptedPasswordPrompt : public PasswordPrompt
{
public:
    ScriptedPasswordPrompt();
    ~ScriptedPasswordPrompt() override;

    void answer(const std::optional<QString>& password)
    {
        m_answers.append(password ? std::optional<PasswordAnswer>({*password, {}}) : std::nullopt);
    }
    void answer(const PasswordAnswer& answer) { m_answers.append(answer); }
    QStringList askedFor() const { return m_asked; }
    // Runs each time the prompt is asked, before it is answered.
    std::function<void(const QString& path)> whileAsked;

    std::optional<PasswordAnswer> ask(const QString& path, QObject* owner) override;

private:
    Installed<PasswordPrompt> m_installed{this};
    QList<std::optional<PasswordAnswer>> m_answers;
    QStringList m_asked;
};
