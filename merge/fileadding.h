#pragma once

#include "merge/mergelist.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class RunContext;

// Inspects a file before it joins the list: the row to append, or nothing
// when the file is rejected (the inspection has told the user why).
using MergeInspection = std::function<std::optional<MergeItem>(const QString& path)>;

// Adds files to the merge list the way the list page does: a file already
// listed is skipped without a word, every other one is inspected and
// appended when accepted. Between files Stop is looked at; the file in
// hand is finished first. A failure while one file is handled skips that
// file only.
class MergeFileAdder
{
public:
    MergeFileAdder(MergeList& list, RunContext& run, MergeInspection inspect,
                   std::function<void(int row)> appended);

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
    void addFound(const QString& path);
    void inspectAndAppend(const QString& path);

    MergeList& m_list;
    RunContext& m_run;
    MergeInspection m_inspect;
    std::function<void(int)> m_appended;
};
