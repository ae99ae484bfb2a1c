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
    QDateTime candidate(moment.toUTC().date(), QTime(14, 0), QTimeZone::utc());
    return candidate > moment ? candidate : candidate.addDays(1);
}

QString replannedLine(const QDateTime& stale, const QDateTime& fresh)
{
    return QStringLiteral("Next print date ") + Console::date(stale)
        + QStringLiteral(" lay more than one period of the schedule ahead of the clock; planned again from now: ")
        + Console::date(fresh);
}

} // namespace

Q_DECLARE_METATYPE(ScheduleOption)

class PlannedDateCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        UserDefaults::standard().clear();
        Calendar::setCurrentZoneForTesting(QTimeZone::utc());
        m_xpc = RecordingXPCClient();
        m_context.setXpcClient(&m_xpc);
    }

    void cleanup()
    {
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

        const QDateTime now = QDateTime::currentDateTimeUtc();
        const ScheduleOption daily { ScheduleType::daily, 14, 0, std::nullopt, std::nullopt };
        const ScheduleOption smart { ScheduleType::automatic, 14, 0, std::nullopt, std::nullopt };
        const ScheduleOption weekly { ScheduleType::weekly, 14, 0, 7, std::nullopt };
        const ScheduleOption monthly { ScheduleType::monthly, 14, 0, std::nullopt, 15 };
        const qint64 hour = 3600;
        const qint64 day = 24 * hour;
        QTest::newRow("daily, a date in 2030")
            << daily << QDateTime(QDate(2030, 6, 2), QTime(14, 0), QTimeZone::utc()) << true;
        QTest::newRow("daily, 2 days and an hour ahead") << daily << now.addSecs(2 * day + hour) << true;
        QTest::newRow("daily, 2 days less an hour ahead") << daily << now.addSecs(2 * day - hour) << false;
        QTest::newRow("smart, 3 days ahead") << smart << now.addSecs(3 * day) << true;
        QTest::newRow("weekly, 8 days and an hour ahead") << weekly << now.addSecs(8 * day + hour) << true;
        QTest::newRow("weekly, 8 days less an hour ahead") << weekly << now.addSecs(8 * day - hour) << false;
        QTest::newRow("monthly, 32 days and an hour ahead") << monthly << now.addSecs(32 * day + hour) << true;
        QTest::newRow("monthly, 32 days less an hour ahead") << monthly << now.addSecs(32 * day - hour) << false;
    }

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
        QTRY_VERIFY(manager.timerDeadline().has_value());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime next = *manager.nextPrintDate();
        QCOMPARE(defaults.date(DefaultsKey::nextPrintDate), std::optional(next));
        QCOMPARE(manager.timerDeadline(), std::optional(next.toSecsSinceEpoch()));
        if (!replanned) {
            QCOMPARE(next, stored);
            QVERIFY(console.lines().filter(QStringLiteral("planned again from now")).isEmpty());
            return;
        }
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
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime weekAhead = now.addDays(7);
        Clock::setNowForTesting([weekAhead] { return weekAhead; });
        UserDefaults::standard().setData(DefaultsKey::scheduleOption,
            ScheduleOption { ScheduleType::daily, 14, 0, std::nullopt, std::nullopt }.toJson());
        ScheduleManager manager(nullptr, &m_context);
        manager.toggleSchedule();
        QTRY_VERIFY(manager.isEnabled() && manager.timerDeadline().has_value());
        const QDateTime planned = *manager.nextPrintDate();
        QCOMPARE(planned, nextTwoPm(weekAhead));

        Clock::setNowForTesting({});
        LineCapture console;
        manager.replanIfTooFarAhead();
        const QDateTime expected = nextTwoPm(QDateTime::currentDateTimeUtc());
        QTRY_COMPARE(manager.timerDeadline(), std::optional(expected.toSecsSinceEpoch()));
        QCOMPARE(manager.nextPrintDate(), std::optional(expected));
        QCOMPARE(UserDefaults::standard().date(DefaultsKey::nextPrintDate), std::optional(expected));
        QVERIFY2(
            console.contains(replannedLine(planned, expected)), qPrintable(console.lines().join(QLatin1Char('\n'))));

        // Checked again with nothing wrong: nothing changes.
        console.clear();
        manager.replanIfTooFarAhead();
        QCoreApplication::processEvents();
        QCOMPARE(manager.nextPrintDate(), std::optional(expected));
        QVERIFY(console.lines().filter(QStringLiteral("planned again from now")).isEmpty());
    }

private:
    TestAppContext m_context;
    RecordingXPCClient m_xpc;
};

INKOVARA_TEST_MAIN(PlannedDateCheckTest)
#include "tst_PlannedDateCheck.moc"
