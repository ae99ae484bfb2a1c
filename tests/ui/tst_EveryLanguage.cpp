/*
 * Builds the popover (a MenuBarView in a Popover), the schedule editor, the log, the language
 * selector and help, and checks in each language from LanguageList that their texts fit. Further
 * tests check mirroring for right-to-left codes and save screenshots of a few scripts.
 * PopoverUnderTest owns everything the popover needs and closes it on destruction. cleanup resets
 * the language, the layout direction and the stored defaults after each test, so no row leaks into
 * the next.
 */
#include "localization/LocalizationManager.h"
#include "platform/Calendar.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/FakeHumidityService.h"
#include "support/TestAppContext.h"
#include "support/TextFit.h"
#include "support/WidgetTestMain.h"
#include "ui/HelpView.h"
#include "ui/LanguageList.h"
#include "ui/LanguageSelectorView.h"
#include "ui/LogView.h"
#include "ui/MenuBarView.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/Popover.h"
#include "update/UpdaterManager.h"

#include <QDir>
#include <QLabel>
#include <QTimeZone>

// The popover and every sheet, laid out in each of the 50 languages at the popover's
// 300 points: nothing clipped, right-to-left languages mirrored.
class EveryLanguageTest : public QObject {
    Q_OBJECT

    // The popover with everything it can show: a printer, a custom page, the switch on.
    struct PopoverUnderTest {
        // Member order matters: schedule's braced initializer uses printers and context, which are
        // declared above it.
        PrinterManager printers;
        FakeHumidityService fetcher;
        TestAppContext context;
        ScheduleManager schedule { &printers, &context };
        LogManager logs;
        UpdaterManager updater;
        MenuBarView* view = nullptr;
        std::unique_ptr<Popover> popover;

        PopoverUnderTest()
        {
            printers.setSelectedPrinter(QStringLiteral("EPSON_ET_2850"));
            printers.setCustomPDFPath(QStringLiteral("/home/a/Documents/Nozzle check pattern.pdf"));
            fetcher.setCurrentLocation(QStringLiteral("Oslo, Norway"));
            fetcher.setTodayHumidity(45.9);
            context.setFetcher(&fetcher);
            view = new MenuBarView(&printers, &schedule, &logs, &updater);
            popover = std::make_unique<Popover>(view);
            // Shown below a 24×24 rectangle at the top of the screen, as it would be under a tray
            // icon.
            popover->showRelativeTo(QRect(500, 0, 24, 24));
        }
        ~PopoverUnderTest() { popover->closePopover(); }

        void switchOn()
        {
            // The toggle flips the state, so it is called only when the schedule is off; QTRY then
            // waits until it reads enabled.
            if (!schedule.isEnabled())
                schedule.toggleSchedule();
            QTRY_VERIFY(schedule.isEnabled());
        }
    };

    static QList<PrintLog> sampleLogs()
    {
        const QDateTime start(QDate(2025, 6, 15), QTime(6, 0), Qt::UTC);
        return { PrintLog { 2, start, QStringLiteral("Success printed: default file") },
            PrintLog { 1, start.addDays(-1),
                QStringLiteral("Failed to print: Nozzle check pattern.pdf: the printer is out of paper") } };
    }

