#pragma once

#include "engine/runcontext.h"

#include <QString>

#include <optional>

// Where outputs may go. Checked before any work, so that a run never ends
// in failures it could have been told about at its start.

// Why the outputs of a split or a merge cannot be written as the user set
// them.
struct OutputSettingsRefusal {
    enum class Kind {
        None,
        InvalidFolder,     // no existing folder
        FolderNotWritable, // reason: the system's words
        NoName,
        InvalidName, // not ending in ".pdf"
        NoPassword,  // a new password was chosen, none typed
        NoSourcePassword,
        PasswordHoldsQuote, // the engine's language cannot carry it
        PasswordTooLong,    // beyond MaxUserPasswordBytes
    };

    Kind kind = Kind::None;
    QString folder;             // the folder as typed
    QString reason;             // why the folder cannot be written into
    bool typedPassword = false; // a password fault is the typed one's, not the source's

    explicit operator bool() const { return kind != Kind::None; }
    bool aboutFolder() const
    {
        return kind == Kind::InvalidFolder || kind == Kind::FolderNotWritable;
    }
    bool aboutPassword() const { return kind >= Kind::NoPassword; }
    bool operator==(const OutputSettingsRefusal&) const = default;
};

// Why what stands at path cannot be replaced by an output: a folder
// (replacing it would take its contents out of sight), or another user's
// file in a shared folder. None when it can be replaced, or when nothing
// stands there.
ReplaceRefusal OutputReplaceRefusal(const QString& path);
