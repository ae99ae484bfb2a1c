/*
 * Tests the scheduled print: a ScheduleManager fires, prints through a CupsServer or fails to,
 * posts a printResult text, logs it and plans the next date. Each test starts from cleared
 * defaults, a UTC calendar, a fresh LogManager and fake humidity fetcher, and an observer that
 * collects every posted result into m_results. makeManager stores the schedule option before
 * constructing, and a manager built with the enabled flag and a stored date arms its timer at
 * once. Clock::setNowForTesting pins "now" for date computation, while the wall-clock timer
 * follows the machine's clock. So tests that need a real firing store dates relative to
 * currentDateTimeUtc.
 */
#include "humidity/HumidityService.h"
#include "platform/Analytics.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "printing/PrintError.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/CupsServer.h"
#include "support/FakeHumidityService.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Fixes the zone of the parsed moment to UTC, so for the offset-less texts used here
// "2030-06-15T21:00:00" means 21:00 UTC whatever the machine's zone.
QDateTime utc(const QString& text)
{
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

// Ahead of the machine's clock: timers armed for days after it never fire here.
const QDateTime evening = utc("2030-06-15T21:00:00");

} // namespace

// The scheduled print: firing, printing through a real (or unreachable) CUPS server,
// the result texts, and re-planning afterwards.
class ScheduledPrintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Analytics is configured once for the run; init deletes its file before each test, so the
    // event check in printWithoutPrintServer sees only that test's events.
    void initTestCase();
    void init();
    void cleanup();
    void printWithoutPrintServer();
    void pastDateFiresRightAfterStart();
    void firingPrintsThenPlansFromTheEnd();
    void autoFiringThatDeclines();
    void fallbackFollowsTheFiredMoment();
    void interruptedPrintAtStart_data();
    void interruptedPrintAtStart();
    void printOnPrivateServer();

private:
    std::unique_ptr<ScheduleManager> makeManager(
        const QByteArray& optionJson, PrinterManager* printerManager = nullptr);

    TestAppContext m_context;
    FakeHumidityService m_fetcher;
    std::unique_ptr<LogManager> m_log;
    QStringList m_results;
    NotificationCenter::Token m_observer = 0;
    QObject m_observerContext;
};

void ScheduledPrintTest::initTestCase()
{
    Analytics::configure();
}

void ScheduledPrintTest::init()
{
    // Defaults are cleared first, so no enabled flag, stored date or in-flight record from a
    // previous test reaches the manager built later.
    UserDefaults::standard().clear();
    Calendar::setCurrentZoneForTesting(QTimeZone::utc());
    QFile::remove(Analytics::filePath());
    m_log = std::make_unique<LogManager>();
    m_fetcher = FakeHumidityService();
    m_context.setLogManager(m_log.get());
    m_context.setFetcher(&m_fetcher);
    m_results.clear();
    // Every printResult post, whoever sends it, appends its object text to m_results; the token is
    // kept so cleanup can remove exactly this observer.
    m_observer = NotificationCenter::defaultCenter().addObserver(NotificationName::printResult, &m_observerContext,
        [this](const Notification& notification) { m_results << notification.object.toString(); });
}

void ScheduledPrintTest::cleanup()
{
    // Lets queued steps still pending from the test run while the observer and log manager exist,
    // before both are torn down.
    QTest::qWait(20);
    NotificationCenter::defaultCenter().removeObserver(m_observer);
    m_context.setLogManager(nullptr);
    m_log.reset();
    // Removes the print log file under the test data home, as the tests count log records from
    // zero.
    QFile::remove(QDir(TestEnvironment::instance().dataHome()).filePath(QStringLiteral("Inkovara/print_logs.json")));
    Clock::setNowForTesting({});
    Calendar::setCurrentZoneForTesting(QTimeZone());
}

