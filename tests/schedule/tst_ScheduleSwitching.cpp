/*
 * Runs ScheduleManager through switching on and off, option changes, restore from stored defaults
 * and timer cancel. It uses a fake humidity service and a helper client that records wake times,
 * both held in a shared test context. init clears defaults, fixes the calendar zone to UTC and the
 * clock to Saturday 2030-06-15 10:00, and puts fresh fakes in place. cleanup drains queued events
 * and unpins the clock and zone. toggleSchedule returns with isToggling set and finishes in a
 * queued step, so tests wait with QTRY or qWaitFor before checking state. Console lines are
 * captured and compared exactly.
 */
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/FakeHumidityService.h"
#include "support/RecordingXPCClient.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(ScheduleOption)
#include <QTest>

namespace {

// The ISO text carries no zone. setTimeZone keeps the wall time and marks it UTC, so "10:00" means
// 10:00 UTC.
QDateTime utc(const QString& text)
{
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

// A Saturday well after the machine's clock, so that no armed timer fires during a test.
const QDateTime saturdayMorning = utc("2030-06-15T10:00:00");
// The default option is Saturday at 14:00, so a first plan made at 10:00 on this Saturday lands on
// the same day, four hours later.
const QDateTime saturdayAtTwo = utc("2030-06-15T14:00:00");

} // namespace

class ScheduleSwitchingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void switchOn();
    void switchOnWithoutFetcher();
    void secondRequestDuringSwitchOn();
    void switchOff();
    void secondRequestDuringSwitchOff();
    void optionUpdateWhileOff();
    void optionUpdateWhileOn();

    void restore_data();
    void restore();
    void restoreCorruptOptionKeepsStoredBytes();
    void cancelTimerAtTermination();

private:
    // Switched on and settled.
    std::unique_ptr<ScheduleManager> enabledManager();

    // Lives for the whole test object. The fakes are reset by assignment in init, so the pointers
    // held by the context stay valid.
    TestAppContext m_context;
    FakeHumidityService m_fetcher;
    RecordingXPCClient m_xpc;
};

void ScheduleSwitchingTest::init()
{
    UserDefaults::standard().clear();
    Calendar::setCurrentZoneForTesting(QTimeZone::utc());
    Clock::setNowForTesting([] { return saturdayMorning; });
    m_fetcher = FakeHumidityService();
    m_xpc = RecordingXPCClient();
    m_context.setFetcher(&m_fetcher);
    m_context.setXpcClient(&m_xpc);
    // No log manager by default; optionUpdateWhileOff puts in its own and removes it again.
    m_context.setLogManager(nullptr);
}

void ScheduleSwitchingTest::cleanup()
{
    // Queued steps of the test's managers must not leak into the next test.
    QCoreApplication::processEvents();
    Clock::setNowForTesting({});
    Calendar::setCurrentZoneForTesting(QTimeZone());
}

std::unique_ptr<ScheduleManager> ScheduleSwitchingTest::enabledManager()
{
    // Starts with whatever defaults init left, so this is the default weekly option at 14:00.
    auto manager = std::make_unique<ScheduleManager>(nullptr, &m_context);
    manager->toggleSchedule();
    // Returns null if the manager never settles in time, so the caller's QVERIFY(manager) fails
    // cleanly instead of dereferencing.
    if (!QTest::qWaitFor([&] { return manager->isEnabled() && !manager->isToggling(); }))
        return nullptr;
    // The helper's reply comes one step later.
    QTest::qWait(20);
    return manager;
}

