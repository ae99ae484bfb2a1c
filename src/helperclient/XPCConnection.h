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

    void setWakeupTime(const QString& wakeTime, std::function<void(const QString&)> reply);
    void close();
    // Writes out what is still queued and leaves the bus.
    void invalidate();

private:
    DemoServiceProxy* service();
    static void reportError(const QDBusError& error);

    QString m_connectionName;
    std::unique_ptr<DemoServiceProxy> m_service;
    // A close went out after the last request: wait for the helper at invalidation.
    bool m_closeSent = false;
};
