// The built helper, activated on a private system bus with its test options: what it
// answers, what it writes to the wakealarm file, whom it refuses, and its log.
#include "shared/HelperStatus.h"
#include "shared/WakeTime.h"
#include "support/FakeSystemd.h"
#include "support/HelperFixture.h"
#include "support/TestEnvironment.h"

#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <csignal>

namespace {

// Serves as both the bus name and the interface; the flood test builds its calls with it and stops
// the service by it.
const QString helperName = QStringLiteral("com.morvane.InkovaraHelper");

// Wake text a given number of seconds from now, in the helper's format; a negative count gives a
// past time.
QString wakeText(qint64 secondsFromNow)
{
    return WakeTime::format(QDateTime::currentDateTimeUtc().addSecs(secondsFromNow));
}

// The wakealarm content expected for the same offset, as decimal seconds since the epoch. It is
// read from the clock separately from wakeText, hence the one-second tolerance in wakeRequests.
QString epochFromNow(qint64 seconds)
{
    return QString::number(QDateTime::currentSecsSinceEpoch() + seconds);
}

// Folds both outcomes into one string for QCOMPARE: the first argument on success, or "error: "
// followed by the name and message, as the 1 MB upper-case row expects.
QString answer(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return QStringLiteral("error: ") + reply.errorName() + QStringLiteral(" ") + reply.errorMessage();
    return reply.arguments().value(0).toString();
}

} // namespace

