/*
 * Drives ScheduleManager::calculateNextPrintDate through a table of schedule options, time zones
 * and pinned clock readings. Each case checks the date the manager settles on, the date it writes
 * to UserDefaults, the console line it logs and the notices it posts on scheduleAdjusted. Every
 * case clears the shared defaults, stores the option JSON (and, if given, a previous next print
 * date), builds a fresh manager from them, pins Clock and Calendar through their testing hooks,
 * and waits for the completion, which must arrive later through the event loop. init registers the
 * notice observer and cleanup removes it and lifts the overrides, so no case leaks into the next.
 * Two further tests check that a completion is never run inline or after its manager is gone, and
 * that of two overlapping calculations the later clock reading decides the stored date.
 */
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "schedule/ScheduleManager.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

// Parses ISO 8601 text with optional milliseconds, then setTimeZone keeps the wall time and
// relabels it as UTC, so "2025-06-15T07:00:00" means 07:00 UTC whatever zone the machine runs in.
QDateTime utc(const QString& text)
{
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

// A manager restored from the given stored option (and, when set, next print date),
// switched off, so that no timer interferes.
std::unique_ptr<ScheduleManager> makeManager(
    const QByteArray& optionJson, const std::optional<QDateTime>& previous, AppContext* context)
{
    UserDefaults& defaults = UserDefaults::standard();
    // Clearing first keeps a next print date stored by an earlier row from showing up here; the
    // manager reads these keys when it is constructed, so they must all be written before it is
    // made.
    defaults.clear();
    defaults.setData(ScheduleManager::scheduleOptionKey, optionJson);
    // With no previous date the key stays absent, which nextDate checks by expecting the new
    // manager to have no next print date.
    if (previous)
        defaults.setDate(ScheduleManager::nextPrintDateKey, *previous);
    return std::make_unique<ScheduleManager>(nullptr, context);
}

} // namespace

class NextPrintDateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void nextDate_data();
    void nextDate();
    void completesThroughMainQueue();
    void laterCalculationWins();

private:
    // Runs one calculation to its end; the notices it posted come back.
    QStringList calculate(ScheduleManager& manager);

    // Outlives every manager, since each test makes its manager locally and destroys it before the
    // fixture goes.
    TestAppContext m_context;
    QObject m_observerContext;
    // Filled by the observer in posting order; calculate clears it before each run, so it holds
    // only that run's notices.
    QStringList m_notices;
    // Token returned by addObserver and handed back in cleanup; init replaces it before every
    // test.
    NotificationCenter::Token m_observer = 0;
};

void NextPrintDateTest::init()
{
    m_notices.clear();
    // Appends the "message" entry of each notice's userInfo, so a test compares notice texts, not
    // notice objects.
    m_observer = NotificationCenter::defaultCenter().addObserver(NotificationName::scheduleAdjusted, &m_observerContext,
        [this](const Notification& notification) { m_notices << notification.userInfo.value("message").toString(); });
}

void NextPrintDateTest::cleanup()
{
    // init adds a fresh observer before every test, so without this removal each notice would be
    // recorded once per earlier test.
    NotificationCenter::defaultCenter().removeObserver(m_observer);
    // Empty hooks return Clock and Calendar to normal behaviour; left pinned, one test's now or
    // zone would govern the next.
    Clock::setNowForTesting({});
    Calendar::setCurrentZoneForTesting(QTimeZone());
}

// Starts one calculation whose completion flips a local flag, then looks at the flag straight
// after the call. A flag already set means the completion ran inline, which comes back as a
// sentinel list so the notice comparison in nextDate fails with a readable reason. Otherwise it
// spins the event loop for up to 5000 ms. A timeout gives another sentinel, and success gives the
// notices collected meanwhile.
QStringList NextPrintDateTest::calculate(ScheduleManager& manager)
{
    m_notices.clear();
    bool finished = false;
    manager.calculateNextPrintDate([&finished] { finished = true; });
    // The completion always comes through the main queue, never inline.
    if (finished)
        return { QStringLiteral("completed synchronously") };
    if (!QTest::qWaitFor([&finished] { return finished; }, 5000))
        return { QStringLiteral("never completed") };
    return m_notices;
}

