/*
 * Runs ScheduleManager's humidity-based print decision against a real LogManager and a
 * FakeHumidityService, with the clock and time zone pinned. makeLog fills a fresh log by posting
 * notifications with the clock set to each record's moment. decide then fixes the clock at one
 * firing moment and wires fetcher and log into the shared TestAppContext. It asks
 * shouldPrintBasedOnHumidity and gathers the answer, the console lines and the total the fetcher
 * received. Table rows check the answer, the last console line and the exact total, while the
 * other tests cover the full trace and the paths without a fetcher or a log.
 */
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/FakeHumidityService.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// The text carries no offset, so it is first read as local time. setTimeZone then relabels the
// same date and clock time as UTC instead of converting it, so "21:00:00" means 21:00 UTC whatever
// the machine's zone.
QDateTime utc(const QString& text)
{
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    moment.setTimeZone(QTimeZone::utc());
    return moment;
}

// Every decision is made at this moment, and the day counts in the table rows are measured back
// from it.
const QDateTime firing = utc("2030-06-15T21:00:00");
// Marks a total the fetcher never received. No expected total in the table is NaN, so a missing
// write fails the bitwise comparison instead of passing as 0.0 or 1.0.
const double notWritten = std::numeric_limits<double>::quiet_NaN();

// "when|message" records, oldest first; "adjusted:" messages go out as schedule notices.
QStringList records(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

QList<double> constant(double humidity, int count)
{
    return QList<double>(count, humidity);
}

} // namespace

// The "auto" decision with a real print log, filled the way the app fills it: by
// "printResult" and "scheduleAdjusted" notifications at set moments.
class HumidityDecisionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void decision_data();
    void decision();
    void fullTrace();
    void withoutFetcher();
    void withoutLogManager();

private:
    // A fresh log holding the records, posted at their moments.
    std::unique_ptr<LogManager> makeLog(const QStringList& entries);
    void decide(const QString& zone, const QStringList& entries, const QList<double>& series, bool& answer,
        double& total, QStringList& lines);

    TestAppContext m_context;
};

void HumidityDecisionTest::cleanup()
{
    m_context.setLogManager(nullptr);
    m_context.setFetcher(nullptr);
    Clock::setNowForTesting({});
    Calendar::setCurrentZoneForTesting(QTimeZone());
}

std::unique_ptr<LogManager> HumidityDecisionTest::makeLog(const QStringList& entries)
{
    // Removing the stored log file first makes the new LogManager start with no records left from
    // an earlier row.
    QFile::remove(QDir(TestEnvironment::instance().dataHome()).filePath(QStringLiteral("Inkovara/print_logs.json")));
    // Created before the first post, so the notifications below reach it.
    auto log = std::make_unique<LogManager>();
    for (const QString& entry : entries) {
        const QDateTime when = utc(entry.section(QLatin1Char('|'), 0, 0));
        const QString message = entry.section(QLatin1Char('|'), 1);
        // The clock is set to the entry's moment before posting, so the record carries that time.
        Clock::setNowForTesting([when] { return when; });
        // The 9 in mid(9) is the length of "adjusted:", so only the text after the prefix goes
        // into the notice's "message" entry. Every other entry is posted as a print result.
        if (message.startsWith(QStringLiteral("adjusted:")))
            NotificationCenter::defaultCenter().post(
                NotificationName::scheduleAdjusted, QVariant(), { { QStringLiteral("message"), message.mid(9) } });
        else
            NotificationCenter::defaultCenter().post(NotificationName::printResult, message);
    }
    // The test waits rather than assuming the records appear at once. A null return tells decide
    // that the log did not reach the expected size within 5 seconds.
    if (!QTest::qWaitFor([&] { return log->logs().size() == entries.size(); }, 5000))
        return nullptr;
    return log;
}

