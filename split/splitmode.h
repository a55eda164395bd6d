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
    Bookmarks = 6, // a new output at every bookmark of a level or above
};

// What the user typed for the chosen mode, exactly as typed; the texts of
// the other modes stay empty.
struct SplitParameters {
    QString pagesPerOutput;
    QString sizeKb;
    QString range;
    QString bookmarkLevel; // 1 for the top level

    // The parameters of mode with its text, the others empty.
    static SplitParameters of(SplitMode mode, const QString& text)
    {
        SplitParameters parameters;
        switch (mode) {
        case SplitMode::PageCount:
            parameters.pagesPerOutput = text;
            break;
        case SplitMode::FileSize:
            parameters.sizeKb = text;
            break;
        case SplitMode::PageRange:
            parameters.range = text;
            break;
        case SplitMode::Bookmarks:
            parameters.bookmarkLevel = text;
            break;
        case SplitMode::EvenPages:
        case SplitMode::OddPages:
            break;
        }
        return parameters;
    }

    // The text of mode, empty for a mode without one.
    QString of(SplitMode mode) const
    {
        switch (mode) {
        case SplitMode::PageCount:
            return pagesPerOutput;
        case SplitMode::FileSize:
            return sizeKb;
        case SplitMode::PageRange:
            return range;
        case SplitMode::Bookmarks:
            return bookmarkLevel;
        case SplitMode::EvenPages:
        case SplitMode::OddPages:
            break;
        }
        return {};
    }

    bool operator==(const SplitParameters&) const = default;
};
