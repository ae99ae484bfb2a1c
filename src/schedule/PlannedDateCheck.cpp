#include "schedule/ScheduleManager.h"

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/WallClockTimer.h"

#include <QTimeZone>

qint64 ScheduleManager::longestLeadSeconds(ScheduleType type)
{
    constexpr qint64 day = 24 * 60 * 60;
    switch (type) {
    case ScheduleType::daily:
    case ScheduleType::automatic:
        return (1 + 1) * day;
    case ScheduleType::weekly:
        return (7 + 1) * day;
    case ScheduleType::monthly:
        return (31 + 1) * day;
    }
    return (31 + 1) * day;
}

void ScheduleManager::replanIfTooFarAhead()
{
    if (!m_isEnabled || m_isToggling || !m_nextPrintDate)
        return;
    const QDateTime now = Clock::now();
    const QDateTime planned = *m_nextPrintDate;
    if (now.secsTo(planned) <= longestLeadSeconds(m_scheduleOption.type))
        return;

    // Planned under a clock that was ahead (a bad hardware clock at boot), or the clock
    // has since been stepped back: the schedule goes on from now. A moment fired under
    // that clock no longer holds the next one back.
    if (m_firedDeadline && *m_firedDeadline > now.toSecsSinceEpoch())
        m_firedDeadline.reset();
    cancelTimer();
    setNextPrintDate(std::nullopt);
    const quint64 switchOffs = m_switchOffs;
    calculateNextPrintDate([this, planned, switchOffs] {
        const QString replanned = m_nextPrintDate ? Console::date(*m_nextPrintDate) : QStringLiteral("none");
        Console::print(QStringLiteral("Next print date ") + Console::date(planned)
            + QStringLiteral(" lay more than one period of the schedule ahead of the clock; planned again from now: ")
            + replanned);
        if (m_switchOffs == switchOffs)
            setupTimerInternal();
    });
}
