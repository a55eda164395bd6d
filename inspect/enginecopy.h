#pragma once

#include <QString>

// What the page engine made of a copy that inspection asked for.
struct EngineCopy {
    bool engineMissing = false; // the engine library could not be loaded
    QString path;               // the copy in the work folder; empty when none was written
    bool passwordRefused = false; // the engine says the password does not open the file
};

// Asks the page engine for a whole copy of path under a fresh name in the
// work folder: opened with password when one is given, written without
// protection, its cross-reference table rebuilt when it was broken, and its
// page tree and trailer rebuilt in the shape PoDoFo reads. An engine
// that throws, or a job the engine's language cannot carry, counts as one
// that wrote nothing. Throws WorkFolderError (or std::runtime_error) when no
// name can be made.
EngineCopy CopyWithEngine(const QString& path, const QString& password = {});
