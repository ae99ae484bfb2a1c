#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSet>
#include <QString>

// Decides on every incoming call whether it comes from the application: the bus
// names the caller's uid and pid, the process must still belong to that uid, and
// its /proc/PID/exe must be the application executable fixed at installation.
class ServiceDelegate {
public:
    // clientExecutable: absolute path; empty refuses every caller.
    explicit ServiceDelegate(QString clientExecutable);

    bool shouldAccept(const QDBusConnection& connection, const QDBusMessage& call);

    QString clientExecutable() const { return m_clientExecutable; }

private:
    QString m_clientExecutable;
    // Senders already let in: "Listener triggered" is logged once per client.
    QSet<QString> m_accepted;
};
