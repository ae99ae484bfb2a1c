#include "schedule/ScheduleManager.h"

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/UserDefaults.h"
#include "platform/WallClockTimer.h"
#include "printlog/LogManager.h"
#include "schedule/AppContext.h"
#include "schedule/PendingPrint.h"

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

bool ScheduleManager::countsAsRecorded(const PendingPrint& pending, const std::optional<QDateTime>& logged) const
{
    if (!pending.printStarted())
        return false;
    const QDateTime fired = QDateTime::fromSecsSinceEpoch(pending.firedAt, QTimeZone::utc());
    const QDateTime now = Clock::now();
    // Far ahead of a clock that nothing logged contradicts: it fired under a clock that
    // was ahead, and is no base for anything.
    return (logged && now < *logged) || now.secsTo(fired) <= longestLeadSeconds(m_scheduleOption.type);
}

std::optional<QDateTime> ScheduleManager::loggedMoment() const
{
    const UserDefaults& defaults = UserDefaults::standard();
    std::optional<QDateTime> newest;
    auto consider = [&newest](const std::optional<QDateTime>& moment) {
        if (moment && (!newest || *moment > *newest))
            newest = moment;
    };
    consider(defaults.date(DefaultsKey::newestRecordedMoment));
    consider(defaults.date(DefaultsKey::lastSuccessfulPrintDate));
    // A log from before the moment was kept in the settings shows it once read.
    if (const LogManager* log = m_appDelegate ? m_appDelegate->logManager() : nullptr)
        consider(log->newestMoment());
    return newest;
}

std::optional<QDateTime> ScheduleManager::newestRecordedMoment() const
{
    std::optional<QDateTime> newest = loggedMoment();
    const std::optional<PendingPrint> pending = PendingPrint::load();
    if (pending && countsAsRecorded(*pending, newest)) {
        const QDateTime fired = QDateTime::fromSecsSinceEpoch(pending->firedAt, QTimeZone::utc());
        if (!newest || fired > *newest)
            newest = fired;
    }
    return newest;
}

QDateTime ScheduleManager::planningNow()
{
    const QDateTime now = Clock::now();
    const std::optional<QDateTime> newest = newestRecordedMoment();
    if (!newest || now >= *newest) {
        m_saidClockBehind = false;
        return now;
    }
    if (!m_saidClockBehind) {
        m_saidClockBehind = true;
        Console::print(QStringLiteral("Clock ") + Console::date(now)
            + QStringLiteral(" is behind the newest moment the app has recorded (") + Console::date(*newest)
            + QStringLiteral("); nothing is planned from it until it passes that moment"));
    }
    return *newest;
}

bool ScheduleManager::replanIfTooFarAhead()
{
    if (!m_isEnabled || m_isToggling || !m_nextPrintDate)
        return false;
    const QDateTime now = planningNow();
    const QDateTime planned = *m_nextPrintDate;
    const bool tooFarAhead = now.secsTo(planned) > longestLeadSeconds(m_scheduleOption.type);
    // Earlier than a moment already recorded: planned from a clock that was behind, and
    // due at once when the clock is right.
    const std::optional<QDateTime> newest = newestRecordedMoment();
    const bool plannedBackwards = newest && planned < *newest;
    if (!tooFarAhead && !plannedBackwards)
        return false;

    // Planned under a clock that was ahead (a bad hardware clock at boot), or the clock
    // has since been stepped back: the schedule goes on from now. A moment fired under
    // that clock no longer holds the next one back.
    if (m_firedDeadline && *m_firedDeadline > now.toSecsSinceEpoch())
        m_firedDeadline.reset();
    cancelTimer();
    setNextPrintDate(std::nullopt);
    const quint64 switchOffs = m_switchOffs;
    calculateNextPrintDate([this, planned, switchOffs, tooFarAhead] {
        const QString replanned = m_nextPrintDate ? Console::date(*m_nextPrintDate) : QStringLiteral("none");
        if (tooFarAhead) {
            Console::print(QStringLiteral("Next print date ") + Console::date(planned)
                + QStringLiteral(
                    " lay more than one period of the schedule ahead of the clock; planned again from now: ")
                + replanned);
        } else {
            Console::print(QStringLiteral("Next print date ") + Console::date(planned)
                + QStringLiteral(" lay before the newest moment the app has recorded; planned again: ") + replanned);
        }
        if (m_switchOffs == switchOffs)
            setupTimerInternal();
    });
    return true;
}
