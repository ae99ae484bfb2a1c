#pragma once

#include <QElapsedTimer>
#include <QHash>

#include <deque>

// At most `perSecond` calls per user id in any second: what passes the caller check
// is not proof of being the app, so a flood from one user is cut off here.
class CallRateLimit {
public:
    explicit CallRateLimit(int perSecond = 10);

    // Counts the call when it is let through.
    bool admit(uint uid);
    // Whether the refusal just made is the first since this uid was last admitted
    // (so a flood leaves one log line, not one per call).
    bool firstRefusal(uint uid) const { return m_refusals.value(uid) == 1; }

private:
    int m_perSecond;
    QElapsedTimer m_clock;
    QHash<uint, std::deque<qint64>> m_calls;
    QHash<uint, int> m_refusals;
};
