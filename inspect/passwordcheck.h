#pragma once

#include "inspect/pdfdocument.h"

#include <QString>

class QObject;

// What opening the file with a typed password showed.
struct PasswordVerdict {
    enum Kind {
        Empty,             // nothing typed
        NotNeeded,         // the file opens without a password
        Accepted,          // the password opens the file
        Wrong,             // the password is refused
        ReadFailed,        // the password was taken but reading on failed
        OpenFailed,        // the file does not open at all; see openError
        UnexpectedFailure, // a failure that is no PoDoFo error
    };
    Kind kind = Empty;
    PdfOpenError openError = PdfOpenError::None;
};

// Opens the file at path afresh and tries the typed password on it.
PasswordVerdict JudgePassword(const QString& path, const QString& typed);

// What the password prompt does when OK is pressed.
struct PasswordCheck {
    bool closeWithOk = false;
    // The password to hand back when the prompt closes; empty when the file
    // opened without one or when the prompt closes for another reason.
    QString password;
};

// What the prompt makes of a verdict: it tells the user, with owner as the
// messages' owner, why it stays open, or it closes.
PasswordCheck AnswerPasswordVerdict(const PasswordVerdict& verdict, const QString& typed,
                                    QObject* owner);

// The prompt's OK as a whole: judges the typed password and answers.
PasswordCheck CheckTypedPassword(const QString& path, const QString& typed, QObject* owner);
