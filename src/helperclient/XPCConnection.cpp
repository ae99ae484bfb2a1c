#include "helperclient/XPCConnection.h"

#include "DemoServiceProxy.h"
#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "shared/HelperIdentity.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QThread>
#include <QUuid>

namespace {

// Read at each connection, as libdbus reads it only once per process.
QString systemBusAddress()
{
    const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
    return address.isEmpty() ? QStringLiteral("unix:path=/var/run/dbus/system_bus_socket") : address;
}

} // namespace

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
    const QDBusConnection bus = QDBusConnection::connectToBus(systemBusAddress(), m_connectionName);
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
    auto handle = [reply = std::move(reply)](const QDBusPendingReply<QString>& answer) {
        if (answer.isError())
            reportError(answer.error());
        else
            reply(answer.value());
    };
    m_closeSent = false;
    DemoServiceProxy* proxy = service();
    const QDBusPendingCall call = proxy->HelperSetWakeupTimeWithString(wakeTime);
    if (call.isFinished()) {
        // Refused before it left (no bus): a watcher would never hear of it.
        const QDBusError connectionError = proxy->connection().lastError();
        if (call.isError() && connectionError.isValid() && !proxy->connection().isConnected())
            reportError(connectionError);
        else
            handle(call);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [handle](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        handle(*finished);
    });
}

void XPCConnection::close()
{
    // Without a reply; and a helper that is not running is not started just to end.
    QDBusMessage message = QDBusMessage::createMethodCall(HelperIdentity::helperIdentifier, HelperIdentity::objectPath,
        HelperIdentity::interfaceName, QStringLiteral("close"));
    message.setAutoStartService(false);
    m_closeSent = service()->connection().send(message);
}

void XPCConnection::invalidate()
{
    if (!m_service)
        return;
    QDBusConnection bus = m_service->connection();
    if (bus.isConnected() && m_closeSent) {
        // The helper asks the bus who sent close while it handles it: stay on the bus
        // until it has given up its name (briefly; it ends at once).
        QDeadlineTimer deadline(2000);
        while (!deadline.hasExpired() && bus.interface()->isServiceRegistered(HelperIdentity::helperIdentifier))
            QThread::msleep(20);
    }
    m_service.reset();
    QDBusConnection::disconnectFromBus(m_connectionName);
}
