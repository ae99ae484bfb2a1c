#pragma once

#include <QDateTime>

#include <functional>

// The current moment. Tests replace it to set "now" instead of sleeping.
namespace Clock {

QDateTime now();

// An empty function restores the system clock.
void setNowForTesting(std::function<QDateTime()> now);

} // namespace Clock