// Columns are zone (an IANA id), now, option JSON, previous, expected UTC instant, the single
// console line expected (empty means none) and the notices expected, in order.
void NextPrintDateTest::nextDate_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<QDateTime>("previous"); // invalid: none stored
    QTest::addColumn<QDateTime>("expected");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("notices");

    // The fallback both posts this notice and logs fallbackLine, worded differently; rows check
    // both.
    const QString fallbackNotice
        = QStringLiteral("Failed to calculate next print date based on schedule settings, defaulted to tomorrow");
    const QString fallbackLine = QStringLiteral("Failed to calculate next print date, using default (1 day later)");
    const QByteArray daily0830 = R"({"type":"daily","hour":8,"minute":30})";
    // Weekly with no dayOfWeek leaves the search nothing to find, so rows using it reach either
    // the fallback or the surviving previous date.
    const QByteArray weeklyNoDay = R"({"type":"weekly","hour":14,"minute":0})";

    // Daily.
    QTest::newRow("daily, today ahead") << QByteArray("UTC") << utc("2025-06-15T07:00:00") << daily0830 << QDateTime()
                                        << utc("2025-06-15T08:30:00")
                                        << "Next daily print date set to today: 2025-06-15 08:30:00 +0000"
                                        << QStringList();
    // A candidate equal to now counts as passed: at 08:30:00 exactly the result is tomorrow, so
    // the search wants a moment strictly after now.
    QTest::newRow("daily, exactly at the time")
        << QByteArray("UTC") << utc("2025-06-15T08:30:00") << daily0830 << QDateTime() << utc("2025-06-16T08:30:00")
        << "Next daily print date set to tomorrow: 2025-06-16 08:30:00 +0000" << QStringList();
    // Only 400 ms after 08:30 still gives tomorrow, so the comparison is not cut to whole seconds.
    QTest::newRow("daily, a moment later")
        << QByteArray("UTC") << utc("2025-06-15T08:30:00.400") << daily0830 << QDateTime() << utc("2025-06-16T08:30:00")
        << "Next daily print date set to tomorrow: 2025-06-16 08:30:00 +0000" << QStringList();
    QTest::newRow("daily midnight, just after")
        << QByteArray("UTC") << utc("2025-06-15T00:00:30") << QByteArray(R"({"type":"daily","hour":0,"minute":0})")
        << QDateTime() << utc("2025-06-16T00:00:00")
        << "Next daily print date set to tomorrow: 2025-06-16 00:00:00 +0000" << QStringList();
    // Tokyo is UTC+9, so 20:00 UTC on the 15th is 05:00 on the 16th there; that day's 08:30 Tokyo
    // is 23:30 UTC on the 15th, called "today" in local terms while the log prints the UTC date.
    QTest::newRow("daily, Tokyo's today is UTC's tomorrow")
        << QByteArray("Asia/Tokyo") << utc("2025-06-15T20:00:00") << daily0830 << QDateTime()
        << utc("2025-06-15T23:30:00") << "Next daily print date set to today: 2025-06-15 23:30:00 +0000"
        << QStringList();
    // New York in June is UTC−4: 02:00 UTC on the 15th is 22:00 on the 14th locally, past 21:00,
    // so the next 21:00 is on the 15th locally, 01:00 UTC on the 16th.
    QTest::newRow("daily, New York evening")
        << QByteArray("America/New_York") << utc("2025-06-15T02:00:00")
        << QByteArray(R"({"type":"daily","hour":21,"minute":0})") << QDateTime() << utc("2025-06-16T01:00:00")
        << "Next daily print date set to tomorrow: 2025-06-16 01:00:00 +0000" << QStringList();
    // Berlin moves from UTC+1 to UTC+2 on 2025-03-30; 14:00 that day must use the summer offset,
    // giving 12:00 UTC, not the 13:00 that now's winter offset would give.
    QTest::newRow("daily, into the spring-forward day")
        << QByteArray("Europe/Berlin") << utc("2025-03-29T19:00:00")
        << QByteArray(R"({"type":"daily","hour":14,"minute":0})") << QDateTime() << utc("2025-03-30T12:00:00")
        << "Next daily print date set to tomorrow: 2025-03-30 12:00:00 +0000" << QStringList();
    // 02:30 does not exist in Berlin on 2025-03-30 because clocks jump from 02:00 to 03:00; the
    // row expects 01:00 UTC, which is 03:00 summer time, the first moment after the gap.
    QTest::newRow("daily, skipped wall time")
        << QByteArray("Europe/Berlin") << utc("2025-03-30T00:15:00")
        << QByteArray(R"({"type":"daily","hour":2,"minute":30})") << QDateTime() << utc("2025-03-30T01:00:00")
        << "Next daily print date set to today: 2025-03-30 01:00:00 +0000" << QStringList();
    // On 2025-10-26 Berlin's 02:30 happens twice, at 00:30 UTC (summer time) and 01:30 UTC (winter
    // time); the earlier one is expected.
    QTest::newRow("daily, repeated wall time: first")
        << QByteArray("Europe/Berlin") << utc("2025-10-25T22:00:00")
        << QByteArray(R"({"type":"daily","hour":2,"minute":30})") << QDateTime() << utc("2025-10-26T00:30:00")
        << "Next daily print date set to today: 2025-10-26 00:30:00 +0000" << QStringList();

    // Auto plans like daily.
    QTest::newRow("auto, today") << QByteArray("UTC") << utc("2025-06-15T20:59:59")
                                 << QByteArray(R"({"type":"auto","hour":21,"minute":0})") << QDateTime()
                                 << utc("2025-06-15T21:00:00")
                                 << "Planned auto print date set to today: 2025-06-15 21:00:00 +0000" << QStringList();
    // At exactly 21:00 the auto type also moves to tomorrow, and its log line reads "Planned auto"
    // rather than "Next daily".
    QTest::newRow("auto, tomorrow") << QByteArray("UTC") << utc("2025-06-15T21:00:00")
                                    << QByteArray(R"({"type":"auto","hour":21,"minute":0})") << QDateTime()
                                    << utc("2025-06-16T21:00:00")
                                    << "Planned auto print date set to tomorrow: 2025-06-16 21:00:00 +0000"
                                    << QStringList();

    // Weekly (2025-06-14 is a Saturday).
    const QByteArray saturday = R"({"type":"weekly","hour":14,"minute":0,"dayOfWeek":7})";
    // dayOfWeek 7 names Saturday here and 1 names Sunday in the Sydney row, so the option counts
    // Sunday as 1 up to Saturday as 7.
    QTest::newRow("weekly, same day ahead")
        << QByteArray("UTC") << utc("2025-06-14T13:59:00") << saturday << QDateTime() << utc("2025-06-14T14:00:00")
        << "Next weekly print date set to: 2025-06-14 14:00:00 +0000" << QStringList();
    // Same day at exactly the time moves on a full week, to 21 June.
    QTest::newRow("weekly, same day at the time")
        << QByteArray("UTC") << utc("2025-06-14T14:00:00") << saturday << QDateTime() << utc("2025-06-21T14:00:00")
        << "Next weekly print date set to: 2025-06-21 14:00:00 +0000" << QStringList();
    // Sydney in June is UTC+10: 13:59 UTC Saturday is 23:59 Saturday there, and 09:00 Sunday in
    // Sydney is 23:00 UTC Saturday.
    QTest::newRow("weekly, Sunday in Sydney")
        << QByteArray("Australia/Sydney") << utc("2025-06-14T13:59:00")
        << QByteArray(R"({"type":"weekly","hour":9,"minute":0,"dayOfWeek":1})") << QDateTime()
        << utc("2025-06-14T23:00:00") << "Next weekly print date set to: 2025-06-14 23:00:00 +0000" << QStringList();

    // Monthly.
    const QByteArray day15 = R"({"type":"monthly","hour":9,"minute":0,"dayOfMonth":15})";
    // Day 15 is still ahead on 10 June, so it is this month; the next row, on the 20th, goes to
    // July.
    QTest::newRow("monthly, this month") << QByteArray("UTC") << utc("2025-06-10T12:00:00") << day15 << QDateTime()
                                         << utc("2025-06-15T09:00:00")
                                         << "Next monthly print date set to: 2025-06-15 09:00:00 +0000"
                                         << QStringList();
    QTest::newRow("monthly, next month") << QByteArray("UTC") << utc("2025-06-20T12:00:00") << day15 << QDateTime()
                                         << utc("2025-07-15T09:00:00")
                                         << "Next monthly print date set to: 2025-07-15 09:00:00 +0000"
                                         << QStringList();
    // Day 31 in June posts two notices in this order, the adjustment to day 1 and then the move to
    // next month, giving 1 July.
    const QStringList movedTo1 {
        QStringLiteral("Monthly print rescheduled: selected day 31 not available in month, adjusted to 1"),
        QStringLiteral("Monthly print rescheduled: day 31 not available, moved to next month on day 1")
    };
    QTest::newRow("monthly 31 in a 30-day month")
        << QByteArray("UTC") << utc("2025-06-10T12:00:00")
        << QByteArray(R"({"type":"monthly","hour":9,"minute":0,"dayOfMonth":31})") << QDateTime()
        << utc("2025-07-01T09:00:00") << "Next monthly print date set to: 2025-07-01 09:00:00 +0000" << movedTo1;
    // February 2025 has 28 days, so day 30 rolls to 1 March with the same pair of notices.
    QTest::newRow("monthly 30 in February")
        << QByteArray("UTC") << utc("2025-02-05T12:00:00")
        << QByteArray(R"({"type":"monthly","hour":9,"minute":0,"dayOfMonth":30})") << QDateTime()
        << utc("2025-03-01T09:00:00") << "Next monthly print date set to: 2025-03-01 09:00:00 +0000"
        << QStringList { QStringLiteral(
                             "Monthly print rescheduled: selected day 30 not available in month, adjusted to 1"),
               QStringLiteral("Monthly print rescheduled: day 30 not available, moved to next month on day 1") };
    // 2024 is a leap year, so day 29 exists in February and no notice is posted.
    QTest::newRow("monthly 29 in a leap February")
        << QByteArray("UTC") << utc("2024-02-05T12:00:00")
        << QByteArray(R"({"type":"monthly","hour":9,"minute":0,"dayOfMonth":29})") << QDateTime()
        << utc("2024-02-29T09:00:00") << "Next monthly print date set to: 2024-02-29 09:00:00 +0000" << QStringList();
    // Now (20 March) is still UTC+1 in Berlin, but 31 March is UTC+2, so 09:00 there is 07:00 UTC;
    // March has 31 days, so no notice.
    QTest::newRow("monthly, Berlin after DST")
        << QByteArray("Europe/Berlin") << utc("2025-03-20T12:00:00")
        << QByteArray(R"({"type":"monthly","hour":9,"minute":0,"dayOfMonth":31})") << QDateTime()
        << utc("2025-03-31T07:00:00") << "Next monthly print date set to: 2025-03-31 07:00:00 +0000" << QStringList();

    // Nothing found: the fallback, at the present clock time tomorrow.
    QTest::newRow("weekly without weekday")
        << QByteArray("UTC") << utc("2025-06-15T10:11:12") << weeklyNoDay << QDateTime() << utc("2025-06-16T10:11:12")
        << fallbackLine << QStringList { fallbackNotice };
    // Now 10:11:12.345 gives 10:11:12 the next day: the fallback keeps the seconds of now but
    // drops the milliseconds.
    QTest::newRow("fallback at whole seconds")
        << QByteArray("UTC") << utc("2025-06-15T10:11:12.345") << weeklyNoDay << QDateTime()
        << utc("2025-06-16T10:11:12") << fallbackLine << QStringList { fallbackNotice };
    // 19:30:45 UTC is 20:30:45 winter time in Berlin; the same wall time tomorrow, under summer
    // time, is 18:30:45 UTC, so the fallback adds a calendar day, not 24 hours.
    QTest::newRow("fallback over the spring-forward night")
        << QByteArray("Europe/Berlin") << utc("2025-03-29T19:30:45") << weeklyNoDay << QDateTime()
        << utc("2025-03-30T18:30:45") << fallbackLine << QStringList { fallbackNotice };
    // A monthly option with no dayOfMonth has no day to search for, so it falls back.
    QTest::newRow("monthly without day") << QByteArray("UTC") << utc("2025-06-15T10:00:00")
                                         << QByteArray(R"({"type":"monthly","hour":9,"minute":0})") << QDateTime()
                                         << utc("2025-06-16T10:00:00") << fallbackLine
                                         << QStringList { fallbackNotice };
    // Hour 25 is rejected and falls back, rather than rolling over to 01:00 the next day.
    QTest::newRow("daily hour 25") << QByteArray("UTC") << utc("2025-06-15T10:00:00")
                                   << QByteArray(R"({"type":"daily","hour":25,"minute":0})") << QDateTime()
                                   << utc("2025-06-16T10:00:00") << fallbackLine << QStringList { fallbackNotice };
    // A dayOfWeek outside 1 to 7 falls back the same way.
    QTest::newRow("weekday 9") << QByteArray("UTC") << utc("2025-06-15T10:00:00")
                               << QByteArray(R"({"type":"weekly","hour":9,"minute":0,"dayOfWeek":9})") << QDateTime()
                               << utc("2025-06-16T10:00:00") << fallbackLine << QStringList { fallbackNotice };
    // 2^32 + 14 must not be taken for 14 o'clock.
    QTest::newRow("hour beyond 32 bits") << QByteArray("UTC") << utc("2025-06-15T10:00:00")
                                         << QByteArray(R"({"type":"daily","hour":4294967310,"minute":0})")
                                         << QDateTime() << utc("2025-06-16T10:00:00") << fallbackLine
                                         << QStringList { fallbackNotice };

    // A date from before survives a calculation that finds nothing, if it is still ahead.
    QTest::newRow("surviving future date")
        << QByteArray("UTC") << utc("2025-06-15T10:00:00") << weeklyNoDay << utc("2025-06-18T14:00:00")
        << utc("2025-06-18T14:00:00") << QString() << QStringList();
    // One that has passed (it has just fired) would fire again at once: moved on by a day.
    QTest::newRow("surviving past date") << QByteArray("UTC") << utc("2025-06-15T14:00:01") << weeklyNoDay
                                         << utc("2025-06-15T14:00:00") << utc("2025-06-16T14:00:01") << fallbackLine
                                         << QStringList { fallbackNotice };
    // A previous date equal to now counts as passed, like a search candidate at now, and is moved
    // to now plus a day.
    QTest::newRow("surviving date equal to now")
        << QByteArray("UTC") << utc("2025-06-15T14:00:00") << weeklyNoDay << utc("2025-06-15T14:00:00")
        << utc("2025-06-16T14:00:00") << fallbackLine << QStringList { fallbackNotice };
    // Twelve failed monthly searches: the month check still looks at the surviving date.
    QTest::newRow("monthly nothing found, surviving date")
        << QByteArray("UTC") << utc("2025-06-10T10:00:00")
        << QByteArray(R"({"type":"monthly","hour":25,"minute":0,"dayOfMonth":15})") << utc("2025-07-03T09:00:00")
        << utc("2025-07-03T09:00:00") << QString()
        << QStringList { QStringLiteral(
               "Monthly print rescheduled: day 15 not available, moved to next month on day 3") };
}

