/*
 * Adds files to the merge list through one queue, so that coming files can be announced while
 * earlier ones are inspected. Each entry point queues paths in order, lets settle handle the
 * surplus, and drains the rest with settle(0). A queued path carries its own way of counting
 * progress.
 */
#include "fileadding.h"

#include "engine/runcontext.h"
#include "merge/pdfsearch.h"

#include <QFileInfo>

MergeFileAdder::MergeFileAdder(MergeList& list, RunContext& run, MergeInspection inspect,
                               std::function<void(int)> appended, MergeForesight foresee)
    : m_list(list), m_run(run), m_inspect(std::move(inspect)), m_appended(std::move(appended)),
      m_foresee(std::move(foresee))
{
}

void MergeFileAdder::addFiles(const QStringList& paths)
{
    m_handled = 0;
    m_run.setProgress(0);
    for (const QString& path : paths) {
        // With a Lookahead of 8, the first file is handled once the ninth is queued.
        queue(path, Progress::Handled);
        if (!settle(Lookahead))
            break;
    }
    settle(0);
    // Also reached after a Stop, so the progress ends at the full number either way.
    m_run.setProgress(int(paths.size()));
}

void MergeFileAdder::addFolder(const QString& folder)
{
    SearchFolderForPdf(folder, m_run, [this](const QString& path) {
        queue(path, Progress::RowsInspected);
        settle(Lookahead);
    });
    settle(0);
}

void MergeFileAdder::addDropped(const QStringList& paths)
{
    for (const QString& path : paths) {
        // For an empty queue settle gives true without looking at Stop, so Stop is asked for
        // separately before a folder is searched.
        if (QFileInfo(path).isDir()) {
            // The files dropped before the folder come before its files.
            if (!settle(0) || m_run.stopRequested())
                break;
            addFolder(path);
            continue;
        }
        queue(path, Progress::Rows);
        if (!settle(Lookahead))
            break;
    }
    settle(0);
}

void MergeFileAdder::queue(const QString& path, Progress progress)
{
    m_queued.emplace_back(path, progress);
    // A file listed already is skipped at its turn: nothing to read ahead.
    if (m_foresee && !m_list.contains(path)) {
        try {
            m_foresee(path);
        } catch (...) {
            // Then it is read at its turn.
        }
    }
}

bool MergeFileAdder::settle(std::size_t keep)
{
    while (m_queued.size() > keep) {
        if (m_run.stopRequested()) {
            m_queued.clear();
            return false;
        }
        // Copied, not referenced, because pop_front destroys the queue's element.
        const auto [path, progress] = m_queued.front();
        m_queued.pop_front();
        addOne(path, progress);
    }
    return true;
}

void MergeFileAdder::addOne(const QString& path, Progress progress)
{
    bool inspected = false;
    try {
        // Checked again at the file's turn: a path given twice was unlisted both times when
        // queued, but its first turn may have added it.
        if (!m_list.contains(path)) {
            inspectAndAppend(path);
            // Also reached for a rejected file; only a listed file or an exception leaves this
            // false.
            inspected = true;
        }
    } catch (...) {
        // This file is skipped; the others still get their turn.
    }
    switch (progress) {
    case Progress::Handled:
        m_run.setProgress(++m_handled);
        break;
    case Progress::Rows:
        m_run.setProgress(m_list.size());
        break;
    case Progress::RowsInspected:
        if (inspected)
            m_run.setProgress(m_list.size());
        break;
    }
}

void MergeFileAdder::inspectAndAppend(const QString& path)
{
    std::optional<MergeItem> item = m_inspect(path);
    if (!item)
        return;
    // Appended before the callback, which gets the new row's index: 3 when the list grows from
    // three rows to four.
    m_list.append(std::move(*item));
    if (m_appended)
        m_appended(m_list.size() - 1);
}
