#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Builds command texts in the engine's language, so that every caller quotes
// paths and passwords the same way: each value goes between double quotes,
// a handle's path right after "X=". The language has no escape character, so
// a value holding a double quote cannot be carried; a builder then refuses
// the whole command (std::nullopt) rather than hand over one that means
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

    // The text, or std::nullopt when any part was refused.
    std::optional<QString> text() const;

private:
    QString m_text;
    bool m_refused = false;
};

// An input bound to a handle ("X", or "AB" when more than 26 are needed).
struct HandleInput {
    QString handle;
    QString path;
};

// pgePS "in" input_pw "password" output "out": an unprotected copy.
std::optional<QString> DecryptedCopyCommand(const QString& input, const QString& password,
                                            const QString& output);

// pgePS "in" [update_info "info"] output "out" [user_pw "password"].
std::optional<QString> FinishingCommand(const QString& input,
                                        const std::optional<QString>& infoFile,
                                        const QString& output,
                                        const std::optional<QString>& userPassword);

// pgePS "in" cat <rangeWord> output "out": one range of a single input.
std::optional<QString> SingleInputCatCommand(const QString& input, const QString& rangeWord,
                                             const QString& output);

// pgePS X="a" [Y="b" ...] cat <rangeWords...> output "out"; the range words
// carry their handle letters.
std::optional<QString> HandleCatCommand(const std::vector<HandleInput>& inputs,
                                        const QStringList& rangeWords, const QString& output);

// pgePS X="in" cat X<piece>... output "out": the first join of a merge, and
// a group of a page-range split.
std::optional<QString> PiecesCommand(const QString& input, const QStringList& pieces,
                                     const QString& output);

// pgePS X="previous" Y="in" cat X1-end Y<piece>... output "out": a later join of a merge.
std::optional<QString> LaterJoinCommand(const QString& previous, const QString& input,
                                        const QStringList& pieces, const QString& output);

// pgePS X="source" Y="previous" cat Y1-end X<page> output "out": one more
// page onto an output of a split by size.
std::optional<QString> AppendPageCommand(const QString& source, const QString& previous, int page,
                                         const QString& output);