// Pins zone and clock from the row, builds the manager and checks that a stored previous date is
// loaded before any calculation. It then runs one calculation under a console capture and compares
// notices, the in-memory date, the stored date and the logged line.
void NextPrintDateTest::nextDate()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, now);
    QFETCH(QByteArray, option);
    QFETCH(QDateTime, previous);
    QFETCH(QDateTime, expected);
    QFETCH(QString, line);
    QFETCH(QStringList, notices);

    // cleanup uses an invalid QTimeZone to end the zone override, so a misspelled zone id would
    // quietly test the machine's own zone; failing here prevents that.
    QVERIFY(QTimeZone(zone).isValid());
    Calendar::setCurrentZoneForTesting(QTimeZone(zone));
    Clock::setNowForTesting([now] { return now; });

    // The "none stored" invalid previous becomes nullopt, so makeManager leaves the key unset.
    auto manager = makeManager(option, previous.isValid() ? std::optional(previous) : std::nullopt, &m_context);
    QCOMPARE(manager->nextPrintDate().has_value(), previous.isValid());

    // Set up after the manager is built, so only lines logged by the calculation are compared
    // below.
    LineCapture console;
    const QStringList posted = calculate(*manager);
    QCOMPARE(posted, notices);
    QVERIFY(manager->nextPrintDate().has_value());
    QCOMPARE(manager->nextPrintDate()->toUTC(), expected);
    // The date must be written back to the defaults as well, so a new manager built from them
    // would start from the same date.
    QCOMPARE(UserDefaults::standard().date(ScheduleManager::nextPrintDateKey), std::optional(expected));
    // An empty line column demands no console output at all, not just no fallback line.
    if (line.isEmpty())
        QCOMPARE(console.lines(), QStringList());
    else
        QCOMPARE(console.lines(), QStringList { line });
    // Planned moments are on the minute; only the fallback keeps the seconds of now.
    if (line.startsWith(QStringLiteral("Next")) || line.startsWith(QStringLiteral("Planned")))
        QCOMPARE(manager->nextPrintDate()->time().second(), 0);
}

