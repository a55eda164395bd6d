#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The kinds of encryption, as far as their passwords go.
enum class PasswordKind {
    Unknown,
    // RC4 and AES-128 (revisions 2 to 4): a password is PDFDocEncoding text.
    SingleByte,
    // AES-256 (revisions 5 and 6): a password is UTF-8 after SASLprep.
    Aes256,
};

// The password as AES-256 takes it (SASLprep, RFC 4013): spaces other than
// U+0020 become U+0020, characters commonly mapped to nothing are dropped,
// and the text is normalized to NFKC. A text holding what SASLprep forbids
// (control characters, private-use and non-characters) is taken as typed,
// as other writers do. Its UTF-8 bytes make the key.
QString PreparedAes256Password(const QString& password);

// The password's PDFDocEncoding bytes; nothing when one of its characters
// has none.
std::optional<QByteArray> PdfDocEncodedPassword(const QString& password);

// The byte forms of a typed password to try on a file of kind, in order,
// each once:
// - SingleByte: PDFDocEncoding; then UTF-8, which is what writers such as
//   qpdf key a file with when PDFDocEncoding lacks a character; then
//   Latin-1, which older writers used for accented letters.
// - Aes256: the UTF-8 of the prepared password, then of the text as typed.
// - Unknown: the forms of both kinds.
QList<QByteArray> PasswordByteForms(const QString& password,
                                    PasswordKind kind = PasswordKind::Unknown);
