#pragma once

#include <QCollator>
#include <QFileInfoList>
#include <QString>

// File names in the order a file manager shows them: letter case aside and
// digits compared as numbers, so Split.2.pdf comes before Split.10.pdf.
// Names that compare equal so keep a fixed order (their plain comparison).
class FileNameOrder
{
public:
    FileNameOrder();

    // Whether a comes before b.
    bool before(const QString& a, const QString& b) const;

    // Sorts entries by their file names.
    void sort(QFileInfoList& entries) const;

private:
    QCollator m_collator;
};
