/*
 * Pushes and pops Qt's application-wide stack of override cursors, so these objects must end in
 * the reverse order of their creation.
 */
#include "busycursor.h"

#include <QGuiApplication>

BusyCursor::BusyCursor(Qt::CursorShape shape)
{
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

BusyCursorPause::BusyCursorPause()
{
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        // Popped innermost first; prepending lets the destructor push the outermost first.
        m_paused.prepend(*cursor);
        QGuiApplication::restoreOverrideCursor();
    }
}

BusyCursorPause::~BusyCursorPause()
{
    for (const QCursor& cursor : m_paused)
        QGuiApplication::setOverrideCursor(cursor);
}
