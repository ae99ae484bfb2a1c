#pragma once

#include <QString>

#include <functional>

// What the app needs of its connection to the wake helper: send a wake time and hear
// the helper's status text, and tell the helper to quit. The reply may come on
// another thread, or never; callers must not wait for it.
class XPCClientProtocol {
public:
    virtual ~XPCClientProtocol() = default;

    virtual void HelperSetWakeupTime(const QString& wakeTime, std::function<void(const QString&)> reply) = 0;
    virtual void close() = 0;
};
