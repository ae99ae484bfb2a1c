#pragma once

#include <QDateTime>

#include <functional>

// Adds one wake event at an instant; never withdraws one. `done` receives 0 or a
// negative errno (bus errors mapped to one), exactly once, possibly before
// schedule returns.
class WakeScheduler {
public:
    virtual ~WakeScheduler() = default;
    virtual void schedule(const QDateTime& instant, std::function<void(int code)> done) = 0;
};
