#pragma once

#include "common/workfolder.h"

#include <QString>

class EngineRunner;

// Why what stands at a path may not be replaced by an output.
enum class ReplaceRefusal {
    None,           // it may be replaced (or nothing stands there)
    Folder,         // replacing it would take its contents out of sight
    OtherUsersFile, // another user's file in a shared folder
    SplitSource,    // the file being split, under any name that leads to it
};

// Something a run tells the one who started it: a kind and its subjects,
// never a sentence. The wording is the caller's.
struct RunNotice {
    enum class Kind {
        EngineMissing,      // the page engine library cannot be loaded
        NotReplaceable,     // path: an output cannot replace what stands there (refusal)
        CannotGoOn,         // the run ends early: reason, the engine's or the system's words
        WorkFolderUnusable, // the work folder cannot be used: workFolder says why
    };

    Kind kind = Kind::CannotGoOn;
    QString path;
    ReplaceRefusal refusal = ReplaceRefusal::None;
    QString reason;
    WorkFolderFault workFolder = {};

    bool operator==(const RunNotice&) const = default;
};

// What a long run (a split or a merge) needs of the one that runs it, so
// the run itself stays free of widgets and of any event loop: whether the
// user asked to stop, where the progress stands, the question before an
// existing output is replaced, notices, and the engine that does the page
// work. A run may call it from a thread of its own; the window's form hands
// every call to the window's thread. Tests script it.
class RunContext
{
public:
    virtual ~RunContext() = default;

    // Read between steps; set by the page's Stop or by Ctrl+C.
    virtual bool stopRequested() const = 0;
    virtual void setProgress(int position) = 0;
    // Asked before the output at path, which exists, is replaced; true to
    // replace it.
    virtual bool mayReplace(const QString& path) = 0;
    virtual void notify(const RunNotice& notice) = 0;
    virtual EngineRunner& engine() = 0;
};
