#pragma once

#include <QStringList>

class QDragMoveEvent;
class QDropEvent;
class QMimeData;

// The local files and folders a drag from a file manager carries, in its
// order; empty when it carries none (text, links to the web).
QStringList DroppedPaths(const QMimeData* data);

// Takes a drag (entering or moving) that carries files; whether it does.
bool AcceptFileDrag(QDragMoveEvent* event);

// The files a drop carries, the drop taken when there are any.
QStringList TakeFileDrop(QDropEvent* event);
