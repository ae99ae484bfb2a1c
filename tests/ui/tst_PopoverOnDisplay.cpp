// The popover family on a real X server (Xvfb) with a tray host (trayer), driven by
// xdotool: what offscreen tests cannot show (pointer and keyboard grabs, the tray's
// geometry, clicks that land outside every window of the app).
#include "localization/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/CupsServer.h"
#include "support/TestAppContext.h"
#include "support/TestEnvironment.h"
#include "ui/LanguageSelectorView.h"
#include "ui/MenuBarView.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/Popover.h"
#include "ui/popup/SheetHost.h"
#include "ui/widgets/SegmentedControl.h"
#include "update/UpdaterManager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>
#include <QToolButton>

namespace {

// A private X server with a tray host, stopped (by PID, through QProcess) at the end.
class VirtualDisplay {
public:
    // Each needed tool is looked up on PATH before anything starts, so a missing one leaves no
    // process running and error() names the first missing one in the order Xvfb, trayer, xdotool.
    bool start()
    {
        for (const char* tool : { "Xvfb", "trayer", "xdotool" }) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                m_error = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(tool));
                return false;
            }
        }
        // The search starts at 90 plus the PID modulo 50, so at some number from 90 to 139, and
        // goes up to 199. For example, PID 12345 gives 12345 % 50 = 45, so it tries :135 first.
        // Two runs with different PIDs usually start their search at different numbers.
        for (int n = 90 + static_cast<int>(QCoreApplication::applicationPid() % 50); n < 200; ++n) {
            // A socket or lock file for a number means another server holds it, so that number is
            // skipped.
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            m_display = QStringLiteral(":%1").arg(n);
            m_xvfb.start(QStringLiteral("Xvfb"),
                { m_display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp") });
            if (!m_xvfb.waitForStarted(3000))
                continue;
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
            // Waits at most 100 × 50 ms = 5 s for the server's socket to appear. It stops early if
            // Xvfb exits, for instance because another server took the number first.
            for (int i = 0; i < 100 && !QFileInfo::exists(socket) && m_xvfb.state() == QProcess::Running; ++i)
                QThread::msleep(50);
            // The socket existing means clients can connect, so m_display keeps this number and
            // the search ends.
            if (QFileInfo::exists(socket))
                break;
            // Otherwise this server is stopped and the name cleared, so the next number is tried.
            // If none succeeds, the empty check below reports the failure.
            stopXvfb();
            m_display.clear();
        }
        if (m_display.isEmpty()) {
            m_error = QStringLiteral("Xvfb did not start");
            return false;
        }
        // Set before main builds the QApplication, so the xcb platform, trayer and every xdotool
        // call reach this server and not the desktop's.
        qputenv("DISPLAY", m_display.toUtf8());
        // A 32-pixel tray panel at the top edge, aligned right, sized to what it holds, with no
        // dock type or partial strut set.
        m_trayer.start(QStringLiteral("trayer"),
            { QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
                QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"),
                QStringLiteral("32"), QStringLiteral("--SetDockType"), QStringLiteral("false"),
                QStringLiteral("--SetPartialStrut"), QStringLiteral("false"), QStringLiteral("--transparent"),
                QStringLiteral("false"), QStringLiteral("--tint"), QStringLiteral("0x333333") });
        if (!m_trayer.waitForStarted(3000)) {
            m_error = QStringLiteral("trayer did not start");
            return false;
        }
        // A fixed pause with no check that the selection was taken; initTestCase waits again for
        // the tray to be available.
        QThread::msleep(300); // trayer takes the tray selection
        return true;
    }

    // The tray host is stopped before the server it is connected to. Each process gets terminate,
    // then kill if it has not finished within 3 s.
    ~VirtualDisplay()
    {
        if (m_trayer.state() != QProcess::NotRunning) {
            m_trayer.terminate();
            if (!m_trayer.waitForFinished(3000))
                m_trayer.kill();
        }
        stopXvfb();
    }

    QString error() const { return m_error; }

private:
    // Does nothing if Xvfb is not running. After a kill it waits again, so the process has ended
    // before another number is tried or the QProcess is destroyed.
    void stopXvfb()
    {
        if (m_xvfb.state() == QProcess::NotRunning)
            return;
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(3000)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished(3000);
        }
    }

    QProcess m_xvfb;
    QProcess m_trayer;
    // The display name, such as ":135". It is empty until a server's socket has appeared.
    QString m_display;
    QString m_error;
};

