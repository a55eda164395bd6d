#pragma once

#include "merge/mergelist.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <utility>

class RunContext;

// Inspects a file before it joins the list: the row to append, or nothing
// when the file is rejected (the inspection has told the user why).
using MergeInspection = std::function<std::optional<MergeItem>(const QString& path)>;

// Told of a file the adder will inspect soon, before its turn, so that
// its reading can start ahead (MergeFileAdder::Lookahead files ahead).
using MergeForesight = std::function<void(const QString& path)>;

// Adds files to the merge list the way the list page does: a file already
// listed is skipped without a word, every other one is inspected and
// appended when accepted, strictly in the order given or found. Between
// files Stop is looked at; the file in hand is finished first. A failure
// while one file is handled skips that file only.
class MergeFileAdder
{
public:
    // How many files the foresight hears of before their turn.
    static constexpr std::size_t Lookahead = 8;

    MergeFileAdder(MergeList& list, RunContext& run, MergeInspection inspect,
                   std::function<void(int row)> appended, MergeForesight foresee = {});

    // The chosen files in their order; the progress counts the paths handled
    // (skipped and rejected ones too) and ends at their number.
    void addFiles(const QStringList& paths);

    // Every PDF under folder (SearchFolderForPdf); the progress is the
    // number of rows.
    void addFolder(const QString& folder);

    // What was dropped on the list, in its order: a folder is searched as
    // addFolder searches it, any other path is taken as a chosen file is.
    // The progress is the number of rows, as in a folder search.
    void addDropped(const QStringList& paths);

private:
    // How the progress counts after a file: the paths handled; the rows,
    // after each file; the rows, after each file inspected (a folder search).
    enum class Progress { Handled, Rows, RowsInspected };
    // Files wait here, foreseen, for their turn.
    void queue(const QString& path, Progress progress);
    // Handles queued files in order until at most keep are left; a Stop
    // seen before a file's turn empties the queue and gives false.
    bool settle(std::size_t keep);
    void addOne(const QString& path, Progress progress);
    void inspectAndAppend(const QString& path);

    MergeList& m_list;
    RunContext& m_run;
    MergeInspection m_inspect;
    std::function<void(int)> m_appended;
    MergeForesight m_foresee;
    std::deque<std::pair<QString, Progress>> m_queued;
    int m_handled = 0;
};
