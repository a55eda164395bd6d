/*
 * Gives the whole application one look: Qt's Fusion style draws the widgets and a style sheet
 * colours them on top. Both are set on the application object, so a window needs no styling of its
 * own; a widget gets a special rule through the property explanation or titleBar, or by being a
 * LinkLabel.
 */
#include "style.h"

#include <QApplication>
#include <QStyleFactory>

void ApplyVisualStyle(QApplication& app)
{
    // Fusion is built into Qt and draws alike on every platform, which gives the sheet a known
    // base.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Between equally specific rules the later one wins, so pressed must follow hover: a pressed
    // button under the pointer takes rgb(251, 200, 110) and keeps the hover border. The group
    // box's top margin makes the room its title is drawn in.
    app.setStyleSheet(QStringLiteral(R"(
QDialog { background: rgb(237, 244, 250); border: 1px solid rgb(120, 150, 190); }
QGroupBox {
    border: 1px solid rgb(160, 190, 225); border-radius: 4px;
    margin-top: 14px; padding: 10px 8px 8px 8px; background: rgb(213, 228, 242);
    font-weight: bold; color: rgb(21, 62, 140);
}
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QGroupBox QLabel, QGroupBox QRadioButton, QGroupBox QCheckBox { font-weight: normal; color: black; }
QLabel[explanation="true"] { color: rgb(60, 60, 60); }
QPushButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(250, 252, 255), stop:1 rgb(213, 228, 242));
    border: 1px solid rgb(140, 170, 210); border-radius: 3px; padding: 5px 12px; min-width: 64px;
}
QPushButton:hover { background: rgb(255, 231, 162); border-color: rgb(220, 170, 60); }
QPushButton:pressed { background: rgb(251, 200, 110); }
QPushButton:disabled { color: rgb(150, 150, 150); }
QPushButton::menu-indicator { width: 0; }
QToolButton[titleBar="true"] { background: rgba(255, 255, 255, 150); border: 1px solid rgba(255, 255, 255, 200); border-radius: 3px; }
QToolButton[titleBar="true"]:hover { background: rgb(255, 231, 162); }
QLineEdit {
    background: white; border: 1px solid rgb(140, 170, 210); border-radius: 2px; padding: 3px;
    lineedit-password-character: 42;
}
QLineEdit:disabled { background: rgb(236, 240, 245); color: rgb(140, 140, 140); border-color: rgb(185, 200, 220); }
QCheckBox:disabled, QRadioButton:disabled, QGroupBox QCheckBox:disabled, QGroupBox QRadioButton:disabled,
QGroupBox QLabel:disabled { color: rgb(140, 140, 140); }
QMenu { background: rgb(237, 244, 250); border: 1px solid rgb(140, 170, 210); }
QMenu::item { padding: 5px 24px 5px 16px; }
QMenu::item:selected { background: rgb(213, 228, 242); color: black; }
LinkLabel { color: rgb(6, 32, 153); text-decoration: underline; background: transparent; }
QToolTip { background: rgb(237, 244, 250); color: black; border: 1px solid rgb(140, 170, 210); }
)"));
}