// The option JSON must be stored before construction, because the manager takes its schedule from
// defaults; a null printerManager leaves the manager without one until doPrint creates it.
std::unique_ptr<ScheduleManager> ScheduledPrintTest::makeManager(
    const QByteArray& optionJson, PrinterManager* printerManager)
{
    UserDefaults::standard().setData(ScheduleManager::scheduleOptionKey, optionJson);
    return std::make_unique<ScheduleManager>(printerManager, &m_context);
}

void ScheduledPrintTest::printWithoutPrintServer()
{
    CupsServer unreachable(CupsServer::Mode::unreachable);
    Clock::setNowForTesting([] { return evening; });
    auto manager = makeManager(R"({"type":"daily","hour":21,"minute":0})");
    QCOMPARE(manager->printerManager(), nullptr);

    LineCapture console;
    bool finished = false;
    manager->doPrint([&finished] { finished = true; });
    // Only this line is printed synchronously; printer lookup and the result come in later queued
    // steps, hence the wait on finished.
    QCOMPARE(console.lines(), QStringList { "doPrint called" });
    QTRY_VERIFY(finished);

    // No server: no printers, so none is selected and nothing is printed.
    QVERIFY(manager->printerManager());
    // doPrint has created a PrinterManager of its own, and with the server unreachable its printer
    // list stays empty.
    QVERIFY(manager->printerManager()->availablePrinters().isEmpty());
    const QString description = PrintError::noPrinterSelected().localizedDescription();
    const QStringList lines = console.lines();
    // Lines are found by index, not compared as a list, because other lines come between them; the
    // check only requires main thread, then no printer, then the failure, in that order.
    const int onMain = lines.indexOf(QStringLiteral("Is executing on main thread: true"));
    const int selected = lines.indexOf(QStringLiteral("Selected printer: nil"));
    const int result = lines.indexOf(QStringLiteral("Print file [default file] result: failed - ") + description);
    QVERIFY2(onMain > 0 && selected > onMain && result > selected, qPrintable(lines.join('\n')));

    // The failure text is "Failed to print: default file: " followed by the error's description,
    // and the same text becomes the log record's message.
    QCOMPARE(m_results, QStringList { QStringLiteral("Failed to print: default file: ") + description });
    QVERIFY(!UserDefaults::standard().contains(DefaultsKey::lastSuccessfulPrintDate));
    QTRY_COMPARE(m_log->logs().size(), 1);
    QCOMPARE(m_log->logs().first().message, m_results.first());

    QFile analytics(Analytics::filePath());
    QVERIFY(analytics.open(QIODevice::ReadOnly));
    const QByteArray events = analytics.readAll();
    QVERIFY(events.indexOf("\"Inkovara_doPrint\"") >= 0);
    // Event order is checked by byte offset in the analytics file: the doPrint event must be
    // written before the schedule print event.
    QVERIFY(events.indexOf("\"Inkovara_printPageBySchedule\"") > events.indexOf("\"Inkovara_doPrint\""));
}

