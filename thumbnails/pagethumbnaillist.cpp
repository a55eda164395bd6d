#include "pagethumbnaillist.h"

#include "common/uilanguage.h"
#include "thumbnails/pagepreview.h"
#include "thumbnails/pdfpagerenderer.h"

#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int Padding = 8;  // around a page's picture and its label
constexpr int LabelGap = 6; // between the picture and its label
constexpr int TickGap = 4;  // between the tick box and the number
constexpr double ZoomStep = 1.25;
// Pages the choice leaves out are drawn faint.
constexpr double LeftOutOpacity = 0.35;
// The widest and narrowest room a page's picture gets, as width over height.
constexpr double WidestRoom = 1.6;
constexpr double NarrowestRoom = 0.5;

} // namespace

// Paints one page: its picture (or a blank page of its shape while it is
// drawn), with its tick box and number under it.
class PageThumbnailList::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(PageThumbnailList* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return m_list->gridSize();
    }

    // Ticks are the list's business: a click anywhere on a page toggles it.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override
    {
        return false;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int row = index.row();
        const QRect cell = option.rect;
        const bool enabled = option.state & QStyle::State_Enabled;
        const bool taken = m_list->marked(row);
        painter->save();

        if (enabled && (option.state & (QStyle::State_Selected | QStyle::State_HasFocus))) {
            QColor shade = option.palette.color(QPalette::Highlight);
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(option.state & QStyle::State_HasFocus ? shade : Qt::transparent);
            shade.setAlpha(45);
            painter->setBrush(shade);
            painter->drawRoundedRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
            painter->setRenderHint(QPainter::Antialiasing, false);
        }

        const QSize box = m_list->pictureBox();
        const QSize fitted = FittedPageSize(m_list->pageSize(row), box);
        // Pages stand on one line, just above their labels.
        QRect page(QPoint(), fitted);
        page.moveBottom(cell.top() + Padding + box.height() - 1);
        page.moveLeft(cell.left() + (cell.width() - fitted.width()) / 2);
        painter->setOpacity(taken ? 1.0 : LeftOutOpacity);
        painter->fillRect(page.translated(2, 2), QColor(0, 0, 0, 45));
        painter->fillRect(page, Qt::white);
        if (const Kept* kept = m_list->m_cache.object(row)) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(page, kept->picture);
        }
        painter->setPen(QColor(140, 140, 140));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(page.adjusted(0, 0, -1, -1));
        painter->setOpacity(1.0);

        // The tick box and the number, centred under the picture.
        const QStyle* style = m_list->style();
        const int tick = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_list);
        const QString number = index.data(Qt::DisplayRole).toString();
        const int labelWidth = tick + TickGap + option.fontMetrics.horizontalAdvance(number);
        const int labelTop = cell.top() + Padding + box.height() + LabelGap;
        const int labelHeight = std::max(tick, option.fontMetrics.height());
        const int labelLeft = cell.left() + (cell.width() - labelWidth) / 2;
        QStyleOptionViewItem tickOption(option);
        tickOption.rect = QRect(labelLeft, labelTop + (labelHeight - tick) / 2, tick, tick);
        tickOption.state =
            (option.state & QStyle::State_Enabled) | (taken ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &tickOption, painter, m_list);
        painter->setPen(
            option.palette.color(enabled ? QPalette::Normal : QPalette::Disabled, QPalette::Text));
        painter->drawText(QRect(labelLeft + tick + TickGap, labelTop,
                                cell.right() - labelLeft - tick - TickGap, labelHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, number);
        painter->restore();
    }

private:
    PageThumbnailList* m_list;
};

PageThumbnailList::PageThumbnailList(QWidget* parent)
    : QListView(parent), m_pages(new PageListModel(this)), m_delegate(new Delegate(this)),
      m_cache(PictureCacheBytes / 1024)
{
    setModel(m_pages);
    m_requestTimer.setSingleShot(true);
    m_requestTimer.setInterval(0);
    connect(&m_requestTimer, &QTimer::timeout, this, [this] { requestPicturesInView(); });
}

