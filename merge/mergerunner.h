#pragma once

#include "merge/mergeitem.h"

#include <QString>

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
};

// The title of a file's own bookmark: its name without the ".pdf" ending
// (in any case), or the whole name when nothing else is left.
QString FileBookmarkTitle(const QString& path);

struct MergeOutcome {
    enum class Kind { Completed, Failed };

    Kind kind = Kind::Failed;
    QString outputPath;  // the output, when completed
    QString failedInput; // the input that could not be prepared or joined, when known

    bool completed() const { return kind == Kind::Completed; }
    // The notice the page shows when the run has returned.
    QString message() const;
};

// Merges the items of a job into one output. Each item is prepared in list
// order (a protected file first gets an unprotected copy in the work
// folder), Stop being looked at before each; then one page job joins every
// prepared item with its own pages, in list order, into a temporary result,
// and the finishing job copies that to the output with the description and
// the password. A Stop ends the preparing: the items prepared so far are
// joined and finished. An existing output is moved aside only once the join
// has read the inputs, since it may be one of them, and comes back unless a
// new output appears. The run is completed only when the output exists
// afterwards. Whatever happens, the work folder is cleaned before the run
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
    QString joinedResult(const std::vector<Prepared>& items, bool bookmarkEachFile,
                         MergeOutcome& failure);
    bool finish(const QString& result, const MergeJob& job);
    QString unreadableInput(const std::vector<Prepared>& items);

    RunContext& m_run;
};
