#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The byte forms of a typed password to try, in order: UTF-8 first, then
// Latin-1 when the text fits it and differs from its UTF-8 form. Older
// encryption takes single-byte passwords, so a password with an accented
// letter set by such a producer only opens in its Latin-1 form.
QList<QByteArray> PasswordByteForms(const QString& password);
