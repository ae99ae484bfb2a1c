#include "helperclient/XPCClient.h"

#include "helperclient/XPCConnection.h"
#include "platform/MainQueue.h"

#include <memory>

XPCClient::XPCClient()
{
    m_thread.setObjectName(QStringLiteral("XPCConnection"));
    m_connection = new XPCConnection;
    m_connection->moveToThread(&m_thread);
    m_thread.start();
}

XPCClient::~XPCClient()
{
    // Queued after every earlier request, so a close sent just before still leaves.
    XPCConnection* connection = m_connection;
    QMetaObject::invokeMethod(connection, [connection] {
        connection->invalidate();
        // Deleted on its own thread as that thread ends.
        connection->deleteLater();
        QThread::currentThread()->quit();
    });
    m_thread.wait();
}

void XPCClient::HelperSetWakeupTime(const QString& wakeTime, std::function<void(const QString&)> reply)
{
    // The answer is promised to the main queue until the caller has queued what it does
    // with it (or the error line is queued, or the call is dropped with the connection):
    // an exit step then waits for it, bounded, and its line is printed.
    MainQueue::expect();
    std::shared_ptr<void> promise(nullptr, [](void*) { MainQueue::fulfil(); });
    auto answered = [reply = std::move(reply), promise = std::move(promise)](const QString& text) mutable {
        if (reply)
            reply(text);
        promise.reset();
    };
    XPCConnection* connection = m_connection;
    QMetaObject::invokeMethod(connection, [connection, wakeTime, answered = std::move(answered)]() mutable {
        connection->setWakeupTime(wakeTime, std::move(answered));
    });
}

void XPCClient::close()
{
    XPCConnection* connection = m_connection;
    QMetaObject::invokeMethod(connection, [connection] { connection->close(); });
}
