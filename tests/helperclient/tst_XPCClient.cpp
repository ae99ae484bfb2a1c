// The app's connection to the helper over a private system bus: replies, the error
// line when a request cannot be delivered, close and a fresh helper after it.
#include "helperclient/MockedXPCCLient.h"
#include "helperclient/XPCClient.h"
#include "shared/HelperStatus.h"
#include "shared/WakeTime.h"
#include "support/HelperFixture.h"
#include "support/TestEnvironment.h"

#include <QMutex>
#include <QTest>
#include <QThread>

#include <csignal>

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
        QTRY_COMPARE_WITH_TIMEOUT(console.lines().size(), 1, 20000);
        QVERIFY2(console.lines().first().startsWith(errorPrefix + QStringLiteral("org.freedesktop.DBus.Error.NoReply")),
            qPrintable(console.lines().first()));
        QCOMPARE(replies.all().size(), 1);

        // The next request reaches a fresh helper.
        client.HelperSetWakeupTime(inAnHour(), replies.callback());
        QTRY_COMPARE_WITH_TIMEOUT(replies.all().size(), 2, 20000);
        QCOMPARE(replies.all().last(), HelperStatus::scheduled());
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