void ScheduleSwitchingTest::switchOn()
{
    ScheduleManager manager(nullptr, &m_context);
    QSignalSpy enabledSpy(&manager, &ScheduleManager::isEnabledChanged);
    LineCapture console;

    manager.toggleSchedule();
    // Nothing is published before the queued work runs.
    QVERIFY(manager.isToggling());
    QVERIFY(!manager.isEnabled());
    QCOMPARE(enabledSpy.count(), 0);
    // These two lines are logged synchronously, before the queued step runs.
    QCOMPARE(console.lines(),
        (QStringList {
            "toggleSchedule called. isEnabled: false, isToggling: false", "toggleSchedule: Enabling schedule..." }));

    QTRY_VERIFY(manager.isEnabled());
    QVERIFY(!manager.isToggling());
    QCOMPARE(enabledSpy.count(), 1);
    // Enabling refreshes the humidity service exactly once.
    QCOMPARE(m_fetcher.refreshCount(), 1);
    QCOMPARE(manager.nextPrintDate(), std::optional(saturdayAtTwo));
    QCOMPARE(manager.timerDeadline(), std::optional(saturdayAtTwo.toSecsSinceEpoch()));
    QVERIFY(UserDefaults::standard().boolValue(ScheduleManager::enabledKey));
    QCOMPARE(UserDefaults::standard().date(ScheduleManager::nextPrintDateKey), std::optional(saturdayAtTwo));
    // The wake time sent to the helper is ten seconds before the print: 14:00:00 gives
    // 13:59:50.000Z.
    QCOMPARE(m_xpc.wakeTimes(), QStringList { "2030-06-15T13:59:50.000Z" });

    const QStringList expected { "toggleSchedule called. isEnabled: false, isToggling: false",
        "toggleSchedule: Enabling schedule...", "enableSchedule called",
        "Next weekly print date set to: 2030-06-15 14:00:00 +0000", "setupTimer called", "setupTimerInternal called",
        "Timer set to fire at wall time: 2030-06-15 14:00:00 +0000", "nextPrint time: 2030-06-15 14:00:00 +0000",
        "nextWakeup time: 2030-06-15 13:59:50 +0000" };
    // The extra line is the helper's reply, which arrives after the others, so the test waits on
    // the count before comparing.
    QTRY_COMPARE(console.lines().size(), expected.size() + 1);
    QCOMPARE(console.lines().mid(0, expected.size()), expected);
    QCOMPARE(console.lines().last(), QStringLiteral("HelperSetWakeupTime result: Wakeup time set"));
}

void ScheduleSwitchingTest::switchOnWithoutFetcher()
{
    // With no fetcher and no helper client, enabling still plans the same date and arms the timer.
    m_context.setFetcher(nullptr);
    m_context.setXpcClient(nullptr);
    ScheduleManager manager(nullptr, &m_context);
    manager.toggleSchedule();
    QTRY_VERIFY(manager.isEnabled());
    QCOMPARE(manager.nextPrintDate(), std::optional(saturdayAtTwo));
    QCOMPARE(manager.timerDeadline(), std::optional(saturdayAtTwo.toSecsSinceEpoch()));

    // Not even a delegate: the same.
    UserDefaults::standard().clear();
    // A null context must also enable and arm a timer.
    ScheduleManager orphan(nullptr, nullptr);
    orphan.toggleSchedule();
    QTRY_VERIFY(orphan.isEnabled());
    QVERIFY(orphan.timerDeadline().has_value());
}

void ScheduleSwitchingTest::secondRequestDuringSwitchOn()
{
    ScheduleManager manager(nullptr, &m_context);
    LineCapture console;
    manager.toggleSchedule();
    manager.toggleSchedule();
    // mid(2) skips the first call's two lines; the second call is turned away while the first is
    // still running.
    QCOMPARE(console.lines().mid(2),
        (QStringList { "toggleSchedule called. isEnabled: false, isToggling: true",
            "Schedule toggle already in progress. Exiting." }));
    QTRY_VERIFY(!manager.isToggling());
    // Let anything else that was queued run out: the first request's state stays.
    QTest::qWait(50);
    QVERIFY(manager.isEnabled());
    QVERIFY(manager.timerDeadline().has_value());
    // One refresh and one "enableSchedule called" show that the rejected request queued no work.
    QCOMPARE(m_fetcher.refreshCount(), 1);
    QCOMPARE(console.lines().count("enableSchedule called"), 1);
}