PageThumbnailList::~PageThumbnailList()
{
    // The drawing thread ends before anything it reports to goes.
    m_source.reset();
}

void PageThumbnailList::showPicturesOf(const QString& file, const QString& password)
{
    m_source = std::make_unique<PagePictureSource>(file, password);
    connect(m_source.get(), &PagePictureSource::opened, this, &PageThumbnailList::opened);
    connect(m_source.get(), &PagePictureSource::unreadable, this, [this] {
        m_source.release()->deleteLater(); // it is reporting this very moment
        emit picturesUnavailable();
    });
    connect(m_source.get(), &PagePictureSource::drawn, this, &PageThumbnailList::drawn);
}

void PageThumbnailList::opened(const QList<QSizeF>& pageSizes)
{
    // Pages the list does not have, or lacks, would be pictures of another file.
    if (pageSizes.size() != count()) {
        m_source.release()->deleteLater();
        emit picturesUnavailable();
        return;
    }
    m_pageSizes = pageSizes;
    m_widestShape = 0;
    for (const QSizeF& size : pageSizes)
        if (!size.isEmpty())
            m_widestShape = std::max(m_widestShape, size.width() / size.height());
    m_widestShape = std::clamp(m_widestShape, NarrowestRoom, WidestRoom);

    m_showsPictures = true;
    setAccessibleDescription(QCoreApplication::translate(
        "PageThumbnailList", "Pictures of the pages. A click or Ctrl+Space ticks or unticks a page; a double click "
        "or Space shows it large; Ctrl with the mouse wheel makes the pictures larger or "
        "smaller."));
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSpacing(0);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width the rows share never changes with the scroll bar coming and going.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layOutPictures();
    emit picturesShown();
}

void PageThumbnailList::layOutPictures()
{
    m_pictureBox = QSize(int(std::lround(m_pictureHeight * m_widestShape)), m_pictureHeight);
    const QFontMetrics metrics(font());
    const int tick = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int labelWidth = tick + TickGap + metrics.horizontalAdvance(ShownNumber(count()));
    const int labelHeight = std::max(tick, metrics.height());
    // The pages of a row share its width, as a file manager spreads its
    // icons. A row ends where a page would reach the list's right edge, so
    // the pages stay a pixel short of it; a list narrower than one page
    // still shows one page a row, cut at the sides.
    const int narrowest = std::max(m_pictureBox.width(), labelWidth) + 2 * Padding;
    const int room = std::max(1, viewport()->width() - 1);
    const int columns = std::max(1, room / narrowest);
    setGridSize(
        QSize(room / columns, Padding + m_pictureHeight + LabelGap + labelHeight + Padding));
    verticalScrollBar()->setSingleStep(gridSize().height() / 4);
    requestSoon();
}

void PageThumbnailList::setPictureHeight(int height)
{
    height = std::clamp(height, SmallestPictureHeight, LargestPictureHeight);
    if (height == m_pictureHeight)
        return;
    m_pictureHeight = height;
    if (m_showsPictures)
        layOutPictures();
}

void PageThumbnailList::setPictureCacheLimit(qint64 bytes)
{
    m_cache.setMaxCost(std::max<qint64>(1, bytes / 1024));
}

QSize PageThumbnailList::pageSizeShown(int row) const
{
    return FittedPageSize(pageSize(row), m_pictureBox);
}

void PageThumbnailList::setMarks(std::optional<std::vector<bool>> taken)
{
    m_marks = std::move(taken);
    viewport()->update();
}

bool PageThumbnailList::marked(int row) const
{
    if (m_marks)
        return row >= 0 && std::size_t(row) < m_marks->size() && (*m_marks)[std::size_t(row)];
    return m_pages->ticked(row);
}

QSizeF PageThumbnailList::pageSize(int row) const
{
    return row >= 0 && row < m_pageSizes.size() ? m_pageSizes[row] : QSizeF();
}

QSize PageThumbnailList::pictureSizeOnScreen(int row) const
{
    const qreal scale = devicePixelRatioF();
    const QSize box(int(std::lround(m_pictureBox.width() * scale)),
                    int(std::lround(m_pictureBox.height() * scale)));
    return FittedPageSize(pageSize(row), box);
}