void ScheduledPrintTest::pastDateFiresRightAfterStart()
{
    // The machine's own clock: the wall-clock timer fires on it.
    CupsServer unreachable(CupsServer::Mode::unreachable);
    // Two hours before the real clock, so the timer armed for it is already due when the event
    // loop first runs.
    const QDateTime missed = QDateTime::currentDateTimeUtc().addSecs(-2 * 3600);
    UserDefaults::standard().setBool(ScheduleManager::enabledKey, true);
    UserDefaults::standard().setDate(ScheduleManager::nextPrintDateKey, missed);

    LineCapture console;
    auto manager = makeManager(R"({"type":"weekly","hour":14,"minute":0,"dayOfWeek":7})");
    QVERIFY(manager->isEnabled());
    // The constructor has already armed the timer at the missed second, before any event is
    // processed.
    QCOMPARE(manager->timerDeadline(), std::optional(missed.toSecsSinceEpoch()));

    // The missed print is made (and fails here) and the next Saturday is planned.
    QTRY_COMPARE(m_results.size(), 1);
    QVERIFY(m_results.first().startsWith(QStringLiteral("Failed to print: default file: ")));
    QTRY_VERIFY(manager->nextPrintDate() && *manager->nextPrintDate() > QDateTime::currentDateTimeUtc());
    QTRY_COMPARE(manager->timerDeadline(), std::optional(manager->nextPrintDate()->toSecsSinceEpoch()));
    // The option's dayOfWeek 7 and the calendar's weekday 7 name the same day; the replanned date
    // lands on it.
    QCOMPARE(Calendar::current().weekday(*manager->nextPrintDate()), 7);
    const int fired = static_cast<int>(console.lines().indexOf(QRegularExpression("Timer fired at: .*")));
    // The firing must be logged, and must come before doPrint, proving the print came from the
    // timer and not from construction.
    QVERIFY2(fired > 0, qPrintable(console.lines().join('\n')));
    QVERIFY(console.lines().indexOf(QStringLiteral("doPrint called")) > fired);
    QTRY_COMPARE(m_log->logs().size(), 1);
    // Still one result after the log settles: the re-armed timer, now in the future, does not fire
    // a second print.
    QCOMPARE(m_results.size(), 1);
}

void ScheduledPrintTest::firingPrintsThenPlansFromTheEnd()
{
    CupsServer unreachable(CupsServer::Mode::unreachable);
    QDateTime now = evening;
    // The lambda reads the local by reference, so moving now below changes what the manager's
    // later queued steps see.
    Clock::setNowForTesting([&now] { return now; });
    auto manager = makeManager(R"({"type":"daily","hour":21,"minute":0})");

    bool finished = false;
    manager->handleTimerFired([&finished] { finished = true; });
    // Printing takes the clock past the planned minute before the next date is computed.
    now = evening.addSecs(30);
    QTRY_VERIFY(finished);
    QCOMPARE(m_results.size(), 1);
    QCOMPARE(manager->nextPrintDate(), std::optional(utc("2030-06-16T21:00:00")));
    QCOMPARE(manager->timerDeadline(), std::optional(utc("2030-06-16T21:00:00").toSecsSinceEpoch()));
}

void ScheduledPrintTest::autoFiringThatDeclines()
{
    CupsServer unreachable(CupsServer::Mode::unreachable);
    QDateTime now = utc("2030-06-15T09:00:00");
    Clock::setNowForTesting([&now] { return now; });
    // A print by hand this morning.
    NotificationCenter::defaultCenter().post(
        NotificationName::printResult, QStringLiteral("Success printed: default file"));
    QTRY_COMPARE(m_log->logs().size(), 1);
    m_results.clear();
    m_fetcher.setFullHumidity(QList<double>(30, 5.0));

    now = evening;
    auto manager = makeManager(R"({"type":"auto","hour":21,"minute":0})");
    LineCapture console;
    bool finished = false;
    manager->handleTimerFired([&finished] { finished = true; });
    QTRY_VERIFY(finished);

    QVERIFY(console.contains(QStringLiteral("Already printed today, no need to print again")));
    QVERIFY(!console.contains(QStringLiteral("doPrint called")));
    // The auto option declines because of that morning print, so no doPrint runs and no result is
    // posted.
    QVERIFY(m_results.isEmpty());
    QCOMPARE(m_fetcher.totalHumidity(), 0.0);
    QVERIFY(console.contains(QStringLiteral("Planned auto print date set to tomorrow: 2030-06-16 21:00:00 +0000")));
    QCOMPARE(manager->timerDeadline(), std::optional(utc("2030-06-16T21:00:00").toSecsSinceEpoch()));
    QTest::qWait(20);
    // After a short wait the log still holds only the manual record; a decline adds none.
    QCOMPARE(m_log->logs().size(), 1);
}

