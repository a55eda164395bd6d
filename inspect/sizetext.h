#pragma once

#include <QString>

// How a file size is shown to the user, with the size in kilobytes that the
// split by size works with.
struct FileSizeText {
    enum class Unit { Bytes, Kilobytes, Megabytes };

    QString text; // as the shell and info --json write it, the same in every language
    float kilobytes = 0;
    Unit unit = Unit::Bytes;
    double amount = 0; // in unit: whole bytes, or kilobytes or megabytes to two places
};

// Below 1024 bytes the bytes ("500(Bytes)"), up to 1024 KB the kilobytes
// ("1.50(KB)"), above that the megabytes ("3.00(MB)"). Sizes are divided by
// 1024 in single precision. Exactly 1024 bytes still counts as bytes.
FileSizeText MakeFileSizeText(quint64 bytes);

// The merge list's size column: below 1024 bytes the bytes ("1000(Bytes)"),
// above that the whole kilobytes, rounded down, without a unit ("2"). Exactly
// 1024 bytes meets neither rule and shows nothing.
QString MergeSizeText(quint64 bytes);
