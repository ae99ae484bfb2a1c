/*
 * Sets wakes as transient systemd timer units through the systemd manager's D-Bus interface.
 * Requests are queued per uid and served one at a time. runNext lists that uid's existing timers,
 * then start creates a new timer with a no-op service and records it in the state folder's
 * "timers" file before systemd answers; on success the listed older timers are stopped. tidy stops
 * a uid's leftover timers once its recorded newest timer is among them. Pending calls are watched
 * through children of m_context, and becameIdle is reported after a queue drains, a stop ends or
 * tidying ends, whenever isIdle() holds.
 */
#include "helper/SystemdWakeScheduler.h"

#include "helper/BusErrorCode.h"
#include "helper/StateFolder.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

namespace {

// Maps each uid, as a decimal string, to the name of the timer last started for it.
const QString timersFile = QStringLiteral("timers");

// Marshalled as (sv), a name and a variant. This is the property form that StartTransientUnit
// takes; ExecCommand is (sasb) and AuxUnit is (sa(sv)).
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

// The function-local static runs the registrations once per process, before any of these types is
// marshalled.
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

// The names in ListUnitsByPatterns' answer, a(ssssssouso).
QStringList unitNames(const QDBusArgument& units)
{
    QStringList names;
    if (units.currentType() != QDBusArgument::ArrayType)
        return names;
    units.beginArray();
    while (!units.atEnd()) {
        QString name, description, load, active, sub, following, jobType;
        QDBusObjectPath path, jobPath;
        uint jobId = 0;
        units.beginStructure();
        // Every field is read, even the unused ones, so the argument advances to the next
        // structure.
        units >> name >> description >> load >> active >> sub >> following >> path >> jobId >> jobType >> jobPath;
        units.endStructure();
        names.append(name);
    }
    units.endArray();
    return names;
}

} // namespace

SystemdWakeScheduler::SystemdWakeScheduler(QDBusConnection connection, int timeoutMs, const StateFolder* state)
    : m_connection(std::move(connection))
    , m_timeoutMs(timeoutMs)
    , m_state(state)
{
    registerTypes();
}

QString SystemdWakeScheduler::unitBaseName(const QDateTime& instant, uint uid)
{
    // Example: instant 5000 s, uid 1000 and random 0xab12 give
    // "inkovara-wake-5000-u1000-0000ab12". The random part keeps names distinct for two requests
    // at the same second.
    return QStringLiteral("inkovara-wake-%1-u%2-%3")
        .arg(instant.toSecsSinceEpoch())
        .arg(uid)
        .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
}

QString SystemdWakeScheduler::timerPattern(uint uid)
{
    return QStringLiteral("inkovara-wake-*-u%1-*.timer").arg(uid);
}

void SystemdWakeScheduler::schedule(const QDateTime& instant, uint uid, Done done)
{
    // The deadline starts at enqueueing, so time spent waiting behind earlier requests counts
    // toward the timeout. Only a request that finds the queue empty starts work here; the others
    // are started by finish() through runNext.
    std::deque<Request>& queue = m_queues[uid];
    queue.push_back({ instant, std::move(done), QDeadlineTimer(m_timeoutMs) });
    if (queue.size() == 1)
        runNext(uid);
}

int SystemdWakeScheduler::remainingMs(const Request& request) const
{
    return static_cast<int>(qMax<qint64>(1, request.deadline.remainingTime()));
}

void SystemdWakeScheduler::runNext(uint uid)
{
    const auto queue = m_queues.find(uid);
    if (queue == m_queues.end())
        return;
    if (queue->empty()) {
        m_queues.erase(queue);
        if (isIdle())
            becameIdle();
        return;
    }
    // finish() pops the request and calls runNext again, so each expired request in a row is
    // failed the same way.
    if (queue->front().deadline.hasExpired()) {
        // Waited its whole time behind a request systemd never answered.
        finish(uid, -ETIMEDOUT);
        return;
    }
    QDBusMessage list = QDBusMessage::createMethodCall(managerService(), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("ListUnitsByPatterns"));
    list << QStringList() << QStringList { timerPattern(uid) };
    auto* watcher
        = new QDBusPendingCallWatcher(m_connection.asyncCall(list, remainingMs(m_queues[uid].front())), &m_context);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, &m_context, [this, uid](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusMessage reply = finished->reply();
            QStringList earlier;
            // A failed listing leaves earlier with at most the remembered timer, while the new
            // wake is still set.
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                earlier = unitNames(reply.arguments().first().value<QDBusArgument>());
            // The timer this process started last for the uid is added even when the listing does
            // not include it.
            const QString remembered = m_lastStarted.value(uid);
            if (!remembered.isEmpty() && !earlier.contains(remembered))
                earlier.append(remembered);
            // The deadline is checked again because the listing itself may have used up the
            // remaining time.
            if (m_queues[uid].front().deadline.hasExpired())
                finish(uid, -ETIMEDOUT);
            else
                start(uid, earlier);
        });
}

