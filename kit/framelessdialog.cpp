#include "framelessdialog.h"

#include "common/product.h"
#include "kit/artwork.h"

#include <QCoreApplication>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSizeGrip>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace
{

bool isDroppedKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Enter and Escape must never press a default button nor close a window
// by accident, whichever control has the focus, so they are taken out
// before any control of one of our windows sees them: pages and dialogs do
// with them what they were given, message boxes nothing. A question is
// answered only by a click or a button's own key.
class EnterEscapeFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!isDroppedKey(key->key()))
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        QWidget* window = widget->window();
        auto* dialog = qobject_cast<FramelessDialog*>(window);
        if (!dialog)
            return qobject_cast<QMessageBox*>(window) != nullptr;
        // Taken here, a press never travels on to the parents, so it acts once.
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
            if (key->key() == Qt::Key_Escape)
                dialog->escapePressed();
            else
                dialog->enterPressed(widget);
        }
        return true;
    }
};

// The strip along the top that holds the title-bar buttons, drawn as the
// banner on pages. The banner is painted for the window's own size and
// screen scale, never scaled from a bitmap.
class TitleBar : public QWidget
{
public:
    TitleBar(bool withBanner, QWidget* parent) : QWidget(parent), m_withBanner(withBanner)
    {
        setObjectName(withBanner ? QString::number(Artwork::Banner) : QStringLiteral("titleBar"));
        setFixedHeight(withBanner ? Artwork::BannerHeight : 30);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_withBanner)
            return;
        QPainter painter(this);
        Artwork::paint(painter, Artwork::Banner, rect(), layoutDirection());
    }

private:
    bool m_withBanner;
};

// How close to a resizable window's edge a press resizes it, in pixels.
constexpr int ResizeMargin = 6;
constexpr int MaximizeImage = 178;
constexpr int RestoreImage = 180;
constexpr int SizeGripId = 1117;

Qt::CursorShape resizeCursor(Qt::Edges edges)
{
    const bool across = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool down = edges & Qt::BottomEdge;
    if (across && down)
        return (edges & Qt::LeftEdge) ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
    return across ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

QToolButton* makeTitleBarButton(QWidget* parent, int id, const QString& tooltip, int imageId)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::number(id));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setIcon(Artwork::buttonIcon(imageId));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty("titleBar", true);
    return button;
}

} // namespace

void InstallEnterEscapeFilter()
{
    static EnterEscapeFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new EnterEscapeFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

FramelessDialog::FramelessDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_body(new QVBoxLayout)
{
    InstallEnterEscapeFilter();
    setWindowTitle(Product::Title);
    setWindowIcon(Artwork::applicationIcon());
    setSizeGripEnabled(false);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_body->setContentsMargins(14, 10, 14, 12);
    outer->addLayout(m_body, 1);
}

void FramelessDialog::addTitleBar(int minimizeId, int closeId, bool withBanner,
                                  const QString& closeTooltip, const QString& caption)
{
    // The buttons sit on the right end of the bar.
    auto* bar = new TitleBar(withBanner, this);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 4, 0);
    row->setSpacing(2);
    if (!caption.isEmpty()) {
        auto* text = new QLabel(caption, bar);
        text->setIndent(12);
        text->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(21, 62, 140);"));
        row->addWidget(text);
    }
    row->addStretch(1);
    if (minimizeId != 0) {
        QToolButton* minimize =
            makeTitleBarButton(bar, minimizeId, QCoreApplication::translate("FramelessDialog", "Minimize the application"), 176);
        connect(minimize, &QToolButton::clicked, this, &QWidget::showMinimized);
        row->addWidget(minimize, 0, Qt::AlignTop);
    }
    if (m_resizable) {
        m_maximize = makeTitleBarButton(bar, MaximizeId, {}, MaximizeImage);
        connect(m_maximize, &QToolButton::clicked, this, &FramelessDialog::toggleMaximized);
        row->addWidget(m_maximize, 0, Qt::AlignTop);
        showMaximizeState();
    }
    QToolButton* close = makeTitleBarButton(
        bar, closeId,
        closeTooltip.isEmpty()
            ? QCoreApplication::translate("FramelessDialog", "Close the application")
            : closeTooltip,
        161);
    connect(close, &QToolButton::clicked, this, [this] { titleBarCloseClicked(); });
    row->addWidget(close, 0, Qt::AlignTop);

    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);
    m_titleBar = bar;
}

void FramelessDialog::makeResizable()
{
    m_resizable = true;
    // The pointer over the window's edges shows where it can be pulled.
    setMouseTracking(true);
    setSizeGripEnabled(true);
    if (auto* grip = findChild<QSizeGrip*>(QString(), Qt::FindDirectChildrenOnly))
        grip->setObjectName(QString::number(SizeGripId));
}

void FramelessDialog::toggleMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void FramelessDialog::showNormalAt(const QRect& place)
{
    if (isMaximized()) {
        m_normalPlace = place;
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    setGeometry(place);
    show();
}

void FramelessDialog::showMaximizeState()
{
    if (!m_maximize)
        return;
    const bool maximized = isMaximized();
    const QString tip = maximized ? QCoreApplication::translate("FramelessDialog", "Restore the application")
                                  : QCoreApplication::translate("FramelessDialog", "Maximize the application");
    m_maximize->setToolTip(tip);
    m_maximize->setAccessibleName(tip);
    m_maximize->setIcon(Artwork::buttonIcon(maximized ? RestoreImage : MaximizeImage));
}

void FramelessDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        showMaximizeState();
        if (!isMaximized() && m_normalPlace.isValid())
            setGeometry(std::exchange(m_normalPlace, {}));
    }
    QDialog::changeEvent(event);
}

