#pragma once

#include "inspect/mergeinspect.h"
#include "merge/pageselection.h"

#include <QString>

#include <vector>

// One row of the merge list. Rows are merged in list order.
struct MergeItem {
    QString path;
    QString sizeText;
    QString pageCountText;
    // MergePassword::None, MergePassword::OwnerOnly, or the user password
    // that opened the file when it was added.
    QString password;
    PageSelection pageSelection;
    // The copy the page engine rebuilt in the work folder when PoDoFo could
    // not read the file (it opens without a password); empty when the file
    // is read itself. Only pictures of the pages are drawn from it: the work
    // folder is emptied when the output page opens.
    QString workingCopy{};

    bool operator==(const MergeItem&) const = default;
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

// None and OwnerOnly come with the inspection that judges them.
namespace MergePassword
{
// What the list shows in place of a password the user typed.
inline const QString Mask = QStringLiteral("********");

// The "Password" column's text for an item's password.
QString DisplayText(const QString& password);
} // namespace MergePassword

// Whether a row holds path, compared as whole paths without regard to case.
bool IsFileListed(const std::vector<MergeItem>& items, const QString& path);