// Set by main before start() runs. initTestCase reads error() through it when the display could
// not be made.
VirtualDisplay* display = nullptr;
bool displayReady = false;

void xdotool(const QStringList& arguments)
{
    // A failure to run or a non-zero exit fails the current test. QCOMPARE returns only from this
    // helper, so the caller's later steps still run.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

void clickAt(QPoint global)
{
    // No --sync: it waits for a motion that never comes when the pointer is already there.
    xdotool({ QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()) });
    // The waits run the event loop, so Qt handles the motion and then the press before the caller
    // checks anything.
    QTest::qWait(50);
    xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    QTest::qWait(150);
}

void clickOn(QWidget* widget)
{
    // Clicks the widget's centre in global screen coordinates, through the real pointer.
    clickAt(widget->mapToGlobal(widget->rect().center()));
}

template <typename T> T* child(QWidget* view, const char* name)
{
    // Looks recursively by objectName and returns nullptr when no child of that type has the name.
    return view->findChild<T*>(QString::fromLatin1(name));
}

// A plain 22 × 22 grey pixmap, enough for the tray to embed an icon with a size.
QIcon trayIcon()
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkGray);
    return QIcon(pixmap);
}

} // namespace

// The slots run in declaration order on one shared popover, and each leaves state for the next.
// The popover is open after escapeClosesTheEditorSavingThenThePopover, the editor sheet is still
// shown after dropDownInsideASheetKeepsTheFamilyOpen, and m_trayActivations counts up across
// slots.
class PopoverOnDisplayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips every slot of the case. This happens when main fell back to
        // the offscreen platform.
        if (!displayReady)
            QSKIP(qPrintable(QStringLiteral("no virtual display: ") + display->error()));
        // Cleared defaults and English give known labels and a known starting schedule for the
        // checks below.
        UserDefaults::standard().clear();
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
        m_printers = std::make_unique<PrinterManager>();
        m_schedule = std::make_unique<ScheduleManager>(m_printers.get(), &m_context);
        m_logs = std::make_unique<LogManager>();
        m_updater = std::make_unique<UpdaterManager>();
        m_view = new MenuBarView(m_printers.get(), m_schedule.get(), m_logs.get(), m_updater.get());
        m_popover = std::make_unique<Popover>(m_view);

        m_tray = std::make_unique<QSystemTrayIcon>(trayIcon());
        // Each activation toggles the popover and is counted. A click that the open popover's grab
        // takes as outside never reaches here.
        connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this] {
            ++m_trayActivations;
            if (m_popover->isShown())
                m_popover->closePopover();
            else
                m_popover->showRelativeTo(m_tray->geometry());
        });
        // Waits up to 5 s for trayer's tray to be seen before the icon is shown.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 5000);
        m_tray->show();
        // Embedded first at the origin, then moved into the tray.
        QTRY_VERIFY_WITH_TIMEOUT(!m_tray->geometry().isEmpty() && m_tray->geometry().x() > 0, 5000);
        QTest::qWait(200);
    }

    void trayClickOpensBelowTheIcon()
    {
        const QRect icon = m_tray->geometry();
        clickAt(icon.center());
        QTRY_VERIFY(m_popover->isShown());
        QCOMPARE(m_trayActivations, 1);
        const QRect frame = m_popover->frameGeometry();
        QCOMPARE(frame.size(), QSize(300, 400));
        QVERIFY(frame.top() > icon.bottom());
        // 1023 is the last pixel column of the 1024-pixel-wide Xvfb screen.
        QVERIFY(frame.right() <= 1023); // the icon sits at the right edge: kept on screen
        QVERIFY(QApplication::activePopupWidget() == m_popover.get());
    }

    void clickInsideKeepsItOpen()
    {
        clickOn(child<QWidget>(m_view, "title"));
        clickOn(child<QWidget>(m_view, "fileRow"));
        QVERIFY(m_popover->isShown());
    }

    void languageSheetTakesTyping()
    {
        clickOn(child<QPushButton>(m_view, "languageButton"));
        QTRY_COMPARE(m_view->shownSheet(), MenuBarView::Sheet::languageSelector);
        auto* sheet = qobject_cast<LanguageSelectorView*>(m_view->sheetHost()->currentContent());
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->window()->isVisible());
        QTest::qWait(200);
        // The search field has the keyboard from the start: no click needed.
        auto* search = child<QLineEdit>(sheet, "searchField");
        QTRY_VERIFY(search->hasFocus());
        // Typed through the X server with 20 ms between keys, so the keystrokes pass the real
        // keyboard grab.
        xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("deu") });
        QTRY_COMPARE(search->text(), QStringLiteral("deu"));
        // Escape closes the sheet, not the popover under it.
        xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
        QTRY_COMPARE(m_view->shownSheet(), MenuBarView::Sheet::none);
        QVERIFY(m_popover->isShown());
        // Closing the selector with Escape leaves the in-app language unchanged.
        QCOMPARE(LocalizationManager::shared().currentLanguage(), QStringLiteral("en"));
    }

    void escapeClosesTheEditorSavingThenThePopover()
    {
        clickOn(child<QPushButton>(m_view, "scheduleButton"));
        QTRY_COMPARE(m_view->shownSheet(), MenuBarView::Sheet::scheduleConfig);
        auto* editor = qobject_cast<ScheduleConfigView*>(m_view->sheetHost()->currentContent());
        QVERIFY(editor);
        QTest::qWait(200);
        auto* minute = child<QComboBox>(editor, "minutePicker");
        clickOn(minute);
        QTRY_VERIFY(minute->view()->isVisible());
        xdotool({ QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return") });
        QTRY_VERIFY(!minute->view()->isVisible());
        QCOMPARE(editor->minute(), 1);
        QTest::qWait(100);
        xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
        QTRY_COMPARE(m_view->shownSheet(), MenuBarView::Sheet::none);
        QVERIFY(m_popover->isShown());
        // Escape on the editor keeps the edit: the minute picked on screen reaches the schedule.
        QCOMPARE(m_schedule->scheduleOption().minute, 1);
        QTest::qWait(100);
        xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
        QTRY_VERIFY(!m_popover->isShown());
        // Open again for the next steps.
        clickAt(m_tray->geometry().center());
        QTRY_VERIFY(m_popover->isShown());
        QTest::qWait(200);
    }

    // Escape on an open drop-down list closes that list only: not the popover, not the
    // editor under it, and the editor saves nothing for it.
    void escapeOnAnOpenListClosesOnlyTheList()
    {
        CupsServer cups;
        // The stored options are compared after the lists, so the edits made here must leave them
        // unchanged.
        QVERIFY2(cups.isReady(), qPrintable(cups.errorString()));
        // Two queues give the printer list an entry to open.
        QVERIFY(cups.addPdfQueue(QStringLiteral("Office_A")));
        QVERIFY(cups.addPdfQueue(QStringLiteral("Office_B")));
        m_printers->updatePrinterList();
        QTRY_COMPARE_WITH_TIMEOUT(m_printers->availablePrinters().size(), 2, 10000);
        QVERIFY(m_popover->isShown());
        const ScheduleOption before = m_schedule->scheduleOption();

        // Opens the list with a real click, then sends Escape through X. The pauses let the grab
        // change hands before the next step.
        auto escapeOn = [](QComboBox* list) {
            clickOn(list);
            QTRY_VERIFY(list->view()->isVisible());
            QTest::qWait(100);
            xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
            QTRY_VERIFY(!list->view()->isVisible());
            QTest::qWait(300);
        };
        escapeOn(child<QComboBox>(m_view, "printerPicker"));
        QVERIFY(m_popover->isShown());

        clickOn(child<QPushButton>(m_view, "scheduleButton"));
        QTRY_COMPARE(m_view->shownSheet(), MenuBarView::Sheet::scheduleConfig);
        auto* editor = qobject_cast<ScheduleConfigView*>(m_view->sheetHost()->currentContent());
        QVERIFY(editor);
        QTest::qWait(200);
        const QList<QToolButton*> types = editor->findChild<SegmentedControl*>()->findChildren<QToolButton*>();
        // Each picker is only visible under its own schedule type, so the type buttons at index 1
        // and 2 are clicked first.
        for (const char* name : { "hourPicker", "minutePicker", "dayOfWeekPicker", "dayOfMonthPicker" }) {
            // Each list is shown by its own type.
            if (qstrcmp(name, "dayOfWeekPicker") == 0)
                clickOn(types.at(1));
            if (qstrcmp(name, "dayOfMonthPicker") == 0)
                clickOn(types.at(2));
            auto* list = child<QComboBox>(editor, name);
            QTRY_VERIFY(list->isVisible());
            escapeOn(list);
            QVERIFY2(m_view->sheetHost()->isPresenting(), name);
            QVERIFY2(m_popover->isShown(), name);
        }
        // Back to the type it had: closing saves nothing.
        clickOn(types.at(static_cast<int>(ScheduleTypes::allCases().indexOf(before.type))));
        clickOn(child<QPushButton>(editor, "closeButton"));
        QTRY_COMPARE(m_view->shownSheet(), MenuBarView::Sheet::none);
        QVERIFY(m_popover->isShown());
        QCOMPARE(m_schedule->scheduleOption(), before);
    }

    void dropDownInsideASheetKeepsTheFamilyOpen()
    {
        clickOn(child<QPushButton>(m_view, "scheduleButton"));
        QTRY_COMPARE(m_view->shownSheet(), MenuBarView::Sheet::scheduleConfig);
        auto* editor = qobject_cast<ScheduleConfigView*>(m_view->sheetHost()->currentContent());
        QVERIFY(editor);
        QTest::qWait(200);
        auto* hour = child<QComboBox>(editor, "hourPicker");
        clickOn(hour);
        QTRY_VERIFY(hour->view()->isVisible());
        xdotool({ QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return") });
        QTRY_VERIFY(!hour->view()->isVisible());
        // The single Down then Return moved the hour to 15. The editor is left open for the next
        // slot.
        QCOMPARE(editor->hour(), 15);
        // A press on the sheet's background changes nothing.
        clickAt(editor->mapToGlobal(QPoint(200, 480)));
        QVERIFY(m_view->sheetHost()->isPresenting());
        QVERIFY(m_popover->isShown());
    }

    void clickOutsideClosesEverything()
    {
        QSignalSpy closed(m_popover.get(), &Popover::closed);
        QPointer<QWidget> editor = m_view->sheetHost()->currentContent();
        QVERIFY(editor);
        // A point well away from the top-right tray and the popover under it.
        clickAt(QPoint(20, 700));
        QTRY_VERIFY(!m_popover->isShown());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_view->sheetHost()->isPresenting());
        // The sheet's content is deleted later, so QTRY waits for the guard to clear.
        QTRY_VERIFY(!editor);
        // The choice made on screen is saved, not dropped.
        QCOMPARE(m_schedule->scheduleOption().hour, 15);
        // Only the clicks at the start and in escapeClosesTheEditorSavingThenThePopover reached
        // the tray. The click outside did not.
        QCOMPARE(m_trayActivations, 2);
    }

    void trayTogglesAgain()
    {
        clickAt(m_tray->geometry().center());
        QTRY_VERIFY(m_popover->isShown());
        QCOMPARE(m_trayActivations, 3);
        // While it is open a click on the icon is a click outside: it closes it.
        clickAt(m_tray->geometry().center());
        QTRY_VERIFY(!m_popover->isShown());
        // With the popover closed, a click on the icon activates the tray again.
        clickAt(m_tray->geometry().center());
        QTRY_VERIFY(m_popover->isShown());
        m_popover->closePopover();
    }

    // The tray icon goes first, so no activation can reach the popover while it is being
    // destroyed.
    void cleanupTestCase()
    {
        m_tray.reset();
        m_popover.reset();
    }

private:
    TestAppContext m_context;
    std::unique_ptr<PrinterManager> m_printers;
    std::unique_ptr<ScheduleManager> m_schedule;
    std::unique_ptr<LogManager> m_logs;
    std::unique_ptr<UpdaterManager> m_updater;
    MenuBarView* m_view = nullptr;
    std::unique_ptr<Popover> m_popover;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    int m_trayActivations = 0;
};

int main(int argc, char** argv)
{
    TestEnvironment::instance();
    // Points CUPS clients at a socket path under the test root, so the printer manager starts with
    // no system printers.
    qputenv("CUPS_SERVER", QByteArray(TestEnvironment::instance().root().toUtf8() + "/no-cups.sock"));
    VirtualDisplay virtualDisplay;
    display = &virtualDisplay;
    // The display must be started before QApplication exists, because the platform is chosen from
    // QT_QPA_PLATFORM when the application is made.
    displayReady = virtualDisplay.start();
    // Offscreen is the fallback when no display started, which lets the application start and
    // initTestCase report the skip.
    qputenv("QT_QPA_PLATFORM", displayReady ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    PopoverOnDisplayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PopoverOnDisplay.moc"
