// The humidity service against a local HTTP server standing in for the geocoder and
// the weather service: the fix, the exact requests, the published values, and the
// position sources (a replayed NMEA log, one that never answers, ones that fail).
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

#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <memory>

using namespace WeatherFixtures;

// Each test builds a LocationHumidityFetcher against the fixture's m_server. It then watches the
// console lines, the requests the server saw, and the etaCalculated posts counted in m_etaPosts.
class LocationHumidityFetcherTest : public QObject, protected HumidityServerFixture {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpCase(); }
    void init() { setUpServer(); }
    void cleanup() { tearDownServer(); }

    // From the fix to the estimate, with the exact requests and the Parts' order:
    // today's value is published only after the archive request has started.
    void fixToEstimate()
    {
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);
        QStringList lines;
        std::optional<double> todayAtArchiveRequest;
        LocationHumidityFetcher* observed = nullptr;
        // A raw sink instead of LineCapture, so the fetcher's state can be read at the very moment
        // the archive URL is logged.
        Console::setSinkForTesting([&](const QString& line) {
            lines.append(line);
            // observed is still null while the constructor logs. The archive line only comes later
            // from the event loop, after observed has been set.
            if (line.startsWith(QStringLiteral("🌡️ 获取历史湿度 URL: ")) && observed)
                todayAtArchiveRequest = observed->todayHumidity();
        });
        const int posts = m_etaPosts;
        LocationHumidityFetcher fetcher;
        observed = &fetcher;
        // One etaCalculated post ends the weather chain. The place comes from the geocoder
        // separately, so it is awaited on its own.
        QTRY_COMPARE_WITH_TIMEOUT(m_etaPosts, posts + 1, 15000);
        QTRY_COMPARE(fetcher.currentLocation(), QStringLiteral("Paris, France"));
        // The sink's lambda refers to this test's locals, so the default sink comes back before
        // the checks.
        Console::setSinkForTesting({});

        // Each service was asked exactly once, with exactly these queries. The archive spans 29
        // calendar days.
        QCOMPARE(queries(*m_server, reversePath),
            QStringList { "format=jsonv2&lat=48.8566&lon=2.3522&zoom=10&addressdetails=1" });
        QCOMPARE(queries(*m_server, forecastPath),
            QStringList { "latitude=48.8566&longitude=2.3522&current=relative_humidity_2m&timezone=auto" });
        QCOMPARE(queries(*m_server, archivePath),
            QStringList { "latitude=48.8566&longitude=2.3522&start_date=2025-03-01&end_date=2025-03-29"
                          "&daily=relative_humidity_2m_mean&timezone=auto" });
        for (const auto& request : m_server->requests()) {
            if (request.path == reversePath) {
                // Only geocoder requests are checked for the app's user agent and a non-empty
                // Accept-Language header.
                QVERIFY(request.headers.value("user-agent").startsWith("Inkovara/"));
                QVERIFY(!request.headers.value("accept-language").isEmpty());
            }
        }

        // todayHumidity was still 0.0 when the archive URL was logged, so today's value waits
        // until after the archive request has started.
        QCOMPARE(todayAtArchiveRequest, std::optional<double>(0.0));
        QCOMPARE(fetcher.todayHumidity(), 70.0);
        // 29 archive days of 62 plus today's 70 twice make 31. The oldest is dropped, leaving 28 ×
        // 62, then 70, 70.
        QList<double> series(28, 62.0);
        series << 70 << 70;
        QCOMPARE(fetcher.fullHumidity(), series);
        QVERIFY(fetcher.nextPrintETA());
        QCOMPARE(fetcher.manager()->authorizationStatus(), int(LocationManager::authorized));

        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_server->port());
        // The expected start of the log, in order. The permission status goes from 0 to 3 once the
        // fixed source delivers.
        const QStringList expected {
            "📍 初始化 LocationHumidityFetcher",
            "📍 当前定位权限状态：0",
            "📍 已调用 startUpdatingLocation()",
            "🔁 权限变化，当前状态：3",
            "✅ locationManager(_:didUpdateLocations:) 被调用",
            "✅ 当前地理位置：48.8566, 2.3522",
            "🌡️ 获取今天湿度 URL: " + base
                + "/v1/forecast?latitude=48.8566&longitude=2.3522&current=relative_humidity_2m&timezone=auto",
            "🔍 今天湿度请求状态码: 200",
            "✅ 成功获取今天湿度: 70.0%",
            "📅 历史湿度请求日期范围: 2025-03-01 到 2025-03-29",
            "🌡️ 获取历史湿度 URL: " + base
                + "/v1/archive?latitude=48.8566&longitude=2.3522&start_date=2025-03-01&end_date=2025-03-29"
                  "&daily=relative_humidity_2m_mean&timezone=auto",
            "🔍 历史湿度请求状态码: 200",
            "✅ 成功获取历史湿度数据: 29 天",
            "📈 历史湿度范围: 最小 62.0%, 最大 62.0%, 平均 62.0%",
            "✅ 最终30天湿度（含今天）：",
            "Day -29: 62.0%",
        };
        // The place line comes whenever the geocoder answers, so it is removed before the order is
        // compared and is counted separately.
        QStringList withoutPlace = lines;
        withoutPlace.removeAll(QStringLiteral("🏙 当前所在城市：Paris, France"));
        QCOMPARE(withoutPlace.mid(0, expected.size()), expected);
        QCOMPARE(lines.count(QStringLiteral("🏙 当前所在城市：Paris, France")), 1);
        // The log ends with the estimate, either its remaining-days line or its sum line.
        QVERIFY(
            lines.last().startsWith(QStringLiteral("今天湿度 ")) || lines.last().startsWith(QStringLiteral("累积")));
    }

    void coordinates_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("query");
        // 40.0 keeps its ".0", a negative longitude keeps its sign, and 0.00001 is sent as 1e-05.
        QTest::newRow("whole degree, west") << 40.0 << -0.1278 << "latitude=40.0&longitude=-0.1278";
        QTest::newRow("tiny, south") << 0.00001 << -33.5 << "latitude=1e-05&longitude=-33.5";
    }

    void coordinates()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, query);
        HumidityTestSupport::useFixedSource(latitude, longitude);
        LocationHumidityFetcher fetcher;
        // Waiting for the archive request also means the forecast request has been made.
        QTRY_COMPARE_WITH_TIMEOUT(queries(*m_server, archivePath).size(), 1, 15000);
        QCOMPARE(queries(*m_server, forecastPath),
            QStringList { query + QStringLiteral("&current=relative_humidity_2m&timezone=auto") });
        QVERIFY(queries(*m_server, archivePath).first().startsWith(query + QStringLiteral("&start_date=")));
    }

    // Whole calendar days back from now, also when a daylight-saving change lies between
    // or the time of day does not exist on the first day.
    void archiveRange_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("range");
        // The range starts 30 calendar days before now and ends 2 days before: 03-31 gives 03-01
        // to 03-29, which is 29 days.
        QTest::newRow("after spring change")
            << QDateTime(QDate(2025, 3, 31), QTime(10, 0), berlin) << "start_date=2025-03-01&end_date=2025-03-29";
        // Thirty days before 04-29 02:30 is 03-30 at 02:30, an hour skipped in Berlin that day,
        // yet the start date still reads 03-30.
        QTest::newRow("start on the skipped hour")
            << QDateTime(QDate(2025, 4, 29), QTime(2, 30), berlin) << "start_date=2025-03-30&end_date=2025-04-27";
        // Counting back 30 days from 11-25 00:05 lands on 10-26, the day of the autumn change. The
        // end is 11-23.
        QTest::newRow("autumn change, just after midnight")
            << QDateTime(QDate(2025, 11, 25), QTime(0, 5), berlin) << "start_date=2025-10-26&end_date=2025-11-23";
    }

    void archiveRange()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, range);
        setNow(now);
        HumidityTestSupport::useFixedSource(52.52, 13.405);
        LocationHumidityFetcher fetcher;
        QTRY_COMPARE_WITH_TIMEOUT(queries(*m_server, archivePath).size(), 1, 15000);
        QVERIFY2(queries(*m_server, archivePath).first().contains(range),
            qPrintable(queries(*m_server, archivePath).first()));
    }

    void replayedNmeaLog()
    {
        const QString path = m_dir.filePath(QStringLiteral("berlin.nmea"));
        QFile log(path);
        QVERIFY(log.open(QIODevice::WriteOnly));
        // Both sentences hold 5231.0000 N and 01324.0000 E in NMEA degrees and minutes: 52 + 31/60
        // = 52.5166… and 13 + 24/60 = 13.4.
        log.write("$GPGGA,093000.00,5231.0000,N,01324.0000,E,1,08,0.9,34.0,M,46.9,M,,*5A\r\n"
                  "$GPRMC,093000.00,A,5231.0000,N,01324.0000,E,0.0,0.0,300325,,,A*52\r\n");
        log.close();
        // Selects the nmea position plugin, whose nmea.source parameter names the file it replays.
        UserDefaults::standard().setString(DefaultsKey::positionSource, QStringLiteral("nmea"));
        UserDefaults::standard().setString(
            DefaultsKey::positionSourceParameters, QStringLiteral(R"({"nmea.source": "%1"})").arg(path));

        LineCapture capture;
        LocationHumidityFetcher fetcher;
        // manager()->location() becomes set once the first position is taken.
        QTRY_VERIFY_WITH_TIMEOUT(fetcher.manager()->location(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(queries(*m_server, forecastPath).size(), 1, 15000);
        const QStringList fixes = capture.lines().filter(QStringLiteral("✅ 当前地理位置："));
        // Exactly one position line, though the log holds two sentences carrying a position.
        QCOMPARE(fixes.size(), 1);
        QVERIFY2(fixes.first().startsWith(QStringLiteral("✅ 当前地理位置：52.5166")), qPrintable(fixes.first()));
        QVERIFY(fixes.first().endsWith(QStringLiteral(", 13.4")));
        QVERIFY(queries(*m_server, forecastPath).first().startsWith(QStringLiteral("latitude=52.5166")));
        QCOMPARE(fetcher.manager()->authorizationStatus(), int(LocationManager::authorized));
        // One fix per launch: the replay's later sentences bring no second one.
        QTest::qWait(300);
        // 300 ms later the didUpdateLocations line still appears only once.
        QCOMPARE(capture.lines().filter(QStringLiteral("被调用")).size(), 1);
    }

    // A source that never answers: the service waits, and a refresh only says so.
    void waitingForAFix()
    {
        HumidityTestSupport::useSilentSource(m_dir);
        LineCapture capture;
        LocationHumidityFetcher fetcher;
        QTest::qWait(300);
        // Without a position, only the three start-up lines appear and the status stays
        // notDetermined.
        QCOMPARE(capture.lines().join('\n'),
            QStringList(
                { "📍 初始化 LocationHumidityFetcher", "📍 当前定位权限状态：0", "📍 已调用 startUpdatingLocation()" })
                .join('\n'));
        QCOMPARE(fetcher.manager()->authorizationStatus(), int(LocationManager::notDetermined));

        capture.clear();
        // A refresh without a location only logs; it sends nothing and leaves the series empty.
        fetcher.refreshHumidity();
        QTest::qWait(200);
        QCOMPARE(capture.lines(),
            QStringList({ "🔄 手动刷新湿度数据", "⚠️ 无法获取位置信息，无法刷新湿度数据" }));
        QCOMPARE(m_server->requestCount(), 0);
        QVERIFY(fetcher.fullHumidity().isEmpty());
    }

    void sourceFailures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("line");
        // A missing NMEA file and an unknown plugin fail alike, when the source is created. Text
        // that is not JSON reports the parser's error. The fixed source needs both coordinates in
        // range, so a lone latitude or 91 is refused.
        QTest::newRow("missing NMEA file")
            << "nmea"
            << R"({"nmea.source": "/nonexistent/track.nmea"})"
            << "❌ 定位失败：The position source \"nmea\" could not be created with its parameters.";
        QTest::newRow("unknown plugin") << "nosuchplugin"
                                        << ""
                                        << "❌ 定位失败：The position source \"nosuchplugin\" could not be created "
                                           "with its parameters.";
        QTest::newRow("parameters not JSON") << "nmea"
                                             << "{nmea.source: x"
                                             << "❌ 定位失败：PositionSourceParameters is not a JSON object: "
                                                "unterminated object";
        QTest::newRow("fixed without longitude")
            << "fixed"
            << R"({"latitude": 52.5})"
            << "❌ 定位失败：The fixed position needs a numeric \"latitude\" (-90 to 90) and \"longitude\" (-180 to "
               "180).";
        QTest::newRow("fixed out of range")
            << "fixed"
            << R"({"latitude": 91, "longitude": 0})"
            << "❌ 定位失败：The fixed position needs a numeric \"latitude\" (-90 to 90) and \"longitude\" (-180 to "
               "180).";
    }

    void sourceFailures()
    {
        QFETCH(QString, source);
        QFETCH(QString, parameters);
        QFETCH(QString, line);
        UserDefaults::standard().setString(DefaultsKey::positionSource, source);
        UserDefaults::standard().setString(DefaultsKey::positionSourceParameters, parameters);
        LineCapture capture;
        LocationHumidityFetcher fetcher;
        // The failure appears after construction. A refresh afterwards still has no position and
        // sends nothing.
        QTRY_VERIFY2(capture.contains(line), qPrintable(capture.lines().join('\n')));
        fetcher.refreshHumidity();
        QVERIFY(capture.contains(QStringLiteral("⚠️ 无法获取位置信息，无法刷新湿度数据")));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // The location callbacks as the source could deliver them.
    void locationLists()
    {
        // The silent source keeps real positions out, so only the calls below drive the fetcher.
        HumidityTestSupport::useSilentSource(m_dir);
        LocationHumidityFetcher fetcher;
        LineCapture capture;
        // An empty list logs the call and a warning and goes no further.
        fetcher.locationManagerDidUpdateLocations(fetcher.manager(), {});
        QCOMPARE(capture.lines(),
            QStringList({ "✅ locationManager(_:didUpdateLocations:) 被调用", "⚠️ 位置数组为空" }));

        // From a list of three, only the last one, (51.5, -0.1278), is used, as the geocoder query
        // shows.
        fetcher.locationManagerDidUpdateLocations(
            fetcher.manager(), { QGeoCoordinate(1, 1), QGeoCoordinate(2, 2), QGeoCoordinate(51.5, -0.1278) });
        QVERIFY(capture.contains(QStringLiteral("✅ 当前地理位置：51.5, -0.1278")));
        QTRY_COMPARE_WITH_TIMEOUT(queries(*m_server, archivePath).size(), 1, 15000);
        QCOMPARE(queries(*m_server, reversePath).first(),
            QStringLiteral("format=jsonv2&lat=51.5&lon=-0.1278&zoom=10&addressdetails=1"));

        capture.clear();
        // An error and an authorization change only log. The status is still 0, as in any run
        // without a position.
        fetcher.locationManagerDidFailWithError(fetcher.manager(), QStringLiteral("Access denied."));
        fetcher.locationManagerDidChangeAuthorization(fetcher.manager());
        QCOMPARE(capture.lines(), QStringList({ "❌ 定位失败：Access denied.", "🔁 权限变化，当前状态：0" }));
    }

    // A refresh while the previous chain still waits abandons that chain: only the
    // newer one publishes; neither touches the place.
    void twoRefreshes()
    {
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);
        const int posts = m_etaPosts;
        LocationHumidityFetcher fetcher;
        QTRY_COMPARE_WITH_TIMEOUT(m_etaPosts, posts + 1, 15000);
        QTRY_COMPARE(fetcher.currentLocation(), QStringLiteral("Paris, France"));

        // The refreshed forecast answers 45.5 after 300 ms, so the first refresh is still waiting
        // when the second arrives.
        m_server->setResponse(forecastPath, { 200, forecast(45.5), "application/json", 300 });
        LineCapture capture;
        fetcher.refreshHumidity();
        // The second refresh cancels the first refresh's chain.
        fetcher.refreshHumidity();
        QTRY_COMPARE_WITH_TIMEOUT(m_etaPosts, posts + 2, 15000);
        // 800 ms more gives a late answer to the cancelled chain time to publish; the count must
        // stay at two.
        QTest::qWait(800);
        QCOMPARE(m_etaPosts, posts + 2);
        QCOMPARE(capture.lines().count(QStringLiteral("⏹️ 取消上一次未完成的湿度请求")), 1);
        QCOMPARE(capture.lines().count(QStringLiteral("✅ 成功获取今天湿度: 45.5%")), 1);
        // Two archive requests: the first run's and the surviving refresh's. The cancelled chain
        // never reached the archive, and refreshes do not ask the geocoder again.
        QCOMPARE(queries(*m_server, archivePath).size(), 2);
        QCOMPARE(queries(*m_server, reversePath).size(), 1);
        // Both refreshes log the position they use before one of them is cancelled.
        QCOMPARE(capture.lines().count(QStringLiteral("🔄 使用当前位置刷新湿度：48.8566, 2.3522")), 2);
        QCOMPARE(fetcher.todayHumidity(), 45.5);
        QCOMPARE(fetcher.fullHumidity().last(), 45.5);
        QCOMPARE(fetcher.currentLocation(), QStringLiteral("Paris, France"));
    }

    // The archive leaves its newest days null until it has filled them: the series is
    // still whole, those days standing at today's value, and an estimate is made.
    void archiveWithUnfilledNewestDays()
    {
        // 27 daily means of 90, then nulls for the two newest days. The forecast gives 85.
        QList<double> means(27, 90.0);
        means << qQNaN() << qQNaN();
        WeatherFixtures::serveAll(*m_server, 85, means);
        UserDefaults::standard().setDate(
            DefaultsKey::lastSuccessfulPrintDate, QDateTime(QDate(2025, 3, 28), QTime(9, 0), berlin));
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);
        LineCapture capture;
        const int posts = m_etaPosts;
        LocationHumidityFetcher fetcher;
        QTRY_COMPARE_WITH_TIMEOUT(m_etaPosts, posts + 1, 15000);

        QVERIFY(capture.contains(
            QStringLiteral("⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 27 天")));
        QVERIFY(!capture.contains(QStringLiteral("❌ 无法获取历史湿度")));
        // 27 values plus two days filled with today's 85 make 29, and today twice makes 31.
        // Dropping the oldest leaves 26 × 90 and four 85s.
        QList<double> series(26, 90.0);
        series << 85 << 85 << 85 << 85;
        QCOMPARE(fetcher.fullHumidity(), series);
        // Three humid days since the last print: far from due.
        QVERIFY(capture.contains(QStringLiteral("自上次打印以来的天数：3")));
        QVERIFY(fetcher.nextPrintETA());
        // Three 85% days at interval 11.5 add about 0.26. The remaining 0.74 at 1/11.5 a day takes
        // about 8.5 more days, well past 04-03.
        QVERIFY(*fetcher.nextPrintETA() > QDateTime(QDate(2025, 4, 3), QTime(0, 0), berlin));
    }

    // Locales with digits of their own still send ASCII digits and Gregorian dates.
    void requestsInAnyLocale_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* name : { "ar_EG", "fa_IR", "hi_IN", "th_TH", "ne_NP" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void requestsInAnyLocale()
    {
        QFETCH(QString, locale);
        const QLocale before;
        // Sets the default locale for the fetcher made below. The guard restores the previous
        // locale even if a check fails.
        QLocale::setDefault(QLocale(locale));
        auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);
        LineCapture capture;
        const int posts = m_etaPosts;
        LocationHumidityFetcher fetcher;
        QTRY_COMPARE_WITH_TIMEOUT(m_etaPosts, posts + 1, 15000);
        QTRY_COMPARE(queries(*m_server, reversePath).size(), 1);

        // The queries match those of the default-locale run exactly: ASCII digits and Gregorian
        // dates.
        QCOMPARE(queries(*m_server, archivePath),
            QStringList { "latitude=48.8566&longitude=2.3522&start_date=2025-03-01&end_date=2025-03-29"
                          "&daily=relative_humidity_2m_mean&timezone=auto" });
        QCOMPARE(queries(*m_server, forecastPath),
            QStringList { "latitude=48.8566&longitude=2.3522&current=relative_humidity_2m&timezone=auto" });
        QCOMPARE(queries(*m_server, reversePath),
            QStringList { "format=jsonv2&lat=48.8566&lon=2.3522&zoom=10&addressdetails=1" });
        QVERIFY(capture.contains(QStringLiteral("📅 历史湿度请求日期范围: 2025-03-01 到 2025-03-29")));
        // The series is complete despite the locale.
        QCOMPARE(fetcher.fullHumidity().size(), 30);
    }

    // A named pipe nobody writes to yet: the source is opened off the app's thread, so
    // the service is made at once, and a source without a fix in time is reported.
    void namedPipeSourceNeverBlocks()
    {
        const QString path = m_dir.filePath(QStringLiteral("gps.fifo"));
        // A FIFO blocks an open for reading until some writer opens it, so a source opened on this
        // thread would hang construction.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        UserDefaults::standard().setString(DefaultsKey::positionSource, QStringLiteral("nmea"));
        UserDefaults::standard().setString(
            DefaultsKey::positionSourceParameters, QStringLiteral(R"({"nmea.source": "%1"})").arg(path));
        // A 1 s position time-out makes the failure line come quickly. The guard puts 0 back after
        // the test.
        LocationManager::setFixTimeoutForTesting(1000);
        auto restore = qScopeGuard([] { LocationManager::setFixTimeoutForTesting(0); });

        // Should the constructor block on the pipe, a writer frees it after a while
        // and the test fails instead of hanging.
        std::atomic<bool> constructed = false;
        std::atomic<bool> rescued = false;
        // Watchdog: polls every 100 ms for about 20 s. If construction has not returned by then,
        // it opens the write end, which releases a reader blocked on the FIFO.
        std::thread rescue([&] {
            for (int i = 0; i < 200 && !constructed; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (constructed)
                return;
            rescued = true;
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
            if (fd >= 0)
                ::close(fd);
        });
        LineCapture capture;
        {
            // The fetcher lives only in this block, so its destruction must not wait on the pipe
            // either.
            LocationHumidityFetcher fetcher;
            constructed = true;
            rescue.join();
            // Not rescued means construction returned without any writer.
            QVERIFY2(!rescued, "making the service waited for a writer on the pipe");
            QVERIFY(capture.contains(QStringLiteral("📍 已调用 startUpdatingLocation()")));
            QTRY_VERIFY2_WITH_TIMEOUT(
                capture.contains(QStringLiteral("❌ 定位失败：The location source gave no position in time.")),
                qPrintable(capture.lines().join('\n')), 30000);
            // The time-out is reported exactly once.
            QCOMPARE(
                capture.lines().count(QStringLiteral("❌ 定位失败：The location source gave no position in time.")), 1);
            // No location is ever set.
            QVERIFY(!fetcher.manager()->location());
        }
        // Gone without waiting on the pipe; free the opener the test left behind.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }

    // A geocoder answer with control and direction characters and an endless name:
    // the console shows it escaped, the published place is one plain, short line.
    void hostilePlaceName()
    {
        // A JSON-escaped name mixing direction overrides and isolates with a newline, tab and
        // bell, then 3000 letters.
        const QByteArray city = R"(Evil\u202e\n\tCity\u0007\u2066x\u2069 )" + QByteArray(3000, 'a');
        m_server->setResponse(reversePath, { 200, place(city, "France") });
        HumidityTestSupport::useFixedSource(48.8566, 2.3522);
        LineCapture capture;
        LocationHumidityFetcher fetcher;
        QTRY_VERIFY_WITH_TIMEOUT(!fetcher.currentLocation().isEmpty(), 15000);
        const QString shown = fetcher.currentLocation();
        // Each run of control, direction and blank characters becomes one space, giving "Evil City
        // x " (12 characters). 67 letters bring it to 79, and an ellipsis makes 80, so ", France"
        // is cut off as well.
        QCOMPARE(shown, QStringLiteral("Evil City x ") + QString(67, QLatin1Char('a')) + QChar(0x2026));
        QCOMPARE(shown.size(), 80);
        const QStringList placeLines = capture.lines().filter(QStringLiteral("🏙 当前所在城市："));
        QCOMPARE(placeLines.size(), 1);
        // Direction controls too: raw, they would make a terminal reorder the line.
        QVERIFY2(placeLines.first().startsWith(
                     QStringLiteral("🏙 当前所在城市：Evil\\u{202E}\\n\\tCity\\u{7}\\u{2066}x\\u{2069} aaa")),
            qPrintable(placeLines.first()));
        QVERIFY(!placeLines.first().contains(QChar(0x202E)));
    }
};

INKOVARA_TEST_MAIN(LocationHumidityFetcherTest)
#include "tst_LocationHumidityFetcher.moc"
