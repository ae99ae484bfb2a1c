/*
 * Tests Calendar, which does date arithmetic in a fixed IANA time zone. It builds a moment from
 * wall-clock parts, finds the next moment matching an hour, minute and optional weekday or day of
 * month, adds days or months, counts whole days, and splits a moment into local parts. Most rows
 * use zones with daylight-saving changes (Berlin, New York, and Lord Howe with its half-hour
 * shift) or with none (Kolkata, UTC). Moments are written and compared as UTC ISO strings, with
 * "none" for an empty result. A wall time in a gap becomes the first moment after it, and a
 * repeated wall time means its first occurrence.
 */
#include "platform/Calendar.h"

#include "support/TestEnvironment.h"

#include <QLocale>
#include <QTest>

namespace {

// Parses ISO text with optional milliseconds; the trailing Z makes the result UTC. The Q_ASSERT
// checks only in debug builds.
QDateTime utc(const QString& text)
{
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    Q_ASSERT(moment.isValid());
    return moment;
}

QString text(const std::optional<QDateTime>& moment)
{
    // Turns an optional result into UTC ISO text so rows can compare strings; ISODate drops
    // milliseconds, and an empty result reads "none".
    return moment ? moment->toUTC().toString(Qt::ISODate) : QStringLiteral("none");
}

Calendar calendar(const QByteArray& zone)
{
    // Builds a calendar for an IANA zone id; an unknown id trips the assertion in debug builds.
    const QTimeZone timeZone(zone);
    Q_ASSERT(timeZone.isValid());
    return Calendar(timeZone);
}

const QByteArray berlin = "Europe/Berlin";
const QByteArray newYork = "America/New_York";
const QByteArray lordHowe = "Australia/Lord_Howe";
const QByteArray kolkata = "Asia/Kolkata";
const QByteArray utcZone = "UTC";

} // namespace

class TestCalendar : public QObject {
    Q_OBJECT

private slots:
    // Both calls undo what currentZone and format change, so a test that fails midway leaves no
    // pinned zone or default locale behind for the next one.
    void cleanup()
    {
        Calendar::setCurrentZoneForTesting(QTimeZone());
        QLocale::setDefault(QLocale::c());
    }

