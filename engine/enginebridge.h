#pragma once

#include <QByteArray>
#include <QString>

// What running a job can say about the engine; whether a job produced
// anything is judged from the files on disk.
enum class EngineReport {
    Loaded,         // the engine was called
    LibraryMissing, // the engine library cannot be loaded; nothing was called
    NotRun,         // the job was refused, or could not be started; nothing was called
};

// Where the engine library is looked for, a service (common/services.h).
// Without one installed: the program's own folder, then the normal library
// search. Tests point it at stand-in engines.
struct EngineLibraryLocation {
    QString folder;
    bool searchFallback = true;
};

// Runs one command text ("pgePS ...") through the page engine's entry point.
// The text reaches the engine as UTF-8. Blocks until the job is done while
// the event queue keeps being served: the engine runs on a worker thread,
// which owns the job's arguments, and the calling thread drains its queue
// every few milliseconds.
//
// Jobs never overlap. A job requested while another one is inside the engine
// (from another thread, or from an event handled while this thread drains)
// waits, still draining, until that one has left the engine, then runs.
//
// Once loaded, the library is kept for the life of the process (it is looked
// up again only when the installed location changes). When it cannot be
// loaded or lacks the entry "main", the report is LibraryMissing and nothing
// is called. An exception out of the engine is dropped.
EngineReport RunEngineJob(const QString& commandText);

// Whether the engine library can be loaded; it stays loaded afterwards.
bool EngineLibraryAvailable();

// The folder the library is looked for in first.
QString EngineLibraryFolder();

// The engine library's file name on this system ("libTamberlanePDF.so").
QString EngineLibraryFileName();
