#pragma once

#include <QString>
#include <QStringList>

// What one finished child process cost.
struct ProcessCost {
    double seconds = 0;
    long peakKilobytes = 0; // its maximum resident set size
    bool succeeded = false;
};

// Runs program with arguments, waits for it and measures it. The child's
// standard output is thrown away; its errors are kept.
ProcessCost RunMeasured(const QString& program, const QStringList& arguments);
