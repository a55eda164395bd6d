#include "mergelisttable.h"

#include "kit/filedrops.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace
{

// The row a drag carries; -1 when it carries none.
int draggedRow(const QMimeData* data)
{
    if (!data || !data->hasFormat(MergeListTable::RowMimeType))
        return -1;
    bool ok = false;
    const int row = data->data(MergeListTable::RowMimeType).toInt(&ok);
    return ok ? row : -1;
}

} // namespace

MergeListTable::MergeListTable(QWidget* parent) : QTableView(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false); // the line is drawn here
    // Tab and Shift+Tab go on to the page's buttons; the arrows move among the rows.
    setTabKeyNavigation(false);
}

QMimeData* MergeListTable::rowDragData(int row)
{
    auto* data = new QMimeData;
    data->setData(RowMimeType, QByteArray::number(row));
    return data;
}

void MergeListTable::startDrag(Qt::DropActions)
{
    // The row pressed, which is the current one, moves; others selected stay.
    const int row = currentIndex().row();
    if (row < 0)
        return;
    const QRect rowRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
    auto* drag = new QDrag(this);
    drag->setMimeData(rowDragData(row));
    // The row, faint, follows the mouse; the rows under it stay readable.
    const QPixmap picture = viewport()->grab(rowRect);
    QPixmap faint(picture.size());
    faint.setDevicePixelRatio(picture.devicePixelRatio());
    faint.fill(Qt::transparent);
    QPainter painter(&faint);
    painter.setOpacity(0.6);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    drag->setPixmap(faint);
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rowRect.topLeft());
    drag->exec(Qt::MoveAction);
    showDropLine(-1);
}

void MergeListTable::dragEnterEvent(QDragEnterEvent* event)
{
    takeDrag(event);
}

void MergeListTable::dragMoveEvent(QDragMoveEvent* event)
{
    takeDrag(event);
}

void MergeListTable::takeDrag(QDragMoveEvent* event)
{
    if (draggedRow(event->mimeData()) >= 0) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        showDropLine(rowBefore(event->position().toPoint()));
    } else if (!AcceptFileDrag(event)) {
        event->ignore();
    }
}

void MergeListTable::dragLeaveEvent(QDragLeaveEvent* event)
{
    showDropLine(-1);
    event->accept();
}

void MergeListTable::dropEvent(QDropEvent* event)
{
    showDropLine(-1);
    const int row = draggedRow(event->mimeData());
    if (row >= 0) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        emit rowDropped(row, rowBefore(event->position().toPoint()));
        return;
    }
    if (const QStringList paths = TakeFileDrop(event); !paths.isEmpty())
        emit filesDropped(paths);
    else
        event->ignore();
}

int MergeListTable::rowBefore(const QPoint& point) const
{
    const int row = rowAt(point.y());
    if (row < 0)
        return point.y() < 0 ? 0 : rows();
    const int middle = rowViewportPosition(row) + rowHeight(row) / 2;
    return point.y() < middle ? row : row + 1;
}

void MergeListTable::showDropLine(int before)
{
    if (before == m_dropBefore)
        return;
    m_dropBefore = before;
    viewport()->update();
}

void MergeListTable::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (m_dropBefore < 0 || rows() == 0)
        return;
    int y = m_dropBefore < rows() ? rowViewportPosition(m_dropBefore)
                                  : rowViewportPosition(rows() - 1) + rowHeight(rows() - 1);
    // At the ends the whole line stays inside the list.
    y = std::clamp(y, 1, viewport()->height() - 1);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}
