#pragma once

#include <QTableView>

class QMimeData;

// The table of the merge list. A row dragged inside it is dropped between
// two others (a line shows where), and files dragged in from a file manager
// are handed on; what becomes of either is the page's business.
class MergeListTable : public QTableView
{
    Q_OBJECT

public:
    // What a dragged row carries: its row number as text.
    static inline const QString RowMimeType = QStringLiteral("application/x-velumarc-merge-row");

    explicit MergeListTable(QWidget* parent);

    // The data a drag of row carries.
    static QMimeData* rowDragData(int row);

signals:
    // Files or folders dropped on the table, in the drag's order.
    void filesDropped(const QStringList& paths);
    // The row dragged, dropped before the row before (the row count for
    // after the last), both counted before the move.
    void rowDropped(int row, int before);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Takes a drag of a row, showing where it would go, or of files.
    void takeDrag(QDragMoveEvent* event);
    // The row a row dropped at point (in the viewport) goes before.
    int rowBefore(const QPoint& point) const;
    void showDropLine(int before);
    int rows() const { return model() ? model()->rowCount() : 0; }

    int m_dropBefore = -1; // where the line is drawn; -1 for no line
};