void HumidityDecisionTest::decide(const QString& zone, const QStringList& entries, const QList<double>& series,
    bool& answer, double& total, QStringList& lines)
{
    // The zone decides where calendar days start, and both "today" and the day count depend on it.
    Calendar::setCurrentZoneForTesting(QTimeZone(zone.toUtf8()));
    auto log = makeLog(entries);
    QVERIFY(log);
    FakeHumidityService fetcher;
    fetcher.setFullHumidity(series);
    m_context.setFetcher(&fetcher);
    m_context.setLogManager(log.get());
    // Set after makeLog, which leaves the clock at the last entry's moment.
    Clock::setNowForTesting([] { return firing; });

    ScheduleManager manager(nullptr, &m_context);
    LineCapture console;
    answer = manager.shouldPrintBasedOnHumidity();
    lines = console.lines();
    total = fetcher.totalHumidityWrites() == 0 ? notWritten : fetcher.totalHumidity();
    // The fetcher is refreshed exactly once per decision and given a total at most once.
    QCOMPARE(fetcher.refreshCount(), 1);
    QVERIFY(fetcher.totalHumidityWrites() <= 1);
    // The fetcher and log are locals of this call, so the context must drop them before they go
    // out of scope.
    m_context.setLogManager(nullptr);
    m_context.setFetcher(nullptr);
}

