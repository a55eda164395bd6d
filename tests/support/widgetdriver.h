#pragma once

#include <QString>
#include <QWidget>

// Drives a window's controls as the user does. Every control is found by
// its id, which is its object name.

// The control id of window; nullptr, with a warning naming the id, when
// there is none.
template <class T = QWidget> T* control(QWidget* window, int id)
{
    T* found = window ? window->findChild<T*>(QString::number(id)) : nullptr;
    if (!found)
        qWarning("no control %d", id);
    return found;
}

// Clicks the button id with the mouse. Radio buttons and check boxes take
// clicks on their indicator and text only, so they are clicked on their
// indicator. Fails the test when the button is missing, hidden or disabled.
void click(QWidget* window, int id);

// Replaces the text of the edit id by selecting it all, deleting it and
// typing text key by key. Fails the test when the edit is missing or
// disabled, or shows anything else afterwards.
void type(QWidget* window, int id, const QString& text);

class QAbstractButton;
class QLabel;

// A caption as shown, without the "&" that marks its mnemonic ("&&" is one "&").
QString ShownText(const QString& caption);
QString ShownText(const QAbstractButton* button);
QString ShownText(const QLabel* label);
