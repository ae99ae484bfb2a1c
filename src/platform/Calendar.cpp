#include "platform/Calendar.h"

#include <QLocale>

#include <limits>

namespace {

constexpr qint64 msPerDay = 86400000;

std::optional<QTimeZone>& zoneOverride()
{
    static std::optional<QTimeZone> instance;
    return instance;
}

// A wall-clock reading as milliseconds since 1970-01-01 00:00 of that wall clock.
qint64 wallMs(QDate date, QTime time)
{
    return QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
}

QDateTime wallClock(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// Calendar weekday (1 = Sunday) from ISO (1 = Monday ... 7 = Sunday).
int weekdayOf(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

} // namespace

Calendar Calendar::current()
{
    if (zoneOverride())
        return Calendar(*zoneOverride());
    return Calendar(QTimeZone::systemTimeZone());
}

void Calendar::setCurrentZoneForTesting(const QTimeZone& zone)
{
    if (zone.isValid())
        zoneOverride() = zone;
    else
        zoneOverride().reset();
}

// An unusable zone would make every answer garbage; UTC at least stays consistent.
Calendar::Calendar(const QTimeZone& zone)
    : m_zone(zone.isValid() ? zone : QTimeZone::utc())
{
}

QTimeZone Calendar::timeZone() const
{
    return m_zone;
}

qint64 Calendar::offsetMs(qint64 utcMs) const
{
    return qint64(m_zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC))) * 1000;
}

std::optional<QDateTime> Calendar::localTime(const QDateTime& moment) const
{
    if (!moment.isValid())
        return std::nullopt;
    const qint64 utc = moment.toMSecsSinceEpoch();
    return wallClock(utc + offsetMs(utc));
}

// QDateTime's own handling of skipped and repeated times has changed between Qt
// releases, so the zone's offsets decide here. Any moment showing wall time `wall`
// lies within a day of it, and so do the offsets before and after a change.
std::optional<QDateTime> Calendar::resolve(QDate date, QTime time) const
{
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const qint64 wall = wallMs(date, time);
    const qint64 before = offsetMs(wall - msPerDay);
    const qint64 after = offsetMs(wall + msPerDay);

    std::optional<qint64> first;
    for (qint64 offset : { before, after }) {
        const qint64 utc = wall - offset;
        if (offsetMs(utc) == offset && (!first || utc < *first))
            first = utc;
    }
    if (!first) {
        if (before >= after)
            return std::nullopt;
        // Skipped: the change happens between these two instants; find its moment.
        qint64 low = wall - after; // still the old offset
        qint64 high = wall - before; // already the new one
        while (high - low > 1) {
            const qint64 middle = low + (high - low) / 2;
            if (offsetMs(middle) == before)
                low = middle;
            else
                high = middle;
        }
        first = high;
    }
    return QDateTime::fromMSecsSinceEpoch(*first, m_zone);
}

Calendar::DateParts Calendar::dateComponents(const QDateTime& moment) const
{
    const auto local = localTime(moment);
    if (!local)
        return {};
    const QDate date = local->date();
    return { date.year(), date.month(), date.day() };
}

int Calendar::month(const QDateTime& moment) const
{
    return dateComponents(moment).month;
}

int Calendar::day(const QDateTime& moment) const
{
    return dateComponents(moment).day;
}

int Calendar::weekday(const QDateTime& moment) const
{
    const auto local = localTime(moment);
    return local ? weekdayOf(local->date()) : 0;
}

std::optional<QDateTime> Calendar::date(int year, int month, int day, int hour, int minute, int second) const
{
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return std::nullopt;
    return resolve(QDate(year, month, day), QTime(hour, minute, second));
}

std::optional<QDateTime> Calendar::nextDate(const QDateTime& after, const Match& match) const
{
    const auto local = localTime(after);
    if (!local || !QTime::isValid(match.hour, match.minute, match.second))
        return std::nullopt;
    if (match.weekday && (*match.weekday < 1 || *match.weekday > 7))
        return std::nullopt;
    if (match.dayOfMonth && (*match.dayOfMonth < 1 || *match.dayOfMonth > 31))
        return std::nullopt;

    const QTime time(match.hour, match.minute, match.second);
    // Candidates come in time order, one per day (or per month); the first one past
    // `after` wins. Starting a day early covers a wall time pushed into the next day.
    const QDate start = local->date().addDays(-1);
    const QDate limit = local->date().addYears(8);

    const auto firstAfter = [&](QDate day) -> std::optional<QDateTime> {
        const auto moment = resolve(day, time);
        if (moment && *moment > after)
            return moment;
        return std::nullopt;
    };

    if (!match.dayOfMonth) {
        QDate day = start;
        const qint64 step = match.weekday ? 7 : 1;
        if (match.weekday)
            day = day.addDays((*match.weekday - weekdayOf(day) + 7) % 7);
        for (; day.isValid() && day <= limit; day = day.addDays(step))
            if (auto found = firstAfter(day))
                return found;
        return std::nullopt;
    }

    // A day the month lacks moves to the 1st of the next month, but only for months
    // from the current one on: the month before never lends its moved date to this one.
    const int wanted = *match.dayOfMonth;
    const QDate today = local->date();
    for (QDate month(today.year(), today.month(), 1); month.isValid() && month <= limit; month = month.addMonths(1)) {
        QDate day;
        if (wanted <= month.daysInMonth())
            day = QDate(month.year(), month.month(), wanted);
        else if (!match.weekday)
            day = month.addMonths(1); // a day the month lacks: the 1st of the next month
        if (!day.isValid() || (match.weekday && weekdayOf(day) != *match.weekday))
            continue;
        if (auto found = firstAfter(day))
            return found;
    }
    return std::nullopt;
}

std::optional<QDateTime> Calendar::adding(Unit unit, int value, const QDateTime& to) const
{
    const auto local = localTime(to);
    if (!local)
        return std::nullopt;
    if (value == 0)
        return to;
    // QDate::addMonths clamps to the month's last day.
    const QDate date = unit == Unit::Day ? local->date().addDays(value) : local->date().addMonths(value);
    return resolve(date, local->time());
}

bool Calendar::isSameDay(const QDateTime& a, const QDateTime& b) const
{
    const auto localA = localTime(a);
    const auto localB = localTime(b);
    return localA && localB && localA->date() == localB->date();
}

std::optional<int> Calendar::wholeDaysBetween(const QDateTime& from, const QDateTime& to) const
{
    const auto localFrom = localTime(from);
    const auto localTo = localTime(to);
    if (!localFrom || !localTo)
        return std::nullopt;
    const int direction = to >= from ? 1 : -1;
    // The most days n (counted towards `to`) whose same clock time is not past `to`.
    const auto reached = [&](int n) {
        const auto moment = adding(Unit::Day, n * direction, from);
        return moment && (direction > 0 ? *moment <= to : *moment >= to);
    };
    qint64 days = qMax<qint64>(0, localFrom->date().daysTo(localTo->date()) * direction);
    if (days > std::numeric_limits<int>::max())
        return std::nullopt;
    int n = static_cast<int>(days);
    while (n > 0 && !reached(n))
        --n;
    while (n < std::numeric_limits<int>::max() && reached(n + 1))
        ++n;
    return n * direction;
}

QString Calendar::format(const QDateTime& moment, const QString& pattern) const
{
    if (!moment.isValid())
        return {};
    return QLocale().toString(moment.toTimeZone(m_zone), pattern);
}