// A schedule that yields no date falls back to a day after the moment that fired, at
// whole seconds: not a day after the print ended, which would creep later each day.
void ScheduledPrintTest::fallbackFollowsTheFiredMoment()
{
    CupsServer unreachable(CupsServer::Mode::unreachable);
    // One hour before the real clock, so the stored date fires right after construction.
    const QDateTime missed = QDateTime::currentDateTimeUtc().addSecs(-3600);
    UserDefaults::standard().setBool(ScheduleManager::enabledKey, true);
    UserDefaults::standard().setDate(ScheduleManager::nextPrintDateKey, missed);

    // Weekly with no dayOfWeek yields no date, which forces the fallback.
    auto manager = makeManager(R"({"type":"weekly","hour":14,"minute":0})");
    QTRY_COMPARE(m_results.size(), 1);
    // fromSecsSinceEpoch drops the milliseconds; for example a missed moment of 10:15:42.318 gives
    // 10:15:42 on the following day.
    const QDateTime expected = QDateTime::fromSecsSinceEpoch(missed.toSecsSinceEpoch(), QTimeZone::utc()).addDays(1);
    QTRY_COMPARE(manager->timerDeadline(), std::optional(expected.toSecsSinceEpoch()));
    QCOMPARE(manager->nextPrintDate(), std::optional(expected));
    QCOMPARE(UserDefaults::standard().date(ScheduleManager::nextPrintDateKey), std::optional(expected));
    // The fired moment's record is gone once its outcome is in the log file.
    QTRY_VERIFY(!UserDefaults::standard().contains(DefaultsKey::scheduledPrintInFlight));
}

// What a start makes of a scheduled print the last run did not see to its end (the
// job-following case runs against a real device in the app's own tests).
void ScheduledPrintTest::interruptedPrintAtStart_data()
{
    // Each row stores an in-flight record for a print fired an hour ago, then checks what a new
    // manager does with it.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QDateTime>("fired"); // invalid: an hour ago
    QTest::addColumn<bool>("alreadyLogged"); // the log holds the kept outcome
    QTest::addColumn<bool>("printsAgain");
    QTest::addColumn<QString>("result"); // a pattern; empty: nothing is logged

    // A default-constructed QDateTime is invalid; interruptedPrintAtStart replaces it with a
    // moment one hour before the real clock.
    const QDateTime ago;
    // Anchored at both ends, so the logged text must equal the kept outcome exactly.
    const QString kept = QStringLiteral("^Success printed: default file$");
    // %1: the fired moment; %2: the kept outcome's moment, in milliseconds.
    QTest::newRow("fired, nothing sent yet: made now")
        << QByteArray(R"({"firedAt":%1})") << ago << false << true << "^Failed to print: default file: ";
    // A file name without a job means the page was being sent; the start reports the outcome as
    // unknown instead of printing again.
    QTest::newRow("page on its way, no job yet: outcome unknown")
        << QByteArray(R"({"firedAt":%1,"fileName":"default file"})") << ago << false << false
        << "^Failed to print: default file: .*The app ended before the print system confirmed the job; its outcome "
           "is unknown$";
    // A record marked reported needs no further post: nothing is logged and nothing is printed.
    QTest::newRow("outcome posted by an older version")
        << QByteArray(R"({"firedAt":%1,"fileName":"default file","reported":true})") << ago << false << false
        << QString();
    QTest::newRow("outcome kept, its record lost to a kill: logged once") << QByteArray(
        R"({"firedAt":%1,"fileName":"default file","result":"Success printed: default file",)"
        R"("resultAt":%2})") << ago << false << false << kept;
    QTest::newRow("outcome kept, its record on disk: not logged again") << QByteArray(
        R"({"firedAt":%1,"fileName":"default file","result":"Success printed: default file",)"
        R"("resultAt":%2})") << ago << true << false << QString();
    // Fired in 2100, yet the next date must still lie within a day of the real clock, as the final
    // checks require.
    QTest::newRow("fired under a clock far ahead: logged, then planned from the clock")
        << QByteArray(R"({"firedAt":%1,"fileName":"default file"})") << utc("2100-01-01T14:00:00") << false << false
        << "^Failed to print: default file: .*its outcome is unknown$";
    // Values no clock or print system gives: the record is dropped, the passed date is
    // not fired again, and nothing is computed from them.
    QTest::newRow("corrupt: smallest 64-bit acceptedAt")
        << QByteArray(R"({"firedAt":%1,"fileName":"default file","queue":"Office","jobId":3,)"
                      R"("acceptedAt":-9223372036854775808})")
        << ago << false << false << QString();
    QTest::newRow("corrupt: largest 64-bit acceptedAt")
        << QByteArray(R"({"firedAt":%1,"fileName":"default file","queue":"Office","jobId":3,)"
                      R"("acceptedAt":9223372036854775807})")
        << ago << false << false << QString();
    QTest::newRow("corrupt: negative job id")
        << QByteArray(R"({"firedAt":%1,"fileName":"default file","queue":"Office","jobId":-4,"acceptedAt":%1})") << ago
        << false << false << QString();
    QTest::newRow("corrupt: fired before 1970")
        << QByteArray(R"({"firedAt":-9223372036854775808,"fileName":"default file"})") << ago << false << false
        << QString();
    // 1e300 milliseconds is far beyond any 64-bit count, so no moment can be built from it.
    QTest::newRow("corrupt: kept outcome's moment out of range") << QByteArray(
        R"({"firedAt":%1,"fileName":"default file","result":"Success printed: default file",)"
        R"("resultAt":1e300})") << ago << false << false << QString();
}

