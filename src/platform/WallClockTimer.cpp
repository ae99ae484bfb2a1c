/*
 * Keeps one absolute wall-clock deadline in whole seconds and calls the handler once when it has
 * passed. The timerfd is watched by a socket notifier. onReadable reads it and then either fires
 * or re-arms, which happens when the clock was set but the deadline is still ahead. If the timerfd
 * cannot be made or set, a single-shot QTimer waits out the remaining milliseconds instead.
 * m_armed gates both paths, so a wake after cancel or after a fire does nothing.
 */
#include "platform/WallClockTimer.h"

#include "platform/SystemLog.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

qint64 wallClockNow()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

WallClockTimer::WallClockTimer(QObject* parent)
    : QObject(parent)
{
    // Non-blocking, so the reads in drain and onReadable return at once when nothing has expired.
    // On failure m_fd stays negative and every arm goes to the fallback.
    m_fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0) {
        SystemLog::log(QStringLiteral("WallClockTimer: timerfd_create failed: ") + errorText(errno));
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &WallClockTimer::onReadable);
}

WallClockTimer::~WallClockTimer()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void WallClockTimer::schedule(qint64 deadlineSecsSinceEpoch, std::function<void()> handler)
{
    m_deadline = deadlineSecsSinceEpoch;
    m_handler = std::move(handler);
    m_armed = true;
    arm();
}

void WallClockTimer::cancel()
{
    m_armed = false;
    m_handler = {};
    if (m_fallback)
        m_fallback->stop();
    if (m_fd < 0)
        return;
    drain();
    const itimerspec off {};
    timerfd_settime(m_fd, 0, &off, nullptr);
}

bool WallClockTimer::isArmed() const
{
    return m_armed;
}

qint64 WallClockTimer::deadline() const
{
    return m_deadline;
}

void WallClockTimer::arm()
{
    if (m_fd < 0) {
        armFallback();
        return;
    }
    // An expiry of an earlier deadline must not fire for this one.
    drain();
    itimerspec deadlineSpec {};
    // A negative deadline is clamped to 0, which is then nudged to one nanosecond past the epoch.
    deadlineSpec.it_value.tv_sec = static_cast<time_t>(qMax<qint64>(m_deadline, 0));
    // A zero value disarms; any time in the past fires at once.
    if (deadlineSpec.it_value.tv_sec == 0)
        deadlineSpec.it_value.tv_nsec = 1;
    // TFD_TIMER_CANCEL_ON_SET makes a read fail with ECANCELED once the clock is set; onReadable
    // treats that as a wake.
    if (timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &deadlineSpec, nullptr) != 0) {
        SystemLog::log(QStringLiteral("WallClockTimer: timerfd_settime failed: ") + errorText(errno));
        armFallback();
    }
}

// Without a timerfd the deadline is still kept, against the monotonic clock.
void WallClockTimer::armFallback()
{
    if (!m_fallback) {
        m_fallback = std::make_unique<QTimer>();
        m_fallback->setSingleShot(true);
        m_fallback->setTimerType(Qt::PreciseTimer);
        connect(m_fallback.get(), &QTimer::timeout, this, &WallClockTimer::fire);
    }
    // Seconds to milliseconds: a deadline 90 s away gives 90000. A past deadline clamps to 0 and
    // fires on the next loop pass, and a larger remainder is cut to the int maximum.
    const qint64 remaining = (m_deadline - wallClockNow()) * 1000;
    m_fallback->start(static_cast<int>(std::clamp<qint64>(remaining, 0, std::numeric_limits<int>::max())));
}

void WallClockTimer::drain()
{
    quint64 expirations = 0;
    // Reads until the non-blocking descriptor has nothing, so a pending expiry count is zeroed.
    while (::read(m_fd, &expirations, sizeof expirations) > 0) { }
}

void WallClockTimer::onReadable()
{
    quint64 expirations = 0;
    const ssize_t count = ::read(m_fd, &expirations, sizeof expirations);
    // The read comes first, so the descriptor is no longer readable even when the timer is
    // disarmed.
    if (!m_armed)
        return;
    // A short read, such as EAGAIN, is ignored.
    if (count == static_cast<ssize_t>(sizeof expirations) || (count < 0 && errno == ECANCELED)) {
        if (count < 0)
            Q_EMIT clockChanged();
        // Expired, or the clock was set: check the deadline against the clock as it is now.
        if (wallClockNow() >= m_deadline)
            fire();
        else
            arm();
    }
}

void WallClockTimer::fire()
{
    if (!m_armed)
        return;
    // Cleared before the handler, so a schedule made inside it stays armed.
    m_armed = false;
    // The handler may schedule again or destroy this timer: touch nothing after it.
    const std::function<void()> handler = std::move(m_handler);
    m_handler = {};
    if (handler)
        handler();
}
