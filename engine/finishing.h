#pragma once

#include "engine/enginebridge.h"
#include "engine/pagejob.h"

#include <QString>
#include <QStringList>

#include <optional>

class EngineRunner;

// Writes the document information file "adv.txt" in the work folder, in the
// form update_info reads: for Title, Author, Subject and Keywords in this
// order the lines "InfoKey: <key>" and "InfoValue: <value>", each ended by
// CR LF, UTF-8 without byte-order mark. A line break inside a value would
// start a line of its own, so it is written as a blank. A link planted under
// the file's name is replaced, never followed. Returns the file's path, or
// std::nullopt when it cannot be written (nothing is shown).
std::optional<QString> WriteInfoFile(const QString& title, const QString& author,
                                     const QString& subject, const QString& keywords);
// The same, for the four values in that order (missing ones empty), as the
// description fields give them.
std::optional<QString> WriteInfoFile(const QStringList& values);

// Copies the finished temporary file input to output through the engine,
// setting the document information from infoFile and protecting the output
// with userPassword when given. NotRun when a value cannot be carried to the
// engine (PageJob::refusal). Reads and deletes no file itself.
EngineReport FinishOutput(EngineRunner& engine, const QString& input, const QString& output,
                          const std::optional<QString>& infoFile,
                          const std::optional<QString>& userPassword);

// What finishing one output came to.
struct FinishedOutput {
    EngineReport report;
    // The engine says it wrote the output, and a new file stands at its
    // path: the file that was there before, if any, was replaced whole by
    // the engine's rename. When false, an old file is still as it was.
    bool written = false;
    // The file written, when it was: what a later job on the same output
    // may replace.
    FileIdentity identity;
};

// Runs a job that writes a user's output, judged by the engine's answer and
// by the file on disk. The job replaces only the file it names in replaces;
// without one, it writes only where nothing stands.
FinishedOutput RunOutputJob(EngineRunner& engine, const PageJob& job);
