// The humidity service when the geocoder or the weather service (a local HTTP server)
// fails, is slow, is down, or its URL setting is unusable: each failure ends in its
// console line and leaves the published values as they were.
#include "HumidityServerFixture.h"
#include "WeatherFixtures.h"
#include "humidity/LocationHumidityFetcher.h"
#include "humidity/LocationManager.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/UrlSession.h"
#include "support/TestEnvironment.h"
#include "support/TricklingHttpServer.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace WeatherFixtures;

// The tests use the fixture's local server, m_server, and its etaCalculated count, m_etaPosts,
// both reached through the protected base.
class HumidityServiceFailuresTest : public QObject, protected HumidityServerFixture {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpCase(); }
    void init() { setUpServer(); }
    void cleanup() { tearDownServer(); }

    // Each failing answer ends the chain with its line; nothing published changes except
    // a forecast value already delivered.
    void serviceFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QStringList>("lines"); // in order, not necessarily adjacent
        QTest::addColumn<double>("today");

        // 50 MiB of spaces, far past the 1048576-byte cap that the failure line names.
        const QByteArray huge(50 * 1024 * 1024, ' ');
        // Forecast rows fail first, so today stays 0.0 and the archive is never asked. Archive
        // rows follow a good forecast of 70.
        QTest::newRow("forecast 500 html")
            << forecastPath << 500 << QByteArray("<html><h1>Internal Server Error</h1></html>") << 0
            << QStringList { "🔍 今天湿度请求状态码: 500", "❌ 无法获取今天湿度" } << 0.0;
        QTest::newRow("forecast 400 error")
            << forecastPath << 400 << QByteArray(R"({"error":true,"reason":"Latitude must be in range"})") << 0
            << QStringList { "🔍 今天湿度请求状态码: 400", "⚠️ 今天湿度缺少 'current' 字段",
                   "❌ 无法获取今天湿度" }
            << 0.0;
        // Only the first 60 bytes arrive, which is not JSON, so only the status and the failure
        // are expected.
        QTest::newRow("forecast truncated") << forecastPath << 200 << forecast(70).left(60) << 0
                                            << QStringList { "🔍 今天湿度请求状态码: 200", "❌ 无法获取今天湿度" } << 0.0;
        QTest::newRow("forecast 50 MB") << forecastPath << 200 << huge << 0
                                        << QStringList { "❌ 获取今天湿度失败: The answer is larger than 1048576 bytes.",
                                               "❌ 无法获取今天湿度" }
                                        << 0.0;
        // A 600 s delay against the 1500 ms deadline set below, so the request ends by time-out
        // well inside the 20 s wait.
        QTest::newRow("forecast never answers")
            << forecastPath << 200 << forecast(70) << 600000
            << QStringList { "❌ 获取今天湿度失败: The request timed out.", "❌ 无法获取今天湿度" } << 0.0;
        QTest::newRow("archive api error")
            << archivePath << 400 << QByteArray(R"({"error":true,"reason":"Parameter 'start_date' is out of range"})")
            << 0
            << QStringList { "🔍 历史湿度请求状态码: 400", "❌ 历史湿度 API 错误: Parameter 'start_date' is out of range",
                   "❌ 无法获取历史湿度" }
            << 70.0;
        // A daily series made only of nulls counts as the field missing, unlike an archive with
        // only its newest days null.
        QTest::newRow("archive nulls only") << archivePath << 200 << archive({ qQNaN(), qQNaN() }) << 0
                                      << QStringList { "⚠️ 历史湿度缺少 'relative_humidity_2m_mean' 字段",
                                             "❌ 无法获取历史湿度" }
                                      << 70.0;
        // "daily" holds an array instead of an object and is reported as missing.
        QTest::newRow("archive wrong type")
            << archivePath << 200 << QByteArray(R"({"daily":[62]})") << 0
            << QStringList { "⚠️ 历史湿度缺少 'daily' 字段", "❌ 无法获取历史湿度" } << 70.0;
        QTest::newRow("archive 50 MB") << archivePath << 200 << huge << 0
                                       << QStringList { "❌ 获取历史湿度失败: The answer is larger than 1048576 bytes.",
                                              "❌ 无法获取历史湿度" }
                                       << 70.0;
    }

    void serviceFailures()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delayMs);
        QFETCH(QStringList, lines);
        QFETCH(double, today);
        m_server->setResponse(path, { status, body, "application/json", delayMs });
        // Bounds each whole exchange to 1500 ms, so slow rows end within the test's waits.
        UrlSession::setDeadlineForTesting(1500);
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);

        LineCapture capture;
        const int posts = m_etaPosts;
        LocationHumidityFetcher fetcher;
        // The last expected line ends the chain. The short wait then lets any late publication
        // show before the checks.
        QTRY_VERIFY_WITH_TIMEOUT(capture.contains(lines.last()), 20000);
        QTest::qWait(100);
        // Ordered subsequence check: each line must appear after the previous match, with other
        // lines allowed in between.
        int from = 0;
        for (const QString& line : lines) {
            const int at = static_cast<int>(capture.lines().indexOf(line, from));
            QVERIFY2(at >= 0, qPrintable(line + QStringLiteral("\n---\n") + capture.lines().join('\n')));
            from = at + 1;
        }
        QCOMPARE(fetcher.todayHumidity(), today);
        QVERIFY(fetcher.fullHumidity().isEmpty());
        QVERIFY(!fetcher.nextPrintETA());
        QCOMPARE(m_etaPosts, posts);
        // The archive is asked exactly once on archive rows and never when the forecast failed. So
        // a forecast failure stops the chain, and the archive is not retried.
        QCOMPARE(queries(*m_server, archivePath).size(), path == archivePath ? 1 : 0);
        // The place is named whatever the weather does.
        QTRY_VERIFY2_WITH_TIMEOUT(fetcher.currentLocation() == QStringLiteral("Paris, France"),
            qPrintable(capture.lines().join(QLatin1Char('\n'))), 20000);
    }

    // A server that keeps sending a byte now and then never trips an idle time-out; the
    // deadline on the whole exchange ends each request all the same.
    void tricklingServiceEndsByTheDeadline_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("line");
        // Each row points just one service's URL setting at the trickling server.
        QTest::newRow("forecast") << DefaultsKey::weatherForecastURL << "❌ 获取今天湿度失败: The request timed out.";
        QTest::newRow("archive") << DefaultsKey::weatherArchiveURL << "❌ 获取历史湿度失败: The request timed out.";
        QTest::newRow("geocoder") << DefaultsKey::geocoderURL << "❌ 反向地理编码失败：The request timed out.";
    }

    void tricklingServiceEndsByTheDeadline()
    {
        QFETCH(QString, key);
        QFETCH(QString, line);
        TricklingHttpServer trickling(100);
        QVERIFY(trickling.listen());
        UserDefaults::standard().setString(key, trickling.url(QString()).toString());
        UrlSession::setDeadlineForTesting(1500);
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);

        LineCapture capture;
        QElapsedTimer elapsed;
        elapsed.start();
        LocationHumidityFetcher fetcher;
        QTRY_VERIFY2_WITH_TIMEOUT(capture.contains(line), qPrintable(capture.lines().join('\n')), 30000);
        // At least 1400 ms: the request lasted until about its 1500 ms deadline (allowing some
        // timer slack) instead of ending early.
        QVERIFY2(elapsed.elapsed() >= 1400, "the request ended before its deadline");
        // Three or more trickled bytes show that data kept flowing while the request waited.
        QVERIFY2(trickling.bytesSent() >= 3, "the server never trickled");
        // A single request, so the time-out is not followed by a retry.
        QCOMPARE(trickling.requestCount(), 1);
        // The timed-out connection gets closed rather than left open.
        QTRY_COMPARE_WITH_TIMEOUT(trickling.openConnections(), 0, 10000);
    }

    // With a request stuck on a trickling server (deadline not yet reached), each
    // refresh abandons the waiting chain and is sent at once instead of queueing
    // behind the stuck connections.
    void refreshesNeverQueueBehindAStuckChain()
    {
        TricklingHttpServer trickling(100);
        QVERIFY(trickling.listen());
        // No short test deadline is set here, so the stuck request is still waiting when the
        // refreshes come.
        UserDefaults::standard().setString(DefaultsKey::weatherForecastURL, trickling.url(QString()).toString());
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);

        LineCapture capture;
        LocationHumidityFetcher fetcher;
        QTRY_COMPARE_WITH_TIMEOUT(trickling.requestCount(), 1, 15000);
        constexpr int refreshes = 9;
        for (int i = 0; i < refreshes; ++i) {
            fetcher.refreshHumidity();
            // Each refresh must reach the server (count i + 2, the first request included) before
            // the next one starts, so none waits behind the stuck ones.
            QTRY_COMPARE_WITH_TIMEOUT(trickling.requestCount(), i + 2, 15000);
        }
        // Nine refreshes cancel nine earlier chains, with one line each.
        QCOMPARE(capture.lines().count(QStringLiteral("⏹️ 取消上一次未完成的湿度请求")), refreshes);
        // The abandoned requests say nothing of their own.
        QVERIFY(!capture.contains(QStringLiteral("❌ 无法获取今天湿度")));
        // Only the newest request keeps its connection; the nine abandoned ones are closed.
        QTRY_COMPARE_WITH_TIMEOUT(trickling.openConnections(), 1, 10000);
    }

    void serviceDown()
    {
        LocalHttpServer closed;
        QVERIFY(closed.listen());
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(closed.port());
        // Listening and then closing leaves a port where nothing listens, so both the forecast and
        // the geocoder get "Connection refused".
        closed.close();
        UserDefaults::standard().setString(DefaultsKey::weatherForecastURL, base);
        UserDefaults::standard().setString(DefaultsKey::geocoderURL, base);
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);
        LineCapture capture;
        LocationHumidityFetcher fetcher;
        QTRY_VERIFY_WITH_TIMEOUT(capture.contains(QStringLiteral("❌ 无法获取今天湿度")), 20000);
        QVERIFY(capture.contains(QStringLiteral("❌ 获取今天湿度失败: Connection refused")));
        QTRY_VERIFY(capture.contains(QStringLiteral("❌ 反向地理编码失败：Connection refused")));
        // With the geocoder refused, no place is published.
        QVERIFY(fetcher.currentLocation().isEmpty());
    }

    void geocoderFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line");
        // A JSON error body gives its own text, an HTML 502 gives a message naming the status, and
        // a 200 without an address only warns.
        QTest::newRow("unable to geocode")
            << 404 << QByteArray(R"({"error":"Unable to geocode"})") << "❌ 反向地理编码失败：Unable to geocode";
        QTest::newRow("html 502") << 502 << QByteArray("<html>Bad Gateway</html>")
                                  << "❌ 反向地理编码失败：The geocoder answered with HTTP status 502.";
        QTest::newRow("no address") << 200 << QByteArray(R"({"place_id":1,"lat":"0","lon":"0"})")
                                    << "⚠️ 未找到地址信息";
    }

    void geocoderFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        m_server->setResponse(reversePath, { status, body });
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);
        LineCapture capture;
        const int posts = m_etaPosts;
        LocationHumidityFetcher fetcher;
        QTRY_VERIFY_WITH_TIMEOUT(capture.contains(line), 15000);
        // The weather goes on without a place.
        QTRY_COMPARE_WITH_TIMEOUT(m_etaPosts, posts + 1, 15000);
        QVERIFY(fetcher.currentLocation().isEmpty());
        // Today's 70 from the fixture's forecast is still published.
        QCOMPARE(fetcher.todayHumidity(), 70.0);
    }

    void unusableServiceUrls_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("forecast") << DefaultsKey::weatherForecastURL
                                  << QStringList { "❌ 今天湿度 URL 构建失败", "❌ 无法获取今天湿度" };
        QTest::newRow("archive") << DefaultsKey::weatherArchiveURL
                                 << QStringList { "❌ 历史湿度 URL 构建失败", "❌ 无法获取历史湿度" };
    }

    void unusableServiceUrls()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, lines);
        // A value that is not a URL makes building that service's request URL fail.
        UserDefaults::standard().setString(key, QStringLiteral("not a url"));
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);
        LineCapture capture;
        LocationHumidityFetcher fetcher;
        QTRY_VERIFY_WITH_TIMEOUT(capture.contains(lines.last()), 15000);
        // The build failure must have a line before it, and that line must be the same service's
        // URL line.
        const int at = capture.indexOf(lines.first());
        QVERIFY(at > 0);
        // Only a prefix naming the service is compared, not how the bad URL itself is rendered.
        QCOMPARE(capture.lines().at(at - 1).left(12),
            key == DefaultsKey::weatherForecastURL
                ? QStringLiteral("🌡️ 获取今天湿度 URL: not a url").left(12)
                : QStringLiteral("🌡️ 获取历史湿度 URL: not a url").left(12));
        // The overall failure directly follows the build failure.
        QCOMPARE(capture.lines().at(at + 1), lines.last());
    }
};

INKOVARA_TEST_MAIN(HumidityServiceFailuresTest)
#include "tst_HumidityServiceFailures.moc"