void ScheduledPrintTest::interruptedPrintAtStart()
{
    QFETCH(QByteArray, record);
    QFETCH(QDateTime, fired);
    QFETCH(bool, alreadyLogged);
    QFETCH(bool, printsAgain);
    QFETCH(QString, result);

    CupsServer unreachable(CupsServer::Mode::unreachable);
    // Whole seconds one hour ago, so the fired moment survives the round trip through the %1
    // seconds field unchanged.
    if (!fired.isValid())
        fired = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600, QTimeZone::utc());
    // Five seconds after firing; %1 takes seconds and %2 milliseconds, and replace fills each
    // occurrence, as in the jobId row that uses %1 twice.
    const QDateTime resultAt = QDateTime::fromSecsSinceEpoch(fired.toSecsSinceEpoch() + 5, QTimeZone::utc());
    UserDefaults::standard().setBool(ScheduleManager::enabledKey, true);
    UserDefaults::standard().setDate(ScheduleManager::nextPrintDateKey, fired);
    UserDefaults::standard().setData(DefaultsKey::scheduledPrintInFlight,
        QByteArray(record)
            .replace("%1", QByteArray::number(fired.toSecsSinceEpoch()))
            .replace("%2", QByteArray::number(resultAt.toMSecsSinceEpoch())));
    // Posts the same success with its timestamp and flushes, so the log on disk already holds the
    // kept outcome before the manager starts; m_results is cleared so only later posts count.
    if (alreadyLogged) {
        NotificationCenter::defaultCenter().post(NotificationName::printResult,
            QStringLiteral("Success printed: default file"), { { LogManager::timestampKey, resultAt } });
        m_log->flush();
        m_results.clear();
    }
    // Baseline for the log count, one record when alreadyLogged and zero otherwise, so the check
    // below counts only records added by the start.
    const qsizetype recordsBefore = m_log->logs().size();

    LineCapture console;
    auto manager = makeManager(R"({"type":"daily","hour":14,"minute":0})");
    // The timer is re-armed in the future only once the record has been handled, so the waits run
    // in this order.
    QTRY_VERIFY(manager->timerDeadline() && *manager->timerDeadline() > QDateTime::currentSecsSinceEpoch());
    QTRY_VERIFY(!UserDefaults::standard().contains(DefaultsKey::scheduledPrintInFlight));
    // Gives any late post time to arrive before the absence of results is asserted.
    QTest::qWait(200);
    QCOMPARE(console.contains(QStringLiteral("doPrint called")), printsAgain);
    if (result.isEmpty()) {
        QVERIFY2(m_results.isEmpty(), qPrintable(m_results.join('\n')));
    } else {
        QCOMPARE(m_results.size(), 1);
        QVERIFY2(QRegularExpression(result).match(m_results.first()).hasMatch(), qPrintable(m_results.first()));
    }
    m_log->flush();
    // Each posted result adds exactly one log record; a kept outcome already on disk is not
    // written twice.
    QCOMPARE(m_log->logs().size() - recordsBefore, m_results.size());
    // Planned from the clock, never from the fired moment.
    const QDateTime next = *manager->nextPrintDate();
    QCOMPARE(next.time(), QTime(14, 0));
    // Even with the 2100 fired moment, the plan comes from the real clock: 14:00 no more than one
    // day ahead.
    QVERIFY(next <= QDateTime::currentDateTimeUtc().addDays(1));
    QCOMPARE(UserDefaults::standard().date(ScheduleManager::nextPrintDateKey), std::optional(next));
    QCOMPARE(manager->timerDeadline(), std::optional(next.toSecsSinceEpoch()));
}

