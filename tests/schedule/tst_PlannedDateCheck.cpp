// A next print date planned while the clock was wrong (a bad hardware clock at boot, a
// clock stepped back later) is planned again from now once it lies further ahead than
// one period of its schedule and a day; a date within that stays as it is.
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/UserDefaults.h"
#include "schedule/ScheduleManager.h"
#include "support/RecordingXPCClient.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QTimeZone>

namespace {

// The next 14:00 UTC after a moment.
QDateTime nextTwoPm(const QDateTime& moment)
{
    // Builds 14:00 UTC on the moment's UTC date and takes the next day unless that is strictly
    // later: 13:59 gives the same day's 14:00, and 14:00 exactly gives the next day's.
    QDateTime candidate(moment.toUTC().date(), QTime(14, 0), QTimeZone::utc());
    return candidate > moment ? candidate : candidate.addDays(1);
}

QString replannedLine(const QDateTime& stale, const QDateTime& fresh)
{
    // Must match the manager's log text character for character, with both dates in Console::date
    // form, because the tests look for the whole line.
    return QStringLiteral("Next print date ") + Console::date(stale)
        + QStringLiteral(" lay more than one period of the schedule ahead of the clock; planned again from now: ")
        + Console::date(fresh);
}

} // namespace

// Registers ScheduleOption with Qt's meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(ScheduleOption)

class PlannedDateCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Pinning UTC makes every 14:00 expectation a 14:00 UTC instant; a fresh recording client
        // per test means wakeTimes counts only this test's calls.
        UserDefaults::standard().clear();
        Calendar::setCurrentZoneForTesting(QTimeZone::utc());
        m_xpc = RecordingXPCClient();
        m_context.setXpcClient(&m_xpc);
    }

    void cleanup()
    {
        // Lets events still queued from the test run before the clock and zone overrides are
        // lifted.
        QCoreApplication::processEvents();
        Clock::setNowForTesting({});
        Calendar::setCurrentZoneForTesting(QTimeZone());
    }

    // The machine's clock is right; the stored date was planned under a wrong one.
    void storedDateAtStart_data()
    {
        QTest::addColumn<ScheduleOption>("option");
        QTest::addColumn<QDateTime>("stored");
        QTest::addColumn<bool>("replanned");

        // The real current time, because storedDateAtStart leaves Clock unpinned; the hour of
        // margin in each row absorbs the time that passes between here and the check.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Fields in order: type, hour, minute, dayOfWeek, dayOfMonth; weekly sets the fourth and
        // monthly the fifth.
        const ScheduleOption daily { ScheduleType::daily, 14, 0, std::nullopt, std::nullopt };
        const ScheduleOption smart { ScheduleType::automatic, 14, 0, std::nullopt, std::nullopt };
        const ScheduleOption weekly { ScheduleType::weekly, 14, 0, 7, std::nullopt };
        const ScheduleOption monthly { ScheduleType::monthly, 14, 0, std::nullopt, 15 };
        const qint64 hour = 3600;
        const qint64 day = 24 * hour;
        QTest::newRow("daily, a date in 2030")
            << daily << QDateTime(QDate(2030, 6, 2), QTime(14, 0), QTimeZone::utc()) << true;
        // The limit is one period plus a day, so 2 days for daily, 8 for weekly and 32 for
        // monthly; each pair of rows sits an hour either side of it.
        QTest::newRow("daily, 2 days and an hour ahead") << daily << now.addSecs(2 * day + hour) << true;
        QTest::newRow("daily, 2 days less an hour ahead") << daily << now.addSecs(2 * day - hour) << false;
        // Three days ahead lies past the limit for the automatic type and must be planned again.
        QTest::newRow("smart, 3 days ahead") << smart << now.addSecs(3 * day) << true;
        QTest::newRow("weekly, 8 days and an hour ahead") << weekly << now.addSecs(8 * day + hour) << true;
        QTest::newRow("weekly, 8 days less an hour ahead") << weekly << now.addSecs(8 * day - hour) << false;
        QTest::newRow("monthly, 32 days and an hour ahead") << monthly << now.addSecs(32 * day + hour) << true;
        QTest::newRow("monthly, 32 days less an hour ahead") << monthly << now.addSecs(32 * day - hour) << false;
    }

    // Stores an enabled schedule and a date, then builds the manager, which checks the date as it
    // starts. Whether or not it replans, the date in memory, in the defaults and as the timer
    // deadline must agree. A kept date is unchanged and unlogged. A replanned one lies ahead
    // within the type's longest lead at 14:00, is logged, and is sent as one wake time over XPC.
    void storedDateAtStart()
    {
        QFETCH(ScheduleOption, option);
        QFETCH(QDateTime, stored);
        QFETCH(bool, replanned);

        UserDefaults& defaults = UserDefaults::standard();
        defaults.setBool(DefaultsKey::printScheduleEnabled, true);
        defaults.setData(DefaultsKey::scheduleOption, option.toJson());
        defaults.setDate(DefaultsKey::nextPrintDate, stored);

        LineCapture console;
        ScheduleManager manager(nullptr, &m_context);
        // The start-up check finishes asynchronously; waiting for a timer deadline waits for it.
        QTRY_VERIFY(manager.timerDeadline().has_value());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime next = *manager.nextPrintDate();
        QCOMPARE(defaults.date(DefaultsKey::nextPrintDate), std::optional(next));
        // The deadline is in whole seconds since the epoch, so it is compared against the date at
        // that resolution.
        QCOMPARE(manager.timerDeadline(), std::optional(next.toSecsSinceEpoch()));
        if (!replanned) {
            QCOMPARE(next, stored);
            QVERIFY(console.lines().filter(QStringLiteral("planned again from now")).isEmpty());
            return;
        }
        // The exact new date depends on the real clock, so only its bounds are checked: strictly
        // after now and no further than the type's longest lead.
        QVERIFY2(next > now && now.secsTo(next) <= ScheduleManager::longestLeadSeconds(option.type),
            qPrintable(next.toString(Qt::ISODate)));
        QCOMPARE(next.time(), QTime(14, 0));
        QVERIFY2(console.contains(replannedLine(stored, next)), qPrintable(console.lines().join(QLatin1Char('\n'))));
        QCOMPARE(m_xpc.wakeTimes().size(), 1);
    }

    // A date planned while the clock was a week ahead; then the clock is set back to
    // the right time, and the timer tells of the change.
    void clockSteppedBackAWeek()
    {
        // With the clock a week ahead the daily plan lands about seven days past the real time,
        // beyond the two-day limit. Once the clock is restored, replanIfTooFarAhead must bring it
        // back to the next real 14:00 and log it, and a second check must leave it alone.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime weekAhead = now.addDays(7);
        Clock::setNowForTesting([weekAhead] { return weekAhead; });
        UserDefaults::standard().setData(DefaultsKey::scheduleOption,
            ScheduleOption { ScheduleType::daily, 14, 0, std::nullopt, std::nullopt }.toJson());
        ScheduleManager manager(nullptr, &m_context);
        // init left the schedule off, so toggling turns it on; the wait below confirms it is
        // enabled and armed.
        manager.toggleSchedule();
        QTRY_VERIFY(manager.isEnabled() && manager.timerDeadline().has_value());
        const QDateTime planned = *manager.nextPrintDate();
        QCOMPARE(planned, nextTwoPm(weekAhead));

        Clock::setNowForTesting({});
        LineCapture console;
        // Called directly here, standing in for the timer's report of the clock change.
        manager.replanIfTooFarAhead();
        const QDateTime expected = nextTwoPm(QDateTime::currentDateTimeUtc());
        QTRY_COMPARE(manager.timerDeadline(), std::optional(expected.toSecsSinceEpoch()));
        QCOMPARE(manager.nextPrintDate(), std::optional(expected));
        QCOMPARE(UserDefaults::standard().date(DefaultsKey::nextPrintDate), std::optional(expected));
        QVERIFY2(
            console.contains(replannedLine(planned, expected)), qPrintable(console.lines().join(QLatin1Char('\n'))));

        // Checked again with nothing wrong: nothing changes.
        console.clear();
        // The date is now within a day of the real clock, under the two-day limit, so this check
        // must change nothing.
        manager.replanIfTooFarAhead();
        QCoreApplication::processEvents();
        QCOMPARE(manager.nextPrintDate(), std::optional(expected));
        QVERIFY(console.lines().filter(QStringLiteral("planned again from now")).isEmpty());
    }

    // A clock set back to 2000 at start (a dead clock battery): the schedule is never
    // planned back from it, whichever recorded moment shows that it is wrong, and stays
    // as it is once the clock is right again.
    void clockBehindTheNewestRecord_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("storedAhead"); // else stored: 2000-01-01 07:00, planned back by an older run

        QTest::newRow("log record, date ahead kept") << DefaultsKey::newestRecordedMoment << true;
        QTest::newRow("log record, date planned back") << DefaultsKey::newestRecordedMoment << false;
        QTest::newRow("last successful print") << DefaultsKey::lastSuccessfulPrintDate << false;
        QTest::newRow("print in flight") << DefaultsKey::scheduledPrintInFlight << false;
    }

    void clockBehindTheNewestRecord()
    {
        QFETCH(QString, source);
        QFETCH(bool, storedAhead);

        // Newest recorded moment: an hour before real now, in whole seconds.
        const QDateTime newest
            = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600, QTimeZone::utc());
        // The first Saturday 07:00 UTC strictly after the newest moment, which the weekly 07:00
        // Saturday schedule gives when planned from that moment.
        QDateTime saturday(newest.date(), QTime(7, 0), QTimeZone::utc());
        while (saturday.date().dayOfWeek() != Qt::Saturday || saturday <= newest)
            saturday = saturday.addDays(1);
        const QDateTime wrongClock(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc());

        UserDefaults& defaults = UserDefaults::standard();
        defaults.setBool(DefaultsKey::printScheduleEnabled, true);
        defaults.setData(
            DefaultsKey::scheduleOption, ScheduleOption { ScheduleType::weekly, 7, 0, 7, std::nullopt }.toJson());
        defaults.setDate(DefaultsKey::nextPrintDate,
            storedAhead ? saturday : QDateTime(QDate(2000, 1, 1), QTime(7, 0), QTimeZone::utc()));
        // The in-flight record is JSON with firedAt in epoch seconds; the log's moment is set two
        // days older so that this record is the newest evidence.
        if (source == DefaultsKey::scheduledPrintInFlight) {
            // Newer than the log, which shows the clock is wrong.
            defaults.setDate(DefaultsKey::newestRecordedMoment, newest.addDays(-2));
            defaults.setData(source,
                QStringLiteral(R"({"firedAt":%1,"fileName":"default file"})")
                    .arg(newest.toSecsSinceEpoch())
                    .toLatin1());
        } else {
            defaults.setDate(source, newest);
        }

        // Pinned before construction, so the manager starts with a clock in the year 2000.
        Clock::setNowForTesting([wrongClock] { return wrongClock; });
        LineCapture console;
        ScheduleManager manager(nullptr, &m_context);
        // In every row the timer ends at the Saturday, whether the stored date was already that
        // Saturday or the 2000 date; nothing is planned from the year-2000 clock.
        QTRY_COMPARE(manager.timerDeadline(), std::optional(saturday.toSecsSinceEpoch()));
        // Waits and checks again, so a later replan that undid the Saturday would be caught.
        QTest::qWait(50);
        QCOMPARE(manager.timerDeadline(), std::optional(saturday.toSecsSinceEpoch()));
        QCOMPARE(manager.nextPrintDate(), std::optional(saturday));
        QCOMPARE(defaults.date(DefaultsKey::nextPrintDate), std::optional(saturday));
        // Said once, naming the moment that shows it.
        const QStringList behind = console.lines().filter(QStringLiteral("is behind the newest moment"));
        QCOMPARE(behind.size(), 1);
        QVERIFY2(behind.first().startsWith(QStringLiteral("Clock 2000-01-01 00:00:00 +0000 is behind the newest "
                                                          "moment the app has recorded (")),
            qPrintable(behind.first()));
        QVERIFY(behind.first().endsWith(QStringLiteral("); nothing is planned from it until it passes that moment")));
        // No timer line may carry a year-2000 date.
        QVERIFY(console.lines().filter(QStringLiteral("2000-01-0")).filter(QStringLiteral("Timer set")).isEmpty());

        // Right again: the date stands.
        Clock::setNowForTesting({});
        console.clear();
        // With the real clock the Saturday is within a week and an hour of now, inside the
        // eight-day weekly limit, so the check returns false and keeps it.
        QVERIFY(!manager.replanIfTooFarAhead());
        QCoreApplication::processEvents();
        QCOMPARE(manager.timerDeadline(), std::optional(saturday.toSecsSinceEpoch()));
        QVERIFY(console.lines().filter(QStringLiteral("planned again")).isEmpty());
    }

private:
    TestAppContext m_context;
    RecordingXPCClient m_xpc;
};

INKOVARA_TEST_MAIN(PlannedDateCheckTest)
#include "tst_PlannedDateCheck.moc"