void ScheduleSwitchingTest::switchOff()
{
    auto manager = enabledManager();
    QVERIFY(manager);
    QSignalSpy nextDateSpy(manager.get(), &ScheduleManager::nextPrintDateChanged);
    LineCapture console;

    manager->toggleSchedule();
    // The timer stops at once; the state follows in the queued step.
    QCOMPARE(manager->timerDeadline(), std::nullopt);
    QVERIFY(manager->isEnabled());
    QVERIFY(manager->isToggling());
    QTRY_VERIFY(!manager->isEnabled());
    QVERIFY(!manager->isToggling());
    QCOMPARE(manager->nextPrintDate(), std::nullopt);
    // Clearing the next date emits its change signal exactly once.
    QCOMPARE(nextDateSpy.count(), 1);
    // The enabled key is kept with a false value, while the next-date key is removed.
    QCOMPARE(UserDefaults::standard().object(ScheduleManager::enabledKey).isValid(), true);
    QVERIFY(!UserDefaults::standard().boolValue(ScheduleManager::enabledKey));
    QVERIFY(!UserDefaults::standard().contains(ScheduleManager::nextPrintDateKey));
    QCOMPARE(console.lines(),
        (QStringList { "toggleSchedule called. isEnabled: true, isToggling: false",
            "toggleSchedule: Disabling schedule...", "toggleSchedule: Updating state and flag." }));
    // Switching off does not withdraw the wake time already sent.
    QCOMPARE(m_xpc.wakeTimes().size(), 1);
}

void ScheduleSwitchingTest::secondRequestDuringSwitchOff()
{
    auto manager = enabledManager();
    QVERIFY(manager);
    LineCapture console;
    manager->toggleSchedule();
    manager->toggleSchedule();
    // A request made while switching off is turned away in the same way.
    QCOMPARE(console.lines().last(), QStringLiteral("Schedule toggle already in progress. Exiting."));
    QTRY_VERIFY(!manager->isToggling());
    QTest::qWait(50);
    QVERIFY(!manager->isEnabled());
    QCOMPARE(manager->timerDeadline(), std::nullopt);

    // Once settled, a new request goes through again.
    manager->toggleSchedule();
    QTRY_VERIFY(manager->isEnabled());
}

void ScheduleSwitchingTest::optionUpdateWhileOff()
{
    LogManager log;
    // m_context outlives this local log, so it is unset again at the end before the log is
    // destroyed.
    m_context.setLogManager(&log);
    ScheduleManager manager(nullptr, &m_context);
    QSignalSpy optionSpy(&manager, &ScheduleManager::scheduleOptionChanged);
    LineCapture console;

    const ScheduleOption daily { ScheduleType::daily, 7, 5, std::nullopt, std::nullopt };
    // While switched off, the option is stored and signalled at once, in the same JSON form that
    // toJson writes.
    manager.updateScheduleOption(daily);
    QCOMPARE(console.lines().first(), QStringLiteral("Updating schedule option to: daily, hour: 7, minute: 5"));
    QCOMPARE(manager.scheduleOption(), daily);
    QCOMPARE(optionSpy.count(), 1);
    QCOMPARE(UserDefaults::standard().data(ScheduleManager::scheduleOptionKey),
        std::optional(QByteArray(R"({"type":"daily","hour":7,"minute":5})")));

    // Announced in the print log; no timer, no date.
    QTRY_VERIFY(!log.logs().isEmpty());
    // The log entry uses the same sentence that scheduleDescription produces.
    QCOMPARE(log.logs().first().message, QStringLiteral("User updated print schedule: Print every day at 07:05"));
    // The wait gives any late arming time to appear before the test checks that none happened.
    QTest::qWait(50);
    QCOMPARE(manager.timerDeadline(), std::nullopt);
    QCOMPARE(manager.nextPrintDate(), std::nullopt);
    QCOMPARE(m_fetcher.refreshCount(), 0);
    QVERIFY(m_xpc.wakeTimes().isEmpty());

    // The same option again is stored and announced again.
    manager.updateScheduleOption(daily);
    QTRY_COMPARE(log.logs().size(), 2);
    m_context.setLogManager(nullptr);
}

