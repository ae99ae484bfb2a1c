// The systemd backend against a small fake of systemd's manager on a private bus:
// the transient timer it asks for, and how a refusal comes back as a code.
#include "helper/SystemdWakeScheduler.h"
#include "support/PrivateSystemBus.h"
#include "support/TestEnvironment.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTest>

#include <cerrno>

namespace {

// Reads a D-Bus array of (name, variant) pairs, the shape StartTransientUnit uses for unit
// properties, into a map of unwrapped values. If a name appears twice, the later value wins
// because insert replaces. The argument must be positioned at the array's start and is left just
// past its end, so the auxiliary-unit loop can call it inside a structure.
QVariantMap readProperties(const QDBusArgument& argument)
{
    QVariantMap properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QString name;
        QDBusVariant value;
        argument.beginStructure();
        argument >> name >> value;
        argument.endStructure();
        properties.insert(name, value.variant());
    }
    argument.endArray();
    return properties;
}

// org.freedesktop.systemd1.Manager with one method, StartTransientUnit.
class FakeSystemdManager : public QDBusVirtualObject {
public:
    // While empty, every call gets a reply carrying a job path; the refusal tests set a name here
    // to see how it maps to a code.
    QString errorName; // answer with this error, when set
    // Every StartTransientUnit message received, in order; init clears it so each test counts only
    // its own calls.
    QList<QDBusMessage> calls;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Returning false leaves other members unhandled, so they are never recorded in calls.
        if (message.member() != QLatin1String("StartTransientUnit"))
            return false;
        calls.append(message);
        // The reply goes out on the manager's own connection, the one the object was registered on
        // in initTestCase.
        connection.send(errorName.isEmpty()
                ? message.createReply(QVariant::fromValue(QDBusObjectPath("/org/freedesktop/systemd1/job/1")))
                : message.createErrorReply(errorName, QStringLiteral("refused by the fake")));
        return true;
    }
};

} // namespace

