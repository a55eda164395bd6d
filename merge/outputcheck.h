#pragma once

#include "common/outputplace.h"

#include <QString>

// What the merge output page's fields hold when Merge is pressed.
struct MergeOutputForm {
    QString folder;       // as typed or browsed
    QString name;         // as typed
    bool protect = false; // the user password box is ticked
    QString password;     // as typed
    bool trimPassword = true; // blanks around the password are dropped, as a box is read
};

// Where the merge writes and with which password, once the form passed.
struct MergeOutputTarget {
    QString folder;       // ends in a separator
    QString name;         // as typed
    QString path;         // folder followed by name
    QString userPassword; // trimmed; empty when not protected
};

// The form's checks in the order the page makes them; the first that fails
// gives its message. The folder must be an existing folder in which new
// files can be made; the name must
// end in ".pdf" in any letter case; a ticked password box needs a password
// that is not only blanks, that holds no double quote (the engine's
// language cannot carry one) and that an output can be opened with (at most
// MaxUserPasswordBytes bytes of UTF-8).
struct MergeOutputCheck {
    OutputSettingsRefusal refusal; // none when the form passed
    MergeOutputTarget target;
};

MergeOutputCheck CheckMergeOutputForm(const MergeOutputForm& form);
