#pragma once

#include <QString>

// Small rules about the paths a user types or picks.

// Whether a file name ends in ".pdf", in any letter case.
bool HasPdfExtension(const QString& fileName);

// The folder as typed, ending in a separator, ready for a file name.
QString OutputFolder(const QString& folderText);

// Whether anything stands at path: a file, a folder, or a link (even one that
// leads nowhere).
bool SomethingAt(const QString& path);