class TestSystemdWakeScheduler : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrivateSystemBus> m_bus;
    FakeSystemdManager m_manager;

    // Qt hands back the existing connection when a name is reused, so the registration in
    // initTestCase and the unregistering in noManagerOnTheBus act on one connection; the helper
    // side uses another name, so it is a separate client.
    QDBusConnection managerConnection()
    {
        return QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("systemd"));
    }
    QDBusConnection helperConnection()
    {
        return QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("helper"));
    }

    // Builds a fresh scheduler for uid 1000 per request and spins the event loop until its
    // callback fires or 20 seconds pass.
    int schedule(const QDateTime& instant)
    {
        SystemdWakeScheduler scheduler(helperConnection());
        int result = 1;
        scheduler.schedule(instant, 1000, [&result](int code, const QDateTime&) { result = code; });
        // A result of 1 (never a real code) tells the caller it timed out.
        (void)QTest::qWaitFor([&result] { return result != 1; }, 20000);
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_bus = std::make_unique<PrivateSystemBus>();
        QVERIFY2(m_bus->isReady(), qPrintable(m_bus->errorString()));
        QDBusConnection connection = managerConnection();
        // The fake must sit at this path and own managerService() on the bus, or the scheduler
        // finds no manager, which is exactly what noManagerOnTheBus sets up.
        QVERIFY(connection.registerVirtualObject(QStringLiteral("/org/freedesktop/systemd1"), &m_manager));
        QVERIFY(connection.registerService(SystemdWakeScheduler::managerService()));
    }

    void init()
    {
        m_manager.calls.clear();
        m_manager.errorName.clear();
    }

    void asksForAWakingTransientTimer()
    {
        // The 250 ms fraction shows that it is dropped: OnCalendar below reads 13:59:50.
        const QDateTime instant(QDate(2030, 3, 1), QTime(13, 59, 50, 250), Qt::UTC);
        QCOMPARE(schedule(instant), 0);
        QCOMPARE(m_manager.calls.size(), 1);
        const QDBusMessage call = m_manager.calls.first();
        QCOMPARE(call.interface(), QStringLiteral("org.freedesktop.systemd1.Manager"));
        // The signature is the unit name, the job mode, the timer's properties, then the auxiliary
        // units with their own properties.
        QCOMPARE(call.signature(), QStringLiteral("ssa(sv)a(sa(sv))"));

        const QString timer = call.arguments().at(0).toString();
        // The name must have the fixed start checked here, including u1000 from the uid given to
        // schedule(); the remainder is left open, and twoRequestsForOneInstantAreTwoTimers shows
        // that it varies.
        QVERIFY2(timer.startsWith(QLatin1String("inkovara-wake-1898603990-u1000-"))
                && timer.endsWith(QLatin1String(".timer")),
            qPrintable(timer));
        QCOMPARE(call.arguments().at(1).toString(), QStringLiteral("fail"));

        const QVariantMap properties = readProperties(call.arguments().at(2).value<QDBusArgument>());
        QCOMPARE(properties.value(QStringLiteral("OnCalendar")).toString(), QStringLiteral("2030-03-01 13:59:50 UTC"));
        // WakeSystem asks systemd to resume the machine for this timer, Persistent false means a
        // time missed while off is not caught up, and an AccuracyUSec of 1000000 is one second.
        QCOMPARE(properties.value(QStringLiteral("WakeSystem")), QVariant(true));
        QCOMPARE(properties.value(QStringLiteral("RemainAfterElapse")), QVariant(false));
        QCOMPARE(properties.value(QStringLiteral("Persistent")), QVariant(false));
        QCOMPARE(properties.value(QStringLiteral("AccuracyUSec")).toULongLong(), 1000000ULL);

        // One auxiliary unit: the service the timer starts, of the same base name.
        const QDBusArgument aux = call.arguments().at(3).value<QDBusArgument>();
        QStringList auxNames;
        QVariantMap service;
        aux.beginArray();
        while (!aux.atEnd()) {
            QString name;
            aux.beginStructure();
            aux >> name;
            service = readProperties(aux);
            aux.endStructure();
            auxNames.append(name);
        }
        aux.endArray();
        // chopped(6) removes ".timer", so the single service must carry the timer's base name.
        QCOMPARE(auxNames, QStringList { timer.chopped(6) + QStringLiteral(".service") });
        QCOMPARE(service.value(QStringLiteral("Type")).toString(), QStringLiteral("oneshot"));
        QCOMPARE(service.value(QStringLiteral("CollectMode")).toString(), QStringLiteral("inactive-or-failed"));
        const QDBusArgument exec = service.value(QStringLiteral("ExecStart")).value<QDBusArgument>();
        QString path;
        QStringList argv;
        bool ignoreFailure = true;
        exec.beginArray();
        exec.beginStructure();
        // Each ExecStart entry is a path, an argv list and an ignore-failure flag; atEnd before
        // endArray proves there is exactly one entry.
        exec >> path >> argv >> ignoreFailure;
        exec.endStructure();
        QVERIFY(exec.atEnd());
        exec.endArray();
        QCOMPARE(path, QStringLiteral("/bin/true"));
        QCOMPARE(argv, QStringList { QStringLiteral("/bin/true") });
        QVERIFY(!ignoreFailure);
    }

    void twoRequestsForOneInstantAreTwoTimers()
    {
        const QDateTime instant(QDate(2030, 3, 1), QTime(14, 0), Qt::UTC);
        QCOMPARE(schedule(instant), 0);
        QCOMPARE(schedule(instant), 0);
        QCOMPARE(m_manager.calls.size(), 2);
        // The same instant twice still yields two different unit names.
        QVERIFY(m_manager.calls.at(0).arguments().at(0) != m_manager.calls.at(1).arguments().at(0));
    }

    void refusalsComeBackAsNegativeErrno_data()
    {
        QTest::addColumn<QString>("errorName");
        QTest::addColumn<int>("code");
        // Three known error names map to their own negative errno values; any other name becomes
        // -EIO.
        QTest::newRow("access denied") << "org.freedesktop.DBus.Error.AccessDenied" << -EACCES;
        QTest::newRow("unit exists") << "org.freedesktop.systemd1.UnitExists" << -EEXIST;
        QTest::newRow("invalid args") << "org.freedesktop.DBus.Error.InvalidArgs" << -EINVAL;
        QTest::newRow("anything else") << "org.example.Strange" << -EIO;
    }

    void refusalsComeBackAsNegativeErrno()
    {
        QFETCH(QString, errorName);
        QFETCH(int, code);
        m_manager.errorName = errorName;
        QCOMPARE(schedule(QDateTime(QDate(2030, 3, 1), QTime(14, 0), Qt::UTC)), code);
    }

    void noManagerOnTheBus()
    {
        QVERIFY(managerConnection().unregisterService(SystemdWakeScheduler::managerService()));
        // The scheduler answers -EHOSTUNREACH without a call reaching the fake; the name is not
        // registered again, and only cleanupTestCase follows.
        QCOMPARE(schedule(QDateTime(QDate(2030, 3, 1), QTime(14, 0), Qt::UTC)), -EHOSTUNREACH);
        QVERIFY(m_manager.calls.isEmpty());
    }

    void cleanupTestCase()
    {
        // Both named connections are dropped before the bus object is reset.
        QDBusConnection::disconnectFromBus(QStringLiteral("systemd"));
        QDBusConnection::disconnectFromBus(QStringLiteral("helper"));
        m_bus.reset();
    }
};

INKOVARA_TEST_MAIN(TestSystemdWakeScheduler)
#include "tst_SystemdWakeScheduler.moc"