    void currentZone()
    {
        // A pinned zone is what Calendar::current() reports.
        Calendar::setCurrentZoneForTesting(QTimeZone("Australia/Lord_Howe"));
        QCOMPARE(Calendar::current().timeZone().id(), lordHowe);

        // Without a pinned zone the calendar follows TZ.
        Calendar::setCurrentZoneForTesting(QTimeZone());
        // TZ is restored before the comparison, because a failing QCOMPARE returns at once and
        // would otherwise leave the changed TZ for later tests; a null saved value means TZ was
        // unset.
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", kolkata);
        const QByteArray id = Calendar::current().timeZone().id();
        saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved);
        QCOMPARE(id, kolkata);
    }

    // Each row gives year, month, day, hour, minute and second in the zone, and the expected UTC
    // moment, or "none" when any part is out of range or the date does not exist.
    void date_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QList<int>>("parts");
        QTest::addColumn<QString>("expected");

        using P = QList<int>;
        QTest::newRow("utc") << utcZone << P { 2025, 3, 1, 13, 59, 50 } << "2025-03-01T13:59:50Z";
        // Kolkata is UTC+5:30, so local midnight on 1 January is 18:30 UTC the day before.
        QTest::newRow("kolkata midnight") << kolkata << P { 2025, 1, 1, 0, 0, 0 } << "2024-12-31T18:30:00Z";
        QTest::newRow("leap day") << berlin << P { 2024, 2, 29, 12, 0, 0 } << "2024-02-29T11:00:00Z";
        QTest::newRow("berlin before gap") << berlin << P { 2025, 3, 30, 1, 59, 59 } << "2025-03-30T00:59:59Z";
        // Berlin skips from 02:00 to 03:00 on 30 March 2025, so 02:00, 02:30 and 03:00 all give
        // 01:00 UTC, which is 03:00 CEST.
        QTest::newRow("berlin gap start") << berlin << P { 2025, 3, 30, 2, 0, 0 } << "2025-03-30T01:00:00Z";
        QTest::newRow("berlin in gap") << berlin << P { 2025, 3, 30, 2, 30, 0 } << "2025-03-30T01:00:00Z";
        QTest::newRow("berlin after gap") << berlin << P { 2025, 3, 30, 3, 0, 0 } << "2025-03-30T01:00:00Z";
        // 02:30 occurs twice on 26 October; the first, at UTC+2, gives 00:30 UTC. 03:00 comes
        // after the repeat, at UTC+1, and gives 02:00 UTC.
        QTest::newRow("berlin repeat first") << berlin << P { 2025, 10, 26, 2, 30, 0 } << "2025-10-26T00:30:00Z";
        QTest::newRow("berlin after repeat") << berlin << P { 2025, 10, 26, 3, 0, 0 } << "2025-10-26T02:00:00Z";
        // New York's 02:30 on 9 March is in the gap and becomes 03:00 EDT, 07:00 UTC; 01:30 on 2
        // November is taken at EDT, UTC-4, giving 05:30 UTC.
        QTest::newRow("new york gap") << newYork << P { 2025, 3, 9, 2, 30, 0 } << "2025-03-09T07:00:00Z";
        QTest::newRow("new york repeat") << newYork << P { 2025, 11, 2, 1, 30, 0 } << "2025-11-02T05:30:00Z";
        // Lord Howe moves by half an hour: 02:00 -> 02:30 in October, 02:00 -> 01:30 in April.
        QTest::newRow("lord howe gap") << lordHowe << P { 2025, 10, 5, 2, 15, 0 } << "2025-10-04T15:30:00Z";
        // Lord Howe is UTC+10:30 in winter and UTC+11 in summer. 02:15 in the gap becomes 02:30 at
        // UTC+11, 15:30 UTC the day before. The repeated 01:45 is taken at UTC+11, 14:45 UTC, and
        // 02:00 after the repeat is at UTC+10:30, 15:30 UTC.
        QTest::newRow("lord howe after gap") << lordHowe << P { 2025, 10, 5, 2, 30, 0 } << "2025-10-04T15:30:00Z";
        QTest::newRow("lord howe repeat") << lordHowe << P { 2025, 4, 6, 1, 45, 0 } << "2025-04-05T14:45:00Z";
        QTest::newRow("lord howe after repeat") << lordHowe << P { 2025, 4, 6, 2, 0, 0 } << "2025-04-05T15:30:00Z";
        // Out-of-range parts give no moment rather than carrying into the next unit; hour 24 is
        // rejected as well.
        QTest::newRow("month 13") << utcZone << P { 2025, 13, 1, 0, 0, 0 } << "none";
        QTest::newRow("31 april") << berlin << P { 2025, 4, 31, 8, 0, 0 } << "none";
        QTest::newRow("29 feb 2025") << berlin << P { 2025, 2, 29, 8, 0, 0 } << "none";
        QTest::newRow("day 0") << utcZone << P { 2025, 1, 0, 8, 0, 0 } << "none";
        QTest::newRow("hour 24") << utcZone << P { 2025, 1, 1, 24, 0, 0 } << "none";
        QTest::newRow("hour 25") << utcZone << P { 2025, 1, 1, 25, 0, 0 } << "none";
        QTest::newRow("minute 60") << utcZone << P { 2025, 1, 1, 8, 60, 0 } << "none";
        QTest::newRow("second -1") << utcZone << P { 2025, 1, 1, 8, 0, -1 } << "none";
    }

    void date()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QList<int>, parts);
        QFETCH(QString, expected);
        // parts is indexed directly, so every row must supply six values.
        QCOMPARE(text(calendar(zone).date(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5])), expected);
    }

    // Each row gives a zone, the moment to search after, an hour and minute, a weekday and a day
    // of month, and the expected next moment.
    void nextDate_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("hourMinute");
        QTest::addColumn<int>("weekday"); // 0: free
        QTest::addColumn<int>("day"); // 0: free
        QTest::addColumn<QString>("expected");

        using P = QList<int>;
        // Daily.
        QTest::newRow("daily later today")
            << utcZone << "2025-06-15T07:00:00Z" << P { 8, 30 } << 0 << 0 << "2025-06-15T08:30:00Z";
        // The match must be strictly later: a start exactly at 08:30 moves to the next day, while
        // a start one millisecond earlier still gets today.
        QTest::newRow("daily at the time")
            << utcZone << "2025-06-15T08:30:00Z" << P { 8, 30 } << 0 << 0 << "2025-06-16T08:30:00Z";
        QTest::newRow("daily just before")
            << utcZone << "2025-06-15T08:29:59.999Z" << P { 8, 30 } << 0 << 0 << "2025-06-15T08:30:00Z";
        // Midnight, one second after it has passed, gives tomorrow's midnight.
        QTest::newRow("daily midnight") << utcZone << "2025-06-15T00:00:01Z" << P { 0, 0 } << 0 << 0
                                        << "2025-06-16T00:00:00Z";
        QTest::newRow("daily year end") << utcZone << "2025-12-31T23:00:00Z" << P { 22, 0 } << 0 << 0
                                        << "2026-01-01T22:00:00Z";
        // 03:00 UTC is 08:30 in Kolkata, so that day's firing is not later and the next one is the
        // following day. At 20:00 UTC it is already 01:30 on 2 March locally, so that day's 08:30
        // is found.
        QTest::newRow("daily kolkata") << kolkata << "2025-03-01T03:00:00Z" << P { 8, 30 } << 0 << 0
                                       << "2025-03-02T03:00:00Z";
        QTest::newRow("daily kolkata local date")
            << kolkata << "2025-03-01T20:00:00Z" << P { 8, 30 } << 0 << 0 << "2025-03-02T03:00:00Z";
        // The firing falls in Berlin's gap and moves to 03:00 CEST; searching from that firing
        // gives the next day's 02:30 CEST, 00:30 UTC.
        QTest::newRow("daily into gap") << berlin << "2025-03-29T12:00:00Z" << P { 2, 30 } << 0 << 0
                                        << "2025-03-30T01:00:00Z";
        QTest::newRow("daily after gap firing")
            << berlin << "2025-03-30T01:00:00Z" << P { 2, 30 } << 0 << 0 << "2025-03-31T00:30:00Z";
        // Into the repeat, the first occurrence is chosen, at 00:30 UTC.
        QTest::newRow("daily into repeat")
            << berlin << "2025-10-25T12:00:00Z" << P { 2, 30 } << 0 << 0 << "2025-10-26T00:30:00Z";
        // Between the two occurrences: the second one is not another firing.
        QTest::newRow("daily between repeats")
            << berlin << "2025-10-26T00:30:00Z" << P { 2, 30 } << 0 << 0 << "2025-10-27T01:30:00Z";
        // Lord Howe follows the same rules at its half-hour offsets, giving the same moments as
        // the date rows.
        QTest::newRow("daily lord howe gap")
            << lordHowe << "2025-10-04T00:00:00Z" << P { 2, 15 } << 0 << 0 << "2025-10-04T15:30:00Z";
        QTest::newRow("daily lord howe repeat")
            << lordHowe << "2025-04-05T00:00:00Z" << P { 1, 45 } << 0 << 0 << "2025-04-05T14:45:00Z";
        // After the first 01:30 EDT, the second 01:30 is skipped, and the next firing is 01:30 EST
        // on 3 November, 06:30 UTC.
        QTest::newRow("daily new york repeat")
            << newYork << "2025-11-02T05:30:00Z" << P { 1, 30 } << 0 << 0 << "2025-11-03T06:30:00Z";
        // Weekly (2025-03-01 is a Saturday).
        QTest::newRow("weekly today ahead")
            << utcZone << "2025-03-01T13:59:00Z" << P { 14, 0 } << 7 << 0 << "2025-03-01T14:00:00Z";
        // Weekdays run from 1 for Sunday to 7 for Saturday. Weekday 7 is Saturday itself, and a
        // start at the time moves a week on; 1 gives Sunday and 2 gives Monday at 09:00 CET, 08:00
        // UTC.
        QTest::newRow("weekly today at time")
            << utcZone << "2025-03-01T14:00:00Z" << P { 14, 0 } << 7 << 0 << "2025-03-08T14:00:00Z";
        QTest::newRow("weekly sunday") << utcZone << "2025-03-01T14:00:00Z" << P { 9, 0 } << 1 << 0
                                       << "2025-03-02T09:00:00Z";
        QTest::newRow("weekly monday") << berlin << "2025-03-01T14:00:00Z" << P { 9, 0 } << 2 << 0
                                       << "2025-03-03T08:00:00Z";
        // 23:30 UTC on Saturday is already Sunday in Kolkata.
        QTest::newRow("weekly zone weekday")
            << kolkata << "2025-03-01T23:30:00Z" << P { 9, 0 } << 1 << 0 << "2025-03-02T03:30:00Z";
        // A weekly firing in New York's gap moves the same way as a daily one.
        QTest::newRow("weekly new york gap")
            << newYork << "2025-03-08T12:00:00Z" << P { 2, 30 } << 1 << 0 << "2025-03-09T07:00:00Z";
        // Monthly.
        QTest::newRow("monthly this month")
            << berlin << "2025-06-10T12:00:00Z" << P { 9, 0 } << 0 << 15 << "2025-06-15T07:00:00Z";
        // The 15th has already passed in June, so the next is 15 July at 09:00 CEST, 07:00 UTC.
        QTest::newRow("monthly next month")
            << berlin << "2025-06-20T12:00:00Z" << P { 9, 0 } << 0 << 15 << "2025-07-15T07:00:00Z";
        // A day the month lacks rolls over to the 1st of the next month at the same time, so
        // April's 31st is 1 May at 09:00.
        QTest::newRow("monthly 31 in april")
            << berlin << "2025-04-15T12:00:00Z" << P { 9, 0 } << 0 << 31 << "2025-05-01T07:00:00Z";
        QTest::newRow("monthly 31 after march 31")
            << utcZone << "2025-03-31T10:00:00Z" << P { 9, 0 } << 0 << 31 << "2025-05-01T09:00:00Z";
        // Starting on 1 May, April's rolled-over firing is not produced; the search looks at May,
        // whose 31st exists.
        QTest::newRow("monthly 31 on the 1st, before april's moved time")
            << utcZone << "2025-05-01T08:00:00Z" << P { 9, 0 } << 0 << 31 << "2025-05-31T09:00:00Z";
        QTest::newRow("monthly 31 in may")
            << utcZone << "2025-05-01T10:00:00Z" << P { 9, 0 } << 0 << 31 << "2025-05-31T09:00:00Z";
        // February 2025's 29th and 30th both roll over to 1 March; in leap year 2024 the 29th
        // exists.
        QTest::newRow("monthly 30 february")
            << utcZone << "2025-02-10T00:00:00Z" << P { 9, 0 } << 0 << 30 << "2025-03-01T09:00:00Z";
        QTest::newRow("monthly 29 february")
            << utcZone << "2025-02-10T00:00:00Z" << P { 9, 0 } << 0 << 29 << "2025-03-01T09:00:00Z";
        QTest::newRow("monthly 29 leap february")
            << utcZone << "2024-02-10T00:00:00Z" << P { 9, 0 } << 0 << 29 << "2024-02-29T09:00:00Z";
        // 31 December 23:59 EST is 04:59 UTC on 1 January.
        QTest::newRow("monthly 31 december")
            << newYork << "2025-12-02T12:00:00Z" << P { 23, 59 } << 0 << 31 << "2026-01-01T04:59:00Z";
        // Still 30 November locally: November's missing 31st is 1 December at 23:59.
        QTest::newRow("monthly 31 late november")
            << newYork << "2025-12-01T00:00:00Z" << P { 23, 59 } << 0 << 31 << "2025-12-02T04:59:00Z";
        // In Kolkata the missing 31 November becomes 1 December 00:00 local time, which is 18:30
        // UTC on 30 November.
        QTest::newRow("monthly 31 november")
            << kolkata << "2025-11-15T00:00:00Z" << P { 0, 0 } << 0 << 31 << "2025-11-30T18:30:00Z";
        // A monthly firing that lands in the gap moves to 03:00 CEST like the others.
        QTest::newRow("monthly into gap")
            << berlin << "2025-03-02T00:00:00Z" << P { 2, 30 } << 0 << 30 << "2025-03-30T01:00:00Z";
        // With weekday 6 and day 13 both set, a match needs a Friday the 13th; the first one after
        // 1 January 2025 is 13 June.
        QTest::newRow("friday 13th") << utcZone << "2025-01-01T00:00:00Z" << P { 9, 0 } << 6 << 13
                                     << "2025-06-13T09:00:00Z";
        // Out of range.
        QTest::newRow("hour 25") << utcZone << "2025-06-15T07:00:00Z" << P { 25, 0 } << 0 << 0 << "none";
        // Values outside the tested ranges give no result: hour 25 or -1, minute 60, weekday 0 or
        // 9, and day 0 or 32.
        QTest::newRow("hour -1") << utcZone << "2025-06-15T07:00:00Z" << P { -1, 0 } << 0 << 0 << "none";
        QTest::newRow("minute 60") << utcZone << "2025-06-15T07:00:00Z" << P { 8, 60 } << 0 << 0 << "none";
        QTest::newRow("weekday 0") << utcZone << "2025-06-15T07:00:00Z" << P { 8, 0 } << -1 << 0 << "none";
        QTest::newRow("weekday 9") << utcZone << "2025-06-15T07:00:00Z" << P { 8, 0 } << 9 << 0 << "none";
        QTest::newRow("day 0") << utcZone << "2025-06-15T07:00:00Z" << P { 8, 0 } << 0 << -1 << "none";
        QTest::newRow("day 32") << utcZone << "2025-06-15T07:00:00Z" << P { 8, 0 } << 0 << 32 << "none";
    }

    void nextDate()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, after);
        QFETCH(QList<int>, hourMinute);
        QFETCH(int, weekday);
        QFETCH(int, day);
        QFETCH(QString, expected);

        Calendar::Match match;
        match.hour = hourMinute[0];
        match.minute = hourMinute[1];
        // In the rows, 0 leaves the field unset, and a negative value stands for an explicit 0, so
        // the "weekday 0" and "day 0" rows can test that out-of-range value.
        if (weekday != 0)
            match.weekday = weekday < 0 ? 0 : weekday;
        if (day != 0)
            match.dayOfMonth = day < 0 ? 0 : day;
        QCOMPARE(text(calendar(zone).nextDate(utc(after), match)), expected);
    }

    // Following a daily schedule through two years, one firing after the other, must
    // give one firing per local day at the wall time (or just after a gap), and fast.
    void nextDateDailyChain_data()
    {
        // 02:15 falls in the spring gap in Berlin, New York and Lord Howe; 23:59 falls in no
        // zone's gap.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        for (const QByteArray& zone : { utcZone, berlin, newYork, lordHowe, kolkata }) {
            QTest::newRow(zone + " 02:15") << zone << 2 << 15;
            QTest::newRow(zone + " 23:59") << zone << 23 << 59;
        }
    }

    void nextDateDailyChain()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, hour);
        QFETCH(int, minute);
        const Calendar cal = calendar(zone);
        // Each firing found becomes the next start, so a firing that nextDate repeats or skips
        // would break the consecutive-day check.
        QDateTime moment = utc(QStringLiteral("2025-01-01T12:00:00Z"));
        QDate previousDay;
        int shifted = 0;
        // 730 steps from 1 January 2025 span 2025 and 2026, crossing two spring-forward and two
        // fall-back changes in each zone that has them.
        for (int i = 0; i < 730; ++i) {
            // Only the hour and minute are set; the other fields are zero or empty.
            const auto next = cal.nextDate(moment, { hour, minute, 0, {}, {} });
            QVERIFY(next);
            QVERIFY(*next > moment);
            const QDateTime local = next->toTimeZone(cal.timeZone());
            // The local date must advance by exactly one day at each step, so the repeated 02:15
            // in autumn must not fire twice and the gap must not skip a day.
            if (previousDay.isValid())
                QCOMPARE(local.date(), previousDay.addDays(1));
            if (local.time() != QTime(hour, minute))
                ++shifted; // only the spring-forward gap may move it
            previousDay = local.date();
            moment = *next;
        }
        // There is one shifted firing per spring-forward at 02:15, two in all; Kolkata and UTC
        // have no gaps, and 23:59 never falls in one.
        const bool hasGapAtThatTime = (zone == berlin || zone == newYork || zone == lordHowe) && hour == 2;
        QCOMPARE(shifted, hasGapAtThatTime ? 2 : 0);
    }

    // Rows add days or months in the zone. Results keep the wall-clock time, clamp to the month's
    // last day, and resolve gaps and repeats as date does.
    void adding_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<bool>("months");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("expected");

        QTest::newRow("day") << utcZone << false << 1 << "2025-12-31T13:59:50Z"
                             << "2026-01-01T13:59:50Z";
        QTest::newRow("day back") << utcZone << false << -1 << "2025-03-01T13:59:50Z"
                                  << "2025-02-28T13:59:50Z";
        // 01:30 UTC on 26 October is the second 02:30 in Berlin; adding zero returns it unchanged
        // rather than the first occurrence.
        QTest::newRow("zero") << berlin << false << 0 << "2025-10-26T01:30:00Z"
                              << "2025-10-26T01:30:00Z";
        // 31 January plus one month clamps to 28 February, or to 29 February in a leap year.
        QTest::newRow("month clamps") << utcZone << true << 1 << "2025-01-31T08:00:00Z"
                                      << "2025-02-28T08:00:00Z";
        QTest::newRow("month clamps leap") << utcZone << true << 1 << "2024-01-31T08:00:00Z"
                                           << "2024-02-29T08:00:00Z";
        // 08:00 in Kolkata on 31 March becomes 08:00 on 30 April.
        QTest::newRow("month 31 to 30") << kolkata << true << 1 << "2025-03-31T02:30:00Z"
                                        << "2025-04-30T02:30:00Z";
        QTest::newRow("month over year") << utcZone << true << 1 << "2025-12-15T08:00:00Z"
                                         << "2026-01-15T08:00:00Z";
        // Same wall clock across a change: 23 or 25 hours later.
        QTest::newRow("day over gap") << berlin << false << 1 << "2025-03-29T11:00:00Z"
                                      << "2025-03-30T10:00:00Z";
        // 12:00 CEST plus one day is 12:00 CET, 25 hours later.
        QTest::newRow("day over repeat") << berlin << false << 1 << "2025-10-25T10:00:00Z"
                                         << "2025-10-26T11:00:00Z";
        // 02:30 CET plus one day lands in the gap and becomes 03:00 CEST, 01:00 UTC. One day into
        // the repeat keeps the first 02:30, 00:30 UTC.
        QTest::newRow("day into gap") << berlin << false << 1 << "2025-03-29T01:30:00Z"
                                      << "2025-03-30T01:00:00Z";
        QTest::newRow("day into repeat") << berlin << false << 1 << "2025-10-25T00:30:00Z"
                                         << "2025-10-26T00:30:00Z";
        // New York's 02:30 EST on 9 February plus one month lands in the gap and becomes 03:00
        // EDT, 07:00 UTC.
        QTest::newRow("month into gap") << newYork << true << 1 << "2025-02-09T07:30:00Z"
                                        << "2025-03-09T07:00:00Z";
        // 02:15 at UTC+10:30 plus one day lands in Lord Howe's gap and becomes 02:30 at UTC+11.
        // Across the April repeat, 12:00 at UTC+11 becomes 12:00 at UTC+10:30, 01:30 UTC.
        QTest::newRow("day lord howe gap") << lordHowe << false << 1 << "2025-10-03T15:45:00Z"
                                           << "2025-10-04T15:30:00Z";
        QTest::newRow("day lord howe over repeat") << lordHowe << false << 1 << "2025-04-05T01:00:00Z"
                                                   << "2025-04-06T01:30:00Z";
    }

    void adding()
    {
        QFETCH(QByteArray, zone);
        QFETCH(bool, months);
        QFETCH(int, value);
        QFETCH(QString, from);
        QFETCH(QString, expected);
        const auto unit = months ? Calendar::Unit::Month : Calendar::Unit::Day;
        QCOMPARE(text(calendar(zone).adding(unit, value, utc(from))), expected);
    }

    void addingKeepsMilliseconds()
    {
        // 12:00 CET plus one day in Berlin is 12:00 CEST, 23 hours later, with the 250 ms kept.
        const auto later
            = calendar(berlin).adding(Calendar::Unit::Day, 1, utc(QStringLiteral("2025-03-29T11:00:00.250Z")));
        QVERIFY(later);
        QCOMPARE(later->toUTC(), utc(QStringLiteral("2025-03-30T10:00:00.250Z")));
        // An invalid start gives no result.
        QVERIFY(!calendar(berlin).adding(Calendar::Unit::Day, 1, QDateTime()));
    }

    // Rows count whole local days from the first moment to the second, truncated toward zero, and
    // negative when the second moment is earlier.
    void wholeDaysBetween_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("expected");

        QTest::newRow("same moment") << utcZone << "2025-06-15T20:00:00Z"
                                     << "2025-06-15T20:00:00Z" << 0;
        // Crossing midnight is not enough; the wall-clock time must come round again, so one
        // second short of 20:00 still counts as 0.
        QTest::newRow("evening to morning") << utcZone << "2025-06-15T20:00:00Z"
                                            << "2025-06-16T08:00:00Z" << 0;
        QTest::newRow("one second short") << utcZone << "2025-06-15T20:00:00Z"
                                          << "2025-06-16T19:59:59Z" << 0;
        QTest::newRow("evening to evening") << utcZone << "2025-06-15T20:00:00Z"
                                            << "2025-06-16T20:00:00Z" << 1;
        QTest::newRow("forty days") << berlin << "2025-01-01T09:00:00Z"
                                    << "2025-02-10T09:00:00Z" << 40;
        QTest::newRow("back half a day") << utcZone << "2025-06-16T08:00:00Z"
                                         << "2025-06-15T20:00:00Z" << 0;
        QTest::newRow("back a day") << utcZone << "2025-06-16T20:00:00Z"
                                    << "2025-06-15T20:00:00Z" << -1;
        // Going back a day and a half counts as -1, truncating toward zero rather than rounding
        // down.
        QTest::newRow("back a day and a half") << utcZone << "2025-06-16T20:00:00Z"
                                               << "2025-06-15T08:00:00Z" << -1;
        // A day over spring-forward is 23 hours, over fall-back 25.
        QTest::newRow("23 hour day") << berlin << "2025-03-29T11:00:00Z"
                                     << "2025-03-30T10:00:00Z" << 1;
        // The 23-hour day counts once 12:00 local time comes round again, at 10:00 UTC; one second
        // earlier it is still 0.
        QTest::newRow("23 hour day short") << berlin << "2025-03-29T11:00:00Z"
                                           << "2025-03-30T09:59:59Z" << 0;
        QTest::newRow("25 hour day") << berlin << "2025-10-25T10:00:00Z"
                                     << "2025-10-26T11:00:00Z" << 1;
        // 24 hours after 12:00 CEST is only 11:00 CET, before the wall time comes round again, so
        // 0 days.
        QTest::newRow("24 hours over fall-back") << berlin << "2025-10-25T10:00:00Z"
                                                 << "2025-10-26T10:30:00Z" << 0;
        // From 02:30 CET to 03:00 CEST, where the gap puts 02:30, counts as one day.
        QTest::newRow("into gap") << berlin << "2025-03-29T01:30:00Z"
                                  << "2025-03-30T01:00:00Z" << 1;
        // From 11:30 at UTC+10:30 to 11:30 at UTC+11 is 23.5 hours and counts as one day.
        QTest::newRow("lord howe 23.5 hours") << lordHowe << "2025-10-04T01:00:00Z"
                                              << "2025-10-05T00:30:00Z" << 1;
        // 01:30 in Kolkata on both days, though the UTC dates differ.
        QTest::newRow("kolkata") << kolkata << "2025-03-01T20:00:00Z"
                                 << "2025-03-02T19:59:00Z" << 0;
    }

    void wholeDaysBetween()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, expected);
        // Every row expects a result, since all its moments are valid.
        const auto days = calendar(zone).wholeDaysBetween(utc(from), utc(to));
        QVERIFY(days);
        QCOMPARE(*days, expected);
    }

    // Each row gives a moment, its local year, month, day and weekday, and another moment with
    // whether both fall on the same local date.
    void components_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QList<int>>("yearMonthDayWeekday");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("sameDay");

        using P = QList<int>;
        QTest::newRow("utc") << utcZone << "2025-03-01T23:30:00Z" << P { 2025, 3, 1, 7 } << "2025-03-01T00:00:00Z"
                             << true;
        // 23:30 UTC is 05:00 on 2 March in Kolkata, a Sunday (1), while 18:29:59 UTC is still 1
        // March locally.
        QTest::newRow("kolkata next day")
            << kolkata << "2025-03-01T23:30:00Z" << P { 2025, 3, 2, 1 } << "2025-03-01T18:29:59Z" << false;
        // In New York, 03:00 and 05:00 UTC on 1 January both fall on 31 December, a Tuesday (3).
        QTest::newRow("new york") << newYork << "2025-01-01T03:00:00Z" << P { 2024, 12, 31, 3 }
                                  << "2024-12-31T05:00:00Z" << true;
        // One second before Berlin's midnight and the midnight itself are different days, as are
        // Lord Howe's 23:59:59 and 00:00 at UTC+11.
        QTest::newRow("berlin midnight") << berlin << "2025-03-01T22:59:59Z" << P { 2025, 3, 1, 7 }
                                         << "2025-03-01T23:00:00Z" << false;
        QTest::newRow("lord howe") << lordHowe << "2025-02-28T13:00:00Z" << P { 2025, 3, 1, 7 }
                                   << "2025-02-28T12:59:59Z" << false;
    }

    void components()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, moment);
        QFETCH(QList<int>, yearMonthDayWeekday);
        QFETCH(QString, other);
        QFETCH(bool, sameDay);
        const Calendar cal = calendar(zone);
        const auto parts = cal.dateComponents(utc(moment));
        // weekday, month and day must agree with the local parts from dateComponents.
        QCOMPARE((QList<int> { parts.year, parts.month, parts.day, cal.weekday(utc(moment)) }), yearMonthDayWeekday);
        QCOMPARE(cal.month(utc(moment)), yearMonthDayWeekday[1]);
        QCOMPARE(cal.day(utc(moment)), yearMonthDayWeekday[2]);
        QCOMPARE(cal.isSameDay(utc(moment), utc(other)), sameDay);
    }

    void invalidMoment()
    {
        const Calendar cal = calendar(berlin);
        // An invalid moment gives 0 from day, no result from nextDate or wholeDaysBetween, and
        // false from isSameDay even when both sides are invalid.
        QCOMPARE(cal.day(QDateTime()), 0);
        QVERIFY(!cal.nextDate(QDateTime(), { 8, 0, 0, {}, {} }));
        QVERIFY(!cal.wholeDaysBetween(QDateTime(), utc(QStringLiteral("2025-03-01T00:00:00Z"))));
        QVERIFY(!cal.isSameDay(QDateTime(), QDateTime()));
    }

    // Each row formats 23:30 UTC on 1 March 2025 in a zone under a default locale. Kolkata gives
    // 05:00 on 2 March, Lord Howe gives 10:30 on 2 March, and New York gives 18:30 on 1 March.
    void format_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        QTest::newRow("en MMM d") << "en_US" << kolkata << "MMM d"
                                  << "Mar 2";
        // Month names follow QLocale's default, so the German locale gives "März".
        QTest::newRow("de MMM d") << "de_DE" << utcZone << "MMM d" << QString::fromUtf8("März 1");
        QTest::newRow("HH:mm") << "en_US" << lordHowe << "HH:mm"
                               << "10:30";
        QTest::newRow("MM-dd") << "de_DE" << newYork << "MM-dd"
                               << "03-01";
        QTest::newRow("yyyy-MM-dd") << "en_US" << kolkata << "yyyy-MM-dd"
                                    << "2025-03-02";
    }

    void format()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, zone);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // Sets the default locale the formatter reads; cleanup restores C afterwards.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(calendar(zone).format(utc(QStringLiteral("2025-03-01T23:30:00Z")), pattern), expected);
    }
};

INKOVARA_TEST_MAIN(TestCalendar)
#include "tst_Calendar.moc"
