#include "linklabel.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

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

void LinkLabel::setTextElidedInTheMiddle(const QString& text)
{
    m_wholeText = text;
    setToolTip(text);
    setAccessibleName(text);
    setWordWrap(false);
    showElided();
    updateGeometry();
}

void LinkLabel::showElided()
{
    QLabel::setText(fontMetrics().elidedText(m_wholeText, Qt::ElideMiddle, contentsRect().width()));
}

QSize LinkLabel::minimumSizeHint() const
{
    if (m_wholeText.isEmpty())
        return QLabel::minimumSizeHint();
    return {fontMetrics().averageCharWidth() * 12, QLabel::minimumSizeHint().height()};
}

QSize LinkLabel::sizeHint() const
{
    if (m_wholeText.isEmpty())
        return QLabel::sizeHint();
    // As wide as the whole text, up to a width that leaves any dialog on the screen.
    const int whole = fontMetrics().horizontalAdvance(m_wholeText) + 2 * margin();
    return {std::min(whole, fontMetrics().averageCharWidth() * 100), QLabel::sizeHint().height()};
}

void LinkLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (!m_wholeText.isEmpty())
        showElided();
    // Form layouts give a wrapped label the height of another width; a long
    // path then lost its last line. Ask again for the width it really got.
    if (wordWrap()) {
        const int needed = heightForWidth(width());
        if (needed > height())
            setMinimumHeight(needed);
    }
}
