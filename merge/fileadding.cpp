#include "fileadding.h"

#include "engine/runcontext.h"
#include "merge/pdfsearch.h"

#include <QFileInfo>

MergeFileAdder::MergeFileAdder(MergeList& list, RunContext& run, MergeInspection inspect,
                               std::function<void(int)> appended)
    : m_list(list), m_run(run), m_inspect(std::move(inspect)), m_appended(std::move(appended))
{
}

void MergeFileAdder::addFiles(const QStringList& paths)
{
    m_run.setProgress(0);
    for (int handled = 0; handled < paths.size(); ++handled) {
        if (m_run.stopRequested())
            break;
        const QString& path = paths[handled];
        try {
            if (!m_list.contains(path)) {
                inspectAndAppend(path);
            }
        } catch (...) {
            // This file is skipped; the others still get their turn.
        }
        m_run.setProgress(handled + 1);
    }
    m_run.setProgress(int(paths.size()));
}

void MergeFileAdder::addFolder(const QString& folder)
{
    SearchFolderForPdf(folder, m_run, [this](const QString& path) { addFound(path); });
}

void MergeFileAdder::addDropped(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (m_run.stopRequested())
            break;
        if (QFileInfo(path).isDir()) {
            addFolder(path);
            continue;
        }
        try {
            if (!m_list.contains(path)) {
                inspectAndAppend(path);
            }
        } catch (...) {
            // As with chosen files: this one is skipped, the others go on.
        }
        m_run.setProgress(m_list.size());
    }
}

void MergeFileAdder::addFound(const QString& path)
{
    try {
        if (m_list.contains(path) || m_run.stopRequested())
            return;
        inspectAndAppend(path);
        m_run.setProgress(m_list.size());
    } catch (...) {
        // As with chosen files: this one is skipped, the search goes on.
    }
}

void MergeFileAdder::inspectAndAppend(const QString& path)
{
    std::optional<MergeItem> item = m_inspect(path);
    if (!item)
        return;
    m_list.append(std::move(*item));
    if (m_appended)
        m_appended(m_list.size() - 1);
}
