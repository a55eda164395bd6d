#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <vector>

// What one finished child process cost.
struct ProcessCost {
    double seconds = 0;
    long peakKilobytes = 0; // its maximum resident set size
    bool succeeded = false;
};

// Runs program with arguments, waits for it and measures it. The child's
// standard output is thrown away; its errors are kept. The peak is the one
// the system reports for the child, which starts from the size of the
// process that started it.
ProcessCost RunMeasured(const QString& program, const QStringList& arguments);

// The same, reading the child's memory high-water mark every millisecond
// instead. Unlike the resource use the system reports for a child, the mark
// belongs to the program alone: it starts afresh when the program is loaded.
ProcessCost RunPolled(const QString& program, const QStringList& arguments);

// The high-water mark of a running process's resident memory, in KB; 0 once
// it has ended.
long ResidentHighWater(pid_t pid);

// The same for this process image alone; the rusage figure of a child would
// also count what its parent held when it started the child.
long OwnResidentHighWater();

// Where the qpdf tool, the peer every benchmark measures against, is
// installed; empty, after saying so on standard error, when it is not.
QString FindQpdfTool();

// The middle value (the upper one of an even count); 0 for none.
double Median(std::vector<double> values);

// The smallest value; 0 for none.
double Fastest(const std::vector<double>& values);

#include "engine/enginerunner.h"
#include "engine/runcontext.h"

// The run context of a measured run: nobody stops it or answers, and the
// jobs go straight to the page engine.
class UnattendedRun : public RunContext
{
public:
    bool stopRequested() const override { return false; }
    void setProgress(int) override {}
    bool mayReplace(const QString&) override { return false; }
    void notify(const RunNotice&) override {}
    EngineRunner& engine() override { return CurrentEngineRunner(); }
};