void HumidityDecisionTest::decision_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<double>>("series");
    QTest::addColumn<bool>("prints");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("lastLine");

    const QString sumLine = QStringLiteral("Total accumulated print interval: %1 days");
    const QString today = QStringLiteral("Already printed today, no need to print again");
    const QString dayError = QStringLiteral("Error calculating days since last print or less than a day, not printing");
    const QList<double> dry = constant(5, 30);

    // With no humidity values the manager recommends printing and still writes a total of 1.0.
    QTest::newRow("empty series") << "UTC" << records({ "2030-06-10T21:00:00|Success printed: default file" })
                                  << QList<double>() << true << 1.0
                                  << "No humidity data available, recommending to print";
    // Only messages starting with "Success printed:" count. Failures, notices, lower-case
    // "success" and "Success printed" without a colon are all ignored; "Success printed:x.pdf"
    // below shows that no space is needed after the colon.
    QTest::newRow("no success, only failures and notices")
        << "UTC"
        << records({ "2030-06-01T21:00:00|Failed to print: default file: error",
               "2030-06-02T21:00:00|adjusted:User updated print schedule: Print every day at 21:00",
               "2030-06-03T21:00:00|success printed: lower case", "2030-06-04T21:00:00|Success printed" })
        << dry << true << 1.0 << "No previous successful print found, recommending to print";
    QTest::newRow("empty log") << "UTC" << QStringList() << dry << true << 1.0
                               << "No previous successful print found, recommending to print";
    // Whenever the decision declines before summing, the written total is 0.0, unlike the 1.0
    // written when it recommends printing without data.
    QTest::newRow("printed this morning")
        << "UTC" << records({ "2030-06-15T09:00:00|Success printed: default file" }) << dry << false << 0.0 << today;
    QTest::newRow("manual print later today")
        << "UTC" << records({ "2030-06-15T23:00:00|Success printed: my.pdf" }) << dry << false << 0.0 << today;
    // 23 hours back from the firing is 0 whole days, which gets the error line. A success after
    // the firing moment gets the same line and answer.
    QTest::newRow("yesterday evening: 0 days")
        << "UTC" << records({ "2030-06-14T22:00:00|Success printed: default file" }) << dry << false << 0.0 << dayError;
    QTest::newRow("on a later day") << "UTC" << records({ "2030-06-16T08:00:00|Success printed: default file" }) << dry
                                    << false << 0.0 << dayError;
    // 23:30 UTC is 01:30 in Berlin summer time, the same local day as the firing at 23:00 local,
    // so it counts as today.
    QTest::newRow("Berlin: after midnight local is today")
        << "Europe/Berlin" << records({ "2030-06-14T23:30:00|Success printed: default file" }) << dry << false << 0.0
        << today;
    QTest::newRow("Berlin: one calendar day over the DST night is a day")
        << "Europe/Berlin" << records({ "2030-03-30T20:00:00|Success printed: default file" }) << QList<double> { 5.0 }
        << true << 1.0 << sumLine.arg("1.0");

    // Values are taken from the end of the series, one per day, so only the three trailing 30%
    // values count. Each adds 1/3, and the sum is exactly 1.0, which prints.
    QTest::newRow("3 days at 30%: exactly 1.0")
        << "UTC" << records({ "2030-06-12T21:00:00|Success printed: default file" })
        << (QList<double> { 80, 80, 30, 30, 30 }) << true << 1.0 << sumLine.arg("1.0");
    // Printing needs a total of at least 1.0. Here 0.529... declines; elsewhere 1.0000000000000002
    // prints while 0.9999999999999999 does not.
    QTest::newRow("3 days at 50%") << "UTC" << records({ "2030-06-12T21:00:00|Success printed: default file" })
                                   << constant(50, 30) << false << 0.5294117647058824
                                   << sumLine.arg("0.5294117647058824");
    // Only the newest success is measured from. The older success, the later failure and the
    // notice leave the result equal to the single-record 50% row.
    QTest::newRow("the newest success counts")
        << "UTC"
        << records({ "2030-06-01T21:00:00|Success printed: default file", "2030-06-12T21:00:00|Success printed:x.pdf",
               "2030-06-13T21:00:00|Failed to print: default file: error",
               "2030-06-14T10:00:00|adjusted:User updated print schedule: Smart print by humidity" })
        << constant(50, 30) << false << 0.5294117647058824 << sumLine.arg("0.5294117647058824");
    // Forty days have passed but only 30 values exist, so only 30 are summed. Thirty additions of
    // 1/30 land just under 1.0, and the answer is no.
    QTest::newRow("40 days, 30 values at 99%")
        << "UTC" << records({ "2030-05-06T21:00:00|Success printed: default file" }) << constant(99, 30) << false
        << 0.9999999999999999 << sumLine.arg("0.9999999999999999");
    // Seven days at 60% sum in floating point to just under 1.0, so one more day is needed: eight
    // days give 8/7.
    QTest::newRow("7 days at 60%") << "UTC" << records({ "2030-06-08T21:00:00|Success printed: default file" })
                                   << constant(60, 30) << false << 0.9999999999999998
                                   << sumLine.arg("0.9999999999999998");
    QTest::newRow("8 days at 60%") << "UTC" << records({ "2030-06-07T21:00:00|Success printed: default file" })
                                   << constant(60, 30) << true << 1.1428571428571426
                                   << sumLine.arg("1.1428571428571426");
    QTest::newRow("9 days at 80%") << "UTC" << records({ "2030-06-06T21:00:00|Success printed: default file" })
                                   << constant(80, 30) << true << 1.0000000000000002
                                   << sumLine.arg("1.0000000000000002");
    QTest::newRow("1 day at 5%") << "UTC" << records({ "2030-06-14T21:00:00|Success printed: default file" }) << dry
                                 << true << 1.0 << sumLine.arg("1.0");
    // A NaN humidity is not skipped: it adds 1/30, the same as 99%, and a single day of it
    // declines.
    QTest::newRow("not a number: declines") << "UTC" << records({ "2030-06-14T21:00:00|Success printed: default file" })
                                            << QList<double> { std::numeric_limits<double>::quiet_NaN() } << false
                                            << 1.0 / 30 << sumLine.arg("0.03333333333333333");
}

void HumidityDecisionTest::decision()
{
    QFETCH(QString, zone);
    QFETCH(QStringList, entries);
    QFETCH(QList<double>, series);
    QFETCH(bool, prints);
    QFETCH(double, total);
    QFETCH(QString, lastLine);

    bool answer = false;
    double written = 0;
    QStringList lines;
    decide(zone, entries, series, answer, written, lines);
    if (QTest::currentTestFailed())
        return;
    // The refresh line is logged before anything else, even on paths that end early.
    QCOMPARE(lines.first(), QStringLiteral("Refreshing humidity data before making print decision..."));
    QCOMPARE(lines.last(), lastLine);
    QCOMPARE(answer, prints);
    // Exactly: the rule has no tolerance.
    QCOMPARE(std::bit_cast<quint64>(written), std::bit_cast<quint64>(total));
}

