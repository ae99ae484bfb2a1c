// Every way out of the running app finishes the work: a logout's SIGTERM at any moment
// of the start, and the end of the X server while the schedule editor holds a change
// (the change, its re-plan, its log record and its wake request, with the helper's
// answer, all reach the disk and the console).
#include "AppProcess.h"
#include "app/AppDelegate.h"
#include "app/InkovaraApp.h"
#include "app/TerminationSignals.h"
#include "platform/Console.h"
#include "schedule/ScheduleOption.h"
#include "shared/HelperStatus.h"
#include "support/FakeConsent.h"
#include "support/HelperFixture.h"
#include "support/TestEnvironment.h"
#include "ui/MenuBarView.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/Popover.h"
#include "ui/popup/SheetHost.h"
#include "ui/widgets/SegmentedControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

const char* const editorScenario = "--app-with-changed-editor";

// This test program as the app: the real delegate and exit wiring, with the popover
// opened and the editor switched to "Daily" (never confirmed) once the launch is done.
int runAppWithChangedEditor(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Inkovara"));
    QApplication::setOrganizationName(QStringLiteral("morvane"));
    QApplication::setQuitOnLastWindowClosed(false);
    InkovaraApp app;
    AppDelegate* delegate = app.appDelegate();
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &application, [&app] { app.quitWhenRunning(); });

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &application, [&poll, delegate] {
        if (!delegate->popover())
            return;
        poll.stop();
        delegate->togglePopover();
        auto* view = qobject_cast<MenuBarView*>(delegate->popover()->content());
        view->showScheduleConfig();
        auto* editor = qobject_cast<ScheduleConfigView*>(view->sheetHost()->currentContent());
        editor->findChild<SegmentedControl*>()->findChildren<QAbstractButton*>().at(0)->click();
        std::printf("test: editor changed to %s\n", editor->selectedType() == ScheduleType::daily ? "daily" : "other");
        std::fflush(stdout);
    });
    poll.start(100);
    app.run();
    return 0;
}

} // namespace

