#pragma once

#include <QStringList>

// Where the program finds its own files, relative to its executable: beside
// it in the build tree, or in the installed layout (the engine library in a
// private library folder, the help document under the data folder). The
// folders are given in the order they are tried.
namespace InstallLayout
{
QStringList engineFolders();
QStringList helpFolders();
// Where the compiled translations (.qm) are.
QStringList translationFolders();
// The first of folders that holds fileName, else the first of them.
QString firstHolding(const QStringList& folders, const QString& fileName);
} // namespace InstallLayout
