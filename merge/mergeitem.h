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

    bool operator==(const MergeItem&) const = default;
};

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
