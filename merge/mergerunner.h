#pragma once

#include "common/messages.h"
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
};

struct MergeOutcome {
    enum class Kind { Completed, Failed };

    Kind kind = Kind::Failed;
    QString outputPath;  // the output, when completed
    QString failedInput; // the input that could not be prepared or joined, when known
    QString reason;      // what the engine said went wrong, naming the user's files; may be empty

    bool completed() const { return kind == Kind::Completed; }
    // The notice the page shows when the run has returned; the completion
    // notice holds a link to the output.
    QString message() const;
    MessageFormat messageFormat() const
    {
        return completed() ? MessageFormat::Markup : MessageFormat::Plain;
    }
};

// The items whose page choice takes no page of their file (the even pages of
// a one-page file), by path; a run with any of them is not started.
QStringList ItemsSelectingNoPage(const std::vector<MergeItem>& items);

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
    QString joinedResult(const std::vector<Prepared>& items, MergeOutcome& failure);
    bool finish(const QString& result, const MergeJob& job, MergeOutcome& failure);

    RunContext& m_run;
};
