// The app's connection to the helper over a private system bus: replies, the error
// line when a request cannot be delivered, close and a fresh helper after it.
#include "helper/SystemdWakeScheduler.h"
#include "helperclient/MockedXPCCLient.h"
#include "helperclient/XPCClient.h"
#include "helperclient/XPCConnection.h"
#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "shared/HelperStatus.h"
#include "shared/WakeTime.h"
#include "support/FakeSystemd.h"
#include "support/HelperFixture.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <memory>

namespace {

QString inAnHour()
{
    return WakeTime::format(QDateTime::currentDateTimeUtc().addSecs(3600));
}

// Replies as they arrive, from whichever thread.
class Replies {
public:
    std::function<void(const QString&)> callback()
    {
        return [this](const QString& reply) {
            QMutexLocker lock(&m_mutex);
            m_replies.append(reply);
            m_onMainThread = m_onMainThread || QThread::currentThread() == QCoreApplication::instance()->thread();
        };
    }
    QStringList all()
    {
        QMutexLocker lock(&m_mutex);
        return m_replies;
    }
    bool anyOnMainThread()
    {
        QMutexLocker lock(&m_mutex);
        return m_onMainThread;
    }

private:
    QMutex m_mutex;
    QStringList m_replies;
    bool m_onMainThread = false;
};

const QString errorPrefix = QStringLiteral("Error during remote connection:  ");

} // namespace

class TestXPCClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wakeRequestIsAnsweredOnTheConnectionsThread()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        helper.bus().exportToProcess();
        LineCapture console;
        Replies replies;
        XPCClient client;
        const QString text = inAnHour();
        client.HelperSetWakeupTime(text, replies.callback());
        QTRY_COMPARE_WITH_TIMEOUT(replies.all(), QStringList { HelperStatus::scheduled() }, 20000);
        QVERIFY(!replies.anyOnMainThread());
        QCOMPARE(helper.wakealarm(), QString::number(WakeTime::parse(text)->toSecsSinceEpoch()));
        QCOMPARE(console.lines(), QStringList());
    }

    void closeThenARequestStartsAFreshHelper()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        helper.bus().exportToProcess();
        Replies replies;
        XPCClient client;
        client.HelperSetWakeupTime(inAnHour(), replies.callback());
        QTRY_COMPARE_WITH_TIMEOUT(replies.all().size(), 1, 20000);
        const qint64 first = helper.helperPid();
        QVERIFY(first > 0);

        client.close();
        QTRY_VERIFY_WITH_TIMEOUT(::kill(static_cast<pid_t>(first), 0) != 0, 10000);
        client.HelperSetWakeupTime(inAnHour(), replies.callback());
        QTRY_COMPARE_WITH_TIMEOUT(replies.all(), QStringList(2, HelperStatus::scheduled()), 20000);
        QVERIFY(helper.helperPid() != first);
    }

    // A close right before the client goes away (the app quitting) still reaches the helper.
    void closeAtTheEndReachesTheHelper()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        helper.bus().exportToProcess();
        Replies replies;
        auto client = std::make_unique<XPCClient>();
        client->HelperSetWakeupTime(inAnHour(), replies.callback());
        QTRY_COMPARE_WITH_TIMEOUT(replies.all().size(), 1, 20000);
        const qint64 pid = helper.helperPid();
        client->close();
        client.reset();
        QTRY_VERIFY_WITH_TIMEOUT(::kill(static_cast<pid_t>(pid), 0) != 0, 10000);
    }

    void undeliverableRequests_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("errorName");
        QTest::newRow("no helper installed") << "no helper"
                                             << "org.freedesktop.DBus.Error.ServiceUnknown";
        QTest::newRow("no bus at all") << "no bus"
                                       << "org.freedesktop.DBus.Error.FileNotFound";
        QTest::newRow("refused caller") << "refused"
                                        << "org.freedesktop.DBus.Error.AccessDenied";
    }

    // One console line per request, and no reply.
    void undeliverableRequests()
    {
        QFETCH(QString, situation);
        QFETCH(QString, errorName);
        std::unique_ptr<HelperFixture> helper;
        if (situation == QLatin1String("no bus")) {
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + TestEnvironment::instance().root().toUtf8() + "/no-bus");
        } else {
            // A helper that counts another program as the app refuses this one.
            helper = std::make_unique<HelperFixture>(QStringLiteral("/bin/true"));
            QVERIFY2(helper->bus().isReady(), qPrintable(helper->bus().errorString()));
            if (situation == QLatin1String("no helper"))
                QVERIFY(QFile::remove(QDir(helper->bus().serviceDirectory())
                                          .filePath(QStringLiteral("com.morvane.InkovaraHelper.service"))));
            helper->bus().exportToProcess();
        }
        LineCapture console;
        Replies replies;
        XPCClient client;
        client.HelperSetWakeupTime(inAnHour(), replies.callback());
        client.HelperSetWakeupTime(inAnHour(), replies.callback());
        QTRY_COMPARE_WITH_TIMEOUT(console.lines().size(), 2, 20000);
        for (const QString& line : console.lines())
            QVERIFY2(line.startsWith(errorPrefix + errorName + QStringLiteral(": ")), qPrintable(line));
        QTest::qWait(200);
        QCOMPARE(console.lines().size(), 2);
        QVERIFY(replies.all().isEmpty());
        if (helper)
            QVERIFY(helper->wakealarm().isEmpty());
    }

    void exitStepWaitsForTheWakeAnswer_data()
    {
        QTest::addColumn<bool>("helperThere");
        QTest::newRow("answered") << true;
        QTest::newRow("undeliverable") << false;
    }

    // At the end of the process the event loop no longer runs: draining the main queue
    // waits for the answer of a request just sent and prints its line (the answer, or
    // the error line), before the helper is told to quit.
    void exitStepWaitsForTheWakeAnswer()
    {
        QFETCH(bool, helperThere);
        std::unique_ptr<HelperFixture> helper;
        if (helperThere) {
            helper = std::make_unique<HelperFixture>();
            QVERIFY2(helper->bus().isReady(), qPrintable(helper->bus().errorString()));
            helper->bus().exportToProcess();
        } else {
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + TestEnvironment::instance().root().toUtf8() + "/no-bus");
        }
        LineCapture console;
        XPCClient client;
        client.HelperSetWakeupTime(inAnHour(), [](const QString& reply) {
            MainQueue::async([reply] { Console::print(QStringLiteral("HelperSetWakeupTime result: ") + reply); });
        });
        // A wide bound: the helper answers within its own 20 s.
        QVERIFY(MainQueue::runPending(QDeadlineTimer(60000)));
        QCOMPARE(console.lines().size(), 1);
        if (helperThere)
            QCOMPARE(
                console.lines().first(), QStringLiteral("HelperSetWakeupTime result: ") + HelperStatus::scheduled());
        else
            QVERIFY2(console.lines().first().startsWith(errorPrefix), qPrintable(console.lines().first()));
        client.close();
    }

    // A helper that ends while a request waits for it (killed here; another session's
    // close does the same): the request is sent once more and a fresh helper answers.
    void helperThatDiesMidCall()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        helper.bus().exportToProcess();
        LineCapture console;
        Replies replies;
        XPCClient client;
        client.HelperSetWakeupTime(inAnHour(), replies.callback());
        QTRY_COMPARE_WITH_TIMEOUT(replies.all().size(), 1, 20000);
        const qint64 pid = helper.helperPid();

        ::kill(static_cast<pid_t>(pid), SIGSTOP);
        client.HelperSetWakeupTime(inAnHour(), replies.callback());
        QTest::qWait(300);
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(replies.all().size(), 2, 20000);
        QCOMPARE(replies.all().last(), HelperStatus::scheduled());
        QVERIFY(helper.helperPid() != pid);
        QVERIFY2(console.lines().isEmpty(), qPrintable(console.lines().join('\n')));

        // Sent once more, not forever: a helper that can never answer gives the error line.
        const qint64 second = helper.helperPid();
        ::kill(static_cast<pid_t>(second), SIGSTOP);
        client.HelperSetWakeupTime(inAnHour(), replies.callback());
        QTest::qWait(300);
        QFile::remove(helper.bus().serviceDirectory() + QStringLiteral("/com.morvane.InkovaraHelper.service"));
        ::kill(static_cast<pid_t>(second), SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(console.lines().size(), 1, 20000);
        QVERIFY2(console.lines().first().startsWith(errorPrefix), qPrintable(console.lines().first()));
        QCOMPARE(replies.all().size(), 2);
    }

    // Two sessions share the helper; one quits (close) just as the other arms. The
    // arming's wake lands every time.
    void oneClientClosingWhileAnotherArms()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        helper.bus().exportToProcess();
        LineCapture console;
        Replies arming;
        Replies quitting;
        XPCClient arms;
        XPCClient quits;
        const QDateTime base = QDateTime::currentDateTimeUtc().addSecs(7200);
        for (int round = 0; round < 10; ++round) {
            // The quitting session's helper is up, and its close is honoured.
            quits.HelperSetWakeupTime(WakeTime::format(base.addSecs(600)), quitting.callback());
            QTRY_COMPARE_WITH_TIMEOUT(quitting.all().size(), round + 1, 20000);
            quits.close();
            const QDateTime wake = base.addSecs(-60 * round); // each earlier than the last
            arms.HelperSetWakeupTime(WakeTime::format(wake), arming.callback());
            QTRY_COMPARE_WITH_TIMEOUT(arming.all().size(), round + 1, 30000);
            QCOMPARE(arming.all().last(), HelperStatus::scheduled());
            QCOMPARE(helper.wakealarm(), QString::number(wake.toSecsSinceEpoch()));
        }
        QVERIFY2(console.lines().isEmpty(), qPrintable(console.lines().join('\n')));
    }

    // systemd never answers: the helper gives up first, so its answer reaches the app.
    void stuckSystemdGivesTheHelpersAnswer()
    {
        HelperFixture helper(QCoreApplication::applicationFilePath(), HelperFixture::Backend::systemd,
            { QStringLiteral("--systemd-timeout-ms"), QStringLiteral("1500") });
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        FakeSystemd systemd(helper.bus().address(), FakeSystemd::Mode::silent);
        QVERIFY(systemd.isReady());
        helper.bus().exportToProcess();
        LineCapture console;
        Replies replies;
        XPCClient client;
        client.HelperSetWakeupTime(inAnHour(), replies.callback());
        QTRY_COMPARE_WITH_TIMEOUT(replies.all().size(), 1, 20000);
        QCOMPARE(replies.all().first(), HelperStatus::scheduleFailed(-ETIMEDOUT));
        QCOMPARE(replies.all().first(), QStringLiteral("com.morvane.InkovaraHelper Failed to schedule wakeup: -110"));
        QCOMPARE(systemd.startsAsked(), 1);
        QVERIFY(console.lines().isEmpty());
        // The default leaves the app's own wait (25 s) time to hear it.
        QVERIFY(SystemdWakeScheduler::defaultTimeoutMs + 2000 <= XPCConnection::callTimeoutMs);
    }

    // Quitting sends close and leaves; a helper that never acts on it does not hold
    // the app (the old wait was two seconds).
    void closeToAStuckHelperDoesNotHoldUpQuitting()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        helper.bus().exportToProcess();
        Replies replies;
        auto client = std::make_unique<XPCClient>();
        client->HelperSetWakeupTime(inAnHour(), replies.callback());
        QTRY_COMPARE_WITH_TIMEOUT(replies.all().size(), 1, 20000);
        const qint64 pid = helper.helperPid();
        ::kill(static_cast<pid_t>(pid), SIGSTOP);

        QElapsedTimer quitting;
        quitting.start();
        client->close();
        client.reset();
        const qint64 elapsed = quitting.elapsed();
        ::kill(static_cast<pid_t>(pid), SIGCONT);
        QVERIFY(XPCConnection::closeWaitMs < 500);
        QVERIFY2(elapsed < XPCConnection::closeWaitMs + 1000, qPrintable(QString::number(elapsed)));
    }

    void mockedClientDoesNothing()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        helper.bus().exportToProcess();
        LineCapture console;
        Replies replies;
        MockedXPCCLient client;
        client.HelperSetWakeupTime(inAnHour(), replies.callback());
        client.close();
        QTest::qWait(300);
        QVERIFY(replies.all().isEmpty());
        QVERIFY(console.lines().isEmpty());
        QCOMPARE(helper.helperPid(), 0);
    }
};

INKOVARA_TEST_MAIN(TestXPCClient)
#include "tst_XPCClient.moc"
