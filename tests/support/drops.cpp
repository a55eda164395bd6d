/*
 * Builds the payload of a file drag and plays a whole drag on a widget by sending it the enter,
 * move and drop events in turn, with no window system involved.
 */
#include "drops.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

std::unique_ptr<QMimeData> FileDragData(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

void DragAndDrop(QWidget* target, const QMimeData& data, const QPoint& at)
{
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // sendEvent delivers before it returns, so the events can live on the stack and borrow data,
    // which stays the caller's.
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}
