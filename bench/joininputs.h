#pragma once

#include <QString>
#include <QStringList>

// The inputs of the join benchmarks: files of a few pages each in one folder,
// whose page numbers count on from one file to the next, so that a join of
// them in order shows every number once, in order.

// The input of index (counted from 0) in dir.
QString JoinInputPath(const QString& dir, int index);

// Writes count inputs of pagesEach pages into dir. With bookmarksEach, each
// input has an outline of that many bookmarks, two levels deep (chapters of
// four sections each, then single chapters), leading to its pages in turn.
void WriteJoinInputs(const QString& dir, int count, int pagesEach, int bookmarksEach = 0);

// The qpdf tool's arguments joining the first count inputs whole into output.
QStringList QpdfJoinArguments(const QString& dir, int count, const QString& output);
