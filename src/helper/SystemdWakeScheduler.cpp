#include "helper/SystemdWakeScheduler.h"

#include "helper/BusErrorCode.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QRandomGenerator>

namespace {

struct Property {
    QString name;
    QDBusVariant value;
};
using Properties = QList<Property>;

struct ExecCommand {
    QString path;
    QStringList argv;
    bool ignoreFailure = false;
};

struct AuxUnit {
    QString name;
    Properties properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Property& property)
{
    argument.beginStructure();
    argument << property.name << property.value;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, Property& property)
{
    argument.beginStructure();
    argument >> property.name >> property.value;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const ExecCommand& command)
{
    argument.beginStructure();
    argument << command.path << command.argv << command.ignoreFailure;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, ExecCommand& command)
{
    argument.beginStructure();
    argument >> command.path >> command.argv >> command.ignoreFailure;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const AuxUnit& unit)
{
    argument.beginStructure();
    argument << unit.name << unit.properties;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, AuxUnit& unit)
{
    argument.beginStructure();
    argument >> unit.name >> unit.properties;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Property)
Q_DECLARE_METATYPE(ExecCommand)
Q_DECLARE_METATYPE(AuxUnit)

namespace {

void registerTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<Property>();
        qDBusRegisterMetaType<Properties>();
        qDBusRegisterMetaType<ExecCommand>();
        qDBusRegisterMetaType<QList<ExecCommand>>();
        qDBusRegisterMetaType<AuxUnit>();
        qDBusRegisterMetaType<QList<AuxUnit>>();
        return true;
    }();
    Q_UNUSED(registered);
}

Property property(const QString& name, const QVariant& value)
{
    return { name, QDBusVariant(value) };
}

} // namespace

SystemdWakeScheduler::SystemdWakeScheduler(QDBusConnection connection)
    : m_connection(std::move(connection))
{
    registerTypes();
}

QString SystemdWakeScheduler::unitBaseName(const QDateTime& instant)
{
    return QStringLiteral("inkovara-wake-%1-%2")
        .arg(instant.toSecsSinceEpoch())
        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

void SystemdWakeScheduler::schedule(const QDateTime& instant, std::function<void(int code)> done)
{
    const QString base = unitBaseName(instant);
    const QString timer = base + QStringLiteral(".timer");
    const QString service = base + QStringLiteral(".service");
    // Whole seconds, rounded down; the calendar time is read in UTC.
    const QString calendar = instant.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");

    const Properties timerProperties {
        property(QStringLiteral("Description"), QStringLiteral("Inkovara wake before a planned print")),
        property(QStringLiteral("OnCalendar"), calendar),
        property(QStringLiteral("WakeSystem"), true),
        // The default accuracy of a minute would wake the machine too late.
        property(QStringLiteral("AccuracyUSec"), QVariant::fromValue<quint64>(1000000)),
        property(QStringLiteral("RemainAfterElapse"), false),
        property(QStringLiteral("Persistent"), false),
    };
    const QList<ExecCommand> noOp { { QStringLiteral("/bin/true"), { QStringLiteral("/bin/true") }, false } };
    const Properties serviceProperties {
        property(QStringLiteral("Description"), QStringLiteral("Inkovara wake (does nothing)")),
        property(QStringLiteral("Type"), QStringLiteral("oneshot")),
        property(QStringLiteral("ExecStart"), QVariant::fromValue(noOp)),
        property(QStringLiteral("CollectMode"), QStringLiteral("inactive-or-failed")),
    };
    const QList<AuxUnit> aux { { service, serviceProperties } };

    QDBusMessage call = QDBusMessage::createMethodCall(managerService(), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("StartTransientUnit"));
    call << timer << QStringLiteral("fail") << QVariant::fromValue(timerProperties) << QVariant::fromValue(aux);

    auto* watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [done = std::move(done)](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<QDBusObjectPath> reply = *finished;
            finished->deleteLater();
            done(reply.isError() ? BusErrorCode::fromName(reply.error().name()) : 0);
        });
}
