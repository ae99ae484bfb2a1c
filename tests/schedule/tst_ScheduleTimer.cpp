#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "schedule/ScheduleManager.h"
#include "support/RecordingXPCClient.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"

#include <QTest>

namespace {

QDateTime utc(const QString& text)
{
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

// A Saturday far enough ahead of the machine's clock that a timer armed for it never fires here.
const QDateTime future = utc("2030-03-02T14:00:00");

} // namespace

// Arming the wall-clock timer and the wake request. Nothing here prints: every timer
// that could fire is cancelled before the event loop runs.
class ScheduleTimerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void deadlineIsTruncatedToWholeSeconds_data();
    void deadlineIsTruncatedToWholeSeconds();
    void armingTwiceLeavesOneTimer();
    void noDateArmsNothing();
    void setupTimerComputesMissingDate();
    void wakeRequest();
    void wakeRequestWithoutHelper();

private:
    // A switched-off manager holding `date` as its next print date.
    std::unique_ptr<ScheduleManager> managerWithDate(const std::optional<QDateTime>& date);

    TestAppContext m_context;
    RecordingXPCClient m_xpc;
};

void ScheduleTimerTest::init()
{
    UserDefaults::standard().clear();
    Calendar::setCurrentZoneForTesting(QTimeZone::utc());
    m_xpc = RecordingXPCClient();
    m_context.setXpcClient(&m_xpc);
}

void ScheduleTimerTest::cleanup()
{
    QCoreApplication::processEvents();
    Clock::setNowForTesting({});
    Calendar::setCurrentZoneForTesting(QTimeZone());
}

std::unique_ptr<ScheduleManager> ScheduleTimerTest::managerWithDate(const std::optional<QDateTime>& date)
{
    UserDefaults::standard().clear();
    if (date)
        UserDefaults::standard().setDate(ScheduleManager::nextPrintDateKey, *date);
    return std::make_unique<ScheduleManager>(nullptr, &m_context);
}

void ScheduleTimerTest::deadlineIsTruncatedToWholeSeconds_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<qint64>("deadline");
    QTest::newRow("on the second") << future << future.toSecsSinceEpoch();
    QTest::newRow(".700 is cut, not rounded") << future.addMSecs(700) << future.toSecsSinceEpoch();
    QTest::newRow(".999") << future.addMSecs(999) << future.toSecsSinceEpoch();
}

void ScheduleTimerTest::deadlineIsTruncatedToWholeSeconds()
{
    QFETCH(QDateTime, date);
    QFETCH(qint64, deadline);
    auto manager = managerWithDate(date);
    QCOMPARE(manager->nextPrintDate(), std::optional(date));
    QCOMPARE(manager->timerDeadline(), std::nullopt);

    LineCapture console;
    manager->setupTimerInternal();
    QCOMPARE(manager->timerDeadline(), std::optional(deadline));
    QCOMPARE(console.lines().mid(0, 2),
        (QStringList { "setupTimerInternal called", "Timer set to fire at wall time: 2030-03-02 14:00:00 +0000" }));
}

void ScheduleTimerTest::armingTwiceLeavesOneTimer()
{
    // First armed for a moment long past, which would fire as soon as the loop runs...
    auto manager = managerWithDate(utc("2020-01-01T00:00:00"));
    manager->setupTimerInternal();
    QCOMPARE(manager->timerDeadline(), std::optional(utc("2020-01-01T00:00:00").toSecsSinceEpoch()));

    // ...then re-armed for the future before it can.
    Clock::setNowForTesting([] { return utc("2030-03-02T10:00:00"); });
    bool computed = false;
    manager->calculateNextPrintDate([&computed] { computed = true; });
    QCOMPARE(manager->nextPrintDate(), std::optional(future)); // default option: Saturday 14:00
    manager->setupTimerInternal();

    LineCapture console;
    QTRY_VERIFY(computed);
    QTest::qWait(100);
    QCOMPARE(manager->timerDeadline(), std::optional(future.toSecsSinceEpoch()));
    for (const QString& line : console.lines())
        QVERIFY2(!line.startsWith(QStringLiteral("Timer fired at: ")), qPrintable(line));
}

