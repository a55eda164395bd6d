#pragma once

#include "inspect/pdfoutline.h"

#include <QList>
#include <QString>

// The outputs of a split by bookmarks: a new output starts at every page a
// bookmark of the chosen level or above leads to.

// One output's pages and the title of the bookmark that starts it.
struct BookmarkSection {
    int first = 1;
    int last = 1;
    QString title; // empty for the pages before the first bookmark

    bool operator==(const BookmarkSection&) const = default;
};

// Cuts pages 1..pageCount at the pages that the entries of level at most
// level lead to, taken in page order whatever the outline's order: the pages
// before the first such page make the first output, each output runs to the
// page before the next start. Several bookmarks on one page start one
// output, named after the one nearest the top level (the first in the
// outline among those); entries that lead to no page start none. A file
// without such pages gives one output of all its pages.
QList<BookmarkSection> BookmarkSections(const QList<OutlineEntry>& entries, int level,
                                        int pageCount);

// A bookmark title made fit to stand in a file name on Linux and Windows:
// control characters and line breaks become blanks, a run of blanks one
// blank, and direction marks are dropped; a run of characters that no file
// name may hold (/ \ : * ? " < > |) becomes "_" between two words ("A/B"
// gives "A_B") and is dropped next to a blank or an end ("A: B" gives
// "A B"). Then trimmed, and cut to at most MaxTitleCharacters characters
// and maxBytes bytes of UTF-8, never inside a character as the reader sees
// it. Empty when nothing is left.
QString FileNameTitle(const QString& title, int maxBytes);

inline constexpr int MaxTitleCharacters = 100;

// The file name of output index of a split by bookmarks: the output name
// without its last four characters, a dot, the index, then a blank and the
// title made fit (none when nothing is left of it), and ".pdf"; at most 255
// bytes of UTF-8 when the name as typed leaves room for the title.
// "Split.pdf", 3, "Utilities" gives "Split.3 Utilities.pdf".
QString BookmarkOutputName(const QString& fileName, int index, const QString& title);
