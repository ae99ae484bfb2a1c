// The 30-value series built from the archive and today's value, its publication on
// the main queue, and the estimate of the next automatic print.
#include "HumidityTestSupport.h"
#include "humidity/LocationHumidityFetcher.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <memory>

using OptionalDate = std::optional<QDateTime>;
// Registers std::optional<QDateTime> so it can be used as a QTest data column.
Q_DECLARE_METATYPE(OptionalDate)

namespace {

// Every date here is Berlin wall time. initTestCase makes it the calendar's zone, so day
// boundaries and scheduled hours follow it.
const QTimeZone berlin("Europe/Berlin");

QDateTime at(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), berlin);
}

// Builds the stored schedule option for an automatic print at hour:minute. The estimate takes its
// time of day from this option.
QByteArray option(int hour, int minute)
{
    return QStringLiteral(R"({"type":"auto","hour":%1,"minute":%2})").arg(hour).arg(minute).toUtf8();
}

} // namespace

class HumiditySeriesTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // 10:00 Berlin summer time is 08:00 UTC, which is why an assumed last print reads 2025-06-14
    // 08:00:00 +0000.
    QDateTime m_now = at(2025, 6, 15, 10);
    int m_etaPosts = 0;
    QObject m_observer;

    std::unique_ptr<LocationHumidityFetcher> makeFetcher()
    {
        // The silent source never yields a position, so no network chain starts and each test
        // feeds the archive in itself.
        HumidityTestSupport::useSilentSource(m_dir);
        return std::make_unique<LocationHumidityFetcher>();
    }

    // Runs a whole archive hand-over and waits for the publication.
    void publish(LocationHumidityFetcher& fetcher, const QList<double>& archive, double today)
    {
        const int before = m_etaPosts;
        fetcher.handleHistoricalHumidity(archive, today);
        // Waits until one more etaCalculated post has arrived, which shows that the deferred
        // publication ran.
        QTRY_COMPARE(m_etaPosts, before + 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        HumidityTestSupport::allowRealPositionPlugins();
        Calendar::setCurrentZoneForTesting(berlin);
        // Counts every etaCalculated post for the whole run, so tests compare against the count
        // they took before acting.
        NotificationCenter::defaultCenter().addObserver(
            NotificationName::etaCalculated, &m_observer, [this](const Notification&) { ++m_etaPosts; });
    }

    void init()
    {
        UserDefaults::standard().clear();
        const QDateTime now = m_now;
        // Each test starts with empty defaults (no last print, no schedule) and a clock frozen at
        // m_now.
        Clock::setNowForTesting([now] { return now; });
    }

    void cleanup() { Clock::setNowForTesting({}); }

    void missingArchiveChangesNothing()
    {
        auto fetcher = makeFetcher();
        publish(*fetcher, { 50, 50 }, 40);
        const QList<double> before = fetcher->fullHumidity();
        const int posts = m_etaPosts;

        LineCapture capture;
        fetcher->handleHistoricalHumidity(std::nullopt, 80);
        // Gives the main queue time to run any publication, so that its absence is really what
        // gets checked.
        QTest::qWait(50);
        // A missing archive only logs. Today's 80 is not kept either, and todayHumidity stays at
        // the 40 of the earlier publication.
        QCOMPARE(capture.lines(), QStringList { QStringLiteral("❌ 无法获取历史湿度") });
        QCOMPARE(fetcher->fullHumidity(), before);
        QCOMPARE(fetcher->todayHumidity(), 40.0);
        QCOMPARE(m_etaPosts, posts);
    }

    // 29 archive values and today's twice: the newest 30 are kept; the listing comes
    // first, the publication afterwards on the main queue.
    void fullSeries()
    {
        auto fetcher = makeFetcher();
        QList<double> archive;
        for (int i = 1; i <= 29; ++i)
            archive.append(40 + i);
        LineCapture capture;
        fetcher->handleHistoricalHumidity(archive, 72.5);
        // The listing is written synchronously, but nothing is published until the main queue
        // runs.
        QVERIFY(fetcher->fullHumidity().isEmpty());
        // One header plus 30 entries. The 29 archive values and today's value twice make 31, and
        // the oldest (41) is dropped, so Day -29 is 42.
        QCOMPARE(capture.lines().size(), 31);
        QCOMPARE(capture.lines().at(0), QStringLiteral("✅ 最终30天湿度（含今天）："));
        QCOMPARE(capture.lines().at(1), QStringLiteral("Day -29: 42.0%"));
        QCOMPARE(capture.lines().at(28), QStringLiteral("Day -2: 69.0%"));
        QCOMPARE(capture.lines().at(29), QStringLiteral("Day -1: 72.5%"));
        QCOMPARE(capture.lines().at(30), QStringLiteral("Day 0: 72.5%"));

        const int posts = m_etaPosts;
        QTRY_COMPARE(m_etaPosts, posts + 1);
        QList<double> expected = archive.mid(1);
        expected << 72.5 << 72.5;
        QCOMPARE(fetcher->fullHumidity(), expected);
        QCOMPARE(fetcher->todayHumidity(), 72.5);
        QVERIFY(fetcher->nextPrintETA());
    }

    void emptyArchive()
    {
        auto fetcher = makeFetcher();
        LineCapture capture;
        publish(*fetcher, {}, 55);
        // With no archive, the series is just today's value twice, as Day -1 and Day 0.
        QCOMPARE(capture.lines().mid(0, 3),
            QStringList({ QStringLiteral("✅ 最终30天湿度（含今天）："), QStringLiteral("Day -1: 55.0%"),
                QStringLiteral("Day 0: 55.0%") }));
        QCOMPARE(fetcher->fullHumidity(), QList<double>({ 55, 55 }));
    }

    void noSeriesNoEstimate()
    {
        auto fetcher = makeFetcher();
        LineCapture capture;
        // Asked before any publication, there is no series, so there is no date and only this
        // line.
        QCOMPARE(fetcher->calculateNextPrintETA(), OptionalDate());
        QCOMPARE(capture.lines(), QStringList { QStringLiteral("没有湿度数据可用，无法计算下次打印时间") });
    }

    void estimate_data()
    {
        QTest::addColumn<QList<double>>("archive"); // today's value is the last entry, appended twice
        QTest::addColumn<OptionalDate>("lastPrint");
        QTest::addColumn<QByteArray>("scheduleOption");
        QTest::addColumn<QString>("sumLine");
        QTest::addColumn<OptionalDate>("eta");
        QTest::addColumn<QString>("etaText");

        const QDateTime now = m_now;
        const QByteArray twoPm = option(14, 0);
        // Series {60, 60, 60}. Three days since the print each add 1/7 (interval 7), giving
        // 0.4286. The remaining 4/7 at 1/7 a day takes 4 days, so 06-19 at the scheduled 14:00.
        QTest::newRow("three days at 60")
            << QList<double> { 60, 60 } << OptionalDate(now.addDays(-3)) << twoPm
            << "累积打印间隔：0.42857142857142855 天" << OptionalDate(at(2025, 6, 19, 14)) << "06-19 14:00";
        // Printed two hours ago: zero days are counted and the sum is 0, so 1 / (1/7) = 7 days
        // ahead, 06-22.
        QTest::newRow("printed earlier today")
            << QList<double> { 60 } << OptionalDate(now.addSecs(-7200)) << twoPm << "累积打印间隔：0.0 天"
            << OptionalDate(at(2025, 6, 22, 14)) << "06-22 14:00";
        // 22 hours back falls on yesterday's date, yet it still counts as zero days.
        QTest::newRow("yesterday at a later hour")
            << QList<double> { 60 } << OptionalDate(now.addSecs(-22 * 3600)) << twoPm << "累积打印间隔：0.0 天"
            << OptionalDate(at(2025, 6, 22, 14)) << "06-22 14:00";
        // Three days at interval 3 sum to 1.0, so the print is due and falls today at 14:00, still
        // ahead of 10:00.
        QTest::newRow("sum exactly 1") << QList<double> { 30, 30 } << OptionalDate(now.addDays(-3)) << twoPm
                                       << "累积打印间隔：1.0 天" << OptionalDate(at(2025, 6, 15, 14)) << "06-15 14:00";
        // 5% has interval 1, so one day already reaches 1.0. When due, the estimate is today's
        // 08:05 even though that time has passed.
        QTest::newRow("due, time already past")
            << QList<double> { 5 } << OptionalDate(now.addDays(-1)) << option(8, 5) << "累积打印间隔：1.0 天"
            << OptionalDate(at(2025, 6, 15, 8, 5)) << "06-15 08:05";
        // Two days at 80% (interval 9) give 2/9. The remaining 7/9 over 1/9 comes out just above 7
        // in doubles, so 8 days are needed, giving 06-23.
        QTest::newRow("double rounding 2/9")
            << QList<double> { 80 } << OptionalDate(now.addDays(-2)) << twoPm << "累积打印间隔：0.2222222222222222 天"
            << OptionalDate(at(2025, 6, 23, 14)) << "06-23 14:00";
        // Without a stored option, the estimate falls at midnight of the due day.
        QTest::newRow("no schedule option")
            << QList<double> { 60 } << OptionalDate(now.addSecs(-60)) << QByteArray() << "累积打印间隔：0.0 天"
            << OptionalDate(at(2025, 6, 22, 0)) << "06-22 00:00";
        // An option without "type" is handled like no option: midnight again.
        QTest::newRow("undecodable option")
            << QList<double> { 60 } << OptionalDate(now.addSecs(-60)) << QByteArray(R"({"hour":9,"minute":30})")
            << "累积打印间隔：0.0 天" << OptionalDate(at(2025, 6, 22, 0)) << "06-22 00:00";
        // Assumed yesterday: one value counted; 6/7 over 1/7 rounds above 6.
        QTest::newRow("no last print") << QList<double> { 60 } << OptionalDate() << twoPm
                                       << "累积打印间隔：0.14285714285714285 天" << OptionalDate(at(2025, 6, 22, 14))
                                       << "06-22 14:00";
        // A last print still ahead of now counts zero days. At interval 1 one day is needed,
        // giving 06-16.
        QTest::newRow("last print in the future")
            << QList<double> { 5 } << OptionalDate(now.addDays(2)) << twoPm << "累积打印间隔：0.0 天"
            << OptionalDate(at(2025, 6, 16, 14)) << "06-16 14:00";
        // Forty days have passed, but only the two series values can be counted: 2/30. The
        // remaining 28/30 at 1/30 a day gives 28 days, landing on 07-13.
        QTest::newRow("more days than values")
            << QList<double> { 99 } << OptionalDate(now.addDays(-40)) << twoPm << "累积打印间隔：0.06666666666666667 天"
            << OptionalDate(at(2025, 7, 13, 14)) << "07-13 14:00";
        // Hour 25 cannot be placed. The sum is still logged, but there is no date and the string
        // is empty.
        QTest::newRow("hour out of range") << QList<double> { 60 } << OptionalDate(now.addDays(-1)) << option(25, 0)
                                           << "累积打印间隔：0.14285714285714285 天" << OptionalDate() << "";
    }

    void estimate()
    {
        QFETCH(QList<double>, archive);
        QFETCH(OptionalDate, lastPrint);
        QFETCH(QByteArray, scheduleOption);
        QFETCH(QString, sumLine);
        QFETCH(OptionalDate, eta);
        QFETCH(QString, etaText);

        if (lastPrint)
            UserDefaults::standard().setDate(DefaultsKey::lastSuccessfulPrintDate, *lastPrint);
        // An empty option in a data row means the key stays unset.
        if (!scheduleOption.isEmpty())
            UserDefaults::standard().setData(DefaultsKey::scheduleOption, scheduleOption);
        auto fetcher = makeFetcher();
        // The row's last entry is today's value; the rest is the archive.
        const double today = archive.takeLast();
        LineCapture capture;
        publish(*fetcher, archive, today);

        // Only containment is checked; on failure the whole listing is printed.
        QVERIFY2(capture.contains(sumLine), qPrintable(capture.lines().join('\n')));
        QCOMPARE(fetcher->nextPrintETA(), eta);
        QCOMPARE(fetcher->nextPrintETAString(), etaText);
    }

    // The lines of one estimate, from the last print to the days still needed.
    void estimateLines()
    {
        UserDefaults::standard().setData(DefaultsKey::scheduleOption, option(14, 0));
        auto fetcher = makeFetcher();
        LineCapture capture;
        // Archive {80} and today's 70 give {80, 70, 70}. With no last print, yesterday is assumed
        // (one day), so only the newest 70% counts: interval 8, sum 0.125. The remaining 0.875 at
        // 0.125 a day takes 7 days, giving 06-22.
        publish(*fetcher, { 80 }, 70);
        // Skips the series listing and keeps the estimate's lines that follow Day 0.
        const QStringList lines = capture.lines().mid(capture.indexOf(QStringLiteral("Day 0: 70.0%")) + 1);
        QCOMPARE(lines,
            QStringList({ "未找到打印时间记录，假设上次打印是昨天：2025-06-14 08:00:00 +0000",
                "使用的最近一次打印时间：2025-06-14 08:00:00 +0000", "自上次打印以来的天数：1",
                "第 -0 天: 添加湿度 70.0%", "收集到 1 天的湿度数据", "第 -0 天: 湿度 70.0%, 间隔 8.0 天",
                "累积打印间隔：0.125 天", "今天湿度 70.0%, 每天贡献 0.125, 还需 7.0 天" }));
        QCOMPARE(fetcher->nextPrintETA(), OptionalDate(at(2025, 6, 22, 14)));
    }

    // A scheduled time that the spring change skips moves to the first time after it.
    void estimateAcrossDaylightSaving()
    {
        // A week before the spring change. Seven days at 60% put the due day on 03-30, when 02:30
        // does not exist in Berlin.
        const QDateTime now = at(2025, 3, 23, 10);
        Clock::setNowForTesting([now] { return now; });
        UserDefaults::standard().setDate(DefaultsKey::lastSuccessfulPrintDate, now.addSecs(-60));
        UserDefaults::standard().setData(DefaultsKey::scheduleOption, option(2, 30));
        auto fetcher = makeFetcher();
        publish(*fetcher, {}, 60);
        // The moment becomes 01:00 UTC (03:00 summer time), while the string still shows the
        // scheduled 02:30.
        QCOMPARE(fetcher->nextPrintETA(), OptionalDate(QDateTime(QDate(2025, 3, 30), QTime(1, 0), QTimeZone::utc())));
        QCOMPARE(fetcher->nextPrintETAString(), QStringLiteral("03-30 02:30"));
    }
};

INKOVARA_TEST_MAIN(HumiditySeriesTest)
#include "tst_HumiditySeries.moc"
