/*
 * Reduces a drag's URLs to cleaned local paths; both event functions accept the proposed action
 * only when at least one is left, so a drag and its drop are judged alike.
 */
#include "filedrops.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

QStringList DroppedPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    // A folder given as /a/b/ comes out as /a/b.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths << QDir::cleanPath(url.toLocalFile());
    return paths;
}

bool AcceptFileDrag(QDragMoveEvent* event)
{
    if (DroppedPaths(event->mimeData()).isEmpty())
        return false;
    event->acceptProposedAction();
    return true;
}

QStringList TakeFileDrop(QDropEvent* event)
{
    const QStringList paths = DroppedPaths(event->mimeData());
    if (!paths.isEmpty())
        event->acceptProposedAction();
    return paths;
}
