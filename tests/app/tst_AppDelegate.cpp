// The launch sequence, the popover toggle and the termination steps, driven in
// process on the offscreen platform (where there is never a tray).
#include "app/AppDelegate.h"
#include "app/InkovaraApp.h"
#include "app/StatusItem.h"
#include "app/TerminationSignals.h"
#include "platform/Analytics.h"
#include "platform/Bundle.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "schedule/ScheduleOption.h"
#include "support/TestEnvironment.h"
#include "support/WidgetTestMain.h"
#include "ui/MenuBarView.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/Popover.h"
#include "ui/popup/SheetHost.h"
#include "ui/widgets/ScriptFont.h"
#include "ui/widgets/SegmentedControl.h"

#include <QAbstractButton>
#include <QComboBox>

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <unistd.h>

using InfoDictionary = std::optional<QVariantMap>;

// Each test builds its own AppDelegate or InkovaraApp against standard defaults cleared in init()
// and a test bundle. Tests that need other bundle info replace that bundle before building
// anything.
class TestAppDelegate : public QObject {
    Q_OBJECT
private:
    // The share folder inside the build tree, where the bundle's resources are found;
    // statusImageFromTheBundle relies on the status image being there.
    static QString bundleDirectory() { return QStringLiteral(INKOVARA_BINARY_DIR "/share/inkovara"); }
    // Gives an empty array when the file cannot be opened, so a missing settings or analytics file
    // reads as empty rather than failing the call.
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    // Runs once before all tests; the socket path lies in m_dir, a temporary folder that lives as
    // long as the test object.
    void initTestCase()
    {
        // No print system: the printer list is empty and nothing is printed by accident.
        qputenv("CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("no-cups.sock"))));
    }

    // Runs before every test: clearing the standard defaults keeps one test's stored schedule out
    // of the next, and the bundle reports version 1.0.0, build 1.
    void init()
    {
        UserDefaults::standard().clear();
        Bundle::setMainForTesting(std::make_unique<Bundle>(bundleDirectory(),
            QVariantMap {
                { InfoKey::shortVersion, QStringLiteral("1.0.0") },
                { InfoKey::version, QStringLiteral("1") },
            }));
    }

    // Drops the bundle override so it does not outlive this test case.
    void cleanupTestCase() { Bundle::setMainForTesting(nullptr); }

    // Each row pairs a bundle info dictionary with the console lines that must open the launch
    // output. In "not texts", the number 7 and the bool true both print as Unknown, so only text
    // values are shown as they are.
    void launchPrintsVersionLinesFirst_data()
    {
        QTest::addColumn<InfoDictionary>("info");
        QTest::addColumn<QStringList>("expected");
        const QString versionLine = QStringLiteral("[启动] App Version (CFBundleShortVersionString): ");
        const QString buildLine = QStringLiteral("[启动] Build Number (CFBundleVersion): ");
        QTest::newRow("both") << InfoDictionary(QVariantMap {
            { InfoKey::shortVersion, QStringLiteral("2.3.1") }, { InfoKey::version, QStringLiteral("417") } })
                              << QStringList { versionLine + QStringLiteral("2.3.1"),
                                     buildLine + QStringLiteral("417") };
        QTest::newRow("no build") << InfoDictionary(QVariantMap { { InfoKey::shortVersion, QStringLiteral("2.3.1") } })
                                  << QStringList { versionLine + QStringLiteral("2.3.1"),
                                         buildLine + QStringLiteral("Unknown") };
        QTest::newRow("not texts") << InfoDictionary(
            QVariantMap { { InfoKey::shortVersion, 7 }, { InfoKey::version, true } })
                                   << QStringList { versionLine + QStringLiteral("Unknown"),
                                          buildLine + QStringLiteral("Unknown") };
        QTest::newRow("empty dictionary")
            << InfoDictionary(QVariantMap {})
            << QStringList { versionLine + QStringLiteral("Unknown"), buildLine + QStringLiteral("Unknown") };
        // With no dictionary at all, no version lines are expected, and the test then also checks
        // that no line with the launch tag appears anywhere.
        QTest::newRow("no dictionary") << InfoDictionary() << QStringList {};
    }
    void launchPrintsVersionLinesFirst()
    {
        QFETCH(InfoDictionary, info);
        QFETCH(QStringList, expected);
        // Replaces the bundle set in init() with the row's info before the delegate reads it.
        Bundle::setMainForTesting(std::make_unique<Bundle>(bundleDirectory(), info));

        // The capture starts before the delegate is built, so lines printed during construction
        // are caught as well.
        LineCapture capture;
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();

        const QStringList lines = capture.lines();
        // Strictly more lines than expected: launch must print something after the version lines,
        // even in the "no dictionary" row where nothing is expected first.
        QVERIFY2(lines.size() > expected.size(), qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(lines.mid(0, expected.size()), expected);
        // The launch tag appears nowhere after the expected lines, so the version lines are
        // printed once and only at the start.
        QVERIFY(!lines.mid(expected.size()).join(QLatin1Char('\n')).contains(QStringLiteral("[启动]")));
    }

    // Only the updater manager exists from construction; every other part appears in
    // applicationDidFinishLaunching.
    void launchBuildsEverythingInOrder()
    {
        LineCapture capture;
        AppDelegate delegate;
        QVERIFY(delegate.updaterManager());
        QVERIFY(!delegate.printerManager());
        QVERIFY(!delegate.scheduleManager());
        QVERIFY(!delegate.popover());
        QVERIFY(!delegate.statusItem());

        delegate.applicationDidFinishLaunching();

        QVERIFY(delegate.printerManager());
        QVERIFY(delegate.scheduleManager());
        QVERIFY(delegate.logManager());
        QVERIFY(delegate.popover());
        QVERIFY(delegate.statusItem());
        QVERIFY(delegate.xpcClient());
        QVERIFY(delegate.fetcher());
        // The schedule manager shares the delegate's printer manager and calls back to the
        // delegate through its AppContext base.
        QCOMPARE(delegate.scheduleManager()->printerManager(), delegate.printerManager());
        QCOMPARE(delegate.scheduleManager()->appDelegate(), static_cast<AppContext*>(&delegate));
        QCOMPARE(delegate.popover()->size(), QSize(300, 400));
        // The popover is built at launch but stays hidden until it is toggled.
        QVERIFY(!delegate.popover()->isShown());

        // The printer manager exists before the schedule manager looks at it.
        const int printerLine = capture.indexOf(QStringLiteral("开始更新打印机列表..."));
        const int scheduleLine = capture.indexOf(QStringLiteral("ScheduleManager init"));
        // indexOf gives -1 for a missing line, so both lines must be found and the printer line
        // must come first.
        QVERIFY2(printerLine >= 0 && scheduleLine > printerLine, qPrintable(capture.lines().join(QLatin1Char('\n'))));
        // The humidity service comes after the managers and asks for a fix at once.
        const int fetcherLine = capture.indexOf(QStringLiteral("📍 初始化 LocationHumidityFetcher"));
        QVERIFY(fetcherLine > scheduleLine);
        // The location request is printed exactly two lines after the fetcher's first line.
        QCOMPARE(capture.lines().at(fetcherLine + 2), QStringLiteral("📍 已调用 startUpdatingLocation()"));
        // The offscreen platform has no tray, so launch reports that exactly once.
        QVERIFY(capture.lines().filter(QStringLiteral("no system tray available")).size() == 1);

        // Launch records its start event in the analytics file.
        const QByteArray analytics = readFile(Analytics::filePath());
        QVERIFY2(analytics.contains("\"name\":\"Inkovara_Start\""), analytics.constData());
    }

    void togglePopoverOpensAndCloses()
    {
        AppDelegate delegate;
        // Before launch the popover does not exist yet, so this toggle must do nothing rather than
        // crash.
        delegate.togglePopover(); // before launch: nothing to toggle
        delegate.applicationDidFinishLaunching();
        Popover* popover = delegate.popover();

        // Toggles alternate between shown and hidden.
        delegate.togglePopover();
        QVERIFY(popover->isShown());
        delegate.togglePopover();
        QVERIFY(!popover->isShown());
        delegate.togglePopover();
        QVERIFY(popover->isShown());
        QCOMPARE(popover->size(), QSize(300, 400));
        // Closed explicitly so the popover is not left shown when the delegate goes away.
        popover->closePopover();
    }

    void popoverControlsAreBuiltAtTheFirstOpen()
    {
        LineCapture capture;
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
        // The popover's content is the menu bar view from launch onward.
        auto* view = qobject_cast<MenuBarView*>(delegate.popover()->content());
        QVERIFY(view);
        // No controls until the popover first opens.
        QVERIFY(!view->content());
        // The view listens before it has controls: the console still reports the estimate.
        NotificationCenter::defaultCenter().post(NotificationName::etaCalculated);
        // The notification is handled exactly once, even before the view has any controls.
        QCOMPARE(capture.lines().filter(QStringLiteral("✅ 收到ETA计算完成通知，仅刷新ETA相关部分")).size(), 1);

        delegate.togglePopover();
        QVERIFY(delegate.popover()->isShown());
        QVERIFY(view->content());
        QVERIFY(view->findChild<QAbstractButton*>(QStringLiteral("scheduleButton")));
        // The content is measured before the popover is placed, not after it is shown.
        QCOMPARE(delegate.popover()->size(), QSize(300, 400).expandedTo(view->sizeHint()));
        // Closing and reopening keeps the same content widget, so the controls are built once, not
        // at every open.
        QWidget* built = view->content();
        delegate.togglePopover();
        delegate.togglePopover();
        QCOMPARE(view->content(), built);
        delegate.popover()->closePopover();
    }

    void missingStatusImageKeepsTheAction()
    {
        // An empty temporary folder as bundle, so the status image cannot be found.
        QTemporaryDir emptyBundle;
        Bundle::setMainForTesting(std::make_unique<Bundle>(emptyBundle.path(), QVariantMap {}));
        LineCapture capture;
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();

        QVERIFY(!delegate.statusItem()->hasImage());
        QVERIFY2(!capture.lines().filter(QStringLiteral("MenuStatusIcon image not found")).isEmpty(),
            qPrintable(capture.lines().join(QLatin1Char('\n'))));
        // Emitting triggered, as a click on the status item would, still opens the popover: the
        // action does not depend on the image.
        Q_EMIT delegate.statusItem()->triggered();
        QVERIFY(delegate.popover()->isShown());
        delegate.popover()->closePopover();
    }

    void statusImageFromTheBundle()
    {
        // Uses the bundle from init(), whose build-tree folder holds the image.
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
        QVERIFY(delegate.statusItem()->hasImage());
        // Tray hosts show it on hover.
        QCOMPARE(delegate.statusItem()->toolTip(), QStringLiteral("Inkovara"));
    }

    void quittingSavesAnOpenScheduleEditor()
    {
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
        delegate.togglePopover();
        auto* view = qobject_cast<MenuBarView*>(delegate.popover()->content());
        QVERIFY(view);
        view->showScheduleConfig();
        auto* editor = qobject_cast<ScheduleConfigView*>(view->sheetHost()->currentContent());
        QVERIFY(editor);
        // Weekly on Monday, chosen on screen and never confirmed with "Close".
        editor->findChild<SegmentedControl*>()->findChildren<QAbstractButton*>().at(1)->click();
        // setCurrentIndex alone does not emit activated, which Qt emits only for user choices, so
        // the signal is sent by hand as a user's pick would send it.
        auto* weekday = editor->findChild<QComboBox*>(QStringLiteral("dayOfWeekPicker"));
        weekday->setCurrentIndex(1);
        Q_EMIT weekday->activated(1);

        // Termination runs with the editor still open and unconfirmed.
        delegate.applicationWillTerminate();
        const ScheduleOption saved = delegate.scheduleManager()->scheduleOption();
        QCOMPARE(saved.type, ScheduleType::weekly);
        // Picker index 1 is stored as day of week 2.
        QCOMPARE(saved.dayOfWeek, std::optional<qint64>(2));
        // Termination also closes the popover.
        QVERIFY(!delegate.popover()->isShown());
    }

    void terminationCancelsTheTimerAndWritesNothing()
    {
        UserDefaults& defaults = UserDefaults::standard();
        // Two days ahead, with the sub-second part of the current time taken off.
        const QDateTime next
            = QDateTime::currentDateTimeUtc().addDays(2).addMSecs(-QDateTime::currentMSecsSinceEpoch() % 1000);
        defaults.setBool(DefaultsKey::printScheduleEnabled, true);
        defaults.setDate(DefaultsKey::nextPrintDate, next);
        // Flushed so the file on disk holds these values before its bytes are taken for the final
        // comparison.
        defaults.flush();
        const QByteArray settingsBefore = readFile(defaults.fileName());

        InkovaraApp app;
        AppDelegate* delegate = app.appDelegate();
        std::optional<qint64> deadlineWhileRunning;
        // Quit through the event loop, as the Exit button and the signal handler do.
        QTimer::singleShot(300, qApp, [&] {
            deadlineWhileRunning = delegate->scheduleManager()->timerDeadline();
            QCoreApplication::quit();
        });
        app.run();

        // While the app runs, the timer is armed for the stored date, in whole seconds.
        QCOMPARE(deadlineWhileRunning, std::optional<qint64>(next.toSecsSinceEpoch()));
        // After the loop ends, the timer is cancelled.
        QCOMPARE(delegate->scheduleManager()->timerDeadline(), std::nullopt);
        // Cancelling the timer does not turn the schedule off.
        QVERIFY(delegate->scheduleManager()->isEnabled());
        // Termination leaves the settings file byte for byte as it was.
        QCOMPARE(readFile(defaults.fileName()), settingsBefore);
    }

    // SIGTERM (a logout) while the editor is open after a type change: the option, the
    // re-plan's next date and the log record are on disk when the process ends, though
    // the event loop never runs again after the signal.
    void sigtermWithTheEditorOpenKeepsTheReplan()
    {
        UserDefaults& defaults = UserDefaults::standard();
        // Weekly on Saturday at 14:00, planned well ahead.
        const QDateTime saturday = QDateTime::currentDateTimeUtc().addDays(6);
        defaults.setBool(DefaultsKey::printScheduleEnabled, true);
        defaults.setDate(DefaultsKey::nextPrintDate, saturday);

        InkovaraApp app;
        AppDelegate* delegate = app.appDelegate();
        TerminationSignals termination;
        // The signal only quits the loop; the termination steps run after that.
        connect(&termination, &TerminationSignals::received, qApp, [] { QCoreApplication::quit(); });
        // Without the handler, SIGTERM's default action would end the test process itself.
        QVERIFY(termination.isInstalled());
        // The capture starts after the app is built, so it holds only lines from the re-plan
        // onward.
        LineCapture console;
        QTimer::singleShot(300, qApp, [&] {
            delegate->togglePopover();
            auto* view = qobject_cast<MenuBarView*>(delegate->popover()->content());
            view->showScheduleConfig();
            auto* editor = qobject_cast<ScheduleConfigView*>(view->sheetHost()->currentContent());
            // Daily, chosen on screen and never confirmed.
            editor->findChild<SegmentedControl*>()->findChildren<QAbstractButton*>().at(0)->click();
            ::kill(::getpid(), SIGTERM);
        });
        app.run();

        // A fresh reader of the settings file, so the values are checked as stored on disk rather
        // than as held in memory.
        UserDefaults stored(defaults.fileName());
        const auto option = stored.data(DefaultsKey::scheduleOption);
        QVERIFY(option);
        QCOMPARE(ScheduleOption::fromJson(*option)->type, ScheduleType::daily);
        const auto next = stored.date(DefaultsKey::nextPrintDate);
        QVERIFY(next);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // Daily at 14:00 puts the next print within a day, replacing the Saturday date six days
        // ahead.
        QVERIFY2(*next > now && *next <= now.addDays(1), qPrintable(next->toString(Qt::ISODate)));
        // 14:00 in the test process's local time zone.
        QCOMPARE(next->toLocalTime().time(), QTime(14, 0));
        QVERIFY(console.contains(QStringLiteral("nextPrint time: ") + Console::date(*next)));

        // The schedule change is also recorded in the print log on disk.
        QFile log(delegate->logManager()->logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray records = log.readAll();
        QVERIFY2(records.contains("User updated print schedule: Print every day at 14:00"), records.constData());
    }

    // A stale font cache holds the background font reader without limit: quitting ends
    // the loop and finishes the termination steps all the same, without waiting for it.
    void quittingDoesNotWaitForAStuckFontReader()
    {
        QSemaphore release;
        QSemaphore entered;
        // The test hook replaces font reading: it signals entered once it starts, then waits on
        // release.
        ScriptFont::setFontReadingForTesting([&] {
            entered.release();
            // Held until the test lets it go (a watchdog only, far beyond any bound).
            release.tryAcquire(1, 240000);
        });
        // The schedule is on with a print two days ahead, so there is a timer deadline for
        // termination to cancel.
        UserDefaults::standard().setBool(DefaultsKey::printScheduleEnabled, true);
        UserDefaults::standard().setDate(DefaultsKey::nextPrintDate, QDateTime::currentDateTimeUtc().addDays(2));
        {
            InkovaraApp app;
            AppDelegate* delegate = app.appDelegate();
            QTimer::singleShot(300, qApp, [&] {
                // Waits up to a minute for the reader to have begun, so the quit comes while it is
                // still held.
                QVERIFY(entered.tryAcquire(1, 60000));
                QCoreApplication::quit();
            });
            app.run();
            // The reader is still held after run() returns, so quitting did not wait for it.
            QVERIFY(delegate->isReadingFonts());
            // The termination steps ran all the same: the timer deadline is gone.
            QCOMPARE(delegate->scheduleManager()->timerDeadline(), std::nullopt);
            // Lets the held reader return before the app goes out of scope at the end of the
            // block.
            release.release();
        }
        // Clears the hook so later tests read fonts normally.
        ScriptFont::setFontReadingForTesting({});
    }

    void terminationBeforeLaunchSkipsMissingParts()
    {
        AppDelegate delegate;
        // Nothing was built at launch, so termination must skip every missing part.
        delegate.applicationWillTerminate();
        // Termination does not create the schedule manager.
        QVERIFY(!delegate.scheduleManager());
    }

private:
    // Holds the path of the print-system socket for the whole test case.
    QTemporaryDir m_dir;
};

INKOVARA_WIDGET_TEST_MAIN(TestAppDelegate)
#include "tst_AppDelegate.moc"
