/*
 * Sets the way of cutting in the style option and leaves left-to-right cells to Qt. Right-to-left
 * cells are cut here and drawn directly through the style.
 */
#include "pathdelegate.h"

#include "common/uilanguage.h"

#include <QApplication>
#include <QStyle>

PathDelegate::PathDelegate(Qt::TextElideMode elision, QObject* parent)
    : QStyledItemDelegate(parent), m_elision(elision)
{
}

void PathDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = m_elision;
}

void PathDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    if (option.direction != Qt::RightToLeft) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    // The base paint, which would fill the option from the index, is bypassed on this path.
    initStyleOption(&item, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The room the style gives the text, less the margins it keeps inside.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // With a text area of 200 pixels and a frame margin of 2, margin is 3 and room is 194.
    const int room =
        style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).width() - 2 * margin;
    item.text = LeftToRightIsolated(item.fontMetrics.elidedText(item.text, m_elision, room));
    // The text is already cut to fit; the style must not cut it again.
    item.textElideMode = Qt::ElideNone;
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
}
