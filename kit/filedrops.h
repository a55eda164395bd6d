#pragma once

#include <QStringList>

class QMimeData;

// The local files and folders a drag from a file manager carries, in its
// order; empty when it carries none (text, links to the web).
QStringList DroppedPaths(const QMimeData* data);
