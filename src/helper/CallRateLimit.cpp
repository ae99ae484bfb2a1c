#include "helper/CallRateLimit.h"

#include "helper/StateFolder.h"

#include <QJsonArray>

#include <optional>

namespace {

const QString callsFile = QStringLiteral("calls");
const QString startsFile = QStringLiteral("starts");

// The calls of the last second per uid; anything else (older, unreadable, from a
// time this boot has not reached) is dropped.
QJsonObject recent(const QJsonObject& calls, qint64 now)
{
    QJsonObject kept;
    for (auto it = calls.constBegin(); it != calls.constEnd(); ++it) {
        QJsonArray times;
        for (const QJsonValue& value : it.value().toArray()) {
            const qint64 at = value.toInteger(-1);
            if (at >= 0 && at <= now && now - at < 1000)
                times.append(at);
        }
        if (!times.isEmpty())
            kept.insert(it.key(), times);
    }
    return kept;
}

} // namespace

CallRateLimit::CallRateLimit(const StateFolder* state, int perSecond)
    : m_state(state)
    , m_perSecond(perSecond)
{
}

bool CallRateLimit::admit(uint uid)
{
    std::optional<StateFolder::Lock> lock;
    if (m_state)
        lock.emplace(*m_state);
    const qint64 now = StateFolder::monotonicMs();
    QJsonObject calls = recent(m_state ? m_state->read(callsFile) : m_calls, now);
    const QString key = QString::number(uid);
    QJsonArray times = calls.value(key).toArray();
    // This process's own count holds even where the file could not be written.
    for (const QJsonValue& mine : recent(m_calls, now).value(key).toArray()) {
        if (!times.contains(mine))
            times.append(mine);
    }
    if (times.size() >= m_perSecond) {
        ++m_refusals[uid];
        return false;
    }
    times.append(now);
    calls.insert(key, times);
    if (m_state)
        m_state->write(callsFile, calls);
    m_calls = calls;
    m_refusals.remove(uid);
    return true;
}

qint64 CallRateLimit::reserveStart(const StateFolder& state)
{
    const StateFolder::Lock lock(state);
    const qint64 now = StateFolder::monotonicMs();
    const qint64 last = state.read(startsFile).value(QStringLiteral("last")).toInteger(-1);
    // A recorded start further ahead than one spacing cannot be: read as none.
    qint64 wait = 0;
    if (last >= 0 && last <= now + minStartSpacingMs)
        wait = qMax<qint64>(0, last + minStartSpacingMs - now);
    state.write(startsFile, QJsonObject { { QStringLiteral("last"), now + wait } });
    return wait;
}
