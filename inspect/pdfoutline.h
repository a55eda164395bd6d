#pragma once

#include <QList>
#include <QString>

#include <optional>

// One bookmark of a file, as its outline lists it.
struct OutlineEntry {
    int level = 1; // 1 for the top level
    QString title;
    // The page it leads to, counted from 1; 0 for a heading, a target that
    // is no page of the file, or one that cannot be read.
    int page = 0;

    bool operator==(const OutlineEntry&) const = default;
};

// The bookmarks of the PDF at path (which opens without a password) in
// outline order, each before its own. Targets are resolved as the page
// engine resolves them when it keeps bookmarks: a /Dest array, a name in
// the catalog's /Dests, a string in the /Names /Dests tree, the /D of a
// GoTo action, and a dictionary whose /D holds the array. An outline that
// reaches an item twice stops there. Nothing when the file cannot be read;
// an empty list when it has no outline.
std::optional<QList<OutlineEntry>> ReadPdfOutline(const QString& path);

// The deepest level of the outline of the PDF at path, read without its
// targets (which takes a walk of every page); 0 for a file without
// bookmarks or that cannot be read.
int ReadPdfOutlineDepth(const QString& path);

// The deepest level of entries; 0 for none.
int OutlineDepth(const QList<OutlineEntry>& entries);
