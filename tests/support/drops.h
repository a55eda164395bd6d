#pragma once

#include <QPoint>
#include <QStringList>

#include <memory>

class QMimeData;
class QWidget;

// What a file manager's drag carries for paths: their file URLs.
std::unique_ptr<QMimeData> FileDragData(const QStringList& paths);

// Drags data onto target and drops it at point (in target's coordinates),
// as the window system brings a drag that ends there: the drag enters and
// moves, then drops; a drop reaches only a widget that took the entry.
void DragAndDrop(QWidget* target, const QMimeData& data, const QPoint& at);
