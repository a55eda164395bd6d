#pragma once

#include <QString>

// How a file size is shown to the user, with the size in kilobytes that the
// split by size works with.
struct FileSizeText {
    QString text;
    float kilobytes = 0;
};

// Below 1024 bytes the bytes ("500(Bytes)"), up to 1024 KB the kilobytes
// ("1.50(KB)"), above that the megabytes ("3.00(MB)"). Sizes are divided by
// 1024 in single precision. Exactly 1024 bytes still counts as bytes.
FileSizeText MakeFileSizeText(quint64 bytes);
