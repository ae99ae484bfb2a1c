// A quit while a scheduled job is still being followed (a slow device, a logout) never
// gives a second page at the next start, and the job's outcome reaches the log once:
// followed to its end when CUPS still knows the job, logged as unknown when it does not.
#include "PrintFixture.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>

#include <csignal>

namespace {

const QString queue = QStringLiteral("Slow_Inkjet");
// Long enough that the job is still at the device when the app is told to quit, even on
// a machine ten times slower than this one.
constexpr int slowSeconds = 20;

// The log's print results, each as one line.
QStringList printResults(const QString& logPath)
{
    QStringList results;
    for (const QString& message : logMessages(logPath)) {
        if (message.startsWith(QStringLiteral("Success printed:"))
            || message.startsWith(QStringLiteral("Failed to print:")))
            results.append(message);
    }
    return results;
}

} // namespace

class TestQuitMidPrint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_display = std::make_unique<VirtualDisplay>();
        QVERIFY2(m_display->isReady(), qPrintable(m_display->errorString()));
    }

    void cleanupTestCase() { m_display.reset(); }

    void quitWhileTheJobIsFollowed_data()
    {
        QTest::addColumn<bool>("cupsForgetsTheJob");
        QTest::addColumn<QString>("outcome"); // a pattern
        QTest::newRow("CUPS still knows the job") << false << "^Success printed: default file$";
        QTest::newRow("CUPS started afresh without it")
            << true
            << "^Failed to print: default file: .* Job 1 on \"Slow_Inkjet\" is no longer known to the print "
               "system; its outcome is unknown$";
    }

    void quitWhileTheJobIsFollowed()
    {
        QFETCH(bool, cupsForgetsTheJob);
        QFETCH(QString, outcome);
        const QRegularExpression expected(outcome);

        auto cups = std::make_unique<CupsServer>(CupsServer::Mode::running, true);
        QVERIFY2(cups->isReady(), qPrintable(cups->errorString()));
        QVERIFY2(cups->addSlowQueue(queue, slowSeconds), qPrintable(cups->lastCommandOutput()));

        AppProcess app;
        storeMissedPrint(app, *cups);
        auto loggedOnce = [&] {
            const QStringList results = printResults(app.logFilePath());
            return results.size() == 1 && expected.match(results.first()).hasMatch();
        };
        const QDateTime startedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(app.start(*m_display));
        const QRegularExpression sent(QStringLiteral("^Scheduled print sent as job 1 on \"Slow_Inkjet\""));
        QVERIFY2(app.waitForLine(sent, 60000) >= 0, qPrintable(app.transcript()));

        // A logout while the device is still at it.
        QVERIFY2(app.terminate(), qPrintable(app.transcript()));
        QCOMPARE(cups->jobCount(queue), 1);
        QVERIFY(printResults(app.logFilePath()).isEmpty());
        QVERIFY(app.defaults()->contains(DefaultsKey::scheduledPrintInFlight));

        if (cupsForgetsTheJob) {
            cups = std::make_unique<CupsServer>(CupsServer::Mode::running, true);
            QVERIFY2(cups->isReady(), qPrintable(cups->errorString()));
            QVERIFY2(cups->addSlowQueue(queue, slowSeconds), qPrintable(cups->lastCommandOutput()));
            app.setEnvironment(QStringLiteral("CUPS_SERVER"), cups->socketPath());
        }
        QVERIFY(app.start(*m_display));
        QVERIFY2(
            app.waitForLine(QRegularExpression(QStringLiteral("^Following scheduled print job 1 on \"Slow_Inkjet\"")))
                >= 0,
            qPrintable(app.transcript()));
        // The fired moment is spent: the next one is planned at once, nothing is sent.
        const QString armed = QStringLiteral("Timer set to fire at wall time: ") + Console::date(nextTwoPm(startedAt));
        QVERIFY2(app.waitForLine(armed) >= 0, qPrintable(app.transcript()));
        QTRY_VERIFY2_WITH_TIMEOUT(
            loggedOnce(), qPrintable(printResults(app.logFilePath()).join(QLatin1Char('\n'))), 120000);
        QTRY_VERIFY_WITH_TIMEOUT(!app.defaults()->contains(DefaultsKey::scheduledPrintInFlight), 10000);
        QVERIFY2(app.terminate(), qPrintable(app.transcript()));

        QVERIFY(loggedOnce());
        QCOMPARE(cups->jobCount(queue), cupsForgetsTheJob ? 0 : 1);
        QCOMPARE(app.defaults()->date(DefaultsKey::nextPrintDate), std::optional<QDateTime>(nextTwoPm(startedAt)));
        QCOMPARE(app.defaults()->date(DefaultsKey::lastSuccessfulPrintDate).has_value(), !cupsForgetsTheJob);

        // A third start has nothing left to follow or to print.
        QVERIFY(app.start(*m_display));
        QVERIFY2(app.waitForLine(armed) >= 0, qPrintable(app.transcript()));
        QTest::qWait(1000);
        QVERIFY(app.lines().filter(QStringLiteral("doPrint called")).isEmpty());
        QVERIFY(app.lines().filter(QStringLiteral("Following scheduled print")).isEmpty());
        QVERIFY(app.terminate());
        QVERIFY(loggedOnce());
        QCOMPARE(cups->jobCount(queue), cupsForgetsTheJob ? 0 : 1);
    }

    // Killed the moment CUPS holds the page: the in-flight record is on disk already,
    // so the next start does not send the fired moment's page a second time.
    void killedOnceCupsHasTheJob()
    {
        CupsServer cups(CupsServer::Mode::running, true);
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        QVERIFY2(cups.addSlowQueue(queue, slowSeconds), qPrintable(cups.lastCommandOutput()));

        AppProcess app;
        storeMissedPrint(app, cups);
        const QDateTime startedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(app.start(*m_display));
        QTRY_VERIFY2_WITH_TIMEOUT(cups.jobCount(queue) >= 1, qPrintable(app.transcript()), 60000);
        QVERIFY(::kill(static_cast<pid_t>(app.pid()), SIGKILL) == 0);
        app.waitForExit(60000);
        QVERIFY(!app.isRunning());
        QVERIFY2(app.defaults()->contains(DefaultsKey::scheduledPrintInFlight), qPrintable(app.transcript()));

        QVERIFY(app.start(*m_display));
        const QString armed = QStringLiteral("Timer set to fire at wall time: ") + Console::date(nextTwoPm(startedAt));
        QVERIFY2(app.waitForLine(armed, 60000) >= 0, qPrintable(app.transcript()));
        QTest::qWait(1000);
        QVERIFY2(app.lines().filter(QStringLiteral("doPrint called")).isEmpty(), qPrintable(app.transcript()));
        QVERIFY(app.terminate());
        QCOMPARE(cups.jobCount(queue), 1);
    }

private:
    std::unique_ptr<VirtualDisplay> m_display;
};

INKOVARA_TEST_MAIN(TestQuitMidPrint)
#include "tst_QuitMidPrint.moc"
