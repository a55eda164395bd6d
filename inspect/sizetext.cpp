#include "sizetext.h"

namespace
{
constexpr float BytesPerKilobyte = 1024.0f;
}

FileSizeText MakeFileSizeText(quint64 bytes)
{
    if (bytes <= 1024)
        return {QStringLiteral("%1(Bytes)").arg(bytes), 0.0f, FileSizeText::Unit::Bytes,
                double(bytes)};

    // Single precision on purpose: the kilobyte figure is what the split by
    // size compares against, and the rounding must match what is shown.
    const float kilobytes = static_cast<float>(bytes) / BytesPerKilobyte;
    if (kilobytes <= BytesPerKilobyte)
        return {QStringLiteral("%1(KB)").arg(double(kilobytes), 0, 'f', 2), kilobytes,
                FileSizeText::Unit::Kilobytes, double(kilobytes)};

    const float megabytes = kilobytes / BytesPerKilobyte;
    return {QStringLiteral("%1(MB)").arg(double(megabytes), 0, 'f', 2), kilobytes,
            FileSizeText::Unit::Megabytes, double(megabytes)};
}

QString MergeSizeText(quint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1(Bytes)").arg(bytes);
    if (bytes > 1024)
        return QString::number(bytes / 1024);
    return {};
}