void ScheduleTimerTest::noDateArmsNothing()
{
    auto manager = managerWithDate(future);
    manager->setupTimerInternal();
    QVERIFY(manager->timerDeadline());

    // Switching off clears the date; arming again then fails and the old timer stays.
    auto empty = managerWithDate(std::nullopt);
    LineCapture console;
    empty->setupTimerInternal();
    QCOMPARE(
        console.lines(), (QStringList { "setupTimerInternal called", "Error: Failed to calculate next print date" }));
    QCOMPARE(empty->timerDeadline(), std::nullopt);
    QVERIFY(m_xpc.wakeTimes().size() == 1);
}

void ScheduleTimerTest::setupTimerComputesMissingDate()
{
    Clock::setNowForTesting([] { return utc("2030-03-02T10:00:00"); });
    auto manager = managerWithDate(std::nullopt);
    LineCapture console;
    manager->setupTimer();
    // The date is computed in queued steps first.
    QCOMPARE(console.lines(), QStringList { "setupTimer called" });
    QCOMPARE(manager->timerDeadline(), std::nullopt);
    QTRY_COMPARE(manager->timerDeadline(), std::optional(future.toSecsSinceEpoch()));
    QCOMPARE(console.lines().mid(1, 3),
        (QStringList { "Next weekly print date set to: 2030-03-02 14:00:00 +0000", "setupTimerInternal called",
            "Timer set to fire at wall time: 2030-03-02 14:00:00 +0000" }));
    QCOMPARE(UserDefaults::standard().date(ScheduleManager::nextPrintDateKey), std::optional(future));
}

void ScheduleTimerTest::wakeRequest()
{
    auto manager = managerWithDate(std::nullopt);
    m_xpc.setReply(QStringLiteral("Success: wake scheduled"));
    LineCapture console;
    manager->scheduleHelperWakeup(utc("2025-03-01T14:00:00"));
    QCOMPARE(m_xpc.wakeTimes(), QStringList { "2025-03-01T13:59:50.000Z" });
    // The reply, given on another thread, is printed only from the main queue.
    QCOMPARE(console.lines(),
        (QStringList { "nextPrint time: 2025-03-01 14:00:00 +0000", "nextWakeup time: 2025-03-01 13:59:50 +0000" }));
    QTRY_COMPARE(console.lines().size(), 3);
    QCOMPARE(console.lines().last(), QStringLiteral("HelperSetWakeupTime result: Success: wake scheduled"));

    // Fractions of a second stay in the wake text; other zones are written in UTC.
    m_xpc = RecordingXPCClient();
    manager->scheduleHelperWakeup(QDateTime(QDate(2025, 3, 30), QTime(3, 0, 0, 250), QTimeZone("Europe/Berlin")));
    QCOMPARE(m_xpc.wakeTimes(), QStringList { "2025-03-30T00:59:50.250Z" });

    console.clear();
    manager->scheduleHelperWakeup(QDateTime());
    QCOMPARE(console.lines(), QStringList { "Error: Failed to calculate wakeup time" });
    QCOMPARE(m_xpc.wakeTimes().size(), 1);
}

void ScheduleTimerTest::wakeRequestWithoutHelper()
{
    m_context.setXpcClient(nullptr);
    auto manager = managerWithDate(future);
    LineCapture console;
    manager->setupTimerInternal();
    QVERIFY(manager->timerDeadline());
    QTest::qWait(20);
    QCOMPARE(console.lines().last(), QStringLiteral("nextWakeup time: 2030-03-02 13:59:50 +0000"));

    ScheduleManager orphan(nullptr, nullptr);
    orphan.scheduleHelperWakeup(future);
    QVERIFY(m_xpc.wakeTimes().isEmpty());
}

INKOVARA_TEST_MAIN(ScheduleTimerTest)
#include "tst_ScheduleTimer.moc"
