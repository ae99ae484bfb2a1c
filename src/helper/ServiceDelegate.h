#pragma once

#include "helper/CallRateLimit.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSet>
#include <QString>

class StateFolder;

// Decides on every incoming call whether it comes from the application: the bus
// names the caller's uid and pid, the process must still belong to that uid, and
// its /proc/PID/exe must be the application executable fixed at installation.
// A path cannot prove identity (code can be loaded into the genuine binary), so
// what an admitted caller may do is bounded too: each uid gets at most ten calls a
// second, counted before the path is even looked at (and across helper restarts).
class ServiceDelegate {
public:
    struct Decision {
        enum class Kind { accepted, refused, tooManyCalls };
        Kind kind = Kind::refused;
        uint uid = 0; // the caller's, when known
        bool accepted() const { return kind == Kind::accepted; }
    };

    // clientExecutable: absolute path; empty refuses every caller. state: where the
    // calls are counted (none: in this process only).
    explicit ServiceDelegate(QString clientExecutable, const StateFolder* state = nullptr);

    Decision shouldAccept(const QDBusConnection& connection, const QDBusMessage& call);

    QString clientExecutable() const { return m_clientExecutable; }

private:
    QString m_clientExecutable;
    CallRateLimit m_rate;
    // Senders already let in: "Listener triggered" is logged once per client.
    QSet<QString> m_accepted;
};