void ScheduleSwitchingTest::optionUpdateWhileOn()
{
    auto manager = enabledManager();
    QVERIFY(manager);
    // Enabling has already refreshed once, so the count is taken after it.
    const int refreshes = m_fetcher.refreshCount();

    manager->updateScheduleOption({ ScheduleType::daily, 21, 30, std::nullopt, std::nullopt });
    // 21:30 is still ahead of 10:00 on the same Saturday, so the plan stays on that day.
    const QDateTime expected = utc("2030-06-15T21:30:00");
    QTRY_COMPARE(manager->timerDeadline(), std::optional(expected.toSecsSinceEpoch()));
    QCOMPARE(manager->nextPrintDate(), std::optional(expected));
    QCOMPARE(UserDefaults::standard().date(ScheduleManager::nextPrintDateKey), std::optional(expected));
    QCOMPARE(m_fetcher.refreshCount(), refreshes + 1);
    // Again ten seconds early: 21:30:00 gives 21:29:50.
    QCOMPARE(m_xpc.wakeTimes().last(), QStringLiteral("2030-06-15T21:29:50.000Z"));
    QVERIFY(manager->isEnabled());
}

void ScheduleSwitchingTest::restore_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QVariant>("storedDate"); // invalid: nothing stored
    QTest::addColumn<QByteArray>("storedOption");
    QTest::addColumn<QDateTime>("expectedDate"); // invalid: none
    QTest::addColumn<bool>("armed");
    QTest::addColumn<ScheduleOption>("expectedOption");

    const ScheduleOption standard = ScheduleOption::defaultOption();
    const ScheduleOption daily { ScheduleType::daily, 8, 0, std::nullopt, std::nullopt };
    const QByteArray dailyJson = R"({"type":"daily","hour":8,"minute":0})";
    // Within a day and a period of now (a daily schedule may plan up to two days ahead).
    const QDateTime stored = utc("2030-06-17T08:00:00");
    // Five days ahead is beyond the window. It is planned again to 08:00 on the 16th, because
    // 08:00 on the 15th has already passed at 10:00.
    const QDateTime tooFar = utc("2030-06-20T08:00:00");

    // While off, a stored date is still reported as the next date, but no timer is armed.
    QTest::newRow("off, date kept, no timer") << false << QVariant(stored) << dailyJson << stored << false << daily;
    QTest::newRow("on with a stored date: armed for it")
        << true << QVariant(stored) << dailyJson << stored << true << daily;
    QTest::newRow("on with a date too far ahead: planned again")
        << true << QVariant(tooFar) << dailyJson << utc("2030-06-16T08:00:00") << true << daily;
    QTest::newRow("on without a date: computed and armed")
        << true << QVariant() << dailyJson << utc("2030-06-16T08:00:00") << true << daily;
    // Text under the date key is not read as a date, so an enabled manager plans anew.
    QTest::newRow("on, date stored as text: ignored") << true << QVariant(QStringLiteral("2030-06-20T08:00:00Z"))
                                                      << dailyJson << utc("2030-06-16T08:00:00") << true << daily;
    QTest::newRow("off, date stored as text")
        << false << QVariant(QStringLiteral("tomorrow")) << dailyJson << QDateTime() << false << daily;
    // JSON that will not parse gives the default option, which plans Saturday at 14:00.
    QTest::newRow("corrupt option: default")
        << true << QVariant() << QByteArray("{\"type\":\"daily\"") << saturdayAtTwo << true << standard;
    QTest::newRow("nothing stored") << false << QVariant() << QByteArray() << QDateTime() << false << standard;
    // The expected date is now plus one day (10:00 on the 16th), not 25 hours after midnight.
    QTest::newRow("hour 25: falls back a day")
        << true << QVariant() << QByteArray(R"({"type":"daily","hour":25,"minute":0})") << utc("2030-06-16T10:00:00")
        << true << ScheduleOption { ScheduleType::daily, 25, 0, std::nullopt, std::nullopt };
}