    // The "Auto Print" label leads its row: on the left in left-to-right languages, on
    // the right when mirrored.
    static bool autoPrintLabelOnTheRight(QWidget* root)
    {
        // Looked up in the current language, so this gives the right text only when called after
        // the language has changed.
        const QString text = LocalizationManager::shared().localizedString(QStringLiteral("Auto Print"));
        for (QLabel* label : root->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text)
                return label->mapTo(root, label->rect().center()).x() > root->width() / 2;
        }
        // With no matching label the answer is false, which reads as left-to-right.
        qWarning() << "no visible label" << text;
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Points CUPS at a socket under the private test root, so the app looks for printers there
        // and not at the machine's CUPS server.
        qputenv("CUPS_SERVER", QByteArray(TestEnvironment::instance().root().toUtf8() + "/no-cups.sock"));
        // A fixed zone, so formatted times do not depend on the machine running the tests.
        Calendar::setCurrentZoneForTesting(QTimeZone("Europe/Berlin"));
        UserDefaults::standard().clear();
    }

    void cleanup()
    {
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        UserDefaults::standard().clear();
    }

    void fits_data()
    {
        QTest::addColumn<QString>("code");
        for (const LanguageList::Language& language : LanguageList::languages())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }

    void fits()
    {
        QFETCH(QString, code);
        LocalizationManager::shared().setCurrentLanguage(code);
        {
            // Scoped, so the popover is closed before the other views are built.
            PopoverUnderTest under;
            verifyTextsFit(under.popover.get());
            under.switchOn();
            // Switching on adds the card, and the popover must stay 300 wide in every language.
            QCOMPARE(under.popover->width(), 300);
            verifyTextsFit(under.popover.get());
            // Helpers' QVERIFY only return from the helper, so the test stops here to avoid piling
            // up failures from later views.
            if (QTest::currentTestFailed())
                return;

            // Each type with hour 9:05, weekday 4 and day 28, so the editor shows its rows with
            // two-digit values.
            for (ScheduleType type : { ScheduleType::weekly, ScheduleType::monthly, ScheduleType::automatic }) {
                ScheduleOption option;
                option.type = type;
                option.hour = 9;
                option.minute = 5;
                option.dayOfWeek = 4;
                option.dayOfMonth = 28;
                ScheduleConfigView editor(option, {}, &under.schedule);
                editor.show();
                verifyTextsFit(&editor);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // Once with two entries (one long failure message) and once empty, for the empty-state
        // text.
        for (const QList<PrintLog>& logs : { sampleLogs(), QList<PrintLog>() }) {
            LogView view(logs);
            view.resize(300, 400);
            view.show();
            verifyTextsFit(&view);
        }
        {
            LanguageSelectorView view;
            view.show();
            verifyTextsFit(&view);
        }
        {
            // No updater: only the layout of the texts is under test here.
            HelpView view(nullptr);
            view.show();
            verifyTextsFit(&view);
        }
    }

    void rightToLeft_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("Arabic") << "ar";
        QTest::newRow("Persian") << "fa";
        QTest::newRow("Urdu") << "ur";
    }

    void rightToLeft()
    {
        QFETCH(QString, code);
        PopoverUnderTest under;
        // The language is still English from cleanup, so the label starts on the left.
        QVERIFY(!autoPrintLabelOnTheRight(under.view));

        // The application's and the popover's directions change at once; the label's move is
        // awaited with QTRY, since it waits for the relayout.
        LocalizationManager::shared().setLanguage(code);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(under.popover->layoutDirection(), Qt::RightToLeft);
        QTRY_VERIFY(autoPrintLabelOnTheRight(under.view));
        {
            HelpView sheet(nullptr);
            sheet.show();
            QCOMPARE(sheet.layoutDirection(), Qt::RightToLeft);
        }

        // Switching back to English must undo the mirroring at every level.
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(under.popover->layoutDirection(), Qt::LeftToRight);
        QTRY_VERIFY(!autoPrintLabelOnTheRight(under.view));
    }

    // A code without a table of its own never mirrors, whatever its script.
    void noTableStaysLeftToRight()
    {
        PopoverUnderTest under;
        // Both a right-to-left code with no table and a path-like code leave the application
        // left-to-right.
        LocalizationManager::shared().setLanguage(QStringLiteral("he"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        LocalizationManager::shared().setLanguage(QStringLiteral("../../etc"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // For a person to look at: the popover in several scripts.
    void screenshots_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : { "ja", "ar", "hi", "ru", "th" })
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void screenshots()
    {
        QFETCH(QString, code);
        LocalizationManager::shared().setCurrentLanguage(code);
        PopoverUnderTest under;
        under.switchOn();
        // The wait lets the switch's knob finish moving before the grab.
        QTest::qWait(200); // the switch's knob has moved
        // Written under the build tree, one PNG per language code.
        const QDir dir(QStringLiteral(INKOVARA_BINARY_DIR "/screenshots"));
        QVERIFY(dir.mkpath(QStringLiteral(".")));
        QVERIFY(under.popover->grab().save(dir.filePath(QStringLiteral("popover-language-") + code + ".png")));
    }
};

INKOVARA_WIDGET_TEST_MAIN(EveryLanguageTest)
#include "tst_EveryLanguage.moc"
