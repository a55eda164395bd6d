#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// File names are bytes on Linux, while the program holds them as text
// decoded with the locale's codec. A name whose bytes that codec cannot
// decode (Latin-1 bytes under a UTF-8 locale) would come back as other
// bytes, so it would name another file, or none: such a name is found and
// refused, never used in its changed form.

// Whether native, decoded as a file name and encoded again, gives the same bytes.
bool NameSurvivesDecoding(const QByteArray& native);

// The bytes of native as one line of text to show: what decodes as UTF-8
// stays as it is; every other byte, and every control character, becomes
// "\xNN", and a backslash is doubled; so the user can tell which file is meant.
QString ShownNativeName(const QByteArray& native);

// Whether path, as the program holds it, stands for a name that did not
// survive decoding: it holds the character that replaced the bytes that
// could not be decoded, and names no file.
bool LostInDecoding(const QString& path);

// Searches folder and every folder below it (through links, each folder
// once) for a name the program would lose: a folder, or a file whose name
// ends in ".pdf" in any letter case (special files and links that lead
// nowhere are passed over, as the folder search passes over them). The native path of the first one
// met, in byte order of the names; nothing when there is none.
std::optional<QByteArray> FirstUndecodablePdfName(const QByteArray& folder);
