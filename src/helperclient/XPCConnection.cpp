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
#include <QElapsedTimer>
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

bool XPCConnection::helperWasEnding(const QDBusError& error, qint64 elapsedMs)
{
    // Its object already gone, or the helper left the bus holding the call: another
    // session's close (or a crash) ended it. A reply that timed out is not one of these.
    if (error.type() == QDBusError::UnknownObject || error.type() == QDBusError::UnknownMethod
        || error.type() == QDBusError::Disconnected)
        return true;
    return error.type() == QDBusError::NoReply && elapsedMs < callTimeoutMs - 1000;
}

void XPCConnection::setWakeupTime(const QString& wakeTime, std::function<void(const QString&)> reply, bool retry)
{
    QElapsedTimer sent;
    sent.start();
    auto handle = [this, wakeTime, sent, retry, reply = std::move(reply)](
                      const QDBusPendingReply<QString>& answer) mutable {
        if (!answer.isError()) {
            reply(answer.value());
        } else if (retry && helperWasEnding(answer.error(), sent.elapsed())) {
            // Once more: the bus starts a fresh helper for it.
            setWakeupTime(wakeTime, std::move(reply), false);
        } else {
            reportError(answer.error());
        }
    };
    m_closeSent = false;
    DemoServiceProxy* proxy = service();
    proxy->setTimeout(callTimeoutMs);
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
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [handle = std::move(handle)](QDBusPendingCallWatcher* finished) mutable {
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
        // until it has given up its name, but never hold up quitting for a helper that
        // is stuck (it then simply stays).
        QDeadlineTimer deadline(closeWaitMs);
        while (!deadline.hasExpired() && bus.interface()->isServiceRegistered(HelperIdentity::helperIdentifier))
            QThread::msleep(20);
    }
    m_service.reset();
    QDBusConnection::disconnectFromBus(m_connectionName);
}
