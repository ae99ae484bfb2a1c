#include "helper/CallRateLimit.h"

CallRateLimit::CallRateLimit(int perSecond)
    : m_perSecond(perSecond)
{
    m_clock.start();
}

bool CallRateLimit::admit(uint uid)
{
    const qint64 now = m_clock.elapsed();
    std::deque<qint64>& calls = m_calls[uid];
    while (!calls.empty() && now - calls.front() >= 1000)
        calls.pop_front();
    if (static_cast<int>(calls.size()) >= m_perSecond) {
        ++m_refusals[uid];
        return false;
    }
    calls.push_back(now);
    m_refusals.remove(uid);
    return true;
}