class TestWakeHelper : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsOnDemandAndAnswers()
    {
        // The fixture's first call starts the helper on demand; helperPid then reports the started
        // process.
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        QCOMPARE(answer(helper.call(QStringLiteral("uppercaseWithString"), { QStringLiteral("Wake me, Inkovara!") })),
            QStringLiteral("WAKE ME, INKOVARA!"));

        // These log lines must appear in this order. The pid line uses the test's own uid and
        // euid, so the helper runs under the same ids here.
        const QStringList expected {
            QStringLiteral("com.morvane.InkovaraHelper Hello, World!"),
            QStringLiteral("com.morvane.InkovaraHelper uid = %1, euid = %2, pid = %3")
                .arg(::getuid())
                .arg(::geteuid())
                .arg(helper.helperPid()),
            QStringLiteral("com.morvane.InkovaraHelper XPCDemo ServiceDelegate showme"),
            QStringLiteral("com.morvane.InkovaraHelper XPCDemo Listener started successfully"),
            QStringLiteral("com.morvane.InkovaraHelper XPCDemo Listener triggered"),
            QStringLiteral("com.morvane.InkovaraHelper XPCDemo uppercase triggered"),
        };
        // Waiting for the last line means the earlier ones should already be logged when the
        // output is split.
        QTRY_VERIFY_WITH_TIMEOUT(helper.bus().output().contains(expected.last()), 10000);
        const QStringList lines = helper.bus().output().split(QLatin1Char('\n'));
        qsizetype position = -1;
        for (const QString& line : expected) {
            // Each search starts after the previous match, so the lines must keep this order,
            // though other lines may come between them.
            const qsizetype found = lines.indexOf(line, position + 1);
            QVERIFY2(found > position, qPrintable(line + QStringLiteral("\n--- log ---\n") + lines.join('\n')));
            position = found;
        }
    }

    void wakeRequests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("alarm"); // file content after the request

        // Only a future time in the exact WakeTime format is taken. A past time gets inThePast,
        // and the parse failures are plain ISO without milliseconds, the same time with a one-hour
        // offset, month 13, empty text and 10000 characters. In each rejected case the alarm file
        // stays empty.
        QTest::newRow("an hour ahead") << wakeText(3600) << HelperStatus::scheduled() << epochFromNow(3600);
        QTest::newRow("a second ago") << wakeText(-1) << HelperStatus::inThePast() << "";
        QTest::newRow("no fraction") << QDateTime::currentDateTimeUtc().addSecs(3600).toString(Qt::ISODate)
                                     << HelperStatus::parseFailed() << "";
        QTest::newRow("offset") << QDateTime::currentDateTimeUtc().addSecs(3600).toOffsetFromUtc(3600).toString(
            Qt::ISODateWithMs) << HelperStatus::parseFailed()
                                << "";
        QTest::newRow("month 13") << "2099-13-01T10:00:00.000Z" << HelperStatus::parseFailed() << "";
        QTest::newRow("empty") << "" << HelperStatus::parseFailed() << "";
        QTest::newRow("10000 characters") << QString(10000, QLatin1Char('7')) << HelperStatus::parseFailed() << "";
    }

    void wakeRequests()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(QString, alarm);
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));

        QCOMPARE(answer(helper.call(QStringLiteral("HelperSetWakeupTimeWithString"), { text })), expected);
        // An empty expected alarm means the helper left the file as the fixture created it, which
        // reads as an empty string.
        if (alarm.isEmpty())
            QCOMPARE(helper.wakealarm(), QString());
        else // the second may have turned between the two clocks
            QVERIFY2(qAbs(helper.wakealarm().toLongLong() - alarm.toLongLong()) <= 1, qPrintable(helper.wakealarm()));

        if (expected == HelperStatus::parseFailed()) {
            // Any text longer than a wake time could be is not repeated.
            const QString shown
                = text.size() > 64 ? QStringLiteral("(%1 characters, not shown)").arg(text.size()) : text;
            QTRY_VERIFY(helper.bus().output().contains(
                QStringLiteral("com.morvane.InkovaraHelper Failed to parse date string: ") + shown
                + QLatin1Char('\n')));
        }
        // Still serving.
        QCOMPARE(
            answer(helper.call(QStringLiteral("uppercaseWithString"), { QStringLiteral("ok") })), QStringLiteral("OK"));
    }

    // One caller's new request replaces its own earlier wake; an alarm long past is
    // replaced, another program's earlier one still ahead stays.
    void alarmAfterASequenceOfRequests()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        auto request = [&](qint64 secondsAhead) {
            return answer(helper.call(
                QStringLiteral("HelperSetWakeupTimeWithString"), { WakeTime::format(now.addSecs(secondsAhead)) }));
        };
        auto epoch = [&](qint64 secondsAhead) { return QString::number(now.addSecs(secondsAhead).toSecsSinceEpoch()); };

        // Traced: the stale alarm two hours back is replaced by the 7200 wake, and the later 10800
        // request still replaces it because it is this caller's own wake. 3600 then moves the
        // alarm earlier, and a repeat leaves it unchanged.
        helper.setWakealarm(epoch(-7200)); // left over, long past
        QCOMPARE(request(7200), HelperStatus::scheduled());
        QCOMPARE(helper.wakealarm(), epoch(7200));
        QCOMPARE(request(10800), HelperStatus::scheduled());
        QCOMPARE(helper.wakealarm(), epoch(10800));
        QCOMPARE(request(3600), HelperStatus::scheduled());
        QCOMPARE(helper.wakealarm(), epoch(3600));
        QCOMPARE(request(3600), HelperStatus::scheduled());
        QCOMPARE(helper.wakealarm(), epoch(3600));
        helper.setWakealarm(epoch(1800)); // another program's
        // An alarm from another program at +1800 is still ahead, so the +5400 request is answered
        // with scheduledEarlier at that time, and the file keeps 1800.
        QCOMPARE(request(5400), HelperStatus::scheduledEarlier(now.addSecs(1800)));
        QCOMPARE(helper.wakealarm(), epoch(1800));
        // The success log shows the 3600 wake in UTC with a "+0000" suffix.
        QTRY_VERIFY(helper.bus().output().contains(
            QStringLiteral("com.morvane.InkovaraHelper Successfully scheduled wakeup at: ")
            + now.addSecs(3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000")));
    }

    void alarmThatCannotBeWritten()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        // With the file gone, the write fails with ENOENT, and the answer carries it negated.
        QVERIFY(QFile::remove(helper.wakealarmPath())); // as on a machine without an RTC
        QCOMPARE(answer(helper.call(QStringLiteral("HelperSetWakeupTimeWithString"), { wakeText(3600) })),
            HelperStatus::scheduleFailed(-ENOENT));
        // This pins the exact status text, with -ENOENT as -2.
        QCOMPARE(HelperStatus::scheduleFailed(-ENOENT),
            QStringLiteral("com.morvane.InkovaraHelper Failed to schedule wakeup: -2"));
    }

    void foreignCallersAreRefused()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        // Started for this program, so the helper is running when dbus-send calls.
        QCOMPARE(
            answer(helper.call(QStringLiteral("uppercaseWithString"), { QStringLiteral("a") })), QStringLiteral("A"));
        // The pid is kept so the test can show that the refused close did not end this process.
        const qint64 pid = helper.helperPid();

        // Both the wake request and close are tried from dbus-send, a different executable, and
        // each must come back AccessDenied with a non-zero exit.
        for (const QString& call : { QStringLiteral("com.morvane.InkovaraHelper.HelperSetWakeupTimeWithString"),
                 QStringLiteral("com.morvane.InkovaraHelper.close") }) {
            QProcess send;
            QStringList arguments { QStringLiteral("--bus=") + helper.bus().address(), QStringLiteral("--print-reply"),
                QStringLiteral("--dest=com.morvane.InkovaraHelper"), QStringLiteral("/com/morvane/InkovaraHelper"),
                call };
            // Only the wake method takes a string argument.
            if (call.endsWith(QLatin1String("String")))
                arguments.append(QStringLiteral("string:") + wakeText(3600));
            send.start(QStringLiteral("dbus-send"), arguments);
            QVERIFY(send.waitForFinished(20000));
            QVERIFY(send.exitCode() != 0);
            QVERIFY2(send.readAllStandardError().contains("org.freedesktop.DBus.Error.AccessDenied"), qPrintable(call));
        }
        // The refused wake request must not have touched the alarm file.
        QCOMPARE(helper.wakealarm(), QString());
        QTRY_VERIFY(helper.bus().output().contains(
            QStringLiteral("com.morvane.InkovaraHelper XPCDemo Listener refused a caller: ")));
        // The refusal log names the caller's executable path.
        QVERIFY(helper.bus().output().contains(QStringLiteral("/dbus-send")));
        // The refused close did not end it, and it goes on serving the app.
        QCOMPARE(helper.helperPid(), pid);
        QCOMPARE(
            answer(helper.call(QStringLiteral("uppercaseWithString"), { QStringLiteral("b") })), QStringLiteral("B"));
    }

    void closeEndsTheHelperAndTheNextCallStartsAFreshOne()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        QCOMPARE(
            answer(helper.call(QStringLiteral("uppercaseWithString"), { QStringLiteral("a") })), QStringLiteral("A"));
        const qint64 first = helper.helperPid();
        QVERIFY(first > 0);

        QDBusMessage close = QDBusMessage::createMethodCall(QStringLiteral("com.morvane.InkovaraHelper"),
            QStringLiteral("/com/morvane/InkovaraHelper"), QStringLiteral("com.morvane.InkovaraHelper"),
            QStringLiteral("close"));
        // Without auto-start, the close message can never launch a helper itself; it reaches only
        // the running one.
        close.setAutoStartService(false);
        QVERIFY(helper.connection().send(close));
        // Signal 0 only checks that the pid still exists, so a non-zero result means the first
        // helper has exited.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(static_cast<pid_t>(first), 0) != 0, 10000);

        // This call auto-starts a new helper, which must carry a different pid.
        QCOMPARE(answer(helper.call(QStringLiteral("HelperSetWakeupTimeWithString"), { wakeText(3600) })),
            HelperStatus::scheduled());
        const qint64 second = helper.helperPid();
        QVERIFY(second > 0);
        QVERIFY(second != first);
    }

    // Whatever passes the caller check can make root keep one wake per uid, no more:
    // a flood is cut to ten calls a second, and each new wake replaces the last.
    void floodFromOneCallerLeavesOnePendingWake()
    {
        // Runs the systemd backend against FakeSystemd in answer mode, so its timers can be
        // counted.
        HelperFixture helper(QCoreApplication::applicationFilePath(), HelperFixture::Backend::systemd);
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        FakeSystemd systemd(helper.bus().address(), FakeSystemd::Mode::answer);
        QVERIFY(systemd.isReady());

        // A wake left by an earlier run of the helper is found by name and replaced too.
        QCOMPARE(answer(helper.call(QStringLiteral("HelperSetWakeupTimeWithString"), { wakeText(7200) })),
            HelperStatus::scheduled());
        QCOMPARE(systemd.loadedTimers().size(), 1);
        // Stopping the service makes the flood meet a new helper process, so the first timer is
        // one left by an earlier run.
        helper.bus().stopService(helperName);
        QTest::qWait(1100); // a fresh second for the flood

        const QDateTime base = QDateTime::currentDateTimeUtc().addSecs(3600);
        QDBusConnection bus = helper.connection();
        QList<QDBusPendingCall> calls;
        QElapsedTimer flood;
        flood.start();
        // Each of the 1000 calls asks for one second later than the one before, so the index of
        // the last accepted call identifies the wake that must remain.
        for (int i = 0; i < 1000; ++i) {
            QDBusMessage message
                = QDBusMessage::createMethodCall(helperName, QStringLiteral("/com/morvane/InkovaraHelper"), helperName,
                    QStringLiteral("HelperSetWakeupTimeWithString"));
            message << WakeTime::format(base.addSecs(i));
            calls.append(bus.asyncCall(message, 60000));
        }
        QVERIFY(QTest::qWaitFor(
            [&calls] {
                return std::all_of(
                    calls.cbegin(), calls.cend(), [](const QDBusPendingCall& call) { return call.isFinished(); });
            },
            120000));
        // Elapsed whole seconds rounded up: 2400 ms gives 3. The bound below then allows 10 × 4 =
        // 40 accepted calls, one extra second for a window boundary.
        const qint64 seconds = flood.elapsed() / 1000 + 1;

        int lastScheduled = -1;
        int scheduled = 0;
        // Every reply must be either scheduled or LimitsExceeded; no third outcome passes.
        for (int i = 0; i < calls.size(); ++i) {
            const QDBusMessage reply = calls.at(i).reply();
            if (reply.type() == QDBusMessage::ReplyMessage) {
                QCOMPARE(reply.arguments().value(0).toString(), HelperStatus::scheduled());
                lastScheduled = i;
                ++scheduled;
            } else {
                QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"));
            }
        }
        QVERIFY2(scheduled >= 1 && scheduled <= 10 * (seconds + 1), qPrintable(QString::number(scheduled)));
        // The first wake plus each accepted flood call: refused calls never reach systemd.
        QCOMPARE(systemd.startsAsked(), 1 + scheduled);

        // One timer stays: the last one scheduled, for this uid.
        const QString last = QStringLiteral("inkovara-wake-%1-u%2-")
                                 .arg(base.addSecs(lastScheduled).toSecsSinceEpoch())
                                 .arg(::getuid());
        // Older timers may take a moment to go, hence the wait of up to 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(systemd.loadedTimers().size(), 1, 20000);
        QVERIFY2(systemd.loadedTimers().first().startsWith(last), qPrintable(systemd.loadedTimers().join(' ')));
        // The flood left one line, not a thousand.
        QVERIFY(helper.bus().output().count(QStringLiteral("refuses calls for a while")) <= seconds + 1);

        // A limit on the rate, not a ban.
        QTest::qWait(1100);
        // After a second's pause, the same caller is served again.
        QCOMPARE(answer(helper.call(QStringLiteral("HelperSetWakeupTimeWithString"), { wakeText(1800) })),
            HelperStatus::scheduled());
        QTRY_COMPARE(systemd.loadedTimers().size(), 1);
    }

    void oversizedArgumentsAreRefusedAndLogLinesStayShort_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // 1 << 20 is 1048576 characters.
        const QString megabyte(1 << 20, QLatin1Char('a'));
        QTest::newRow("wake time, 1 MB") << "HelperSetWakeupTimeWithString" << megabyte << HelperStatus::parseFailed();
        // The row's total is 65 characters, one past the 64-character cutoff for echoing text in
        // wakeRequests.
        QTest::newRow("wake time, 65 characters")
            << "HelperSetWakeupTimeWithString" << wakeText(3600) + QString(41, QLatin1Char('0'))
            << HelperStatus::parseFailed();
        // Each escapes to five characters: the cut is made on what is written.
        QTest::newRow("wake time, 64 control characters")
            << "HelperSetWakeupTimeWithString" << QString(64, QChar(0x1b)) << HelperStatus::parseFailed();
        // Upper-casing allows up to 4096 characters; longer text is refused with InvalidArgs
        // rather than a status string.
        QTest::newRow("upper case, 1 MB")
            << "uppercaseWithString" << megabyte
            << "error: org.freedesktop.DBus.Error.InvalidArgs The text is longer than 4096 characters";
        QTest::newRow("upper case, 4096 characters")
            << "uppercaseWithString" << QString(4096, QLatin1Char('b')) << QString(4096, QLatin1Char('B'));
    }

    void oversizedArgumentsAreRefusedAndLogLinesStayShort()
    {
        QFETCH(QString, method);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        QCOMPARE(answer(helper.call(method, { text })), expected);
        // None of these rows may touch the alarm file.
        QCOMPARE(helper.wakealarm(), QString());
        // Still serving, and the log has the call in lines of reasonable length.
        QCOMPARE(
            answer(helper.call(QStringLiteral("uppercaseWithString"), { QStringLiteral("ok") })), QStringLiteral("OK"));
        QTRY_VERIFY(helper.bus().output().contains(QStringLiteral("uppercase triggered")));
        const QStringList lines = helper.bus().output().split(QLatin1Char('\n'));
        // Every log line stays within 300 characters, whether the argument was a megabyte or
        // escaped control characters.
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 300, qPrintable(line.left(300)));
    }

    void heartbeatEveryTenSeconds()
    {
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        QCOMPARE(
            answer(helper.call(QStringLiteral("uppercaseWithString"), { QStringLiteral("a") })), QStringLiteral("A"));
        // The memory figure must be a positive whole number of MB. MultilineOption lets ^ and $
        // match at each line of the joined log.
        const QRegularExpression heartbeat(
            QStringLiteral("^com\\.morvane\\.InkovaraHelper Heartbeat - Time: .+, Memory: [1-9][0-9]*MB$"),
            QRegularExpression::MultilineOption);
        // Thirty seconds leaves room for startup plus more than one ten-second heartbeat period.
        QTRY_VERIFY_WITH_TIMEOUT(heartbeat.match(helper.bus().output()).hasMatch(), 30000);
    }
};

INKOVARA_TEST_MAIN(TestWakeHelper)
#include "tst_WakeHelper.moc"
