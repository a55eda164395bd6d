#pragma once

#include <QString>

// What opens a PDF the program accepted: nothing, since it carries no
// encryption; nothing, though it is encrypted (an owner password only); or
// the user password typed for it. Kept apart from any text a list shows for
// it, so no password can be taken for one of those texts.
struct PasswordState {
    enum class Kind { None, OwnerOnly, User };

    Kind kind = Kind::None;
    QString userPassword; // with Kind::User only

    static PasswordState none() { return {}; }
    static PasswordState ownerOnly() { return {Kind::OwnerOnly, {}}; }
    static PasswordState user(const QString& password) { return {Kind::User, password}; }

    bool operator==(const PasswordState&) const = default;
};
