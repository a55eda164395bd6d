#pragma once

#include "split/splitmode.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the page-range check finds wrong with a text, if anything.
enum class PageRangeCheck {
    Valid,
    BadFormat,  // a character or a shape the grammar has no place for
    BelowOne,   // a page number below 1
    AboveTotal, // a page number beyond the last page
};

// Checks a page-range text against a file of pageCount pages. The text is
// a list of groups, each ended by ";"; a group is a list of pieces joined by
// ","; a piece is a page number ("7") or a span of two ("1-9", "9-3" going
// down). Empty groups and empty pieces are skipped, but a group needs at
// least one piece. Every number of every piece is checked. Blanks around
// the numbers and a missing last ";" are forgiven (CompletedRangeText).
PageRangeCheck CheckPageRangeText(const QString& text, int pageCount);

// The groups of a checked page-range text, in order, each as the pieces of
// its one output ("5,7" gives "5" and "7").
QList<QStringList> PageRangeGroups(const QString& text);

// What is wrong with the parameter typed for a mode.
enum class SplitOptionsRefusal {
    None,
    Missing,     // nothing typed
    NotPositive, // a count or size of zero or less
    BeyondFile,  // more pages than the file has, or a size above the file's
    RangeFormat, // the page-range text: PageRangeCheck::BadFormat
    RangeBelowOne,
    RangeAboveTotal,
    NoBookmarks, // a split by bookmarks of a file without any
};

// Checks the parameter typed for mode against the file's page count and
// size in KB. EvenPages and OddPages have nothing to check; for Bookmarks
// the level is checked here, whether the file has bookmarks by the session.
SplitOptionsRefusal CheckSplitParameter(SplitMode mode, const QString& parameter, int pageCount,
                                        float sizeInKb);
