/*
 * Returns the current UTC moment, unless a test has installed a function, whose result is returned
 * instead.
 */
#include "platform/Clock.h"

namespace {
std::function<QDateTime()>& override()
{
    static std::function<QDateTime()> instance;
    return instance;
}
} // namespace

QDateTime Clock::now()
{
    if (override())
        return override()();
    return QDateTime::currentDateTimeUtc();
}

void Clock::setNowForTesting(std::function<QDateTime()> now)
{
    override() = std::move(now);
}