void FramelessDialog::setVisible(bool visible)
{
    // Before the window exists, so that it is made in its final size.
    if (visible && !isVisible())
        fitToContentAndScreen();
    QDialog::setVisible(visible);
}

void FramelessDialog::fitToContentAndScreen()
{
    QScreen* shownOn = screen();
    if (!shownOn || !layout())
        return;
    const QRect area = shownOn->availableGeometry();
    // A dialog of fixed size keeps it, grown to what its texts need at the
    // current font; and none outgrows the screen (at 2x a page would).
    if (!m_designSize.isValid() && minimumSize() == maximumSize())
        m_designSize = minimumSize();
    layout()->activate();
    if (m_resizable) {
        // The size first shown, grown to what the content needs, is the least.
        if (!m_designSize.isValid())
            m_designSize = minimumSize().expandedTo(layout()->sizeHint());
        const QSize least = m_designSize.boundedTo(area.size());
        setMinimumSize(least);
        if (!isMaximized())
            resize(size().expandedTo(least).boundedTo(area.size()));
    } else if (m_designSize.isValid()) {
        setFixedSize(m_designSize.expandedTo(layout()->sizeHint()).boundedTo(area.size()));
    } else {
        setMinimumSize(minimumSize().boundedTo(area.size()));
        setMaximumSize(area.size());
    }

    QRect placed(pos(), size());
    placed.moveRight(qMin(placed.right(), area.right()));
    placed.moveBottom(qMin(placed.bottom(), area.bottom()));
    placed.moveLeft(qMax(placed.left(), area.left()));
    placed.moveTop(qMax(placed.top(), area.top()));
    if (placed.topLeft() != pos())
        move(placed.topLeft());
}

Qt::Edges FramelessDialog::edgesAt(const QPoint& point) const
{
    Qt::Edges edges;
    if (!m_resizable || isMaximized() || isFullScreen())
        return edges;
    if (point.x() < ResizeMargin)
        edges |= Qt::LeftEdge;
    else if (point.x() >= width() - ResizeMargin)
        edges |= Qt::RightEdge;
    if (point.y() >= height() - ResizeMargin)
        edges |= Qt::BottomEdge;
    return edges;
}

void FramelessDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    event->accept();
    const Qt::Edges edges = edgesAt(event->position().toPoint());
    if (edges && windowHandle() && windowHandle()->startSystemResize(edges))
        return;
    // The window moves once the pointer does, so that a double click on the
    // title bar stays a double click.
    m_pressed = true;
    m_pressedAt = event->globalPosition().toPoint();
    m_dragOffset = m_pressedAt - frameGeometry().topLeft();
}

void FramelessDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        m_pressed = m_dragging = false;
        if (const Qt::Edges edges = edgesAt(event->position().toPoint()))
            setCursor(resizeCursor(edges));
        else
            unsetCursor();
        QDialog::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->globalPosition().toPoint();
    if (m_pressed && !m_dragging &&
        (at - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_pressed = false;
        // Let the window system move the window where it can; move it ourselves elsewhere.
        if (windowHandle() && windowHandle()->startSystemMove()) {
            event->accept();
            return;
        }
        m_dragging = true;
    }
    if (m_dragging) {
        move(at - m_dragOffset);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void FramelessDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void FramelessDialog::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_pressed = false;
    if (m_resizable && event->button() == Qt::LeftButton && m_titleBar &&
        m_titleBar->geometry().contains(event->position().toPoint())) {
        event->accept();
        toggleMaximized();
        return;
    }
    QDialog::mouseDoubleClickEvent(event);
}

void FramelessDialog::enterPressed(QWidget* focus)
{
    auto* focused = qobject_cast<QPushButton*>(focus);
    QPushButton* button = focused && focused->window() == this ? focused : m_enterButton.data();
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}

void FramelessDialog::escapePressed()
{
    if (m_escapeRejects)
        reject();
}

void FramelessDialog::keyPressEvent(QKeyEvent* event)
{
    if (isDroppedKey(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPushButton* MakeButton(QWidget* parent, int id, const QString& caption, const QString& tooltip,
                        int imageId)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::number(id));
    button->setToolTip(tooltip);
    // Enter never presses a button here.
    button->setAutoDefault(false);
    button->setDefault(false);
    if (imageId != 0) {
        button->setIcon(Artwork::buttonIcon(imageId, button->layoutDirection()));
        button->setIconSize(QSize(16, 16));
    }
    KeepRoomForMnemonic(button);
    return button;
}

void KeepRoomForMnemonic(QAbstractButton* button)
{
    // The underline of a mnemonic inside a word of a joined script (Arabic)
    // breaks the word's letters apart where it is drawn, which makes it
    // wider than the size the button asks for.
    const QString caption = button->text();
    const qsizetype amp = caption.indexOf(u'&');
    if (amp < 0 || amp + 1 >= caption.size() || caption[amp + 1] == u'&')
        return;
    const QFontMetrics metrics = button->fontMetrics();
    QString plain = caption;
    plain.remove(amp, 1);
    QString drawn = plain;
    const QChar nonJoiner(0x200C);
    drawn.insert(amp + 1, nonJoiner);
    drawn.insert(amp, nonJoiner);
    const int extra = metrics.horizontalAdvance(drawn) - metrics.horizontalAdvance(plain);
    if (extra > 0)
        button->setMinimumWidth(button->sizeHint().width() + extra);
}

QRadioButton* MakeRadio(QWidget* parent, int id, const QString& caption)
{
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::number(id));
    radio->setAutoExclusive(true);
    KeepRoomForMnemonic(radio);
    return radio;
}
