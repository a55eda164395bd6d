#pragma once

#include <QString>

// The ways a file can be split; the numbers are what the options page hands
// to the run page.
enum class SplitMode {
    PageCount = 1, // outputs of a fixed number of pages
    FileSize = 2,  // outputs of about a given size in KB
    PageRange = 3, // one output per group of a page-range text
    EvenPages = 4, // one output with the even pages
    OddPages = 5,  // one output with the odd pages
};

// What the user typed for the chosen mode, exactly as typed; the texts of
// the other modes stay empty.
struct SplitParameters {
    QString pagesPerOutput;
    QString sizeKb;
    QString range;

    bool operator==(const SplitParameters&) const = default;
};
