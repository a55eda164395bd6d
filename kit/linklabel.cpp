#include "linklabel.h"

#include <QMouseEvent>
#include <QResizeEvent>

LinkLabel::LinkLabel(int linkId, QWidget* parent) : QLabel(parent), m_linkId(linkId)
{
    setObjectName(QString::number(linkId));
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    // Its look is in the program's style sheet: a sheet of its own would also
    // reach its tooltip, which is its child.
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

void LinkLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // Form layouts give a wrapped label the height of another width; a long
    // path then lost its last line. Ask again for the width it really got.
    if (wordWrap()) {
        const int needed = heightForWidth(width());
        if (needed > height())
            setMinimumHeight(needed);
    }
}
