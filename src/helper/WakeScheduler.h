#pragma once

#include <QDateTime>

#include <functional>

// Adds one wake event at an instant for the user `uid`; `done` receives 0 or a
// negative errno (bus errors mapped to one), exactly once, possibly before
// schedule returns, with the instant the machine is set to wake for this request
// (the requested one, or an earlier wake that the same single alarm serves first).
// A backend keeps at most one pending wake per uid.
class WakeScheduler {
public:
    using Done = std::function<void(int code, const QDateTime& armed)>;

    virtual ~WakeScheduler() = default;
    virtual void schedule(const QDateTime& instant, uint uid, Done done) = 0;

    // No request and none of its follow-up calls is still under way.
    virtual bool isIdle() const { return true; }
    // Called each time the backend becomes idle.
    void setIdleHandler(std::function<void()> handler) { m_idleHandler = std::move(handler); }

protected:
    void becameIdle() const
    {
        if (m_idleHandler)
            m_idleHandler();
    }

private:
    std::function<void()> m_idleHandler;
};
