#include "helperclient/XPCClient.h"

#include "helperclient/XPCConnection.h"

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
    XPCConnection* connection = m_connection;
    QMetaObject::invokeMethod(connection, [connection, wakeTime, reply = std::move(reply)]() mutable {
        connection->setWakeupTime(wakeTime, std::move(reply));
    });
}

void XPCClient::close()
{
    XPCConnection* connection = m_connection;
    QMetaObject::invokeMethod(connection, [connection] { connection->close(); });
}
