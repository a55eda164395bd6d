#pragma once

#include "common/services.h"
#include "engine/enginebridge.h"
#include "engine/enginecommands.h"
#include "testfiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Helpers for the tests that run the real page engine library.

// Points the bridge at the engine built beside the test program for as long
// as it lives, never at one found elsewhere.
class BuiltEngineOnly
{
    EngineLibraryLocation m_location{QString(), false};
    Installed<EngineLibraryLocation> m_installed{&m_location};
};

// Command texts written out in the engine's language, for the tests that
// exercise that language itself; the program builds its jobs as PageJob.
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

// What the engine returned for one job and what it printed on stderr.
struct EngineOutcome {
    int code = 0;
    QByteArray errorText;
    bool finished = true;    // false: a child job was stopped after its time
    bool killed = false;     // the child job ended by a signal
    QByteArray outputText{}; // what a child job printed on stdout
};

// Calls the engine's entry in this process as the bridge does, but keeps its
// return value and what it prints, which the bridge deliberately ignores.
// command is a "pgePS ..." text, cut into arguments as the bridge cuts it.
EngineOutcome CallEngineDirectly(const QString& command);

// Runs one job in a child process of its own, so that a job that blocks
// cannot block the test: it is stopped after timeoutMs. With a file size
// limit, writes past it fail (EFBIG), or, with dieAtLimit, the kernel kills
// the job at the first one, as a job killed half-way through is left. With
// logSyncs, the job prints "fsync PATH" for every file it flushes to disk.
struct ChildJobOptions {
    qint64 fileSizeLimit = -1;
    bool dieAtLimit = false;
    bool logSyncs = false;
    int timeoutMs = 20000;
    qint64 addressSpaceLimit = -1; // bytes of address space the job may use, once loaded
    // Played just before the output gets its name (velumarc_enginejob's
    // --at-commit): "plant", "swap" or "remove"; empty for none.
    QString atCommit = {};
    bool noUnnamedFiles = false; // the file system takes no O_TMPFILE
    bool noRenameFlags = false;  // nor renameat2's flags
};
EngineOutcome RunEngineInChild(const QString& command, const ChildJobOptions& options = {});

// command with the words that let its output replace the file that stands
// at path now (and only that file); the engine writes over nothing else.
QString ReplacingFileAt(const QString& command, const QString& path);
std::optional<QString> ReplacingFileAt(const std::optional<QString>& command, const QString& path);

// The files in folder, hidden ones included, by name.
QStringList FolderEntries(const QString& folder);

// What "qpdf --check" says of path (opened with password when given): empty
// when it finds the file clean, without a warning.
QString QpdfCheckFaults(const QString& path, const QString& password = {});

// Writes the PDF at source to target with a filled-in text field "name"
// (value "Anna") on the page with index pageIndex.
void WriteWithTextField(const QString& source, const QString& target, int pageIndex);

// Writes the PDF at source to target with one resource dictionary shared by
// all pages, holding a small form XObject "/Xn" for every page n (counted
// from 1), of which each page draws only its own.
void WriteWithSharedResources(const QString& source, const QString& target);

// Writes the PDF at source to target with page labels: "i", "ii" for the
// first two pages, then "A-1", "A-2", ... for the others.
void WriteWithPageLabels(const QString& source, const QString& target);

// The page labels of the PDF at path, one per page, as prefix, numbering
// style and number: "r2" for "ii", "A-D1" for "A-1"; "" where a page has none.
QStringList ReadPageLabels(const QString& path);

// The names in the /XObject resources of each page of the PDF at path.
QList<QStringList> ReadXObjectNames(const QString& path);
