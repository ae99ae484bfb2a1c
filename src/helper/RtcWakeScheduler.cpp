/*
 * Keeps one sysfs RTC alarm pointed at the earliest pending wake of all uids. schedule() and arm()
 * both lock the state folder, load the stored wakes and hand them to the private arm(), which
 * drops past wakes, saves the rest, and rewrites the alarm only when the current one should not
 * stay. The lock is released before any callback runs. follow() then decides whether a
 * WallClockTimer must re-arm at the armed time for later wakes, and it reports becameIdle when
 * that hold ends.
 */
#include "helper/RtcWakeScheduler.h"

#include "helper/HelperLog.h"
#include "helper/StateFolder.h"
#include "platform/WallClockTimer.h"

#include <QFile>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString wakesFile = QStringLiteral("wakes");

// The pending alarm, when the file holds one.
std::optional<qint64> readAlarm(const QString& path, int* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = -errno;
        return std::nullopt;
    }
    // At most 63 bytes are read, so the zeroed last byte stays. An empty file, text that does not
    // parse, or a value of 0 or less all give nullopt with *error untouched, so callers start it
    // at 0.
    char buffer[64] = {};
    const ssize_t count = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (count < 0) {
        *error = -errno;
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = QByteArray(buffer, count).trimmed().toLongLong(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

} // namespace

RtcWakeScheduler::RtcWakeScheduler(QString path, const StateFolder* state)
    : m_path(std::move(path))
    , m_state(state)
{
}

RtcWakeScheduler::~RtcWakeScheduler() = default;

RtcWakeScheduler::Wakes RtcWakeScheduler::load() const
{
    if (!m_state)
        return m_wakes;
    Wakes wakes;
    const QJsonObject stored = m_state->read(wakesFile);
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        // Entries whose key is not a number, or whose value is missing, not an integer or not
        // positive, are skipped.
        bool ok = false;
        const uint uid = it.key().toUInt(&ok);
        const qint64 at = it.value().toInteger(-1);
        if (ok && at > 0)
            wakes.insert(uid, at);
    }
    return wakes;
}

void RtcWakeScheduler::save(const Wakes& wakes)
{
    if (!m_state) {
        m_wakes = wakes;
        return;
    }
    QJsonObject stored;
    for (auto it = wakes.constBegin(); it != wakes.constEnd(); ++it)
        stored.insert(QString::number(it.key()), it.value());
    m_state->write(wakesFile, stored);
}

void RtcWakeScheduler::schedule(const QDateTime& instant, uint uid, Done done)
{
    // The lock spans load, arm and save, so an overlapping helper cannot interleave its own
    // read-modify-write of the wakes.
    std::optional<StateFolder::Lock> lock;
    if (m_state)
        lock.emplace(*m_state);
    const Wakes known = load();
    // known is what was stored before this request: the alarms this helper may already have
    // written. insert replaces the uid's earlier wake, so each uid keeps at most one.
    Wakes wakes = known;
    // Whole seconds, rounded down: waking a fraction early is harmless.
    wakes.insert(uid, instant.toSecsSinceEpoch());
    std::optional<qint64> armed;
    bool later = false;
    const int code = arm(wakes, known, &armed, &later);
    lock.reset();
    // done gets an invalid QDateTime on error, and also when no wake is ahead (for example an
    // instant already past), where code is 0 but armed stays empty.
    done(code, code == 0 && armed ? QDateTime::fromSecsSinceEpoch(*armed, Qt::UTC) : QDateTime());
    follow(code, armed, later);
}

int RtcWakeScheduler::arm()
{
    std::optional<StateFolder::Lock> lock;
    if (m_state)
        lock.emplace(*m_state);
    const Wakes wakes = load();
    std::optional<qint64> armed;
    bool later = false;
    const int code = arm(wakes, wakes, &armed, &later);
    lock.reset();
    follow(code, armed, later);
    return code;
}

void RtcWakeScheduler::armedTimePassed()
{
    const int code = arm();
    if (code != 0) // follow() has let go: no retry until the next request or start
        HelperLog::log(QStringLiteral("Failed to set the pending wakeup: ") + QString::number(code));
}

void RtcWakeScheduler::follow(int code, const std::optional<qint64>& armed, bool later)
{
    // m_holding is reset first and set again only while a later wake waits, so becameIdle fires
    // just on the change from holding to not.
    const bool wasHolding = m_holding;
    m_holding = false;
    if (code == 0 && armed && later) {
        if (!m_timer) {
            m_timer = std::make_unique<WallClockTimer>();
            // A clock set either way may change which wake is the earliest still ahead.
            QObject::connect(
                m_timer.get(), &WallClockTimer::clockChanged, m_timer.get(), [this] { armedTimePassed(); });
        }
        m_timer->schedule(*armed, [this] { armedTimePassed(); });
        m_holding = true;
    } else if (m_timer) {
        m_timer->cancel();
    }
    if (wasHolding && !m_holding)
        becameIdle();
}

int RtcWakeScheduler::arm(const Wakes& all, const Wakes& known, std::optional<qint64>* armed, bool* later)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    Wakes ahead;
    std::optional<qint64> earliest;
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        if (it.value() <= now)
            continue;
        ahead.insert(it.key(), it.value());
        if (!earliest || it.value() < *earliest)
            earliest = it.value();
    }
    save(ahead);
    // With no wake ahead, the alarm is left as it is.
    if (!earliest)
        return 0;

    int error = 0;
    const std::optional<qint64> pending = readAlarm(m_path, &error);
    if (error)
        return error;
    const bool ours = pending && std::find(known.cbegin(), known.cend(), *pending) != known.cend();
    // Example with known equal to wakes: now 1000, wakes {uid 1: 1500, uid 2: 1200}, alarm 1500.
    // That alarm is ours and not the earliest, so 0 and then 1200 are written, and later is true.
    // An alarm of 1100 that matches no known wake would stay instead, with both wakes later.
    if (pending && *pending > now && (*pending == *earliest || (*pending < *earliest && !ours))) {
        *armed = pending;
    } else {
        // The RTC refuses a new alarm while one is set: clear it first.
        error = write(0);
        if (!error)
            error = write(*earliest);
        if (error)
            return error;
        *armed = earliest;
    }
    *later = std::any_of(ahead.cbegin(), ahead.cend(), [armed](qint64 at) { return at > **armed; });
    return 0;
}

int RtcWakeScheduler::write(qint64 value) const
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return -errno;
    const QByteArray text = QByteArray::number(value) + '\n';
    const ssize_t written = ::write(fd, text.constData(), static_cast<size_t>(text.size()));
    const int writeError = written < 0 ? -errno : (written != text.size() ? -EIO : 0);
    const int closeError = ::close(fd) < 0 ? -errno : 0;
    return writeError ? writeError : closeError;
}
