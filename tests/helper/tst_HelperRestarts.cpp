// The built helper on a private bus, ended by "close", by a signal or killed, and
// started again: what it has taken is answered, and the bounds on callers (one wake
// per uid, ten calls a second, how often it starts) hold across its restarts.
#include "shared/HelperStatus.h"
#include "shared/WakeTime.h"
#include "support/FakeSystemd.h"
#include "support/HelperFixture.h"
#include "support/TestEnvironment.h"

#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {

const QString helperName = QStringLiteral("com.morvane.InkovaraHelper");

QString wakeText(qint64 secondsFromNow)
{
    return WakeTime::format(QDateTime::currentDateTimeUtc().addSecs(secondsFromNow));
}

QString answer(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return QStringLiteral("error: ") + reply.errorName() + QStringLiteral(" ") + reply.errorMessage();
    return reply.arguments().value(0).toString();
}

QDBusMessage helperCall(const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(helperName, QStringLiteral("/com/morvane/InkovaraHelper"), helperName, method);
    message.setArguments(arguments);
    return message;
}

bool gone(qint64 pid)
{
    return pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0;
}

// A call from another process, as `uid` (through setpriv when it is not ours): the
// helper sees that uid and that executable. The text answered, or what went wrong.
QString sendAs(const QString& address, uint uid, const QString& method, const QStringList& arguments = {})
{
    // Waits for the reply even to "close": the helper looks at the caller while it waits.
    QStringList command { QStringLiteral("--bus=") + address, QStringLiteral("--print-reply=literal"),
        QStringLiteral("--reply-timeout=20000"), QStringLiteral("--dest=") + helperName,
        QStringLiteral("/com/morvane/InkovaraHelper"), helperName + QLatin1Char('.') + method };
    for (const QString& argument : arguments)
        command << QStringLiteral("string:") + argument;
    QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
    if (uid != ::getuid()) {
        command = QStringList { QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(uid),
            QStringLiteral("--clear-groups"), program }
            + command;
        program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    }
    QProcess child;
    child.setWorkingDirectory(QStringLiteral("/"));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, command);
    if (!child.waitForFinished(30000))
        return QStringLiteral("(no answer)");
    return QString::fromUtf8(child.readAll()).trimmed();
}

} // namespace

