#include "platform/MainQueue.h"

#include <QCoreApplication>
#include <QMetaObject>

void MainQueue::async(std::function<void()> work)
{
    // Queued calls to one receiver are delivered in the order they were posted.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}
