#pragma once

#include "split/splitjob.h"

#include <memory>

class RunContext;

// One way of cutting the source into outputs. A run writes every output to
// a temporary file first and finishes it into its final path, asks before
// an existing output is replaced, reads Stop between steps and reports
// progress, all through the context. It returns when the run has ended.
class SplitStrategy
{
public:
    virtual ~SplitStrategy() = default;
    virtual SplitResult run(RunContext& context) = 0;
};

// The strategy of the job's mode, working on a copy of job.
std::unique_ptr<SplitStrategy> MakeSplitStrategy(const SplitJob& job);

// Every path an output of job may be written to, in order: the numbered
// outputs of its mode (a split by size learns how many it makes only as it
// runs, so every index up to the page count is one; a split by bookmarks
// names each after its bookmark), or the one output of the even or odd
// pages.
QStringList PossibleOutputPaths(const SplitJob& job);

// Runs the job's strategy.
SplitResult RunSplit(const SplitJob& job, RunContext& context);
