#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// What RunEngineJob can say: whether the page engine library could be loaded.
// Whether a job produced anything is judged from the files on disk.
enum class EngineReport { Loaded, LibraryMissing };

// Runs one command text ("pgePS ...") through the page engine's entry point.
// Blocks until the job is done while the event queue keeps being served.
EngineReport RunEngineJob(const QString& commandText);

// Where the engine library is looked up first; by default the program's own
// folder. Tests point it somewhere else.
void SetEngineLibraryFolder(const QString& folder);
QString EngineLibraryFolder();
