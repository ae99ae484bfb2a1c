#pragma once

#include <QDateTime>

#include <functional>

// Adds one wake event at an instant for the user `uid`; `done` receives 0 or a
// negative errno (bus errors mapped to one), exactly once, possibly before
// schedule returns. A backend keeps at most one pending wake per uid where it can
// tell them apart; the RTC has only one alarm anyway.
class WakeScheduler {
public:
    virtual ~WakeScheduler() = default;
    virtual void schedule(const QDateTime& instant, uint uid, std::function<void(int code)> done) = 0;
};
