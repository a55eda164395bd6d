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
        ReadFailed,        // the password could not be judged, neither by PoDoFo nor by the engine
        OpenFailed,        // the file does not open at all; see openError
        UnexpectedFailure, // a failure that is no PoDoFo error
    };
    Kind kind = Empty;
    PdfOpenError openError = PdfOpenError::None;
    // Accepted by the page engine: the unprotected copy it made in the work folder.
    QString unlockedCopy = {};
};

// Opens the file at path afresh and tries the typed password on its security
// handler, which is quick even for a large file. A password PoDoFo cannot
// judge for another reason than its being wrong is judged by the page engine.
PasswordVerdict JudgePassword(const QString& path, const QString& typed);

// Whether the page engine opens the file with the typed password, shown by
// the unprotected copy it makes in the work folder: Accepted with that copy,
// Wrong when it says the password does not open the file, else ReadFailed.
// Throws WorkFolderError when no copy name can be made.
PasswordVerdict JudgePasswordByEngine(const QString& path, const QString& typed);

// What the password prompt does when OK is pressed.
struct PasswordCheck {
    bool closeWithOk = false;
    // The password to hand back when the prompt closes; empty when the file
    // opened without one or when the prompt closes for another reason.
    QString password;
    // The page engine's unprotected copy, when the engine judged the password.
    QString unlockedCopy = {};
};

// What the prompt makes of a verdict: it tells the user, with owner as the
// messages' owner, why it stays open, or it closes.
PasswordCheck AnswerPasswordVerdict(const PasswordVerdict& verdict, const QString& typed,
                                    QObject* owner);

// The prompt's OK as a whole: judges the typed password and answers.
PasswordCheck CheckTypedPassword(const QString& path, const QString& typed, QObject* owner);