class TestHelperRestarts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endingWaitsForTheRequestsUnderWay_data()
    {
        QTest::addColumn<bool>("bySignal");
        // Whoever may send it: any user running the genuine app.
        QTest::newRow("close every 20 ms") << false;
        QTest::newRow("SIGTERM") << true;
    }

    // The helper ends only once the requests it has taken are answered and the timers
    // they replace are gone.
    void endingWaitsForTheRequestsUnderWay()
    {
        QFETCH(bool, bySignal);
        HelperFixture helper(QCoreApplication::applicationFilePath(), HelperFixture::Backend::systemd);
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        FakeSystemd systemd(helper.bus().address(), FakeSystemd::Mode::answer, 1500);
        QVERIFY(systemd.isReady());
        QCOMPARE(answer(helper.call(QStringLiteral("HelperSetWakeupTimeWithString"), { wakeText(7200) })),
            HelperStatus::scheduled());
        const qint64 pid = helper.helperPid();

        QDBusConnection bus = helper.connection();
        const QDateTime wake = QDateTime::currentDateTimeUtc().addSecs(3600);
        QDBusPendingCall request = bus.asyncCall(
            helperCall(QStringLiteral("HelperSetWakeupTimeWithString"), { WakeTime::format(wake) }), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(systemd.startsAsked(), 2, 20000);
        if (bySignal)
            QCOMPARE(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
        // Closes every 20 ms while systemd takes its time (some are over the rate: refused).
        QElapsedTimer closing;
        closing.start();
        while (!bySignal && !request.isFinished() && closing.elapsed() < 10000) {
            QDBusMessage close = helperCall(QStringLiteral("close"));
            close.setAutoStartService(false);
            bus.send(close);
            QTest::qWait(20);
        }
        request.waitForFinished();
        QCOMPARE(answer(request.reply()), HelperStatus::scheduled());
        QTRY_VERIFY_WITH_TIMEOUT(gone(pid), 20000);

        const QString expected = QStringLiteral("inkovara-wake-%1-u%2-").arg(wake.toSecsSinceEpoch()).arg(::getuid());
        QCOMPARE(systemd.loadedTimers().size(), 1);
        QVERIFY2(systemd.loadedTimers().first().startsWith(expected), qPrintable(systemd.loadedTimers().join(' ')));
    }

    // Killed after systemd was asked for a uid's new timer but before the earlier one
    // was stopped: the next helper to start keeps only the new one.
    void killedHalfwayTheNextHelperClearsWhatWasLeft()
    {
        HelperFixture helper(QCoreApplication::applicationFilePath(), HelperFixture::Backend::systemd);
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        FakeSystemd systemd(helper.bus().address(), FakeSystemd::Mode::answer, 1000);
        QVERIFY(systemd.isReady());
        QCOMPARE(answer(helper.call(QStringLiteral("HelperSetWakeupTimeWithString"), { wakeText(7200) })),
            HelperStatus::scheduled());

        const QDateTime wake = QDateTime::currentDateTimeUtc().addSecs(3600);
        QDBusPendingCall request = helper.connection().asyncCall(
            helperCall(QStringLiteral("HelperSetWakeupTimeWithString"), { WakeTime::format(wake) }), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(systemd.startsAsked(), 2, 20000);
        const qint64 pid = helper.helperPid();
        QVERIFY(pid > 0);
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(request.isFinished(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(systemd.loadedTimers().size(), 2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(helper.helperPid(), 0, 20000);

        QCOMPARE(
            answer(helper.call(QStringLiteral("uppercaseWithString"), { QStringLiteral("a") })), QStringLiteral("A"));
        const QString expected = QStringLiteral("inkovara-wake-%1-u%2-").arg(wake.toSecsSinceEpoch()).arg(::getuid());
        QTRY_COMPARE_WITH_TIMEOUT(systemd.loadedTimers().size(), 1, 20000);
        QVERIFY2(systemd.loadedTimers().first().startsWith(expected), qPrintable(systemd.loadedTimers().join(' ')));
    }

    void wakeThenCloseRepeatedLeavesOneTimer_data()
    {
        QTest::addColumn<int>("startDelayMs");
        QTest::newRow("prompt service manager") << 0;
        QTest::newRow("slow service manager") << 300;
    }

    void wakeThenCloseRepeatedLeavesOneTimer()
    {
        QFETCH(int, startDelayMs);
        HelperFixture helper(QCoreApplication::applicationFilePath(), HelperFixture::Backend::systemd);
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        FakeSystemd systemd(helper.bus().address(), FakeSystemd::Mode::answer, startDelayMs);
        QVERIFY(systemd.isReady());

        QDBusConnection bus = helper.connection();
        const QDateTime base = QDateTime::currentDateTimeUtc().addSecs(3600);
        QDateTime last;
        for (int i = 0; i < 10; ++i) {
            last = base.addSecs(i);
            QDBusPendingCall request = bus.asyncCall(
                helperCall(QStringLiteral("HelperSetWakeupTimeWithString"), { WakeTime::format(last) }), 30000);
            QTest::qWait(50);
            QDBusMessage close = helperCall(QStringLiteral("close"));
            close.setAutoStartService(false);
            bus.send(close);
            request.waitForFinished();
            QCOMPARE(answer(request.reply()), HelperStatus::scheduled());
        }
        // A close may find no helper (the last one gone, the next not yet started).
        const QString expected = QStringLiteral("inkovara-wake-%1-u%2-").arg(last.toSecsSinceEpoch()).arg(::getuid());
        QTRY_COMPARE_WITH_TIMEOUT(systemd.loadedTimers().size(), 1, 20000);
        QVERIFY2(systemd.loadedTimers().first().startsWith(expected), qPrintable(systemd.loadedTimers().join(' ')));
    }

    // Ending the helper and having it started again resets neither the calls counted
    // per uid nor the bound on how often root starts it.
    void rateHoldsAcrossRestarts()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        QDBusConnection bus = helper.connection();
        int served = 0;
        int refused = 0;
        QSet<qint64> helpers;
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < 4000) {
            for (int i = 0; i < 9; ++i) {
                const QString reply
                    = answer(helper.call(QStringLiteral("uppercaseWithString"), { QStringLiteral("a") }));
                if (reply == QLatin1String("A"))
                    ++served;
                else if (reply.startsWith(QLatin1String("error: org.freedesktop.DBus.Error.LimitsExceeded")))
                    ++refused;
                else
                    QFAIL(qPrintable(reply));
            }
            const qint64 pid = helper.helperPid();
            helpers.insert(pid);
            QDBusMessage close = helperCall(QStringLiteral("close"));
            close.setAutoStartService(false);
            bus.send(close);
            // Its name given back: the next call starts a new one.
            (void)QTest::qWaitFor([&helper, pid] { return helper.helperPid() != pid; }, 1500);
        }
        const qint64 seconds = elapsed.elapsed() / 1000 + 1;
        QVERIFY2(served <= 10 * (seconds + 1),
            qPrintable(QStringLiteral("%1 served, %2 refused in %3 s").arg(served).arg(refused).arg(seconds)));
        QVERIFY2(helpers.size() <= 2 * seconds + 2,
            qPrintable(QStringLiteral("%1 helpers in %2 s").arg(helpers.size()).arg(seconds)));
    }

    // The RTC alarm serves one wake; the others wait in the state folder and are set
    // again by the next helper that starts.
    void pendingWakeIsSetAgainAtStart()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        const QDateTime wake = QDateTime::currentDateTimeUtc().addSecs(3600);
        QCOMPARE(answer(helper.call(QStringLiteral("HelperSetWakeupTimeWithString"), { WakeTime::format(wake) })),
            HelperStatus::scheduled());
        QCOMPARE(helper.wakealarm(), QString::number(wake.toSecsSinceEpoch()));

        helper.bus().stopService(helperName);
        helper.setWakealarm(QString()); // as when another alarm fired and cleared it
        QCOMPARE(
            answer(helper.call(QStringLiteral("uppercaseWithString"), { QStringLiteral("a") })), QStringLiteral("A"));
        QCOMPARE(helper.wakealarm(), QString::number(wake.toSecsSinceEpoch()));
    }

    void laterWakeIsSetOnceTheEarlierAlarmHasPassed_data()
    {
        QTest::addColumn<bool>("otherUidFirst");
        QTest::newRow("another uid's wake comes first") << true;
        QTest::newRow("only one pending wake") << false;
    }

    // The one RTC alarm serves another uid's earlier wake: the helper sets this uid's
    // later one as soon as that alarm has passed, and a "close" meanwhile ends it only
    // then. With nothing waiting behind the alarm, "close" ends it as before.
    void laterWakeIsSetOnceTheEarlierAlarmHasPassed()
    {
        QFETCH(bool, otherUidFirst);
        if (::geteuid() != 0)
            QSKIP("calling as another uid takes root");
        const QString dbusSend
            = QFileInfo(QStandardPaths::findExecutable(QStringLiteral("dbus-send"))).canonicalFilePath();
        if (dbusSend.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("dbus-send and setpriv are needed to call as two uids");
        // Callers are dbus-send, run as root (uid A) and as nobody (uid B).
        HelperFixture helper(dbusSend);
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        const QString socket = helper.bus().address().mid(QStringLiteral("unix:path=").size());
        QVERIFY(::chmod(QFile::encodeName(QFileInfo(socket).path()).constData(), 0711) == 0);
        QVERIFY(::chmod(QFile::encodeName(socket).constData(), 0777) == 0);
        const uint a = ::getuid();
        const uint b = 65534;

        const QDateTime tomorrow = QDateTime::currentDateTimeUtc().addDays(1);
        QCOMPARE(sendAs(helper.bus().address(), a, QStringLiteral("HelperSetWakeupTimeWithString"),
                     { WakeTime::format(tomorrow) }),
            HelperStatus::scheduled());
        const qint64 pid = helper.helperPid();
        QVERIFY(pid > 0);
        QDateTime soon;
        if (otherUidFirst) {
            soon = QDateTime::currentDateTimeUtc().addSecs(5);
            QCOMPARE(sendAs(helper.bus().address(), b, QStringLiteral("HelperSetWakeupTimeWithString"),
                         { WakeTime::format(soon) }),
                HelperStatus::scheduled());
            QCOMPARE(helper.wakealarm(), QString::number(soon.toSecsSinceEpoch()));
        }
        const QDateTime later = tomorrow.addSecs(60);
        const QString again = sendAs(
            helper.bus().address(), a, QStringLiteral("HelperSetWakeupTimeWithString"), { WakeTime::format(later) });
        if (otherUidFirst && QDateTime::currentSecsSinceEpoch() < soon.toSecsSinceEpoch())
            QCOMPARE(again, HelperStatus::scheduledEarlier(soon.toUTC()));
        else
            QCOMPARE(again, HelperStatus::scheduled());
        QCOMPARE(sendAs(helper.bus().address(), a, QStringLiteral("close")), QString());

        if (otherUidFirst) {
            // Still there while B's alarm is ahead, holding A's wake.
            QTest::qWait(1000);
            if (QDateTime::currentSecsSinceEpoch() < soon.toSecsSinceEpoch()) {
                QVERIFY(!gone(pid));
                QCOMPARE(helper.wakealarm(), QString::number(soon.toSecsSinceEpoch()));
            }
            QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() > soon.toSecsSinceEpoch(), 20000);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(gone(pid), qPrintable(helper.bus().output()), 20000);
        QCOMPARE(helper.wakealarm(), QString::number(later.toSecsSinceEpoch()));
        const QString output = helper.bus().output();
        QVERIFY2(!output.contains(QStringLiteral("Failed to set the pending wakeup")), qPrintable(output));
    }

    // A state folder anyone else could write would let them lift the bounds.
    void unsafeStateFolderIsRefused()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        QVERIFY(QDir().mkdir(helper.statePath()));
        QVERIFY(QFile::setPermissions(helper.statePath(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::WriteOther
                | QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString reply = answer(helper.call(QStringLiteral("HelperSetWakeupTimeWithString"), { wakeText(3600) }));
        QVERIFY2(reply.startsWith(QLatin1String("error: ")), qPrintable(reply));
        QCOMPARE(helper.wakealarm(), QString());
        QTRY_VERIFY(helper.bus().output().contains(
            QStringLiteral("is refused: it must be a folder of this user that no one else can write")));
    }
};

INKOVARA_TEST_MAIN(TestHelperRestarts)
#include "tst_HelperRestarts.moc"
