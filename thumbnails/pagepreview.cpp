/*
 * Fixes a popup's size and place once, from the page's shape and the free area of the screen, then
 * repaints whatever picture it currently holds. PageThumbnailList creates it, hands it a kept
 * picture if there is one, shows it, and asks for a large one of pictureBox() size, which arrives
 * later through setPicture. Until a picture comes, the page is plain white.
 */
#include "pagepreview.h"

#include "common/uilanguage.h"
#include "thumbnails/pdfpagerenderer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace
{

// How much of the screen a page shown large may take.
constexpr double ScreenShare = 0.85;

} // namespace

PagePreview::PagePreview(int pageNumber, int pageCount, const QSizeF& pageSize, QWidget* over)
    : QWidget(over, Qt::Popup), m_pageNumber(pageNumber), m_pageCount(pageCount)
{
    setObjectName(QString::number(WindowId));
    // Closing deletes the widget, so whoever keeps a pointer to it needs one that clears itself,
    // such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString caption = QCoreApplication::translate("PagePreview", "Page %1 of %2")
                                .arg(ShownNumber(pageNumber), ShownNumber(pageCount));
    setWindowTitle(caption);
    // paintEvent reads this name back as the label it draws.
    setAccessibleName(caption);
    setToolTip(QCoreApplication::translate("PagePreview", "Click or press Escape to close"));

    QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QSize room(int(area.width() * ScreenShare), int(area.height() * ScreenShare));
    // A page without a usable size gets a 612 by 792 point shape.
    const QSize size = FittedPageSize(pageSize.isEmpty() ? QSizeF(612, 792) : pageSize, room);
    setFixedSize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

QSize PagePreview::pictureBox() const
{
    // A 400 by 600 widget at scale 1.5 asks for 600 by 900 pixels.
    return size() * devicePixelRatioF();
}

void PagePreview::setPicture(const QImage& picture, bool large)
{
    if (m_large && !large)
        return; // a stand-in never replaces the large picture
    m_picture = picture;
    m_large = large;
    update();
}

void PagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    }
    painter.setPen(QColor(110, 110, 110));
    // A one-pixel outline reaches one pixel past its rectangle at the right and bottom, hence the
    // -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // The page number in a small box at the bottom.
    const QString caption = accessibleName();
    const QFontMetrics metrics(font());
    QRect box(QPoint(), metrics.size(0, caption) + QSize(16, 8));
    // The centre lies one box height above the bottom edge, leaving half a box height free below.
    box.moveCenter(QPoint(width() / 2, height() - box.height()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40, 190));
    painter.drawRoundedRect(box, 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, caption);
}

void PagePreview::mousePressEvent(QMouseEvent* event)
{
    // Outside the window too: a popup is told of that click first.
    event->accept();
    close();
}

void PagePreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Space) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