void SystemdWakeScheduler::start(uint uid, const QStringList& earlier)
{
    const Request& request = m_queues[uid].front();
    const QDateTime instant = request.instant;
    const QString base = unitBaseName(instant, uid);
    const QString timer = base + QStringLiteral(".timer");
    const QString service = base + QStringLiteral(".service");
    // Whole seconds, rounded down; the calendar time is read in UTC.
    const QString calendar = instant.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");

    // WakeSystem lets the timer resume a suspended machine. RemainAfterElapse false unloads the
    // transient timer once it fires, and Persistent false keeps a wake missed while the machine
    // was off from firing later.
    const Properties timerProperties {
        property(QStringLiteral("Description"), QStringLiteral("Inkovara wake before a planned print")),
        property(QStringLiteral("OnCalendar"), calendar),
        property(QStringLiteral("WakeSystem"), true),
        // The default accuracy of a minute would wake the machine too late.
        property(QStringLiteral("AccuracyUSec"), QVariant::fromValue<quint64>(1000000)),
        property(QStringLiteral("RemainAfterElapse"), false),
        property(QStringLiteral("Persistent"), false),
    };
    // The timer activates the service of the same name, so this no-op oneshot is created beside it
    // as an auxiliary unit. CollectMode inactive-or-failed lets systemd unload it even after a
    // failure.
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
    // The arguments are the timer name, the job mode "fail" (refuse rather than replace a
    // conflicting queued job), the timer's properties and the auxiliary units.
    call << timer << QStringLiteral("fail") << QVariant::fromValue(timerProperties) << QVariant::fromValue(aux);

    // Recorded first: systemd may start it even if this process is killed before the answer.
    const QString previous = record(uid, timer);
    auto* watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call, remainingMs(request)), &m_context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
        [this, uid, timer, earlier, previous](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *finished;
            if (reply.isError()) {
                // After NoReply or Timeout, systemd may still have created the timer, so the new
                // record stays. Any other error means it did not, and the previous record is put
                // back.
                if (reply.error().type() != QDBusError::NoReply && reply.error().type() != QDBusError::Timeout)
                    record(uid, previous);
                // The earlier wake stays: better than none.
                finish(uid, BusErrorCode::fromName(reply.error().name()));
                return;
            }
            m_lastStarted.insert(uid, timer);
            for (const QString& old : earlier) {
                if (old != timer)
                    stop(old);
            }
            finish(uid, 0);
        });
}

void SystemdWakeScheduler::finish(uint uid, int code)
{
    std::deque<Request>& queue = m_queues[uid];
    // done is moved out before the pop, because the pop destroys the entry. On failure the instant
    // handed to done is replaced by an invalid QDateTime.
    const Done done = std::move(queue.front().done);
    const QDateTime instant = queue.front().instant;
    queue.pop_front();
    done(code, code == 0 ? instant : QDateTime());
    runNext(uid);
}

void SystemdWakeScheduler::stop(const QString& timer)
{
    // No caller waits for this, but the helper ends only once it is done.
    QDBusMessage call = QDBusMessage::createMethodCall(managerService(), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("StopUnit"));
    call << timer << QStringLiteral("replace");
    // StopUnit runs with mode "replace". The counter drops when the call finishes, whether or not
    // it succeeded, so it covers exactly the stops still in flight.
    auto* watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call, m_timeoutMs), &m_context);
    ++m_stopsUnderWay;
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, &m_context, [this](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            --m_stopsUnderWay;
            if (isIdle())
                becameIdle();
        });
}

QString SystemdWakeScheduler::record(uint uid, const QString& timer)
{
    if (!m_state)
        return {};
    // The lock covers the read, the change and the write, so overlapping helpers do not lose each
    // other's entries. An empty timer removes the uid's key; the old value, empty when there was
    // none, is returned for restoring.
    const StateFolder::Lock lock(*m_state);
    QJsonObject timers = m_state->read(timersFile);
    const QString key = QString::number(uid);
    const QString previous = timers.value(key).toString();
    if (timer.isEmpty())
        timers.remove(key);
    else
        timers.insert(key, timer);
    m_state->write(timersFile, timers);
    return previous;
}

void SystemdWakeScheduler::tidy()
{
    // Only the state folder records which timer is the newest, so without one nothing is tidied.
    if (!m_state)
        return;
    QDBusMessage list = QDBusMessage::createMethodCall(managerService(), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("ListUnitsByPatterns"));
    list << QStringList() << QStringList { QStringLiteral("inkovara-wake-*.timer") };
    m_tidying = true;
    auto* watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(list, m_timeoutMs), &m_context);
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, &m_context, [this](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            m_tidying = false;
            const QDBusMessage reply = finished->reply();
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                // The capture is the uid from a name built by unitBaseName. Timers named any other
                // way are ignored.
                static const QRegularExpression name(
                    QStringLiteral("^inkovara-wake-[0-9]+-u([0-9]+)-[0-9a-f]+\\.timer$"));
                QHash<uint, QStringList> byUid;
                for (const QString& timer : unitNames(reply.arguments().first().value<QDBusArgument>())) {
                    const QRegularExpressionMatch match = name.match(timer);
                    if (match.hasMatch())
                        byUid[match.captured(1).toUInt()].append(timer);
                }
                QJsonObject recorded;
                {
                    const StateFolder::Lock lock(*m_state);
                    recorded = m_state->read(timersFile);
                }
                for (auto it = byUid.constBegin(); it != byUid.constEnd(); ++it) {
                    const QString last = recorded.value(QString::number(it.key())).toString();
                    // A uid with a single timer, or whose recorded timer is not listed, is left
                    // alone. Example: uid 1000 has A, B and C and the record says C, so A and B
                    // are stopped.
                    if (it.value().size() < 2 || !it.value().contains(last))
                        continue;
                    for (const QString& timer : it.value()) {
                        if (timer != last)
                            stop(timer);
                    }
                }
            }
            // This is reached whether the listing succeeded or failed, so a failed listing still
            // lets the helper end.
            if (isIdle())
                becameIdle();
        });
}
