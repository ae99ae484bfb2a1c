// The app and the built helper on a private system bus: the wake time goes out ten
// seconds before the next print, the helper sets the wakealarm file and answers, the
// app prints the answer, and quitting the app ends the helper.
#include "AppProcess.h"
#include "platform/Console.h"
#include "schedule/ScheduleOption.h"
#include "shared/HelperStatus.h"
#include "support/FakeConsent.h"
#include "support/HelperFixture.h"
#include "support/TestEnvironment.h"

#include <csignal>

namespace {

// The schedule on, daily at 14:00 UTC, next print tomorrow or later today.
QDateTime storeSchedule(AppProcess& app)
{
    app.setEnvironment(QStringLiteral("TZ"), QStringLiteral("UTC"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QDateTime next(now.date(), QTime(14, 0), Qt::UTC);
    if (next <= now.addSecs(60))
        next = next.addDays(1);
    auto defaults = app.defaults();
    defaults->setBool(DefaultsKey::printScheduleEnabled, true);
    defaults->setData(DefaultsKey::scheduleOption,
        ScheduleOption { ScheduleType::daily, 14, 0, std::nullopt, std::nullopt }.toJson());
    defaults->setDate(DefaultsKey::nextPrintDate, next);
    return next;
}

} // namespace

class TestWakeHelperEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wakeTimeReachesTheHelperAndCloseEndsIt()
    {
        // The app is the only client the helper admits.
        HelperFixture helper(HelperFixture::appPath());
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        helper.bus().exportToProcess();
        FakeConsent consent(FakeConsent::Answer::refuse);
        VirtualDisplay display;
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));

        AppProcess app;
        const QDateTime next = storeSchedule(app);
        QVERIFY(app.start(display));
        const QDateTime wake = next.addSecs(-10);
        QVERIFY2(app.waitForLine(QStringLiteral("nextWakeup time: ") + Console::date(wake)) >= 0,
            qPrintable(app.transcript()));
        QVERIFY2(
            app.waitForLine(QStringLiteral("HelperSetWakeupTime result: ") + HelperStatus::scheduled(), 30000) >= 0,
            qPrintable(app.transcript()));
        QCOMPARE(helper.wakealarm(), QString::number(wake.toSecsSinceEpoch()));

        // The launch asked for the installation and went on after the refusal.
        for (const QString& line : { QStringLiteral("Checking if helper needs installation..."),
                 QStringLiteral("Installing helper..."), QStringLiteral("Failed to install helper: ") })
            QVERIFY2(app.errors().contains(line), qPrintable(app.transcript()));

        const qint64 pid = helper.helperPid();
        QVERIFY(pid > 0);
        QVERIFY(app.terminate());
        QTRY_VERIFY_WITH_TIMEOUT(::kill(static_cast<pid_t>(pid), 0) != 0, 10000);
    }

    // An upgrade replaces the running app's executable: the helper no longer admits the
    // old binary, so the app restarts into the new one (same process, same state) and
    // its next arming lands.
    void replacedExecutableRestartsAndArmsAgain()
    {
        QTemporaryDir installed;
        const QString binary = QDir(installed.path()).filePath(QStringLiteral("bin/inkovara"));
        QVERIFY(QDir().mkpath(QFileInfo(binary).path()));
        QVERIFY(QFile::copy(AppProcess::binaryPath(), binary));
        HelperFixture helper(binary);
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        helper.bus().exportToProcess();
        FakeConsent consent(FakeConsent::Answer::refuse);
        VirtualDisplay display;
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));

        AppProcess app;
        app.setBinary(binary);
        const QDateTime next = storeSchedule(app);
        QVERIFY(app.start(display));
        const QString scheduled = QStringLiteral("HelperSetWakeupTime result: ") + HelperStatus::scheduled();
        auto count = [&app](const QString& line) { return app.lines().count(line); };
        QVERIFY2(app.waitForLine(scheduled, 30000) >= 0, qPrintable(app.transcript()));
        const qint64 pid = app.pid();

        // As a package manager does it: the new file beside the old, renamed over it.
        const QString incoming = binary + QStringLiteral(".dpkg-new");
        QVERIFY(QFile::copy(AppProcess::binaryPath(), incoming));
        QVERIFY(::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(binary).constData()) == 0);

        QTRY_VERIFY2_WITH_TIMEOUT(count(scheduled) == 2, qPrintable(app.transcript()), 60000);
        QVERIFY(app.isRunning());
        QCOMPARE(app.pid(), pid);
        QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)), binary);
        QVERIFY(app.errors().contains(QStringLiteral("Restarting into the replaced application: ") + binary));
        // The state carried over: the same next print, the same wake.
        QCOMPARE(count(QStringLiteral("nextWakeup time: ") + Console::date(next.addSecs(-10))), 2);
        QCOMPARE(helper.wakealarm(), QString::number(next.addSecs(-10).toSecsSinceEpoch()));
        QVERIFY(app.terminate());
    }

    void withoutABusTheAppRunsOn()
    {
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + TestEnvironment::instance().root().toUtf8() + "/no-bus");
        FakeConsent consent(FakeConsent::Answer::refuse);
        VirtualDisplay display;
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));
        AppProcess app;
        storeSchedule(app);
        QVERIFY(app.start(display));
        const QRegularExpression error(QStringLiteral("^Error during remote connection:  \\S+: "));
        QVERIFY2(app.waitForLine(error) >= 0, qPrintable(app.transcript()));
        QTest::qWait(500);
        int errors = 0;
        for (const QString& line : app.lines())
            errors += error.match(line).hasMatch() ? 1 : 0;
        QCOMPARE(errors, 1);
        QVERIFY(app.isRunning());
        QVERIFY(app.terminate());
    }
};

INKOVARA_TEST_MAIN(TestWakeHelperEndToEnd)
#include "tst_WakeHelperEndToEnd.moc"
