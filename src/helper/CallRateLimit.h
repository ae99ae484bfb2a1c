#pragma once

#include <QHash>
#include <QJsonObject>

class StateFolder;

// At most `perSecond` calls per user id in any second: what passes the caller check
// is not proof of being the app, so a flood from one user is cut off here. The
// calls are counted in the state folder, so a helper ended by "close" and started
// again goes on counting where the last one stopped; and the helper itself may be
// started again only every minStartSpacingMs.
class CallRateLimit {
public:
    static constexpr qint64 minStartSpacingMs = 500;

    // state: where the counts live; none keeps them in this process only.
    explicit CallRateLimit(const StateFolder* state = nullptr, int perSecond = 10);

    // Counts the call when it is let through.
    bool admit(uint uid);
    // Whether the refusal just made is the first since this uid was last admitted
    // (so a flood leaves one log line, not one per call).
    bool firstRefusal(uint uid) const { return m_refusals.value(uid) == 1; }

    // Records a start of the helper; answers how long it must wait before serving.
    static qint64 reserveStart(const StateFolder& state);

private:
    const StateFolder* m_state;
    int m_perSecond;
    QJsonObject m_calls; // as this process last counted them
    QHash<uint, int> m_refusals;
};