class TestExitPaths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The app was started by hand or by the session a moment before the logout: the
    // signal ends it the normal way whenever it comes, or, before the program's own
    // code runs at all, by the signal's default action; it never keeps running.
    void sigtermRightAfterStart_data()
    {
        QTest::addColumn<bool>("withTray");
        QTest::addColumn<int>("delayMs");
        for (const bool withTray : { true, false }) {
            for (int delayMs = 0; delayMs <= 700; delayMs += 35)
                QTest::addRow("%s tray, after %d ms", withTray ? "with" : "without", delayMs) << withTray << delayMs;
        }
    }
    void sigtermRightAfterStart()
    {
        QFETCH(bool, withTray);
        QFETCH(int, delayMs);
        std::unique_ptr<VirtualDisplay>& display = m_displays[withTray ? 0 : 1];
        if (!display) {
            display = std::make_unique<VirtualDisplay>(
                withTray ? VirtualDisplay::Tray::present : VirtualDisplay::Tray::absent);
            QVERIFY2(display->isReady(), qPrintable(display->errorString()));
        }
        FakeConsent consent(FakeConsent::Answer::refuse);
        AppProcess app;
        app.setEnvironment(
            QStringLiteral("CUPS_SERVER"), TestEnvironment::instance().root() + QStringLiteral("/no-cups.sock"));
        QVERIFY(app.start(*display));
        QThread::msleep(static_cast<unsigned long>(delayMs));
        QVERIFY(::kill(static_cast<pid_t>(app.pid()), SIGTERM) == 0);

        const int exitCode = app.waitForExit(60000);
        QVERIFY2(!app.isRunning(), qPrintable(QStringLiteral("still running after SIGTERM\n") + app.transcript()));
        if (app.endedBySignal()) {
            qInfo("ended by the signal's default action, before the app's own code ran");
            QVERIFY2(app.lines().isEmpty() && app.errors().isEmpty(), qPrintable(app.transcript()));
            return;
        }
        QVERIFY2(exitCode == 0, qPrintable(app.transcript()));
    }

    void cleanupTestCase()
    {
        for (auto& display : m_displays)
            display.reset();
    }

    void wayOutWithTheEditorChanged_data()
    {
        QTest::addColumn<bool>("displayEnds");
        QTest::addColumn<int>("expectedExitCode");
        // Qt's X plugin ends the process with status 1 when the display goes away.
        QTest::newRow("X server ends") << true << 1;
        QTest::newRow("SIGTERM") << false << 0;
    }
    void wayOutWithTheEditorChanged()
    {
        QFETCH(bool, displayEnds);
        QFETCH(int, expectedExitCode);

        // The test program is the client the helper admits: it plays the app.
        HelperFixture helper;
        QVERIFY2(helper.bus().isReady(), qPrintable(helper.bus().errorString()));
        helper.bus().exportToProcess();
        FakeConsent consent(FakeConsent::Answer::refuse);
        VirtualDisplay display;
        QVERIFY2(display.isReady(), qPrintable(display.errorString()));

        AppProcess app;
        app.setBinary(QCoreApplication::applicationFilePath());
        app.setArguments({ QString::fromLatin1(editorScenario) });
        app.setEnvironment(QStringLiteral("TZ"), QStringLiteral("UTC"));
        app.setEnvironment(
            QStringLiteral("CUPS_SERVER"), TestEnvironment::instance().root() + QStringLiteral("/no-cups.sock"));
        // Weekly on Saturday, switched on, planned six days ahead.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime planned = QDateTime(now.date().addDays(6), QTime(14, 0), Qt::UTC);
        {
            auto defaults = app.defaults();
            defaults->setBool(DefaultsKey::printScheduleEnabled, true);
            defaults->setDate(DefaultsKey::nextPrintDate, planned);
        }
        QDateTime daily(now.date(), QTime(14, 0), Qt::UTC);
        if (daily <= now.addSecs(60))
            daily = daily.addDays(1);

        QVERIFY(app.start(display));
        // A failure's own message is cut at 1 KB: the whole transcript goes out beside it.
        const auto report = qScopeGuard([&app] {
            if (QTest::currentTestFailed())
                qInfo().noquote() << "the app's transcript:\n" << app.transcript();
        });
        const QString result = QStringLiteral("HelperSetWakeupTime result: ") + HelperStatus::scheduled();
        QVERIFY2(
            app.waitForLine(QStringLiteral("test: editor changed to daily"), 60000) >= 0, qPrintable(app.transcript()));
        // The launch's own wake request for the planned date is answered first.
        QVERIFY2(app.waitForLine(result, 30000) >= 0, qPrintable(app.transcript()));
        QCOMPARE(helper.wakealarm(), QString::number(planned.addSecs(-10).toSecsSinceEpoch()));
        const qint64 helperPid = helper.helperPid();
        QVERIFY(helperPid > 0);

        if (displayEnds)
            display.stopServer();
        else
            QVERIFY(::kill(static_cast<pid_t>(app.pid()), SIGTERM) == 0);
        const int exitCode = app.waitForExit(60000);
        QVERIFY2(exitCode == expectedExitCode,
            qPrintable(QStringLiteral("exit code %1 (-1: it crashed or still runs)").arg(exitCode)));
        if (displayEnds)
            QVERIFY2(app.errors().contains(QStringLiteral("The X11 connection broke")), qPrintable(app.transcript()));

        // The change and its re-plan.
        auto stored = app.defaults();
        const auto option = stored->data(DefaultsKey::scheduleOption);
        QVERIFY2(option, qPrintable(app.transcript()));
        QCOMPARE(ScheduleOption::fromJson(*option)->type, ScheduleType::daily);
        QCOMPARE(stored->date(DefaultsKey::nextPrintDate), std::optional<QDateTime>(daily));
        QVERIFY(stored->boolValue(DefaultsKey::printScheduleEnabled));
        // Its record.
        QFile log(app.logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray records = log.readAll();
        QVERIFY2(records.contains("User updated print schedule: Print every day at 14:00"), records.constData());
        // Its wake request, answered and printed before the helper was told to quit.
        QVERIFY2(app.lines().contains(QStringLiteral("nextWakeup time: ") + Console::date(daily.addSecs(-10))),
            qPrintable(app.transcript()));
        QCOMPARE(helper.wakealarm(), QString::number(daily.addSecs(-10).toSecsSinceEpoch()));
        QVERIFY2(app.lines().count(result) == 2, qPrintable(app.transcript()));
        QTRY_VERIFY_WITH_TIMEOUT(::kill(static_cast<pid_t>(helperPid), 0) != 0, 10000);
    }

private:
    std::unique_ptr<VirtualDisplay> m_displays[2];
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], editorScenario) == 0)
        return runAppWithChangedEditor(argc, argv);
    TestEnvironment::instance();
    QCoreApplication application(argc, argv);
    TestExitPaths test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ExitPaths.moc"
