#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A dbus-daemon of its own configured as a "system" bus on a Unix socket, with a
// service folder for activation on demand. exportToProcess() points this process
// (and the children it starts) at it through DBUS_SYSTEM_BUS_ADDRESS. Services it
// activated outlive it: stop() ends them by PID, then the daemon.
class PrivateSystemBus {
public:
    struct Options {
        // Folders the bus activates services from; empty: a private one (serviceDirectory()).
        QStringList serviceDirectories;
        // Policy folders to include, as the real system bus includes system.d.
        QStringList policyDirectories;
        // Deny by default like the real system bus (owning names, method calls);
        // otherwise everything is allowed.
        bool systemPolicy = false;
    };

    PrivateSystemBus();
    explicit PrivateSystemBus(const Options& options);
    ~PrivateSystemBus();
    PrivateSystemBus(const PrivateSystemBus&) = delete;
    PrivateSystemBus& operator=(const PrivateSystemBus&) = delete;

    bool isReady() const { return m_ready; }
    QString errorString() const { return m_error; }
    QString address() const { return m_address; }
    QString serviceDirectory() const;
    void exportToProcess() const;

    // A service file "<name>.service" in serviceDirectory() that runs `command`.
    bool addService(const QString& name, const QStringList& command);
    // A service activated from another folder, to be ended by stop() as well.
    void watchService(const QString& name) { m_serviceNames.append(name); }
    // The PID owning `name` on this bus, or 0.
    qint64 ownerPid(const QString& name) const;
    // Ends the process owning `name` (SIGTERM, then SIGKILL) and waits until the
    // name is free.
    void stopService(const QString& name);
    // What the daemon, and the services it started, wrote to stdout and stderr.
    QString output();

    void stop();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_daemon;
    QStringList m_serviceNames;
    QString m_address;
    QString m_output;
    QString m_error;
    bool m_ready = false;
};