// The first half shows the completion is queued rather than run inline. The second half destroys
// the manager while a completion is pending and pumps events twice, giving a completion queued
// from inside another queued call its chance to run. It still must not.
void NextPrintDateTest::completesThroughMainQueue()
{
    Calendar::setCurrentZoneForTesting(QTimeZone::utc());
    const QDateTime now = utc("2025-06-15T07:00:00");
    Clock::setNowForTesting([now] { return now; });
    auto manager = makeManager(R"({"type":"daily","hour":8,"minute":30})", std::nullopt, &m_context);

    bool finished = false;
    manager->calculateNextPrintDate([&finished] { finished = true; });
    // Checked as soon as the call returns: a completion run inline would already have set the
    // flag.
    QVERIFY(!finished);
    QTRY_VERIFY(finished);

    // A manager gone before the completion ran takes its continuation with it.
    finished = false;
    manager->calculateNextPrintDate([&finished] { finished = true; });
    // finished is still a live local here, so a completion that ran anyway would show up as a
    // failed check instead of a write to freed memory.
    manager.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!finished);
}

// Two calculations overlap, with the clock moved from 07:00 to 09:00 between the calls. Both
// completions must run, yet the stored date must be 08:30 on the 16th, the answer for 09:00, and
// not the 08:30 on the 15th that a 07:00 reading gives.
void NextPrintDateTest::laterCalculationWins()
{
    Calendar::setCurrentZoneForTesting(QTimeZone::utc());
    QDateTime now = utc("2025-06-15T07:00:00");
    // now is captured by reference, so reassigning it moves the pinned clock between the two
    // calls.
    Clock::setNowForTesting([&now] { return now; });
    auto manager = makeManager(R"({"type":"daily","hour":8,"minute":30})", std::nullopt, &m_context);

    int finished = 0;
    manager->calculateNextPrintDate([&finished] { ++finished; });
    now = utc("2025-06-15T09:00:00");
    manager->calculateNextPrintDate([&finished] { ++finished; });
    QTRY_COMPARE(finished, 2);
    QCOMPARE(manager->nextPrintDate(), std::optional(utc("2025-06-16T08:30:00")));
    QCOMPARE(
        UserDefaults::standard().date(ScheduleManager::nextPrintDateKey), std::optional(utc("2025-06-16T08:30:00")));
}

INKOVARA_TEST_MAIN(NextPrintDateTest)
#include "tst_NextPrintDate.moc"
