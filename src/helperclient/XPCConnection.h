#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class DemoServiceProxy;
class QDBusError;

// The client's side of the bus, living on the connection's own thread: a private
// system-bus connection (made again when the bus went away) and the generated
// proxy of the helper's interface.
class XPCConnection : public QObject {
    Q_OBJECT
public:
    XPCConnection();
    ~XPCConnection() override;

    // How long a wake request may take; the helper answers within 20 s.
    static constexpr int callTimeoutMs = 25000;
    // How long leaving the bus waits for the helper to act on close.
    static constexpr int closeWaitMs = 250;

    // A request that fails because the helper was ending is sent once more (retry).
    void setWakeupTime(const QString& wakeTime, std::function<void(const QString&)> reply, bool retry = true);
    void close();
    // Writes out what is still queued and leaves the bus.
    void invalidate();

private:
    DemoServiceProxy* service();
    static void reportError(const QDBusError& error);
    static bool helperWasEnding(const QDBusError& error, qint64 elapsedMs);

    QString m_connectionName;
    std::unique_ptr<DemoServiceProxy> m_service;
    // A close went out after the last request: wait for the helper at invalidation.
    bool m_closeSent = false;
};
