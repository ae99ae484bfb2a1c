// End to end: the built app with a replayed NMEA log and a local server standing in
// for the geocoder and the weather service, then an "auto" firing that decides on the
// series it fetched and the print log, and prints to a private cupsd or declines.
#include "AppProcess.h"
#include "PrintFixture.h"
#include "humidity/WeatherFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <sys/stat.h>

namespace {

// Writes two NMEA sentences with CRLF endings to a file in the temporary directory; the path is
// returned even when the write failed.
QString nmeaLog(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("berlin.nmea"));
    QFile log(path);
    if (log.open(QIODevice::WriteOnly))
        log.write("$GPGGA,093000.00,5231.0000,N,01324.0000,E,1,08,0.9,34.0,M,46.9,M,,*5A\r\n"
                  "$GPRMC,093000.00,A,5231.0000,N,01324.0000,E,0.0,0.0,300325,,,A*52\r\n");
    return path;
}

// Makes a print log of one successful print at the given time, creating its directory first since
// the app has not yet run to make it.
void writeLastSuccess(const QString& logPath, const QDateTime& when)
{
    QDir().mkpath(QFileInfo(logPath).path());
    QFile file(logPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(R"([{"id":1,"timestamp":%1,"message":"Success printed: default file"}])")
                       .arg(when.toSecsSinceEpoch())
                       .toUtf8());
}

// Index of the first line after `after` that matches, waiting for it; -1 if none comes.
int waitForLineAfter(AppProcess& app, int after, const QRegularExpression& pattern, int timeoutMs = 30000)
{
    // Polls every 50 ms and rescans from after + 1 each time; it gives up at the deadline or once
    // the app has exited, after one last scan of what the app printed.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QStringList lines = app.lines();
        for (int i = after + 1; i < lines.size(); ++i) {
            if (pattern.match(lines.at(i)).hasMatch())
                return i;
        }
        if (deadline.hasExpired() || !app.isRunning())
            return -1;
        QTest::qWait(50);
    }
}

} // namespace

class TestHumidityApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest's marker would hide the real position plugins from the app it starts.
    void initTestCase() { qunsetenv("QT_QTESTLIB_RUNNING"); }

    void autoFiring_data()
    {
        // "nosuchsource" names no position plugin, so the app cannot get a fix.
        QTest::addColumn<QString>("source"); // "nmea" or a plugin that does not exist
        QTest::addColumn<double>("humidity"); // every archive day and today
        // Null days are served as NaN; each row's count of days below comes from the values that
        // remain.
        QTest::addColumn<int>("unfilledDays"); // the archive's newest days still null
        QTest::addColumn<int>("daysSinceSuccess");
        QTest::addColumn<QString>("sumLine");
        QTest::addColumn<bool>("prints");

        // One day at 70 % (8 days a print) is not enough.
        QTest::newRow("humid, printed yesterday: declines")
            << "nmea" << 70.0 << 0 << 1 << "Total accumulated print interval: 0.125 days" << false;
        // The archive's usual gap at its newest end still leaves a month to decide on.
        QTest::newRow("humid, archive not filled for two days, printed four days ago: declines")
            << "nmea" << 70.0 << 2 << 4 << "Total accumulated print interval: 0.5 days" << false;
        // Ten days at 5 % (a day a print each) is plenty.
        QTest::newRow("dry, printed ten days ago: prints")
            << "nmea" << 5.0 << 0 << 10 << "Total accumulated print interval: 10.0 days" << true;
        // Without a fix nothing is fetched, and the app recommends printing on schedule as it does
        // when no humidity data is available.
        QTest::newRow("no position source: prints on schedule")
            << "nosuchsource" << 70.0 << 0 << 1 << "No humidity data available, recommending to print" << true;
    }

    void autoFiring()
    {
        QFETCH(QString, source);
        QFETCH(double, humidity);
        QFETCH(int, unfilledDays);
        QFETCH(int, daysSinceSuccess);
        QFETCH(QString, sumLine);
        QFETCH(bool, prints);

        LocalHttpServer server;
        QVERIFY(server.listen());
        // The archive gets 29 days: the oldest 29 - unfilledDays at the row's humidity, then the
        // newest as NaN; with 2 unfilled, 27 values then 2 NaN.
        QList<double> means(29 - unfilledDays, humidity);
        means += QList<double>(unfilledDays, qQNaN());
        WeatherFixtures::serveAll(server, humidity, means);
        // The reverse geocoder's answer names the place the app then logs.
        server.setResponse(QStringLiteral("/reverse"), { 200, WeatherFixtures::place("Berlin", "Germany") });
        CupsServer cups;
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        // Jobs the app prints land in this PDF queue, where their completion and count are
        // checked.
        QVERIFY2(cups.addPdfQueue(QStringLiteral("Office_Inkjet")), qPrintable(cups.lastCommandOutput()));
        VirtualDisplay display;
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));
        QTemporaryDir dir;

        AppProcess app;
        // TZ is UTC so that the hour and minute stored below mean the same instant to the app as
        // to this code.
        app.setEnvironment(QStringLiteral("CUPS_SERVER"), cups.socketPath());
        app.setEnvironment(QStringLiteral("TZ"), QStringLiteral("UTC"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The firing comes a few seconds after start, once the data is in.
        const QDateTime firing = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch() + 8, QTimeZone::utc());
        {
            // The block ends the defaults handle before the app starts and reads the same
            // defaults.
            auto defaults = app.defaults();
            defaults->setBool(DefaultsKey::printScheduleEnabled, true);
            defaults->setData(DefaultsKey::scheduleOption,
                ScheduleOption {
                    ScheduleType::automatic, firing.time().hour(), firing.time().minute(), std::nullopt, std::nullopt }
                    .toJson());
            defaults->setDate(DefaultsKey::nextPrintDate, firing);
            defaults->setString(DefaultsKey::positionSource, source);
            // The NMEA plugin reads the sentences from the log written above.
            defaults->setString(
                DefaultsKey::positionSourceParameters, QStringLiteral(R"({"nmea.source": "%1"})").arg(nmeaLog(dir)));
            // The geocoder and both weather services all point at the one local server.
            const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
            defaults->setString(DefaultsKey::geocoderURL, base);
            defaults->setString(DefaultsKey::weatherForecastURL, base);
            defaults->setString(DefaultsKey::weatherArchiveURL, base);
        }
        // The success lies daysSinceSuccess days and one more hour back, so 1 means 25 hours ago.
        writeLastSuccess(app.logFilePath(), now.addDays(-daysSinceSuccess).addSecs(-3600));
        QVERIFY(app.start(display));

        const int fired = app.waitForLine(QRegularExpression(QStringLiteral("^Timer fired at: ")), 30000);
        QVERIFY2(fired >= 0, qPrintable(app.transcript()));
        // The sum line is escaped and anchored, so the dots in "0.125" match only themselves and
        // the whole line must be equal.
        const int decided = waitForLineAfter(
            app, fired, QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(sumLine) + QLatin1Char('$')));
        QVERIFY2(decided > fired, qPrintable(app.transcript()));

        if (source == QStringLiteral("nmea")) {
            // Fix, place, both requests, the series and the estimate, in the Parts' order.
            const QString percent = QString::number(humidity, 'f', 1) + QStringLiteral("%");
            // Each pattern must match a line after the previous pattern's match, so the fetcher's
            // steps must appear in this order; a missing step fails with its pattern beside the
            // transcript.
            const QList<QRegularExpression> chain {
                QRegularExpression(QStringLiteral("^📍 初始化 LocationHumidityFetcher$")),
                QRegularExpression(QStringLiteral("^🔁 权限变化，当前状态：3$")),
                QRegularExpression(QStringLiteral("^✅ 当前地理位置：52\\.5166\\d*, 13\\.4$")),
                QRegularExpression(
                    QStringLiteral("^🌡️ 获取今天湿度 URL: http://127\\.0\\.0\\.1:\\d+/v1/forecast\\?"
                                   "latitude=52\\.5166\\d*&longitude=13\\.4&current="
                                   "relative_humidity_2m&timezone=auto$")),
                QRegularExpression(QStringLiteral("^✅ 成功获取今天湿度: ") + QRegularExpression::escape(percent) + '$'),
                QRegularExpression(
                    QStringLiteral("^📅 历史湿度请求日期范围: \\d{4}-\\d\\d-\\d\\d 到 \\d{4}-\\d\\d-\\d\\d$")),
                QRegularExpression(
                    QStringLiteral("^🌡️ 获取历史湿度 URL: http://127\\.0\\.0\\.1:\\d+/v1/archive\\?")),
                QRegularExpression(unfilledDays
                        ? QStringLiteral("^⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 %1 天$").arg(29 - unfilledDays)
                        : QStringLiteral("^✅ 成功获取历史湿度数据: 29 天$")),
                QRegularExpression(QStringLiteral("^✅ 最终30天湿度（含今天）：$")),
                QRegularExpression(QStringLiteral("^Day -29: ") + QRegularExpression::escape(percent) + '$'),
                QRegularExpression(QStringLiteral("^Day 0: ") + QRegularExpression::escape(percent) + '$'),
                QRegularExpression(QStringLiteral("^使用的最近一次打印时间：")),
                QRegularExpression(QStringLiteral("^累积打印间隔：")),
            };
            // Each pass rereads the lines, then moves the start past the match found.
            int from = 0;
            for (const auto& pattern : chain) {
                const QStringList lines = app.lines();
                int at = -1;
                for (int i = from; i < lines.size() && at < 0; ++i) {
                    if (pattern.match(lines.at(i)).hasMatch())
                        at = i;
                }
                QVERIFY2(at >= 0, qPrintable(pattern.pattern() + QStringLiteral("\n") + app.transcript()));
                from = at + 1;
            }
            // The series and the estimate were all logged before the firing line, from the fetch
            // at start.
            QVERIFY2(from <= fired, "the series was published before the firing");
            QVERIFY(app.lines().contains(QStringLiteral("🏙 当前所在城市：Berlin, Germany")));
            QVERIFY(app.lines().contains(QStringLiteral("Refreshing humidity data before making print decision...")));
            // Exactly one reverse geocoding request.
            QCOMPARE(server.requestCount(QStringLiteral("/reverse")), 1);
        } else {
            // The failure path must not send a single HTTP request of any kind.
            QVERIFY(app.waitForLine(QRegularExpression(QStringLiteral("^❌ 定位失败："))) >= 0);
            QCOMPARE(server.requestCount(), 0);
        }

        // Re-planned either way; a page only when due.
        QVERIFY2(waitForLineAfter(app, decided, QRegularExpression(QStringLiteral("^Timer set to fire at wall time: ")))
                > decided,
            qPrintable(app.transcript()));
        // A print is proved twice: by the completed job in cupsd and by the app's own result line.
        if (prints) {
            QVERIFY2(cups.waitForCompletedJob(QStringLiteral("Office_Inkjet"), 30000), qPrintable(app.transcript()));
            QVERIFY(app.waitForLine(QStringLiteral("Print file [default file] result: success")) >= 0);
        } else {
            // A decline is checked after a second's wait: no print call from the decision onward,
            // and an empty queue.
            QTest::qWait(1000);
            QVERIFY2(
                !app.lines().mid(decided).contains(QStringLiteral("doPrint called")), qPrintable(app.transcript()));
            QCOMPARE(cups.jobCount(QStringLiteral("Office_Inkjet")), 0);
        }
        // The app must still be running after the firing; terminate then ends it.
        QVERIFY(app.isRunning());
        QVERIFY(app.terminate());
    }

    // A GPS on a named pipe that nobody writes to yet: the tray icon still appears,
    // and SIGINT still ends the app cleanly.
    void namedPipeSourceHoldsNothingUp()
    {
        VirtualDisplay display;
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("gps.fifo"));
        // No one ever writes to the pipe, so no fix arrives.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);

        AppProcess app;
        // The socket under the app's data home is never created, so there is no cupsd to reach.
        app.setEnvironment(QStringLiteral("CUPS_SERVER"), app.dataHome() + QStringLiteral("/no-cups.sock"));
        {
            auto defaults = app.defaults();
            defaults->setString(DefaultsKey::positionSource, QStringLiteral("nmea"));
            defaults->setString(
                DefaultsKey::positionSourceParameters, QStringLiteral(R"({"nmea.source": "%1"})").arg(fifo));
            // No fix comes, so nothing is asked; should one come, it stays on this machine.
            const QString nowhere = QStringLiteral("http://127.0.0.1:9");
            defaults->setString(DefaultsKey::geocoderURL, nowhere);
            defaults->setString(DefaultsKey::weatherForecastURL, nowhere);
            defaults->setString(DefaultsKey::weatherArchiveURL, nowhere);
        }
        QVERIFY(app.start(display));
        // First the app's own line, then the icon on the virtual display, which may appear later.
        QVERIFY2(app.waitForLine(QStringLiteral("status item shown"), 60000) >= 0, qPrintable(app.transcript()));
        QTRY_VERIFY_WITH_TIMEOUT(trayIconGeometry(display).has_value(), 15000);
        // Location updates are started even though the pipe stays silent.
        QVERIFY2(app.waitForLine(QStringLiteral("📍 已调用 startUpdatingLocation()")) >= 0, qPrintable(app.transcript()));
        // SIGINT must end the app; the transcript is shown if it does not.
        QVERIFY2(app.terminate(SIGINT), qPrintable(app.transcript()));
    }
};

INKOVARA_TEST_MAIN(TestHumidityApp)
#include "tst_HumidityApp.moc"