void ScheduleSwitchingTest::restore()
{
    QFETCH(bool, enabled);
    QFETCH(QVariant, storedDate);
    QFETCH(QByteArray, storedOption);
    QFETCH(QDateTime, expectedDate);
    QFETCH(bool, armed);
    QFETCH(ScheduleOption, expectedOption);

    UserDefaults& defaults = UserDefaults::standard();
    defaults.setBool(ScheduleManager::enabledKey, enabled);
    // A QDateTime is stored as a date, any other valid variant as a string, and an invalid variant
    // stores nothing.
    if (storedDate.typeId() == QMetaType::QDateTime)
        defaults.setDate(ScheduleManager::nextPrintDateKey, storedDate.toDateTime());
    else if (storedDate.isValid())
        defaults.setString(ScheduleManager::nextPrintDateKey, storedDate.toString());
    // Empty option bytes store nothing, which gives the "nothing stored" row.
    if (!storedOption.isEmpty())
        defaults.setData(ScheduleManager::scheduleOptionKey, storedOption);

    LineCapture console;
    ScheduleManager manager(nullptr, &m_context);
    QCOMPARE(console.lines().first(), QStringLiteral("ScheduleManager init"));
    QCOMPARE(manager.isEnabled(), enabled);
    QVERIFY(!manager.isToggling());
    QCOMPARE(manager.scheduleOption(), expectedOption);
    // Armed rows check that the deadline in epoch seconds matches the expected date and that the
    // date was written back.
    if (armed) {
        QTRY_VERIFY(manager.timerDeadline().has_value());
        QCOMPARE(*manager.timerDeadline(), expectedDate.toSecsSinceEpoch());
        QCOMPARE(defaults.date(ScheduleManager::nextPrintDateKey), std::optional(expectedDate));
    } else {
        // Waits so that a timer armed later would still be caught.
        QTest::qWait(20);
        QCOMPARE(manager.timerDeadline(), std::nullopt);
    }
    QCOMPARE(
        manager.nextPrintDate(), expectedDate.isValid() ? std::optional(expectedDate) : std::optional<QDateTime>());
}

void ScheduleSwitchingTest::restoreCorruptOptionKeepsStoredBytes()
{
    // An hour given as text makes decoding fail.
    const QByteArray corrupt = R"({"type":"daily","hour":"eight","minute":0})";
    UserDefaults::standard().setData(ScheduleManager::scheduleOptionKey, corrupt);
    LineCapture console;
    ScheduleManager manager(nullptr, &m_context);
    QCOMPARE(manager.scheduleOption(), ScheduleOption::defaultOption());
    // The unreadable bytes stay in place instead of being overwritten with the default.
    QCOMPARE(UserDefaults::standard().data(ScheduleManager::scheduleOptionKey), std::optional(corrupt));
    // Silently.
    QCOMPARE(console.lines(), QStringList { "ScheduleManager init" });

    // Until the next save replaces them.
    manager.updateScheduleOption(ScheduleOption::defaultOption());
    QCOMPARE(UserDefaults::standard().data(ScheduleManager::scheduleOptionKey),
        std::optional(ScheduleOption::defaultOption().toJson()));
}

void ScheduleSwitchingTest::cancelTimerAtTermination()
{
    auto manager = enabledManager();
    QVERIFY(manager);
    // Only the timer stops; the stored flag and date remain.
    manager->cancelTimer();
    QCOMPARE(manager->timerDeadline(), std::nullopt);
    // Nothing else changes, so the next start restores the same schedule.
    QVERIFY(manager->isEnabled());
    QCOMPARE(manager->nextPrintDate(), std::optional(saturdayAtTwo));
    QVERIFY(UserDefaults::standard().boolValue(ScheduleManager::enabledKey));
    QCOMPARE(UserDefaults::standard().date(ScheduleManager::nextPrintDateKey), std::optional(saturdayAtTwo));
}

INKOVARA_TEST_MAIN(ScheduleSwitchingTest)
#include "tst_ScheduleSwitching.moc"
