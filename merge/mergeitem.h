#pragma once

#include "inspect/mergeinspect.h"
#include "inspect/passwordstate.h"
#include "merge/pageselection.h"

#include <QString>

#include <optional>
#include <vector>

// One row of the merge list. Rows are merged in list order.
struct MergeItem {
    QString path;
    std::optional<quint64> sizeBytes; // none when it could not be read
    std::optional<int> pageCount;     // none when it could not be read
    // What opened the file when it was added.
    PasswordState password;
    PageSelection pageSelection;
    // The copy the page engine rebuilt in the work folder when PoDoFo could
    // not read the file (it opens without a password); empty when the file
    // is read itself. Only pictures of the pages are drawn from it: the work
    // folder is emptied when the output page opens.
    QString workingCopy{};

    bool operator==(const MergeItem&) const = default;

    // The number of pages of the file; 0 when they could not be counted.
    int pages() const { return pageCount.value_or(0); }
};

// A file to read a row's pages from, with the password that opens it
// (empty when it opens without one).
struct PageFile {
    QString path;
    QString password;
};

// Where the pictures of a row's pages are drawn from: the working copy while
// it is there (it needs no password), else the file itself, opened with the
// password the user typed; a file with an owner password only is read as
// it is.
PageFile PicturedFile(const MergeItem& item);

// Whether a row holds path, compared as whole paths without regard to case.
bool IsFileListed(const std::vector<MergeItem>& items, const QString& path);
