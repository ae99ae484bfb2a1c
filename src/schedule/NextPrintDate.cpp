#include "schedule/ScheduleManager.h"

#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QTimeZone>

#include <limits>

namespace {

// Stored options may hold any 64-bit value; one that does not fit an int must not
// wrap around into a valid hour or day, so it is pinned to a value no calendar has.
int calendarValue(qint64 value)
{
    if (value > std::numeric_limits<int>::max() || value < 0)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

void postScheduleAdjusted(const QString& message)
{
    NotificationCenter::defaultCenter().post(
        NotificationName::scheduleAdjusted, QVariant(), { { QStringLiteral("message"), message } });
}

} // namespace

void ScheduleManager::calculateNextPrintDate(Done done)
{
    const Calendar calendar = Calendar::current();
    // Never before the moment the timer last fired for: a clock a little behind (or a
    // timer that fired early) must not plan that same moment again. Nor before what
    // the app has recorded: a clock behind that plans backwards.
    QDateTime now = planningNow();
    if (m_firedDeadline) {
        const QDateTime fired = QDateTime::fromSecsSinceEpoch(*m_firedDeadline, QTimeZone::utc());
        if (fired > now)
            now = fired;
    }
    const ScheduleOption option = m_scheduleOption;

    Calendar::Match match;
    match.hour = calendarValue(option.hour);
    match.minute = calendarValue(option.minute);
    match.second = 0;

    switch (option.type) {
    case ScheduleType::daily:
    case ScheduleType::automatic: {
        const bool isAuto = option.type == ScheduleType::automatic;
        const QString todayLine = isAuto ? QStringLiteral("Planned auto print date set to today: ")
                                         : QStringLiteral("Next daily print date set to today: ");
        const QString laterLine = isAuto ? QStringLiteral("Planned auto print date set to tomorrow: ")
                                         : QStringLiteral("Next daily print date set to tomorrow: ");
        const Calendar::DateParts today = calendar.dateComponents(now);
        const auto todayAt = calendar.date(today.year, today.month, today.day, match.hour, match.minute, 0);
        if (todayAt && *todayAt > now) {
            Console::print(todayLine + Console::date(*todayAt));
            setNextPrintDate(*todayAt);
        } else if (const auto next = calendar.nextDate(now, match)) {
            Console::print(laterLine + Console::date(*next));
            setNextPrintDate(*next);
        }
        break;
    }
    case ScheduleType::weekly:
        if (option.dayOfWeek) {
            match.weekday = calendarValue(*option.dayOfWeek);
            if (const auto next = calendar.nextDate(now, match)) {
                Console::print(QStringLiteral("Next weekly print date set to: ") + Console::date(*next));
                setNextPrintDate(*next);
            }
        }
        break;
    case ScheduleType::monthly: {
        if (!option.dayOfMonth)
            break;
        const qint64 wanted = *option.dayOfMonth;
        match.dayOfMonth = calendarValue(wanted);

        // Looks at the date now held: moved to another day of another month?
        auto monthCheck = [&] {
            if (!m_nextPrintDate)
                return;
            const int day = calendar.day(*m_nextPrintDate);
            const int month = calendar.month(*m_nextPrintDate);
            if (day != wanted && month != calendar.month(now)) {
                postScheduleAdjusted(QStringLiteral("Monthly print rescheduled: day ") + QString::number(wanted)
                    + QStringLiteral(" not available, moved to next month on day ") + QString::number(day));
            }
        };

        QDateTime start = now;
        bool steppedMonth = false;
        bool found = false;
        for (int attempt = 0; attempt < 12 && !found; ++attempt) {
            if (const auto next = calendar.nextDate(start, match)) {
                found = true;
                Console::print(QStringLiteral("Next monthly print date set to: ") + Console::date(*next));
                setNextPrintDate(*next);
                const int day = calendar.day(*next);
                if (day != wanted) {
                    postScheduleAdjusted(QStringLiteral("Monthly print rescheduled: selected day ")
                        + QString::number(wanted) + QStringLiteral(" not available in month, adjusted to ")
                        + QString::number(day));
                    monthCheck();
                } else if (steppedMonth) {
                    monthCheck();
                }
            } else {
                if (const auto later = calendar.adding(Calendar::Unit::Month, 1, start))
                    start = *later;
                steppedMonth = true;
            }
        }
        if (!found)
            monthCheck();
        break;
    }
    }

    finishNextPrintDate(calendar, now, std::move(done));
}

void ScheduleManager::finishNextPrintDate(const Calendar& calendar, const QDateTime& now, Done done)
{
    // A date that survived from an earlier calculation (a weekly schedule without a
    // weekday, say) and has already passed, or whose second has already fired, would
    // fire again at once and print in a loop; it counts as no date, so the schedule
    // moves on by a day.
    if (!m_nextPrintDate || *m_nextPrintDate <= now || hasFired(*m_nextPrintDate)) {
        Console::print(QStringLiteral("Failed to calculate next print date, using default (1 day later)"));
        // Whole seconds, and a day after the moment that fired rather than after the
        // print it made, so the fallback does not creep later each day.
        QDateTime base = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch(), QTimeZone::utc());
        if (m_firedDeadline) {
            const QDateTime fired = QDateTime::fromSecsSinceEpoch(*m_firedDeadline, QTimeZone::utc());
            const auto dayAfterFiring = calendar.adding(Calendar::Unit::Day, 1, fired);
            if (dayAfterFiring && *dayAfterFiring > now)
                base = fired;
        }
        setNextPrintDate(calendar.adding(Calendar::Unit::Day, 1, base));
        postScheduleAdjusted(
            QStringLiteral("Failed to calculate next print date based on schedule settings, defaulted to tomorrow"));
    }
    if (m_nextPrintDate)
        UserDefaults::standard().setDate(nextPrintDateKey, *m_nextPrintDate);

    queue([done = std::move(done)] {
        if (done)
            done();
    });
}
