#pragma once

#include "common/pathnames.h"
#include "engine/enginelanguage.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One input of a page job: a PDF, the password that opens it (empty when it
// needs none) and the pieces of pages taken from it, in order: a page "7", a
// span "2-5" or "9-3", or "1-end", "1-endodd", "1-endeven". No pieces means
// the whole document.
//
// The engine keeps each input's bookmarks that lead to pages it copies. With
// a bookmark title, they go under one entry of that title leading to the
// input's first page in the output; an input without one (such as a result
// joined before, whose entries are there already) keeps its own as they are.
struct PageJobInput {
    QString path;
    QStringList pieces;
    QString password;
    std::optional<QString> bookmarkTitle = std::nullopt; // any text; only where pages are selected
};

// One job for the page engine, described by what it does rather than by its
// command text. commandText() is the one place that writes the engine's
// language: it assigns the handles, quotes every path and password, and
// refuses what the language cannot carry (it has no escape character, so a
// value holding a double quote would change the command's meaning).
struct PageJob {
    std::vector<PageJobInput> inputs; // their pages go to the output in this order
    QString output;
    std::optional<QString> infoFile;     // document information to set
    std::optional<QString> userPassword; // protects the output (AES-256, prepared by SASLprep)
    // The output is a temporary file of the program's own (in the work
    // folder): worthless after a crash, so the engine need not wait for it
    // to reach the disk. Outputs in the user's folders stay durable.
    bool scratchOutput = false;
    // output is a link in the work folder that leads to the output's path,
    // for a path the engine's language cannot carry (one holding a double
    // quote). The engine writes where the link leads, never at the link.
    bool outputViaLink = false;
    // The engine rebuilds the copy's page tree and trailer so that PoDoFo can
    // read what libqpdf read only by working around faults; for the copies
    // the program reads itself, never for a user's output. Takes one whole input.
    bool repair = false;

    // The one file the output may replace: the file that stood at output when the user agreed to replace it. The engine replaces it only
    // while it is still that file; without one, the output is made only
    // where nothing stands, and whatever stands there is kept.
    std::optional<FileIdentity> replaces = std::nullopt;

    // The output is only weighed: the engine leaves a file whose length is
    // the output's size and which holds none of its data. Implies scratch.
    bool sizeOnly = false;

    // Where the engine leaves, besides the output, a file whose length is
    // what the output would weigh without infoFile and userPassword (what
    // sizeOnly gives for the same pages) and which holds none of its data.
    // Only where pages are selected.
    std::optional<QString> plainWeight = std::nullopt;

    // Where the caller puts a file to stop a join between two inputs: the
    // output then holds the inputs joined so far, or, with stopAbandons,
    // nothing is written and the job fails. Only where pages are selected.
    std::optional<QString> stopFile = std::nullopt;
    bool stopAbandons = false;

    // After the pages of each input, when they are odd in number, a blank
    // page of the size and rotation of its last one: every input then starts
    // on an odd page of the output. Only where pages are selected.
    bool blankAfterOdd = false;

    // This job with its output marked as scratch.
    PageJob withScratchOutput() const;
    // This job with its output weighed, not kept.
    PageJob withSizeOnlyOutput() const;
    // Whether an input has a bookmark title.
    bool wrapsBookmarks() const;
    // Why the job cannot be handed to the engine; empty when it can.
    QString refusal() const;
    // "pgePS ...", or std::nullopt when refused.
    std::optional<QString> commandText() const;

    bool operator==(const PageJob&) const = default;

private:
    QString outputVerb() const;
};

bool operator==(const PageJobInput& a, const PageJobInput& b);

// The jobs the program runs, by name.
namespace PageJobs
{
// Every page of input, rebuilt by the engine (a repaired or plain copy).
PageJob WholeCopy(const QString& input, const QString& output);
// An unprotected copy of a file opened with password.
PageJob DecryptedCopy(const QString& input, const QString& password, const QString& output);
// Every page of input (opened with password when one is given), unprotected,
// with its structure repaired: how the program reads a file PoDoFo cannot.
PageJob RepairedCopy(const QString& input, const QString& password, const QString& output);
// The pieces of one input.
PageJob Pages(const QString& input, const QStringList& pieces, const QString& output);
// A finished temporary file copied to its output with document information
// and protection.
PageJob Finishing(const QString& input, const QString& output,
                  const std::optional<QString>& infoFile,
                  const std::optional<QString>& userPassword);
} // namespace PageJobs

// The longest user password an output can be opened with (AES-256 takes
// 127 bytes of UTF-8).
inline constexpr int MaxUserPasswordBytes = int(EngineLanguage::MaxUserPasswordBytes);

// The handle of the input at index: A to Z, then AA, AB and so on.
QString PageJobHandle(int index);
