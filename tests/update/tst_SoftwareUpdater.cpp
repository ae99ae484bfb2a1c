/*
 * Tests `SoftwareUpdater`: version ordering, when a check may start, how feed replies and HTTP
 * statuses become outcomes, the idle time-out and the overall deadline, rules on URL schemes,
 * destruction during a check, and how `UpdaterManager` sets up its updater. Most tests serve a
 * feed from a `LocalHttpServer`, start the updater, and run one check through `runCheck`.
 * `runCheck` returns the result only when `checkFinished` fired exactly once. `evaluateFeed` is
 * also called directly with a body, the current version and, optionally, the feed URL.
 */
#include "platform/BuildInfo.h"
#include "platform/Bundle.h"
#include "support/LocalHttpServer.h"
#include "support/TestEnvironment.h"
#include "support/TricklingHttpServer.h"
#include "update/SoftwareUpdater.h"
#include "update/UpdaterManager.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using Outcome = SoftwareUpdater::CheckResult::Outcome;
using Response = LocalHttpServer::Response;

// Needed so `Response` can be used as a `QTest` data column and fetched with `QFETCH`.
Q_DECLARE_METATYPE(Response)

class SoftwareUpdaterTest : public QObject {
    Q_OBJECT

private:
    // Runs one check against the feed URL and returns its result.
    // Runs one check; nothing when it did not finish exactly once.
    static std::optional<SoftwareUpdater::CheckResult> runCheck(SoftwareUpdater& updater)
    {
        // The spy exists before the call, so a result emitted during `checkForUpdates` itself is
        // still caught; `isEmpty` then skips the wait.
        QSignalSpy finished(&updater, &SoftwareUpdater::checkFinished);
        updater.checkForUpdates();
        if (finished.isEmpty() && !finished.wait(10000))
            return std::nullopt;
        // A short extra wait gives a second emission the chance to show up and turn the result
        // into nothing.
        QTest::qWait(20);
        if (finished.size() != 1)
            return std::nullopt;
        return finished.at(0).at(0).value<SoftwareUpdater::CheckResult>();
    }

private Q_SLOTS:
    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "1.2.3"
                               << "1.2.3" << 0;
        QTest::newRow("missing group is zero") << "1.2"
                                               << "1.2.0" << 0;
        QTest::newRow("numeric, not textual") << "1.10.0"
                                              << "1.9" << 1;
        QTest::newRow("older") << "0.9.9"
                               << "1.0" << -1;
        QTest::newRow("leading zeros") << "1.02"
                                       << "1.2" << 0;
        QTest::newRow("longer than 64 bits") << "1.99999999999999999999999"
                                             << "1.99999999999999999999998" << 1;
        QTest::newRow("extra group") << "2.0.0.1"
                                     << "2.0" << 1;
    }

    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(SoftwareUpdater::compareVersions(a, b), order);
        // Swapping the arguments must flip the sign, so each row checks both directions.
        QCOMPARE(SoftwareUpdater::compareVersions(b, a), -order);
    }

    void canCheckFollowsStartAndRunningCheck()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        // The 300 ms reply delay keeps the check running long enough to observe the refused second
        // call.
        server.setResponse(
            "/feed.json", { 200, "{\"version\":\"1.0.0\",\"url\":\"https://example.org/\"}", "application/json", 300 });

        SoftwareUpdater updater(server.url("/feed.json"), "1.0.0");
        QSignalSpy changes(&updater, &SoftwareUpdater::canCheckForUpdatesChanged);
        QSignalSpy finished(&updater, &SoftwareUpdater::checkFinished);

        QVERIFY(!updater.canCheckForUpdates());
        updater.checkForUpdates(); // before start: refused
        QTest::qWait(50);
        QCOMPARE(server.requestCount(), 0);

        updater.start();
        QVERIFY(updater.canCheckForUpdates());
        updater.checkForUpdates();
        QVERIFY(!updater.canCheckForUpdates());
        updater.checkForUpdates(); // while one runs: refused
        QVERIFY(finished.wait(5000));
        QVERIFY(updater.canCheckForUpdates());
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(server.requestCount("/feed.json"), 1);

        // Three changes: true on start, false when the check begins, and true when it ends. The
        // refused calls add none.
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes.at(0).at(0).toBool(), true);
        QCOMPARE(changes.at(1).at(0).toBool(), false);
        QCOMPARE(changes.at(2).at(0).toBool(), true);
    }

    // The updater here is version 1.2.0. Failed rows expect an empty version and page, and a
    // missing page is accepted only when the outcome is up to date.
    void check_data()
    {
        QTest::addColumn<Response>("response");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("latestVersion");
        QTest::addColumn<QUrl>("downloadPage");

        const QUrl page("https://inkovara.example/download");
        QTest::newRow("newer") << Response { 200,
            "{\"version\":\"1.3.0\",\"url\":\"https://inkovara.example/download\",\"notes\":\"Fixes.\"}" }
                               << int(Outcome::updateAvailable) << "1.3.0" << page;
        // Allowed because the feed itself is plain http; "1.10" beats "1.2" because 10 is greater
        // than 2.
        QTest::newRow("newer, http page")
            << Response { 200, "{\"version\":\"1.10\",\"url\":\"http://inkovara.example/download\"}" }
            << int(Outcome::updateAvailable) << "1.10" << QUrl("http://inkovara.example/download");
        QTest::newRow("same") << Response { 200,
            "{\"version\":\"1.2.0\",\"url\":\"https://inkovara.example/download\"}" }
                              << int(Outcome::upToDate) << "1.2.0" << page;
        QTest::newRow("same, no url") << Response { 200, "{\"version\":\"1.2\"}" } << int(Outcome::upToDate) << "1.2"
                                      << QUrl();
        QTest::newRow("older") << Response { 200,
            "{\"version\":\"1.1.9\",\"url\":\"https://inkovara.example/download\"}" }
                               << int(Outcome::upToDate) << "1.1.9" << page;
        QTest::newRow("not JSON") << Response { 200, "<html>hello</html>", "text/html" } << int(Outcome::failed)
                                  << QString() << QUrl();
        QTest::newRow("JSON array") << Response { 200, "[\"1.3.0\"]" } << int(Outcome::failed) << QString() << QUrl();
        QTest::newRow("no version") << Response { 200, "{\"url\":\"https://inkovara.example/download\"}" }
                                    << int(Outcome::failed) << QString() << QUrl();
        QTest::newRow("version not numeric")
            << Response { 200, "{\"version\":\"latest\",\"url\":\"https://a.example/\"}" } << int(Outcome::failed)
            << QString() << QUrl();
        // A valid newer version in the body still fails, because the 500 status is checked first.
        QTest::newRow("HTTP 500, JSON body") << Response { 500, "{\"version\":\"9.0\",\"url\":\"https://a.example/\"}" }
                                             << int(Outcome::failed) << QString() << QUrl();
        QTest::newRow("HTTP 404") << Response { 404, "missing", "text/plain" } << int(Outcome::failed) << QString()
                                  << QUrl();
        QTest::newRow("file URL") << Response { 200, "{\"version\":\"2.0\",\"url\":\"file:///etc/passwd\"}" }
                                  << int(Outcome::failed) << QString() << QUrl();
        QTest::newRow("javascript URL") << Response { 200, "{\"version\":\"2.0\",\"url\":\"javascript:void\"}" }
                                        << int(Outcome::failed) << QString() << QUrl();
        QTest::newRow("custom scheme on same version")
            << Response { 200, "{\"version\":\"1.2.0\",\"url\":\"inkovara-install:now\"}" } << int(Outcome::failed)
            << QString() << QUrl();
        QTest::newRow("newer without url")
            << Response { 200, "{\"version\":\"2.0\"}" } << int(Outcome::failed) << QString() << QUrl();
    }

    void check()
    {
        QFETCH(Response, response);
        QFETCH(int, outcome);
        QFETCH(QString, latestVersion);
        QFETCH(QUrl, downloadPage);

        LocalHttpServer server;
        QVERIFY(server.listen());
        server.setResponse("/update.json", response);
        SoftwareUpdater updater(server.url("/update.json"), "1.2.0");
        updater.start();

        const auto checked = runCheck(updater);
        QVERIFY(checked);
        const SoftwareUpdater::CheckResult& result = *checked;
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.latestVersion, latestVersion);
        QCOMPARE(result.downloadPage, downloadPage);
        // The error is filled in exactly when the outcome is failed, and empty otherwise.
        QCOMPARE(result.error.isEmpty(), outcome != int(Outcome::failed));
        QCOMPARE(server.requestCount("/update.json"), 1);
        QVERIFY(updater.canCheckForUpdates());
    }

    void notesAreKept()
    {
        // The two-argument form, without a feed URL, keeps the notes when an update is available.
        const auto result = SoftwareUpdater::evaluateFeed(
            "{\"version\":\"1.3\",\"url\":\"https://a.example/\",\"notes\":\"Quieter cleaning.\"}", "1.2");
        QCOMPARE(result.outcome, Outcome::updateAvailable);
        QCOMPARE(result.notes, QStringLiteral("Quieter cleaning."));
    }

    void unreachableServerFails()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        const QUrl url = server.url("/update.json");
        // The URL is taken while the server listens and then closed, so the request is refused at
        // connect.
        server.close();

        SoftwareUpdater updater(url, "1.0.0");
        updater.start();
        const auto checked = runCheck(updater);
        QVERIFY(checked);
        const auto& result = *checked;
        QCOMPARE(result.outcome, Outcome::failed);
        QVERIFY(!result.error.isEmpty());
        QVERIFY(updater.canCheckForUpdates());
    }

    void slowServerTimesOut()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        // The reply waits 3000 ms while the time-out is 300 ms, so the result must come well
        // before the reply, under 2500 ms.
        server.setResponse(
            "/update.json", { 200, "{\"version\":\"9.0\",\"url\":\"https://a.example/\"}", "application/json", 3000 });

        SoftwareUpdater updater(server.url("/update.json"), "1.0.0");
        updater.setTimeoutMs(300);
        updater.start();
        QElapsedTimer elapsed;
        elapsed.start();
        const auto checked = runCheck(updater);
        QVERIFY(checked);
        const auto& result = *checked;
        QVERIFY2(elapsed.elapsed() < 2500, "the check waited for the slow answer");
        QCOMPARE(result.outcome, Outcome::failed);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(server.requestCount("/update.json"), 1);
        QVERIFY(updater.canCheckForUpdates());
    }

    // One byte every 100 ms keeps the idle time-out from ever firing; the deadline
    // on the whole check ends it all the same and drops the connection.
    void tricklingServerEndsByTheDeadline()
    {
        TricklingHttpServer server(100);
        QVERIFY(server.listen());
        SoftwareUpdater updater(server.url("/update.json"), "1.0.0");
        updater.setTimeoutMs(5000);
        updater.setDeadlineMs(1500);
        updater.start();
        QElapsedTimer elapsed;
        elapsed.start();
        const auto checked = runCheck(updater);
        QVERIFY(checked);
        // The 1400 ms lower bound allows for timer slack against the 1500 ms deadline; three or
        // more bytes show that data kept flowing.
        QVERIFY2(elapsed.elapsed() >= 1400, "the check ended before its deadline");
        QVERIFY2(elapsed.elapsed() < 8000, "the check outlived its deadline");
        QVERIFY2(server.bytesSent() >= 3, "the server never trickled");
        QCOMPARE(checked->outcome, Outcome::failed);
        QCOMPARE(checked->error, QStringLiteral("The update check took too long."));
        // Zero open connections shows that the deadline dropped the connection, not only the
        // result.
        QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 10000);
        QVERIFY(updater.canCheckForUpdates());
    }

    // An https feed requires an https page; scheme case does not matter, as the "HTTPS" and "Http"
    // row shows. A plain http feed accepts an http page.
    void httpsFeedNeedsAnHttpsPage_data()
    {
        QTest::addColumn<QUrl>("feed");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("outcome");
        const QUrl https("https://inkovara.example/update.json");
        const QUrl http("http://inkovara.example/update.json");
        QTest::newRow("https feed, https page") << https << "https://a.example/get" << int(Outcome::updateAvailable);
        QTest::newRow("https feed, http page") << https << "http://a.example/get" << int(Outcome::failed);
        QTest::newRow("HTTPS feed, Http page")
            << QUrl("HTTPS://inkovara.example/u.json") << "Http://a.example/get" << int(Outcome::failed);
        QTest::newRow("http feed, http page") << http << "http://a.example/get" << int(Outcome::updateAvailable);
    }

    void httpsFeedNeedsAnHttpsPage()
    {
        QFETCH(QUrl, feed);
        QFETCH(QString, page);
        QFETCH(int, outcome);
        const QByteArray body = "{\"version\":\"2.0\",\"url\":\"" + page.toUtf8() + "\"}";
        const auto result = SoftwareUpdater::evaluateFeed(body, "1.0", feed);
        QCOMPARE(int(result.outcome), outcome);
        // The same-version answer is held to the same rule: the page is never shown.
        const QByteArray same = "{\"version\":\"1.0\",\"url\":\"" + page.toUtf8() + "\"}";
        const auto current = SoftwareUpdater::evaluateFeed(same, "1.0", feed);
        // A current version gives up to date unless the page was rejected, in which case it also
        // fails.
        QCOMPARE(current.outcome, outcome == int(Outcome::failed) ? Outcome::failed : Outcome::upToDate);
    }

    void feedAddressMustBeWeb()
    {
        // A file URL as the feed fails, and the check still ends with exactly one result.
        SoftwareUpdater updater(QUrl("file:///etc/hostname"), "1.0.0");
        updater.start();
        const auto checked = runCheck(updater);
        QVERIFY(checked);
        const auto& result = *checked;
        QCOMPARE(result.outcome, Outcome::failed);
        QVERIFY(updater.canCheckForUpdates());
    }

    void destroyedWhileChecking()
    {
        LocalHttpServer server;
        QVERIFY(server.listen());
        // The 500 ms delay keeps the request open when the block ends and the updater is
        // destroyed.
        server.setResponse("/update.json", { 200, "{\"version\":\"1.0\"}", "application/json", 500 });
        int results = 0;
        {
            SoftwareUpdater updater(server.url("/update.json"), "1.0.0");
            connect(&updater, &SoftwareUpdater::checkFinished, this, [&results] { ++results; });
            updater.start();
            updater.checkForUpdates();
            QTRY_COMPARE(server.requestCount(), 1);
        }
        // Waiting past the reply delay shows that no result is delivered from the destroyed
        // updater.
        QTest::qWait(700);
        QCOMPARE(results, 0);
    }

    void controllerStartsTheUpdaterAtOnce()
    {
        UpdaterManager manager;
        // The manager's updater must already be started, using the build's feed URL and the
        // bundle's short version.
        SoftwareUpdater* updater = manager.updaterController()->updater();
        QVERIFY(updater);
        QVERIFY(updater->canCheckForUpdates());
        QCOMPARE(updater->feedUrl(), QUrl(QStringLiteral(INKOVARA_UPDATE_FEED_URL)));
        QCOMPARE(updater->currentVersion(), Bundle::main().infoValue(InfoKey::shortVersion)->toString());
    }
};

INKOVARA_TEST_MAIN(SoftwareUpdaterTest)
#include "tst_SoftwareUpdater.moc"
