#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// What RunEngineJob can say: whether the page engine library could be loaded.
// Whether a job produced anything is judged from the files on disk.
enum class EngineReport { Loaded, LibraryMissing };

// Runs one command text ("pgePS ...") through the page engine's entry point.
// The text reaches the engine as UTF-8. Blocks until the job is done while
// the event queue keeps being served: the engine runs on a worker thread and
// the calling thread drains its queue every few milliseconds.
//
// Jobs never overlap. A job requested while another one is inside the engine
// (from another thread, or from an event handled while this thread drains)
// waits, still draining, until that one has left the engine, then runs.
//
// The library is looked up in EngineLibraryFolder() first, then by the normal
// library search; once loaded it is kept for the life of the process. When it
// cannot be loaded or lacks the entry "main", the report is LibraryMissing
// and nothing is called. An exception out of the engine is dropped.
EngineReport RunEngineJob(const QString& commandText);

// Where the engine library is looked up first; by default the program's own
// folder. Tests point it somewhere else.
void SetEngineLibraryFolder(const QString& folder);
QString EngineLibraryFolder();

// The engine library's file name on this system ("libTamberlanePDF.so").
QString EngineLibraryFileName();

// For tests: whether the normal library search is tried after the folder
// (on by default), and forgetting a loaded library so that the next job
// looks it up again (the library itself stays in memory).
void SetEngineLibrarySearchFallback(bool enabled);
void ForgetLoadedEngineLibrary();
