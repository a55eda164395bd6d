#pragma once

#include <QList>
#include <QString>

// Small PDF files whose page trees mislead a reader that trusts them: counts
// that lie up or down, loops, trees nested deep. Each page shows nothing but
// is a real page; the file is written byte by byte, so nothing tidies it.
struct MisleadingTree {
    QString name;   // for a test row
    QString file;   // a file name for it
    int truePages;  // the leaves that are pages; -1 when no reader can take the tree
};

// Every kind, in a fixed order.
QList<MisleadingTree> MisleadingTrees();

// Writes the tree of that name at path. Ends the test program when it cannot.
void WriteMisleadingTree(const QString& name, const QString& path);
