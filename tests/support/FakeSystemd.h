/*
 * Fakes the systemd manager object on a private D-Bus bus for tests of code that starts transient
 * timers. A virtual object answers StartTransientUnit, StopUnit and ListUnitsByPatterns. It keeps
 * the loaded unit names and the start count in its owner, guarded by a mutex because the test
 * reads them through the accessors while messages are handled on the manager's thread. Units are
 * listed with the Unit structure, whose streaming operators below fix its D-Bus layout.
 */
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

// A small stand-in for systemd's manager on a private bus, on a thread of its own
// (so a test may block on calls to a helper that calls it): the transient timers it
// was asked to start stay loaded until stopped. In `silent` mode it never answers
// a start, as a stuck systemd would not; with a delay it takes that long over each.
class FakeSystemd {
public:
    // In silent mode starts are counted but never answered.
    enum class Mode { answer, silent };

    // Fields are in the order the streaming operators send them; ListUnitsByPatterns fills only
    // the name, the load, active and sub states, and the paths.
    struct Unit {
        QString name, description, load, active, sub, following;
        QDBusObjectPath path;
        uint jobId = 0;
        QString jobType;
        QDBusObjectPath jobPath;
    };

    // Types are registered before any reply can carry a Unit, and the manager moves to the running
    // thread before it is registered on the connection. m_ready is false if either the object path
    // or the service name cannot be taken.
    FakeSystemd(const QString& busAddress, Mode mode, int startDelayMs = 0)
        : m_connectionName(QStringLiteral("fake systemd ") + busAddress)
        , m_manager(this, mode, startDelayMs)
    {
        registerTypes();
        m_thread.start();
        m_manager.moveToThread(&m_thread);
        QDBusConnection connection = QDBusConnection::connectToBus(busAddress, m_connectionName);
        m_ready = connection.registerVirtualObject(QStringLiteral("/org/freedesktop/systemd1"), &m_manager)
            && connection.registerService(QStringLiteral("org.freedesktop.systemd1"));
    }
    // Disconnects first so that no message arrives while the thread stops. The manager then moves
    // back to this thread, where its owner's members destroy it.
    ~FakeSystemd()
    {
        QDBusConnection::disconnectFromBus(m_connectionName);
        m_thread.quit();
        m_thread.wait();
        m_manager.moveToThread(QThread::currentThread());
    }

    bool isReady() const { return m_ready; }
    // Timers loaded now, and every start asked for, in order.
    QStringList loadedTimers() const
    {
        QMutexLocker lock(&m_mutex);
        return m_loaded;
    }
    int startsAsked() const
    {
        QMutexLocker lock(&m_mutex);
        return m_starts;
    }

private:
    class Manager : public QDBusVirtualObject {
    public:
        Manager(FakeSystemd* owner, Mode mode, int startDelayMs)
            : m_owner(owner)
            , m_mode(mode)
            , m_startDelayMs(startDelayMs)
        {
        }
        QString introspect(const QString&) const override { return {}; }
        // Returns true for the three handled members, whether or not a reply was sent; any other
        // member is left unhandled.
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
        {
            const QString member = message.member();
            if (member == QLatin1String("StartTransientUnit")) {
                {
                    QMutexLocker lock(&m_owner->m_mutex);
                    ++m_owner->m_starts;
                }
                if (m_startDelayMs > 0)
                    QThread::msleep(static_cast<unsigned long>(m_startDelayMs));
            }
            QMutexLocker lock(&m_owner->m_mutex);
            if (member == QLatin1String("StartTransientUnit")) {
                // No reply at all, so the caller waits until its own timeout.
                if (m_mode == Mode::silent)
                    return true;
                const QString name = message.arguments().value(0).toString();
                // A second start of a loaded name gets UnitExists and changes nothing. Every
                // successful start gets the same job path.
                if (m_owner->m_loaded.contains(name)) {
                    connection.send(message.createErrorReply(
                        QStringLiteral("org.freedesktop.systemd1.UnitExists"), QStringLiteral("exists")));
                    return true;
                }
                m_owner->m_loaded.append(name);
                connection.send(
                    message.createReply(QVariant::fromValue(QDBusObjectPath("/org/freedesktop/systemd1/job/1"))));
                return true;
            }
            if (member == QLatin1String("StopUnit")) {
                const QString name = message.arguments().value(0).toString();
                // Stopping a name that is not loaded gets NoSuchUnit.
                if (!m_owner->m_loaded.removeOne(name)) {
                    connection.send(message.createErrorReply(
                        QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"), QStringLiteral("not loaded")));
                    return true;
                }
                connection.send(
                    message.createReply(QVariant::fromValue(QDBusObjectPath("/org/freedesktop/systemd1/job/2"))));
                return true;
            }
            if (member == QLatin1String("ListUnitsByPatterns")) {
                // Only the second argument, the name patterns, is used. Each pattern is a shell
                // wildcard. A unit matching several patterns is listed once because of the break,
                // and an empty pattern list lists nothing.
                const QStringList patterns = message.arguments().value(1).toStringList();
                QList<Unit> units;
                for (const QString& name : std::as_const(m_owner->m_loaded)) {
                    for (const QString& pattern : patterns) {
                        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                                .match(name)
                                .hasMatch()) {
                            units.append({ name, {}, QStringLiteral("loaded"), QStringLiteral("active"),
                                QStringLiteral("waiting"), {}, QDBusObjectPath("/unit"), 0, {}, QDBusObjectPath("/") });
                            break;
                        }
                    }
                }
                connection.send(message.createReply(QVariant::fromValue(units)));
                return true;
            }
            return false;
        }

    private:
        FakeSystemd* m_owner;
        Mode m_mode;
        int m_startDelayMs;
    };

    // The function-local static runs the registration once per process, however many instances are
    // made.
    static void registerTypes()
    {
        static const bool registered = [] {
            qDBusRegisterMetaType<Unit>();
            qDBusRegisterMetaType<QList<Unit>>();
            return true;
        }();
        Q_UNUSED(registered);
    }

    QString m_connectionName;
    QThread m_thread;
    Manager m_manager;
    mutable QMutex m_mutex;
    QStringList m_loaded;
    int m_starts = 0;
    bool m_ready = false;
};

Q_DECLARE_METATYPE(FakeSystemd::Unit)

inline QDBusArgument& operator<<(QDBusArgument& argument, const FakeSystemd::Unit& unit)
{
    // Marshalled as one D-Bus structure of ten fields in declaration order; the extractor below
    // reads them back in the same order.
    argument.beginStructure();
    argument << unit.name << unit.description << unit.load << unit.active << unit.sub << unit.following << unit.path
             << unit.jobId << unit.jobType << unit.jobPath;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument& operator>>(const QDBusArgument& argument, FakeSystemd::Unit& unit)
{
    argument.beginStructure();
    argument >> unit.name >> unit.description >> unit.load >> unit.active >> unit.sub >> unit.following >> unit.path
        >> unit.jobId >> unit.jobType >> unit.jobPath;
    argument.endStructure();
    return argument;
}