void ScheduledPrintTest::printOnPrivateServer()
{
    CupsServer server;
    // Needs a private cupsd; without one the test is skipped and is not counted as a failure.
    if (!server.isReady())
        QSKIP(qPrintable(QStringLiteral("no private cupsd: ") + server.errorString()));
    QVERIFY2(server.addPdfQueue(QStringLiteral("Office")), qPrintable(server.lastCommandOutput()));
    QVERIFY(server.setDefaultQueue(QStringLiteral("Office")));
    Clock::setNowForTesting([] { return evening; });

    PrinterManager printers;
    QVERIFY(waitForPrinterList(printers));
    QCOMPARE(printers.selectedPrinter(), std::optional<QString>(QStringLiteral("Office")));
    auto manager = makeManager(R"({"type":"daily","hour":21,"minute":0})", &printers);
    // The success is posted only once CUPS has completed the job.
    QList<int> statesWhenPosted;
    QObject context;
    const auto token = NotificationCenter::defaultCenter().addObserver(NotificationName::printResult, &context,
        [&](const Notification&) { statesWhenPosted = server.jobStates(QStringLiteral("Office")); });
    LineCapture console;
    bool finished = false;
    manager->doPrint([&finished] { finished = true; });
    // A real job can take long to pass through the print system, hence the 30-second limit.
    QTRY_VERIFY_WITH_TIMEOUT(finished, 30000);

    QCOMPARE(m_results, QStringList { "Success printed: default file" });
    NotificationCenter::defaultCenter().removeObserver(token);
    // A single job in state 9, the IPP value for completed, when the success is posted.
    QCOMPARE(statesWhenPosted, QList<int> { 9 });
    QVERIFY(console.contains(QStringLiteral("Selected printer: Office")));
    const int success = console.indexOf(QStringLiteral("Print file [default file] result: success"));
    QVERIFY(success > 0);
    // The save message must be the very line after the success line.
    QCOMPARE(console.indexOf(QStringLiteral("已保存成功打印时间到 UserDefaults")), success + 1);
    // The stored success date is the pinned clock's evening, not the machine's time.
    QCOMPARE(UserDefaults::standard().date(DefaultsKey::lastSuccessfulPrintDate), std::optional(evening));
    QTRY_COMPARE(m_log->logs().size(), 1);
    QCOMPARE(m_log->logs().first().message, QStringLiteral("Success printed: default file"));

    // The job's output file is read back to confirm the page really went through the queue.
    const auto output = server.waitForCompletedJob(QStringLiteral("Office"));
    QVERIFY2(output.has_value(), "the job did not complete");
    QFile pdf(*output);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The driver wraps the PDF in a printer-language header.
    QVERIFY(pdf.readAll().contains("%PDF-"));
}

INKOVARA_TEST_MAIN(ScheduledPrintTest)
#include "tst_ScheduledPrint.moc"
