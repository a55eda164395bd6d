#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QSize>

class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

// The window every page and modal dialog of the program uses: no caption bar,
// dragged by any point outside a control, its own minimise and close buttons,
// and Enter and Escape keys that do only what the window gives them (nothing
// by default, so that no page closes by accident). When shown, a window of fixed
// size grows to what its content needs at the current font, and no window
// is larger than the screen's free area or placed off it. A window that can
// be maximised has a title-bar button for it, and a double click on its
// title bar does the same.
class FramelessDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FramelessDialog(QWidget* parent = nullptr);

    // The title-bar button that maximises a window, or restores its size.
    static constexpr int MaximizeId = 1054;

    void setVisible(bool visible) override;

    // Flips between maximised and the size the window had before.
    void toggleMaximized();
    // Shows the window not maximised, at place (where another window was).
    void showNormalAt(const QRect& place);

    // Enter presses the push button that has the focus; elsewhere it
    // presses button, when one is set and can be pressed.
    void setEnterButton(QPushButton* button) { m_enterButton = button; }
    // Escape leaves the dialog as Cancel does.
    void setEscapeRejects(bool rejects) { m_escapeRejects = rejects; }

    // What the keys do, with focus the control that has the focus; the
    // program's key filter calls them.
    virtual void enterPressed(QWidget* focus);
    virtual void escapePressed();

protected:
    // The window can be made larger than its size when first shown (which
    // becomes its least size), from its edges, its size grip, the window
    // manager or maximised. Set before addTitleBar.
    void makeResizable();

    // Puts the title-bar buttons in the top right corner, over the banner when
    // withBanner is set. A minimizeId of 0 leaves the minimise button out. A
    // caption is shown on the left of a bar without banner. An empty
    // closeTooltip is "Close the application".
    void addTitleBar(int minimizeId, int closeId, bool withBanner,
                     const QString& closeTooltip = {},
                     const QString& caption = {});

    // Where the dialog puts its own controls, under the banner.
    QVBoxLayout* body() const { return m_body; }

    // The title-bar close button. Dialogs close with Cancel; pages override.
    virtual void titleBarCloseClicked() { reject(); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToContentAndScreen();
    // The edges of a resizable window the point is close to; none elsewhere.
    Qt::Edges edgesAt(const QPoint& point) const;
    void showMaximizeState();

    QVBoxLayout* m_body;
    // The fixed size the dialog chose for itself, before it was fitted.
    QSize m_designSize;
    QPoint m_dragOffset;
    QPoint m_pressedAt;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_resizable = false;
    QWidget* m_titleBar = nullptr;
    QToolButton* m_maximize = nullptr;
    // Where showNormalAt puts the window once the window system has
    // restored it from maximised (it then gives the size it kept).
    QRect m_normalPlace;
    QPointer<QPushButton> m_enterButton;
    bool m_escapeRejects = false;
};

// Takes Enter and Escape away from the controls of every window of the
// program (installed once): a FramelessDialog decides what they do, and a
// message box drops them, so no question is answered by either key.
void InstallEnterEscapeFilter();

// Keeps a button wide enough for its caption as drawn with its mnemonic
// underlined, which in a joined script is wider than as measured.
void KeepRoomForMnemonic(QAbstractButton* button);

// A push button with the program's caption, tooltip and image, found by its id.
QPushButton* MakeButton(QWidget* parent, int id, const QString& caption, const QString& tooltip,
                        int imageId = 0);

// A radio button with its caption, found by its id. The radios of one parent
// exclude each other however one is checked, unless a button group holds them.
QRadioButton* MakeRadio(QWidget* parent, int id, const QString& caption);
