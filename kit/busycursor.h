#pragma once

#include <QCursor>
#include <QList>

// Shows the busy cursor for as long as it lives. Work during which the
// window still takes a Stop shows the arrow with the busy sign.
class BusyCursor
{
public:
    explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Takes every busy cursor away for as long as it lives, and puts them back
// afterwards: a window that waits for the user (a message, a prompt, a
// picker) shows the ordinary cursor, whatever work it interrupts.
class BusyCursorPause
{
public:
    BusyCursorPause();
    ~BusyCursorPause();
    BusyCursorPause(const BusyCursorPause&) = delete;
    BusyCursorPause& operator=(const BusyCursorPause&) = delete;

private:
    QList<QCursor> m_paused; // the innermost last
};
