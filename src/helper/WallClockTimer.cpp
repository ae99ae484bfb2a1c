/*
 * Arms a single timerfd on CLOCK_REALTIME, created on the first start and kept open until
 * destruction. A socket notifier watches it and calls fired when it becomes readable. fired drains
 * the fd, disarms, then runs the handler, which may call start again to rearm the same fd.
 */
#include "helper/WallClockTimer.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

WallClockTimer::WallClockTimer(std::function<void()> handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
}

WallClockTimer::~WallClockTimer()
{
    // The notifier is destroyed before the fd it watches is closed.
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool WallClockTimer::start(qint64 secsSinceEpoch, int* error)
{
    if (m_fd < 0) {
        m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0) {
            *error = errno;
            return false;
        }
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        // Connected only once, when the fd is created; later starts reuse both the fd and the
        // notifier.
        connect(m_notifier.get(), &QSocketNotifier::activated, this, &WallClockTimer::fired);
    }
    itimerspec spec {};
    spec.it_value.tv_sec = static_cast<time_t>(secsSinceEpoch);
    // A clock set while it waits makes the read fail with ECANCELED: look again then.
    if (::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) < 0) {
        *error = errno;
        // Leaves the timer disarmed and the notifier disabled, so isActive reads false after a
        // failed start.
        stop();
        return false;
    }
    m_notifier->setEnabled(true);
    m_active = true;
    return true;
}

void WallClockTimer::stop()
{
    m_active = false;
    if (m_fd < 0)
        return;
    const itimerspec off {};
    ::timerfd_settime(m_fd, 0, &off, nullptr);
    m_notifier->setEnabled(false);
}

void WallClockTimer::fired()
{
    std::uint64_t expirations = 0;
    const ssize_t count = ::read(m_fd, &expirations, sizeof expirations);
    // The fd is nonblocking, so EAGAIN means nothing is pending and the timer stays armed; any
    // other read result, ECANCELED included, goes on to stop and the handler.
    if (count < 0 && errno == EAGAIN)
        return; // already taken
    // Expired or the clock was set: either way the handler decides what comes next.
    stop();
    m_handler();
}