QImage PageThumbnailList::picture(int row) const
{
    const Kept* kept = m_cache.object(row);
    return kept ? kept->picture : QImage();
}

bool PageThumbnailList::keptAtSizeShown(int row) const
{
    const Kept* kept = m_cache.object(row);
    return kept && kept->asked == pictureSizeOnScreen(row);
}

void PageThumbnailList::drawn(int page, const QImage& picture, const QSize& box, bool large)
{
    if (large) {
        if (m_preview && m_preview->pageNumber() == page + 1)
            m_preview->setPicture(picture, true);
        return;
    }
    if (page < 0 || page >= count())
        return;
    // The pages in view are the last to make room, and a page out of view
    // never pushes them out.
    const qsizetype cost = std::max<qsizetype>(1, picture.sizeInBytes() / 1024);
    qsizetype inViewCost = 0;
    for (const int row : std::as_const(m_inView))
        if (const Kept* kept = m_cache.object(row); kept && row != page)
            inViewCost += std::max<qsizetype>(1, kept->picture.sizeInBytes() / 1024);
    if (!m_inView.contains(page) && inViewCost + cost > m_cache.maxCost())
        return;
    // QCache makes room before it drops the picture being replaced, which
    // would push out a picture in view for room that replacing frees.
    m_cache.remove(page);
    m_cache.insert(page, new Kept{picture, box}, cost);
    viewport()->update(visualRect(model()->index(page, 0)));
    // Asked for at another size (the list moved to a screen of another
    // scale, or the pictures were made larger meanwhile): it stands in
    // until the picture at the size shown comes.
    if (box != pictureSizeOnScreen(page))
        requestSoon();
    emit pictureDrawn(page);
}

void PageThumbnailList::requestSoon()
{
    if (m_showsPictures)
        m_requestTimer.start();
}

QList<int> PageThumbnailList::rowsAround(int fromPixel, int toPixel) const
{
    // Rows are laid out line by line, so their bottoms never go up.
    const auto rectOf = [this](int row) { return visualRect(model()->index(row, 0)); };
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (rectOf(middle).bottom() < fromPixel)
            low = middle + 1;
        else
            high = middle;
    }
    QList<int> rows;
    for (int row = low; row < count(); ++row) {
        const QRect rect = rectOf(row);
        if (rect.top() > toPixel)
            break;
        if (rect.isValid())
            rows << row;
    }
    return rows;
}

std::pair<int, int> PageThumbnailList::rowsInView() const
{
    const QList<int> rows = rowsAround(0, viewport()->height() - 1);
    if (rows.isEmpty())
        return {-1, -2};
    return {rows.first(), rows.last()};
}

void PageThumbnailList::requestPicturesInView()
{
    if (!m_showsPictures || !m_source || !isVisible())
        return;
    const int height = viewport()->height();
    const QList<int> inView = rowsAround(0, height - 1);
    // The pages that just came into view first, then those still in view,
    // then a screenful ahead and one behind.
    QList<int> order;
    for (const int row : inView)
        if (!m_inView.contains(row))
            order << row;
    for (const int row : inView)
        if (m_inView.contains(row))
            order << row;
    m_inView = inView;
    order << rowsAround(height, 2 * height - 1) << rowsAround(-height, -1);

    QList<PagePictureSource::Request> wanted;
    for (const int row : order)
        if (!keptAtSizeShown(row))
            wanted.append({row, pictureSizeOnScreen(row)});
    m_source->request(wanted);
}

bool PageThumbnailList::picturesInViewDrawn() const
{
    if (!m_showsPictures)
        return false;
    const QList<int> inView = rowsAround(0, viewport()->height() - 1);
    return !inView.isEmpty() && std::all_of(inView.cbegin(), inView.cend(),
                                            [this](int row) { return keptAtSizeShown(row); });
}

void PageThumbnailList::toggleTick(int row)
{
    if (row >= 0 && row < count()) {
        m_pages->setTicked(row, !m_pages->ticked(row));
        m_lastToggledRow = row;
    }
}

