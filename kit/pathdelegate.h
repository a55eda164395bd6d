#pragma once

#include <QStyledItemDelegate>

// Shows file names and paths in a list, cut short the way given when the
// cell is too narrow (the start of a path, the middle of a name). A name
// reads left to right even in a right-to-left window: there it is cut
// first, then held apart as left-to-right text, so the ellipsis stays on
// the side where text is missing.
class PathDelegate : public QStyledItemDelegate
{
public:
    PathDelegate(Qt::TextElideMode elision, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Qt::TextElideMode m_elision;
};
