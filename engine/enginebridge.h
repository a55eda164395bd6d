#pragma once

#include "engine/enginelanguage.h"

#include <QByteArray>
#include <QString>

// What running a job says: whether the engine was called, and if so what it
// answered. The engine returns 0 only for a job whose output it wrote whole,
// and otherwise a code saying what kind of failure it was
// (EngineLanguage::ExitCodes) and one line saying why, "pgePS: <reason>":
// callers branch on the code, the line is for people.
struct EngineReport {
    enum Call {
        Loaded,         // the engine was called
        LibraryMissing, // the engine library cannot be loaded; nothing was called
        NotRun,         // the job was refused, or could not be started; nothing was called
    };

    EngineReport(Call call = NotRun) : call(call) {}

    Call call;
    int exitCode = -1; // what the engine returned, when Loaded
    QString reason;    // what it said went wrong, without "pgePS: "; may be empty

    // The engine was called and says it wrote the output.
    bool succeeded() const { return call == Loaded && exitCode == EngineLanguage::ExitCodes::Written; }
    // The engine was called and says the password given does not open an input.
    bool passwordRefused() const
    {
        return call == Loaded && exitCode == EngineLanguage::ExitCodes::PasswordRefused;
    }
    bool operator==(Call other) const { return call == other; }
};

// Where the engine library is looked for, a service (common/services.h).
// Without one installed: the program's own folder, then the normal library
// search. Tests point it at stand-in engines.
struct EngineLibraryLocation {
    QString folder;
    bool searchFallback = true;
};

// Runs one command text ("pgePS ...") through the page engine's entry point.
// The text reaches the engine as UTF-8. Blocks until the job is done: the
// engine runs on a worker thread of its own, which owns the job's
// arguments; the caller serves no events meanwhile, so a window runs its
// jobs off its own thread. The report carries what the engine returned and
// the reason it printed; while the engine runs, the process's standard
// error is caught for that, and anything else written there meanwhile is
// passed on once the job is done.
//
// Jobs never overlap. A job requested while another one is inside the engine
// (from another thread) waits until that one has left the engine, then runs.
//
// Once loaded, the library is kept for the life of the process (it is looked
// up again only when the installed location changes). When it cannot be
// loaded or lacks the entry "main", the report is LibraryMissing and nothing
// is called. An exception out of the engine counts as a failed job.
EngineReport RunEngineJob(const QString& commandText);

// Whether the engine library can be loaded; it stays loaded afterwards.
bool EngineLibraryAvailable();

// The folder the library is looked for in first.
QString EngineLibraryFolder();

// The engine library's file name on this system ("libTamberlanePDF.so").
QString EngineLibraryFileName();
