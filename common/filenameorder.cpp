#include "filenameorder.h"

#include <algorithm>

FileNameOrder::FileNameOrder()
{
    // The C locale compares code points only, numbers included, so it
    // gives way to a language's order.
    if (m_collator.locale().language() == QLocale::C)
        m_collator.setLocale(QLocale(QLocale::English));
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

bool FileNameOrder::before(const QString& a, const QString& b) const
{
    if (const int order = m_collator.compare(a, b); order != 0)
        return order < 0;
    return a < b;
}

void FileNameOrder::sort(QFileInfoList& entries) const
{
    std::stable_sort(entries.begin(), entries.end(),
                     [this](const QFileInfo& a, const QFileInfo& b) {
                         return before(a.fileName(), b.fileName());
                     });
}
