#include "platform/MainQueue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMetaObject>
#include <QThread>

#include <atomic>

namespace {

// Queued and not yet run, plus results promised by other threads.
std::atomic<int> outstanding { 0 };

} // namespace

void MainQueue::async(std::function<void()> work)
{
    ++outstanding;
    // Queued calls to one receiver are delivered in the order they were posted.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [work = std::move(work)] {
            --outstanding;
            if (work)
                work();
        },
        Qt::QueuedConnection);
}

void MainQueue::expect()
{
    ++outstanding;
}

void MainQueue::fulfil()
{
    --outstanding;
}

bool MainQueue::runPending(const QDeadlineTimer& deadline)
{
    QCoreApplication* application = QCoreApplication::instance();
    while (outstanding.load() > 0) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::sendPostedEvents(application, QEvent::MetaCall);
        // A result another thread has promised but not queued yet.
        if (outstanding.load() > 0)
            QThread::msleep(5);
    }
    return true;
}
