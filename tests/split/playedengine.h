#pragma once

#include "engine/enginebridge.h"
#include "engine/pagejob.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

// Stands in for the page engine in tests of the split runs, so that what
// each output holds can be read back without PDFs: a page job writes a file
// whose first line names its pages ("pages 5,6,7") and whose size is the
// sum of the sizes of those pages; a finishing job copies its input to its
// output, and writes nothing when its input is missing. Like the engine, it
// renames a complete new file over an output and answers 0 only then.
class PlayedEngine
{
public:
    explicit PlayedEngine(int pageCount = 10, int bytesPerPage = 100);

    int pageCount;
    // The bytes each page adds, page n at index n-1 (at least 12 each, so
    // that the first line never makes a file larger than its pages).
    QList<int> pageBytes;
    // Jobs whose output is one of these file names write nothing.
    QSet<QString> failing;
    // Page jobs from this one on (counted from 0) write nothing, as on a
    // full disk; -1 for none.
    int pageJobsFailFrom = -1;
    // What jobs writing an output (not a file of the work folder) report;
    // LibraryMissing writes nothing either.
    EngineReport outputReport = EngineReport::Loaded;
    // Runs after each job, for tests that act in the middle of a run.
    std::function<void(const PageJob&)> afterJob;

    EngineReport operator()(const PageJob& job);

    // The pages a piece of a job names, in order.
    QList<int> pagesOf(const QString& piece) const;
    // The bytes a file of these pages has.
    qint64 bytesOf(const QList<int>& pages) const;

private:
    int m_pageJobs = 0;
};

// The pages a file written by PlayedEngine holds; empty when it has none.
QList<int> PlayedPages(const QString& path);

// A short account of the jobs: "cat 1-4" for a page job (its pieces joined
// by ","), "finish Split.0.pdf" for a finishing job (its output's name).
QStringList DescribeJobs(const QList<PageJob>& jobs);
