#pragma once

#include "helper/WakeScheduler.h"

#include <QDBusConnection>

// systemd's timers with WakeSystem=true: one transient timer per wake event, started
// through the manager on the system bus. The timer starts a oneshot service that
// does nothing (same base name, so the timer triggers it); both are unloaded once
// the timer has elapsed.
class SystemdWakeScheduler : public WakeScheduler {
public:
    static QString managerService() { return QStringLiteral("org.freedesktop.systemd1"); }

    explicit SystemdWakeScheduler(QDBusConnection connection);
    void schedule(const QDateTime& instant, std::function<void(int code)> done) override;

    // "inkovara-wake-<seconds>-<random>", unique per request.
    static QString unitBaseName(const QDateTime& instant);

private:
    QDBusConnection m_connection;
};
