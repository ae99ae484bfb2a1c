#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/CupsServer.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QString queue = QStringLiteral("Office");

int countStartingWith(const QStringList& lines, const QString& prefix)
{
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&prefix](const QString& line) { return line.startsWith(prefix); }));
}

} // namespace

// One planned moment gives one firing and at most one page; switching off stops
// whatever was in flight from planning or arming; a printer that appears after start is
// found. All against a private cupsd and the real wall-clock timer.
class FiringSafetyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void storedDateWithMillisecondsPrintsOnce_data();
    void storedDateWithMillisecondsPrintsOnce();
    void switchingOffBetweenPrintAndReplan();
    void switchingOffBeforeQueuedReplan();
    void cupsdStartedAfterTheApp();

private:
    bool startServer();

    TestAppContext m_context;
    std::unique_ptr<LogManager> m_log;
    std::unique_ptr<CupsServer> m_server;
    QStringList m_results;
    NotificationCenter::Token m_observer = 0;
    QObject m_observerContext;
};

void FiringSafetyTest::init()
{
    UserDefaults::standard().clear();
    Calendar::setCurrentZoneForTesting(QTimeZone::utc());
    m_log = std::make_unique<LogManager>();
    m_context.setLogManager(m_log.get());
    m_results.clear();
    m_observer = NotificationCenter::defaultCenter().addObserver(NotificationName::printResult, &m_observerContext,
        [this](const Notification& notification) { m_results << notification.object.toString(); });
}

void FiringSafetyTest::cleanup()
{
    QTest::qWait(20);
    NotificationCenter::defaultCenter().removeObserver(m_observer);
    m_context.setLogManager(nullptr);
    m_log.reset();
    m_server.reset();
    QFile::remove(QDir(TestEnvironment::instance().dataHome()).filePath(QStringLiteral("Inkovara/print_logs.json")));
    Clock::setNowForTesting({});
    Calendar::setCurrentZoneForTesting(QTimeZone());
    UserDefaults::standard().clear();
}

bool FiringSafetyTest::startServer()
{
    m_server = std::make_unique<CupsServer>();
    return m_server->isReady() && m_server->addPdfQueue(queue);
}

void FiringSafetyTest::storedDateWithMillisecondsPrintsOnce_data()
{
    QTest::addColumn<int>("clockOffsetMs");
    QTest::newRow("clock on time") << 0;
    QTest::newRow("clock a little behind the timer") << -400;
}

void FiringSafetyTest::storedDateWithMillisecondsPrintsOnce()
{
    QFETCH(int, clockOffsetMs);
    QVERIFY2(startServer(), qPrintable(m_server->errorString() + m_server->lastCommandOutput()));
    Clock::setNowForTesting([clockOffsetMs] { return QDateTime::currentDateTimeUtc().addMSecs(clockOffsetMs); });
    PrinterManager printers;
    QVERIFY(waitForPrinterList(printers));

    // The fallback date "now + 1 day" keeps milliseconds: .913 past a whole second soon.
    // A weekly schedule without a weekday finds no date of its own, so that date would
    // survive the firing that it caused.
    const qint64 second = QDateTime::currentSecsSinceEpoch() + 2;
    const QDateTime stored = QDateTime::fromMSecsSinceEpoch(second * 1000 + 913, QTimeZone::utc());
    UserDefaults::standard().setBool(ScheduleManager::enabledKey, true);
    UserDefaults::standard().setDate(ScheduleManager::nextPrintDateKey, stored);
    UserDefaults::standard().setData(ScheduleManager::scheduleOptionKey, R"({"type":"weekly","hour":14,"minute":0})");

    LineCapture console;
    ScheduleManager manager(&printers, &m_context);
    QCOMPARE(manager.timerDeadline(), std::optional(second));
    QTRY_COMPARE_WITH_TIMEOUT(m_results.size(), 1, 30000);
    // Well past the .913 of that second and the clock offset: nothing fires again.
    QTest::qWait(2500);

    QCOMPARE(countStartingWith(console.lines(), QStringLiteral("Timer fired at: ")), 1);
    QCOMPARE(m_results, QStringList { QStringLiteral("Success printed: default file") });
    QCOMPARE(m_server->jobCount(queue), 1);
    QVERIFY(m_server->waitForCompletedJob(queue).has_value());
    // Planned a day on, and armed for it.
    QVERIFY(manager.nextPrintDate());
    QVERIFY(*manager.nextPrintDate() > QDateTime::currentDateTimeUtc().addSecs(23 * 3600));
    QCOMPARE(manager.timerDeadline(), std::optional(manager.nextPrintDate()->toSecsSinceEpoch()));
}

