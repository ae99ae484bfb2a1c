#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

// The user's Gregorian calendar in a time zone: calendar dates of moments, wall-clock
// times on dates, and the "next matching date" search the schedule plans with.
// Weekdays are numbered 1 = Sunday ... 7 = Saturday.
//
// Wall-clock rules, in one place: a wall-clock time that a daylight-saving change
// skips resolves to the first moment after the gap; a time that occurs twice resolves
// to its first occurrence; a day that a month lacks (31 April) resolves to the same
// wall-clock time on the first of the following month.
class Calendar {
public:
    enum class Unit { Day, Month };

    struct DateParts {
        int year = 0;
        int month = 0;
        int day = 0;
    };

    // What a moment must show to match; the rest is free.
    struct Match {
        int hour = 0;
        int minute = 0;
        int second = 0;
        std::optional<int> weekday; // 1 = Sunday ... 7 = Saturday
        std::optional<int> dayOfMonth; // 1 ... 31
    };

    // The user's current zone: TZ, else /etc/localtime (or what tests set).
    static Calendar current();
    // Tests pin the current zone; an invalid zone restores the system's.
    static void setCurrentZoneForTesting(const QTimeZone& zone);

    explicit Calendar(const QTimeZone& zone);

    QTimeZone timeZone() const;

    DateParts dateComponents(const QDateTime& moment) const;
    int month(const QDateTime& moment) const;
    int day(const QDateTime& moment) const;
    int weekday(const QDateTime& moment) const;

    // The moment of that wall-clock time on that date; nothing for an impossible date
    // or time (month 13, day 31 of April, hour 25).
    std::optional<QDateTime> date(int year, int month, int day, int hour, int minute, int second) const;

    // The earliest moment strictly after `after` that matches; nothing when none
    // exists within eight years (for example hour 25, or weekday 9).
    std::optional<QDateTime> nextDate(const QDateTime& after, const Match& match) const;

    // The same wall-clock time `value` calendar days or months later; a month end is
    // clamped (31 January plus one month is 28 or 29 February).
    std::optional<QDateTime> adding(Unit unit, int value, const QDateTime& to) const;

    bool isSameDay(const QDateTime& a, const QDateTime& b) const;
    // Whole days from `from` to `to`: a day counts once the same clock time is reached
    // on a later date (20:00 to 08:00 next morning is 0, to 20:00 next evening 1).
    // Negative when `to` lies before `from`.
    std::optional<int> wholeDaysBetween(const QDateTime& from, const QDateTime& to) const;

    // A fixed pattern ("MMM d", "HH:mm", "MM-dd", "yyyy-MM-dd") in the current locale and this zone.
    QString format(const QDateTime& moment, const QString& pattern) const;

private:
    qint64 offsetMs(qint64 utcMs) const;
    // The wall-clock reading of a moment, as a date and time in UTC.
    std::optional<QDateTime> localTime(const QDateTime& moment) const;
    // The moment showing that wall-clock time, by the rules above.
    std::optional<QDateTime> resolve(QDate date, QTime time) const;

    QTimeZone m_zone;
};