void HumidityDecisionTest::fullTrace()
{
    bool answer = false;
    double total = 0;
    QStringList lines;
    // The last print is half a second before 21:00, so three days have passed and the trace shows
    // the time cut to whole seconds. The leading 99 lies beyond those three days and is unused.
    decide(QStringLiteral("UTC"), records({ "2030-06-12T20:59:59.500|Success printed: default file" }),
        QList<double> { 99, 17.5, 30, 95 }, answer, total, lines);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!answer);
    // 95% gives 22.888... days, 30% gives 3 and 17.5% gives 2. The total is the sum of their
    // reciprocals, 0.877..., which is below 1.0.
    QCOMPARE(lines,
        (QStringList { "Refreshing humidity data before making print decision...",
            "Last successful print was at: 2030-06-12 20:59:59 +0000", "Days since last print: 3",
            "Day -0: Added humidity 95.0%", "Day -1: Added humidity 30.0%", "Day -2: Added humidity 17.5%",
            "Collected 3 days of humidity data since last print",
            "Day -0: Humidity 95.0%, Interval 22.88888888888889 days", "Day -1: Humidity 30.0%, Interval 3.0 days",
            "Day -2: Humidity 17.5%, Interval 2.0 days",
            "Total accumulated print interval: 0.8770226537216828 days" }));
    // The expected total is rebuilt from the 95% interval 14 + (5/9)·16, so the formula itself is
    // pinned, not just the printed digits.
    QCOMPARE(total, 1.0 / (14 + (5.0 / 9) * 16) + 1.0 / 3 + 1.0 / 2);

    // A series shorter than the days since the last print: only what is there.
    decide(QStringLiteral("UTC"), records({ "2030-06-05T21:00:00|Success printed: default file" }),
        QList<double> { 5, 5 }, answer, total, lines);
    // Ten days have passed but only two values exist. Each 5% value adds 1.0, so the total is 2.0
    // and the answer is yes.
    QVERIFY(answer);
    QVERIFY(lines.contains(QStringLiteral("Days since last print: 10")));
    QVERIFY(lines.contains(QStringLiteral("Collected 2 days of humidity data since last print")));
    QCOMPARE(total, 2.0);
}

void HumidityDecisionTest::withoutFetcher()
{
    // With no fetcher in the context, the manager recommends printing at once and skips the
    // refresh line.
    ScheduleManager manager(nullptr, &m_context);
    LineCapture console;
    QVERIFY(manager.shouldPrintBasedOnHumidity());
    QCOMPARE(console.lines(), QStringList { "Fetcher not available, recommending to print" });

    // With no context at all, the answer is still yes.
    ScheduleManager orphan(nullptr, nullptr);
    QVERIFY(orphan.shouldPrintBasedOnHumidity());
}

void HumidityDecisionTest::withoutLogManager()
{
    FakeHumidityService fetcher;
    fetcher.setFullHumidity(constant(90, 30));
    m_context.setFetcher(&fetcher);
    ScheduleManager manager(nullptr, &m_context);
    LineCapture console;
    // With a fetcher but no log, the refresh still happens first, and the total written is 1.0.
    QVERIFY(manager.shouldPrintBasedOnHumidity());
    QCOMPARE(console.lines(),
        (QStringList { "Refreshing humidity data before making print decision...",
            "LogManager not available, recommending to print" }));
    QCOMPARE(fetcher.totalHumidity(), 1.0);
    QCOMPARE(fetcher.refreshCount(), 1);
}

INKOVARA_TEST_MAIN(HumidityDecisionTest)
#include "tst_HumidityDecision.moc"