void FiringSafetyTest::switchingOffBetweenPrintAndReplan()
{
    QVERIFY2(startServer(), qPrintable(m_server->errorString() + m_server->lastCommandOutput()));
    PrinterManager printers;
    QVERIFY(waitForPrinterList(printers));
    UserDefaults::standard().setData(ScheduleManager::scheduleOptionKey, R"({"type":"daily","hour":14,"minute":0})");
    ScheduleManager manager(&printers, &m_context);
    bool switchedOn = false;
    manager.enableSchedule([&switchedOn] { switchedOn = true; });
    QTRY_VERIFY(switchedOn);
    QVERIFY(manager.timerDeadline());

    // The user switches off just as the result comes in, before the next date is planned.
    QObject context;
    const auto token = NotificationCenter::defaultCenter().addObserver(
        NotificationName::printResult, &context, [&manager](const Notification&) { manager.toggleSchedule(); });
    bool finished = false;
    manager.handleTimerFired([&finished] { finished = true; });
    QTRY_VERIFY_WITH_TIMEOUT(finished, 30000);
    QTest::qWait(50);
    NotificationCenter::defaultCenter().removeObserver(token);

    QCOMPARE(m_results, QStringList { QStringLiteral("Success printed: default file") });
    QVERIFY(!manager.isEnabled());
    QCOMPARE(manager.timerDeadline(), std::nullopt);
    QCOMPARE(manager.nextPrintDate(), std::nullopt);
    QVERIFY(!UserDefaults::standard().contains(ScheduleManager::nextPrintDateKey));
    QVERIFY(!UserDefaults::standard().boolValue(ScheduleManager::enabledKey));
}

void FiringSafetyTest::switchingOffBeforeQueuedReplan()
{
    UserDefaults::standard().setData(ScheduleManager::scheduleOptionKey, R"({"type":"daily","hour":14,"minute":0})");
    ScheduleManager manager(nullptr, &m_context);
    bool switchedOn = false;
    manager.enableSchedule([&switchedOn] { switchedOn = true; });
    QTRY_VERIFY(switchedOn);

    // A saved option re-plans on the next turn of the event loop; the switch goes off first.
    manager.updateScheduleOption({ ScheduleType::daily, 9, 30, std::nullopt, std::nullopt });
    manager.toggleSchedule();
    QTRY_VERIFY(!manager.isEnabled());
    QTest::qWait(100);

    QCOMPARE(manager.timerDeadline(), std::nullopt);
    QCOMPARE(manager.nextPrintDate(), std::nullopt);
    QVERIFY(!UserDefaults::standard().contains(ScheduleManager::nextPrintDateKey));
}

void FiringSafetyTest::cupsdStartedAfterTheApp()
{
    // At start nobody answers: no printers, no choice.
    CupsServer notYet(CupsServer::Mode::unreachable);
    PrinterManager printers;
    QVERIFY(waitForPrinterList(printers));
    QCOMPARE(printers.selectedPrinter(), std::nullopt);
    UserDefaults::standard().setData(ScheduleManager::scheduleOptionKey, R"({"type":"daily","hour":14,"minute":0})");
    ScheduleManager manager(&printers, &m_context);

    // cupsd comes up later, with a printer; then the timer fires.
    QVERIFY2(startServer(), qPrintable(m_server->errorString() + m_server->lastCommandOutput()));
    LineCapture console;
    bool finished = false;
    manager.handleTimerFired([&finished] { finished = true; });
    QTRY_VERIFY_WITH_TIMEOUT(finished, 30000);

    QCOMPARE(m_results, QStringList { QStringLiteral("Success printed: default file") });
    QCOMPARE(printers.selectedPrinter(), queue);
    QVERIFY(console.contains(QStringLiteral("使用第一个可用的打印机: Office")));
    QVERIFY(m_server->waitForCompletedJob(queue).has_value());
    m_server.reset(); // before notYet, which restores the process's server
}

INKOVARA_TEST_MAIN(FiringSafetyTest)
#include "tst_FiringSafety.moc"
