#pragma once

#include <QChar>
#include <QString>

#include <optional>

// Builds command texts in the engine's language, so that every caller quotes
// paths and passwords the same way: each value goes between double quotes,
// a handle's path right after "X=". The language has no escape character, so
// a value holding a double quote cannot be carried, nor one holding a zero
// character (the argument would end there); a builder then refuses the
// whole command (std::nullopt) rather than hand over one that means
// something else. Range words and pieces must be non-empty and hold no
// blank or quote.
class EngineCommand
{
public:
    EngineCommand(); // "pgePS"

    // Appends " word" (a verb or a range word).
    EngineCommand& word(const QString& word);
    // Appends " \"value\"" (a path or a password).
    EngineCommand& value(const QString& value);
    // Appends " X=\"path\"". A handle is one or more capital letters A to Z.
    EngineCommand& input(const QString& handle, const QString& path);
    // Appends " X=text" with text encoded so that any text goes as one word
    // (a bookmark title): its UTF-8 bytes, each byte that is not a visible
    // ASCII character, and each "%" and double quote, written as "%" and
    // two hexadecimal digits.
    EngineCommand& encoded(const QString& handle, const QString& text);

    // The text, or std::nullopt when any part was refused.
    std::optional<QString> text() const;

private:
    QString m_text;
    bool m_refused = false;
};
