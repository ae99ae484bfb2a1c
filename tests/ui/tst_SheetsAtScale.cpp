// The sheets over the popover on a real X server at 1.5x (QT_SCALE_FACTOR), where the
// 1024 x 768 screen is 683 x 512 device-independent pixels and the 400 x 500 editor no
// longer fits below the tray panel: every sheet covers the popover completely, stays
// inside the screen's available area, also in device pixels, and leaves the tray panel
// uncovered.
#include "localization/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/DisplayTestMain.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"
#include "support/VirtualDisplay.h"
#include "ui/MenuBarView.h"
#include "ui/popup/Popover.h"
#include "ui/popup/SheetHost.h"
#include "update/UpdaterManager.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>

namespace {

// Points at the display handed to the constructor; the test slots use it to click on the X server,
// list its windows and take screenshots. The display must outlive the test object, since only its
// address is kept.
const VirtualDisplay* display = nullptr;

// A solid 22 x 22 dark gray image, enough for the tray to show an icon and give it a geometry to
// click.
QIcon trayIcon()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkGray);
    return QIcon(pixmap);
}

} // namespace

class SheetsAtScaleTest : public QObject {
    Q_OBJECT

public:
    // Stores the display's address in the file-wide pointer so the test slots can reach it.
    explicit SheetsAtScaleTest(const VirtualDisplay& virtualDisplay) { display = &virtualDisplay; }

private Q_SLOTS:
    void initTestCase()
    {
        // QT_SCALE_FACTOR from main must have reached the application; every device-pixel
        // conversion below multiplies by 1.5.
        QCOMPARE(qApp->devicePixelRatio(), 1.5);
        // Clears stored defaults so settings left over from other runs don't change the schedule
        // or the language.
        UserDefaults::standard().clear();
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
        m_printers = std::make_unique<PrinterManager>();
        // The schedule manager keeps pointers to the printer manager and the context, and the view
        // takes all four managers, so they are built first and kept for the whole case.
        m_schedule = std::make_unique<ScheduleManager>(m_printers.get(), &m_context);
        m_logs = std::make_unique<LogManager>();
        m_updater = std::make_unique<UpdaterManager>();
        m_view = new MenuBarView(m_printers.get(), m_schedule.get(), m_logs.get(), m_updater.get());
        m_popover = std::make_unique<Popover>(m_view);
        m_tray = std::make_unique<QSystemTrayIcon>(trayIcon());
        // Shows the popover under the tray icon only while it is hidden, so further activations
        // leave an open popover where it is.
        connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this] {
            if (!m_popover->isShown())
                m_popover->showRelativeTo(m_tray->geometry());
        });
        // Waits up to 10 s for a system tray before showing the icon in it.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        m_tray->show();
        // A nonempty geometry with x > 0 means the tray panel has placed the icon; the click below
        // aims at its centre.
        QTRY_VERIFY_WITH_TIMEOUT(!m_tray->geometry().isEmpty() && m_tray->geometry().x() > 0, 10000);
        QTest::qWait(200);
    }

    // One row per sheet; the enum travels as an int and is cast back in the switch.
    void sheetsCoverThePopoverInsideTheScreen_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::newRow("schedule editor") << int(MenuBarView::Sheet::scheduleConfig);
        QTest::newRow("print log") << int(MenuBarView::Sheet::logs);
        QTest::newRow("language") << int(MenuBarView::Sheet::languageSelector);
        QTest::newRow("help") << int(MenuBarView::Sheet::help);
    }

    void sheetsCoverThePopoverInsideTheScreen()
    {
        QFETCH(int, sheet);
        // The popover stays open between rows, because only the sheet is dismissed at the end, so
        // the real click happens only when it is hidden.
        if (!m_popover->isShown()) {
            // Real X input on the tray icon, in device pixels.
            QVERIFY(display->click(m_tray->geometry().center() * 1.5));
            QTRY_VERIFY_WITH_TIMEOUT(m_popover->isShown(), 10000);
            QVERIFY(QTest::qWaitForWindowExposed(m_popover.get()));
        }
        switch (MenuBarView::Sheet(sheet)) {
        case MenuBarView::Sheet::scheduleConfig:
            m_view->showScheduleConfig();
            break;
        case MenuBarView::Sheet::logs:
            m_view->showLogs();
            break;
        case MenuBarView::Sheet::languageSelector:
            m_view->showLanguageSelector();
            break;
        // The help row lands here.
        default:
            m_view->showHelpView();
            break;
        }
        QWidget* window = m_view->sheetHost()->sheetWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Gives the window manager time to settle the sheet's final position before it is
        // measured.
        QTest::qWait(200);

        const QRect frame = window->frameGeometry();
        const QRect popover = m_popover->frameGeometry();
        // Available geometry leaves out the tray panel, so the second check below also keeps the
        // sheet off it.
        const QRect available = m_popover->screen()->availableGeometry();
        const QString where = QStringLiteral("sheet %1,%2 %3x%4; popover %5,%6 %7x%8; screen %9x%10")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(popover.x())
                                  .arg(popover.y())
                                  .arg(popover.width())
                                  .arg(popover.height())
                                  .arg(available.width())
                                  .arg(available.height());
        QVERIFY2(frame.contains(popover), qPrintable(where));
        QVERIFY2(available.contains(frame), qPrintable(where));
        // The tray panel is at the top: the sheet's top edge must lie below the icon's bottom
        // edge.
        QVERIFY2(frame.top() > m_tray->geometry().bottom(), qPrintable(where));
        // The content uses the whole sheet.
        QCOMPARE(m_view->sheetHost()->currentContent()->size(), frame.size());
        // On the X server, in device pixels, the popover and the sheet end on the
        // screen's last pixel at most: position and size are rounded each on its own.
        const QRect deviceScreen(QPoint(0, 0), display->screenSize());
        // Windows whose title matches the pattern exactly; the popover and the sheet make at least
        // two.
        const auto windows = display->visibleWindows(QStringLiteral("^Inkovara$"));
        QVERIFY(windows.size() >= 2);
        for (const auto& shown : windows)
            QVERIFY2(deviceScreen.contains(shown.geometry),
                qPrintable(QStringLiteral("%1x%2+%3+%4 on the 1024 x 768 screen")
                               .arg(shown.geometry.width())
                               .arg(shown.geometry.height())
                               .arg(shown.geometry.x())
                               .arg(shown.geometry.y())));
        // The data tag with spaces turned into underscores names the screenshot, e.g. "schedule
        // editor" gives scale15_schedule_editor.png.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        QVERIFY(display->screenshot(QDir(QStringLiteral(INKOVARA_BINARY_DIR))
                                        .filePath(QStringLiteral("screenshots/scale15_%1.png").arg(name))));
        m_view->sheetHost()->dismiss();
        // The next row must start with the popover alone, so the test waits until no sheet is
        // presenting.
        QTRY_VERIFY(!m_view->sheetHost()->isPresenting());
    }

    void cleanupTestCase()
    {
        // The tray goes first: its activated handler uses the popover.
        m_tray.reset();
        m_popover.reset();
    }

private:
    // Members are destroyed in reverse order, so the tray and popover go before the managers, and
    // the context the schedule manager points to goes last.
    TestAppContext m_context;
    std::unique_ptr<PrinterManager> m_printers;
    std::unique_ptr<ScheduleManager> m_schedule;
    std::unique_ptr<LogManager> m_logs;
    std::unique_ptr<UpdaterManager> m_updater;
    MenuBarView* m_view = nullptr;
    std::unique_ptr<Popover> m_popover;
    std::unique_ptr<QSystemTrayIcon> m_tray;
};

int main(int argc, char** argv)
{
    TestEnvironment::instance();
    // Points the CUPS client at a socket path inside the test environment's root instead of the
    // machine's default server.
    qputenv("CUPS_SERVER", QByteArray(TestEnvironment::instance().root().toUtf8() + "/no-cups.sock"));
    // Set before execOnVirtualDisplay runs the test; initTestCase checks that the ratio came out
    // as 1.5.
    qputenv("QT_SCALE_FACTOR", "1.5");
    return execOnVirtualDisplay<SheetsAtScaleTest>(argc, argv);
}

#include "tst_SheetsAtScale.moc"
