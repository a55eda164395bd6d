#pragma once

#include "common/pathnames.h"
#include "common/workfolder.h"
#include "split/bookmarksplit.h"
#include "split/splitmode.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What the run page hands to a split strategy.
struct SplitJob {
    SplitMode mode = SplitMode::EvenPages;
    QString sourcePath; // the unprotected working copy when there is one, else the file chosen
    QString chosenPath; // the file chosen; no output may replace it, nor sourcePath
    QString folder;     // the output folder, ending in a separator
    QString fileName;   // the output name as typed; it ends in ".pdf" in any letter case
    QString outputPath; // folder followed by fileName
    QString tempPath;   // a fresh name in the work folder
    int totalPages = 0; // of the file being split
    SplitParameters parameters;
    // The outputs of a split by bookmarks, from the file's outline.
    QList<BookmarkSection> sections;
    // What every output is finished with.
    std::optional<QString> infoFile;
    std::optional<QString> userPassword;
    // Outputs the user agreed before the run to have replaced, each with the
    // file that stood there then: only that file is replaced.
    QHash<QString, FileIdentity> agreedReplacements;
};

enum class SplitOutcome {
    Completed,
    Stopped, // by Stop, by a No that ends the run, or by a failure the user was told about
};

struct SplitResult {
    // Why a run ended before its strategy was done, when it did.
    enum class Failure {
        None,
        DescriptionNotWritten, // the description file could not be made in the work folder
        CannotGoOn,            // failureReason says why
        WorkFolderUnusable,    // workFolder says why
    };

    SplitOutcome outcome = SplitOutcome::Completed;
    Failure failure = Failure::None;
    QString failureReason;
    WorkFolderFault workFolder;
    QStringList outputFiles;  // written and found on disk, in the order planned
    QStringList missingFiles; // planned, but not on disk after their job
    // Why a missing file is missing, by its path, where the engine said why.
    QHash<QString, QString> missingReasons;
};

// The path of output index (counted from 0) of a numbered split: the name
// without its last four characters, a dot, the index and ".pdf", in folder.
QString NumberedOutputPath(const QString& folder, const QString& fileName, int index);
