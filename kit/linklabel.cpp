#include "linklabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(int linkId, QWidget* parent) : QLabel(parent), m_linkId(linkId)
{
    setObjectName(QString::number(linkId));
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setStyleSheet(QStringLiteral("color: rgb(6, 32, 153); text-decoration: underline; "
                                 "background: transparent;"));
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit linkClicked(m_linkId);
        return;
    }
    QLabel::mousePressEvent(event);
}
