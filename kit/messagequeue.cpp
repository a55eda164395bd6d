/*
 * Delivers posted events, then processes pending ones; without an application it does nothing.
 */
#include "messagequeue.h"

#include <QCoreApplication>

void DrainMessageQueue()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
