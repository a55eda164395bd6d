#pragma once

#include "common/pathnames.h"
#include "engine/enginebridge.h"
#include "engine/pagejob.h"
#include "merge/mergeitem.h"

#include <QString>
#include <QStringList>

#include <vector>

class RunContext;

// What the merge output page hands to the run.
struct MergeJob {
    std::vector<MergeItem> items; // in list order
    QString outputFolder;         // ends in a separator
    QString outputName;           // as typed, ending in ".pdf"
    QString outputPath;           // outputFolder followed by outputName
    QString userPassword;         // empty: the output is not protected
    QString infoFilePath;         // empty: no description is written
    // Each file's bookmarks go under one entry named after the file
    // (FileBookmarkTitle); otherwise they are simply kept in order.
    bool bookmarkEachFile = false;
    // After each file whose chosen pages are odd in number, a blank page of
    // the size and rotation of its last one, so that every file starts on an
    // odd page (for printing on both sides).
    bool blankAfterOdd = false;
    // The file that stood at outputPath when the user agreed to replace it;
    // only that file is replaced. Without it the output is written only if
    // nothing stands there when it is complete.
    std::optional<FileIdentity> agreedReplacement;
};

// The title of a file's own bookmark: its name without the ".pdf" ending
// (in any case), or the whole name when nothing else is left.
QString FileBookmarkTitle(const QString& path);

struct MergeOutcome {
    enum class Kind { Completed, Failed };

    Kind kind = Kind::Failed;
    QString outputPath;  // the output, when completed
    QString failedInput; // the input that could not be prepared or joined, when known
    QString reason;      // what the engine said went wrong, naming the user's files; may be empty
    bool descriptionNotWritten = false; // the run did not start: no description file could be made

    bool completed() const { return kind == Kind::Completed; }
};

// The items whose page choice takes no page of their file (the even pages of
// a one-page file), by path; a run with any of them is not started.
QStringList ItemsSelectingNoPage(const std::vector<MergeItem>& items);

// Merges the items of a job into one output. Each item is prepared in list
// order (a protected file first gets an unprotected copy in the work
// folder), Stop being looked at before each. One engine job then joins the
// prepared items and writes the output itself, with the description and
// the password; the engine writes each input as it reads it, so memory and
// open files stay bounded whatever the number of items, and every page is
// read once and written once. A Stop, read between items and by the
// engine between the inputs it joins, ends the run after the step in
// progress: the output then holds the items taken so far, in list order.
//
// An existing output is replaced only by the engine's rename of the
// complete new file, after the inputs were read, since it may be one of
// them; and only when it is the file the user agreed to replace. A file
// that appeared at the output, or took the agreed one's place, during the
// run is kept, and the run fails naming it. The run is completed only when the engine says it wrote the output
// and a new file stands there; the output's file system is then synced.
// When the join fails, an input is named only when the engine's reason
// names it. Whatever happens, the work folder is cleaned before the run
// returns.
class MergeRunner
{
public:
    explicit MergeRunner(RunContext& run) : m_run(run) {}

    MergeOutcome run(const MergeJob& job);

private:
    struct Prepared {
        QString source;     // the item's own path
        QStringList pieces; // the item's pages, in the order listed
        QString copy;       // the prepared copy, empty when none was made

        // What the join reads: the prepared copy, or the item's own path.
        const QString& input() const { return copy.isEmpty() ? source : copy; }
    };
    enum class Preparation { Done, Failed, EngineMissing };

    MergeOutcome runItems(const MergeJob& job);
    Preparation prepare(const MergeItem& item, Prepared& prepared);
    Preparation prepareOwnerOnly(const MergeItem& item, Prepared& prepared);
    Preparation prepareWithPassword(const MergeItem& item, Prepared& prepared);
    static PageJob joinOf(const std::vector<Prepared>& items, bool bookmarkEachFile);
    MergeOutcome writeOutput(const std::vector<Prepared>& items, const MergeJob& job);
    MergeOutcome failureOf(const EngineReport& report, const std::vector<Prepared>& items);

    RunContext& m_run;
};
