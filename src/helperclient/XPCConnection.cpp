#include "helperclient/XPCConnection.h"

#include "DemoServiceProxy.h"
#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "shared/HelperIdentity.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUuid>

XPCConnection::XPCConnection()
    : m_connectionName(QStringLiteral("inkovara-helper-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

XPCConnection::~XPCConnection()
{
    invalidate();
}

DemoServiceProxy* XPCConnection::service()
{
    if (m_service && m_service->connection().isConnected())
        return m_service.get();
    // First use, or the bus went away since: connect anew.
    m_service.reset();
    QDBusConnection::disconnectFromBus(m_connectionName);
    const QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SystemBus, m_connectionName);
    m_service = std::make_unique<DemoServiceProxy>(
        HelperIdentity::helperIdentifier, HelperIdentity::objectPath, bus, nullptr);
    return m_service.get();
}

void XPCConnection::reportError(const QDBusError& error)
{
    const QString line = QStringLiteral("Error during remote connection: ") + QLatin1Char(' ') + error.name()
        + QStringLiteral(": ") + error.message();
    // Console lines are written from the main thread only.
    MainQueue::async([line] { Console::print(line); });
}

void XPCConnection::setWakeupTime(const QString& wakeTime, std::function<void(const QString&)> reply)
{
    auto* watcher = new QDBusPendingCallWatcher(service()->HelperSetWakeupTimeWithString(wakeTime), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [reply = std::move(reply)](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<QString> answer = *finished;
            finished->deleteLater();
            if (answer.isError())
                reportError(answer.error());
            else
                reply(answer.value());
        });
}

void XPCConnection::close()
{
    // Sent without asking for a reply: the helper just ends.
    service()->close();
}

void XPCConnection::invalidate()
{
    if (!m_service)
        return;
    QDBusConnection bus = m_service->connection();
    if (bus.isConnected()) {
        // Outgoing messages leave in order: once the bus has answered this, a close
        // sent just before it has been written.
        QDBusMessage ping = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.Peer"),
            QStringLiteral("Ping"));
        bus.call(ping, QDBus::Block, 1000);
    }
    m_service.reset();
    QDBusConnection::disconnectFromBus(m_connectionName);
}
