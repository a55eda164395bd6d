/*
 * Walks a folder tree by recursion and passes each path with a PDF name to the callback as soon as
 * it is met. One FolderSearch serves one call and carries the set of visited folders through every
 * level.
 */
#include "pdfsearch.h"

#include "common/filenameorder.h"
#include "engine/runcontext.h"

#include <QDir>
#include <QFileInfo>

#include <set>

namespace
{

class FolderSearch
{
public:
    FolderSearch(RunContext& run, const std::function<void(const QString&)>& found)
        : m_run(run), m_found(found)
    {
    }

    void search(const QString& folder)
    {
        // The canonical path has its links resolved, so a folder met under two names is one entry;
        // insert() reports false the second time.
        if (!m_visited.insert(QFileInfo(folder).canonicalFilePath()).second)
            return;
        const QDir dir(folder);
        QFileInfoList entries = dir.entryInfoList(
            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
        m_order.sort(entries);
        for (const QFileInfo& entry : entries) {
            if (m_run.stopRequested())
                return;
            if (entry.isDir()) {
                search(entry.filePath());
            } else if (HasPdfExtension(entry.fileName())) {
                m_found(entry.filePath());
            }
        }
    }

private:
    RunContext& m_run;
    // Held by reference, so the callback must outlive the search.
    const std::function<void(const QString&)>& m_found;
    std::set<QString> m_visited; // canonical paths of the folders searched
    FileNameOrder m_order;
};

} // namespace

void SearchFolderForPdf(const QString& folder, RunContext& run,
                        const std::function<void(const QString& path)>& found)
{
    FolderSearch(run, found).search(folder);
}