void PageThumbnailList::showLarge(int row)
{
    if (!m_showsPictures || !m_source || row < 0 || row >= count())
        return;
    if (m_preview)
        m_preview->close();
    auto* preview = new PagePreview(row + 1, count(), pageSize(row), this);
    m_preview = preview;
    if (const Kept* kept = m_cache.object(row))
        preview->setPicture(kept->picture, false);
    preview->show();
    m_source->requestLarge({row, preview->pictureBox()});
}

void PageThumbnailList::mousePressEvent(QMouseEvent* event)
{
    m_pressedRow = -1;
    if (m_showsPictures && event->button() == Qt::LeftButton) {
        const QModelIndex pressed = indexAt(event->position().toPoint());
        if (pressed.isValid())
            m_pressedRow = pressed.row();
    }
    QListView::mousePressEvent(event);
}

void PageThumbnailList::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = std::exchange(m_pressedRow, -1);
    QListView::mouseReleaseEvent(event);
    if (pressed >= 0 && event->button() == Qt::LeftButton &&
        indexAt(event->position().toPoint()).row() == pressed)
        toggleTick(pressed);
}

void PageThumbnailList::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex clicked = indexAt(event->position().toPoint());
    if (!m_showsPictures || event->button() != Qt::LeftButton || !clicked.isValid()) {
        QListView::mouseDoubleClickEvent(event);
        return;
    }
    // The first click of the two toggled the tick: a double click leaves it.
    if (m_lastToggledRow == clicked.row())
        toggleTick(clicked.row());
    m_lastToggledRow = -1;
    m_pressedRow = -1;
    event->accept();
    showLarge(clicked.row());
}

void PageThumbnailList::keyPressEvent(QKeyEvent* event)
{
    if (m_showsPictures && event->key() == Qt::Key_Space && currentRow() >= 0) {
        if (event->modifiers() & Qt::ControlModifier)
            toggleTick(currentRow());
        else
            showLarge(currentRow());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

bool PageThumbnailList::viewportEvent(QEvent* event)
{
    // A disabled widget drops the wheel and the mouse; the viewport sees them first.
    if (m_showsPictures && !isEnabled()) {
        if (event->type() == QEvent::Wheel) {
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            const auto* click = static_cast<QMouseEvent*>(event);
            const QModelIndex clicked = indexAt(click->position().toPoint());
            if (click->button() == Qt::LeftButton && clicked.isValid())
                showLarge(clicked.row());
            return true;
        }
    }
    return QListView::viewportEvent(event);
}

void PageThumbnailList::scrollBy(const QWheelEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    const int pixels =
        !event->pixelDelta().isNull()
            ? event->pixelDelta().y()
            : event->angleDelta().y() * QApplication::wheelScrollLines() * bar->singleStep() / 120;
    bar->setValue(bar->value() - pixels);
}

void PageThumbnailList::wheelEvent(QWheelEvent* event)
{
    if (!m_showsPictures || !(event->modifiers() & Qt::ControlModifier)) {
        // The scroll bar of a disabled list takes no wheel itself.
        if (m_showsPictures && !isEnabled()) {
            scrollBy(event);
            event->accept();
        } else {
            QListView::wheelEvent(event);
        }
        return;
    }
    event->accept();
    // A wheel turns in steps of 15 degrees; a touchpad in bits of them.
    m_wheelAngle += event->angleDelta().y();
    const int notches = m_wheelAngle / 120;
    m_wheelAngle -= notches * 120;
    if (notches == 0)
        return;
    // The page under the mouse stays in view.
    const QModelIndex anchor = indexAt(event->position().toPoint());
    setPictureHeight(int(std::lround(m_pictureHeight * std::pow(ZoomStep, notches))));
    if (anchor.isValid()) {
        doItemsLayout();
        scrollTo(anchor);
    }
}

void PageThumbnailList::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    requestSoon();
}

void PageThumbnailList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    if (m_showsPictures && event->size().width() != event->oldSize().width())
        layOutPictures();
    requestSoon();
}

void PageThumbnailList::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    requestSoon();
}

void PageThumbnailList::updateGeometries()
{
    QListView::updateGeometries();
    requestSoon();
}
