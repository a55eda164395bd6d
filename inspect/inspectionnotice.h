#pragma once

#include "inspect/pdfdocument.h"

#include <QString>

// What an inspection tells the user on its own: a kind and its subjects,
// never a sentence. The message presenter words it (inspect/inspecttexts.h).
struct InspectionNotice {
    enum class Kind {
        Refused,       // refusal says why; path, when given, heads the notice
        NoPassword,    // the password prompt's OK with nothing typed, a warning
        WrongPassword, // the typed password does not open the file
        NotOpened,     // the file to split failed without a notice of its own
    };

    Kind kind = Kind::Refused;
    InspectionRefusal refusal = {};
    QString path = {};

    bool operator==(const InspectionNotice&) const = default;
};
