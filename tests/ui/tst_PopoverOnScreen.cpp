// The popover and its sheets on a real X server (1024 x 768, a tray host at the top
// right) in a left-to-right and three right-to-left or complex scripts, at the scale
// the test main sets: everything inside the screen, below the tray icon, nothing cut
// off at the sides, the content scrolling where the screen is too short. Each state is
// also saved as a screenshot (build/screenshots/onscreen-*.png) to be looked at.
// Registered twice: at the scale of QT_SCALE_FACTOR (1 unless set) and at 1.5.
#include "localization/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/CupsServer.h"
#include "support/DisplayTestMain.h"
#include "support/FakeHumidityService.h"
#include "support/TestAppContext.h"
#include "ui/MenuBarView.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/Popover.h"
#include "ui/popup/SheetHost.h"
#include "ui/widgets/ScriptFont.h"
#include "update/UpdaterManager.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTest>

// One fixture serves all four language rows: initTestCase builds the printers, schedule, view,
// popover and tray icon once, each row opens and closes the popover through a real click, and
// cleanup closes whatever a failed row left open.
class PopoverOnScreenTest : public QObject {
    Q_OBJECT

public:
    // The tag keeps the screenshots of the two registrations apart: a scale factor of 1.5 gives
    // "scale1.5", and main sets an empty factor to "1", so the tag is never just "scale".
    explicit PopoverOnScreenTest(const VirtualDisplay& display)
        : m_display(display)
        , m_scaleTag(QStringLiteral("scale") + QString::fromLatin1(qgetenv("QT_SCALE_FACTOR")))
    {
    }

private:
    // A humidity service with an estimate, so the next-print card shows its date.
    class EstimatingFetcher : public FakeHumidityService {
    public:
        // The estimate is computed at each call, always two days after the current moment.
        std::optional<QDateTime> nextPrintETA() const override { return QDateTime::currentDateTime().addDays(2); }
    };

    // Returns a path such as ".../screenshots/onscreen-ar-logs-scale1.5.png" for name "ar-logs" at
    // scale 1.5; the folder is created on every call, so no screenshot depends on an earlier one
    // having made it.
    QString shot(const QString& name) const
    {
        const QString dir = QStringLiteral(INKOVARA_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        return dir + QStringLiteral("/onscreen-") + name + QLatin1Char('-') + m_scaleTag + QStringLiteral(".png");
    }

    // The primary screen's area minus what the window manager reserves, in device-independent
    // pixels like the widget geometries it is compared with.
    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Every visible control of `window` lies inside it side to side, and inside the
    // screen; texts are not wider than their widget.
    void verifyNothingCutOff(QWidget* window)
    {
        // The frame geometry includes the window decorations, so a title bar pushed off the top
        // also fails here.
        QVERIFY2(available().contains(window->frameGeometry()),
            qPrintable(QStringLiteral("%1 outside the screen").arg(window->objectName())));
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // Only the horizontal span of each child is checked; controls hidden inside the window
            // and zero-width ones are ignored, and scroll bars are exempt.
            if (!child->isVisibleTo(window) || child->inherits("QScrollBar") || child->width() <= 0)
                continue;
            // The child's rectangle relative to the window's top-left corner; QRect::right() is
            // left + width - 1, hence the strict comparison with the window width.
            const QRect inWindow(child->mapTo(window, QPoint()), child->size());
            QVERIFY2(inWindow.left() >= 0 && inWindow.right() < window->width(),
                qPrintable(QStringLiteral("%1 (%2) sticks out at the side")
                               .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName())));
            // Only single-line texts are measured: wrapped and rich-text labels lay out over
            // several lines, so one advance width would say nothing about them.
            QString text;
            if (auto* label = qobject_cast<QLabel*>(child);
                label && !label->wordWrap() && label->textFormat() != Qt::RichText)
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(child))
                text = button->text();
            if (!text.isEmpty() && !text.contains(QLatin1Char('\n'))) {
                // For example, a button whose text needs 130 px in a 120 px wide button fails with
                // "needs 130 of 120 px".
                const int needed = child->fontMetrics().horizontalAdvance(text);
                QVERIFY2(needed <= child->width(),
                    qPrintable(QStringLiteral("\"%1\" needs %2 of %3 px").arg(text).arg(needed).arg(child->width())));
            }
        }
    }

    // Searches the view's descendants recursively by object name and returns null when no child of
    // that type has the name.
    template <typename T> T* child(QWidget* view, const char* name)
    {
        return view->findChild<T*>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    // The order matters: defaults are cleared before anything reads them, the queues exist before
    // the printer manager lists printers, and the schedule key and fetcher are in place before the
    // schedule manager is built. Without a ready CUPS server the queues are skipped and the test
    // goes on.
    void initTestCase()
    {
        UserDefaults::standard().clear();
        m_cups = std::make_unique<CupsServer>();
        if (m_cups->isReady()) {
            m_cups->addPdfQueue(QStringLiteral("EPSON_ET-2850"));
            m_cups->addPdfQueue(QStringLiteral("Canon_G3010"));
        }
        UserDefaults::standard().setBool(ScheduleManager::enabledKey, true);
        m_context.setFetcher(&m_fetcher);
        m_printers = std::make_unique<PrinterManager>();
        QVERIFY(waitForPrinterList(*m_printers));
        m_printers->setCustomPDFPath(QStringLiteral("/home/a/Documents/Nozzle check pattern for the printer.pdf"));
        m_schedule = std::make_unique<ScheduleManager>(m_printers.get(), &m_context);
        m_logs = std::make_unique<LogManager>();
        m_updater = std::make_unique<UpdaterManager>();
        m_view = new MenuBarView(m_printers.get(), m_schedule.get(), m_logs.get(), m_updater.get());
        m_popover = std::make_unique<Popover>(m_view);
        // Waits through the event loop until the schedule manager reports the enabled state set
        // above.
        QTRY_VERIFY(m_schedule->isEnabled());

        // A plain 22 x 22 dark-gray square is enough for the tray host to give the icon a place.
        QPixmap icon(22, 22);
        icon.fill(Qt::darkGray);
        m_tray = std::make_unique<QSystemTrayIcon>(QIcon(icon));
        // Activating the icon toggles the popover, anchored to the icon's current geometry, as a
        // user click would.
        connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this] {
            if (m_popover->isShown())
                m_popover->closePopover();
            else
                m_popover->showRelativeTo(m_tray->geometry());
        });
        // Allows up to ten seconds for a tray host on the display to appear.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        m_tray->show();
        // The geometry stays empty until the host embeds the icon; a positive x shows it has been
        // placed.
        QTRY_VERIFY_WITH_TIMEOUT(!m_tray->geometry().isEmpty() && m_tray->geometry().x() > 0, 10000);
        QTest::qWait(200);
    }

    void popoverAndSheets_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : { "en", "ar", "ur", "hi" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void popoverAndSheets()
    {
        QFETCH(QString, language);
        LocalizationManager::shared().setLanguage(language);
        const QString family = ScriptFont::installedFamily(language);
        // Rows whose script has no installed font skip this check; otherwise that font must come
        // first in the application font.
        if (!family.isEmpty())
            QCOMPARE(QApplication::font().families().value(0), family);

        // The tray geometry is in device-independent pixels; at a ratio of 1.5 a center of (600,
        // 10) is clicked at (900, 15).
        const QRect icon = m_tray->geometry();
        // xdotool works in the screen's pixels.
        QVERIFY(m_display.click(icon.center() * QGuiApplication::primaryScreen()->devicePixelRatio()));
        QTRY_VERIFY_WITH_TIMEOUT(m_popover->isShown(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(m_popover.get()));
        QTRY_VERIFY(m_view->cardPlace()->isVisible());
        // Lets the popover finish laying out and positioning before its geometry is read.
        QTest::qWait(300);

        // Inside the screen, below the icon, never over it.
        const QRect frame = m_popover->frameGeometry();
        // Strictly greater: a popover whose top touches the icon's bottom row counts as covering
        // it.
        QVERIFY2(frame.top() > icon.bottom(),
            qPrintable(QStringLiteral("popover top %1, icon bottom %2").arg(frame.top()).arg(icon.bottom())));
        verifyNothingCutOff(m_popover.get());
        // Content taller than the room scrolls; the footer can be brought into view.
        auto* scroll = m_popover->findChild<QScrollArea*>(QStringLiteral("popoverScrollArea"));
        QVERIFY(scroll);
        // The scroll bar must show exactly when needed: a size hint of 900 px in a 700 px popover
        // must show it, 600 px must not.
        const bool scrolls = m_view->sizeHint().height() > frame.height();
        QCOMPARE(scroll->verticalScrollBar()->isVisible(), scrolls);
        QVERIFY(m_display.screenshot(shot(language + QStringLiteral("-popover"))));
        // The exit button sits in the footer; after scrolling to it, its rectangle mapped into the
        // popover must lie wholly inside the popover.
        auto* exit = child<QWidget>(m_view, "exitButton");
        scroll->ensureWidgetVisible(exit);
        QTest::qWait(100);
        const QRect exitInPopover(exit->mapTo(m_popover.get(), QPoint()), exit->size());
        QVERIFY(m_popover->rect().contains(exitInPopover));
        if (scrolls)
            QVERIFY(m_display.screenshot(shot(language + QStringLiteral("-popover-footer"))));
        // Back to the top so the sheets open over the popover as a user would see it first.
        scroll->verticalScrollBar()->setValue(0);

        // Each sheet stays inside the screen and below the icon.
        const QList<std::pair<const char*, std::function<void()>>> sheets = {
            { "schedule", [this] { m_view->showScheduleConfig(); } },
            { "logs", [this] { m_view->showLogs(); } },
            { "help", [this] { m_view->showHelpView(); } },
            { "language", [this] { m_view->showLanguageSelector(); } },
        };
        for (const auto& [name, open] : sheets) {
            open();
            // The sheet host's current content lives in its own top-level window, which is what
            // gets checked.
            QWidget* content = m_view->sheetHost()->currentContent();
            QVERIFY(content);
            QWidget* sheet = content->window();
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            QTest::qWait(200);
            // The same below-the-icon rule as the popover, with the sheet's size in the message.
            QVERIFY2(sheet->frameGeometry().top() > icon.bottom(),
                qPrintable(QStringLiteral("%1 sheet at %2, %3 x %4; icon bottom %5")
                               .arg(QString::fromLatin1(name))
                               .arg(sheet->frameGeometry().top())
                               .arg(sheet->width())
                               .arg(sheet->height())
                               .arg(icon.bottom())));
            verifyNothingCutOff(sheet);
            QVERIFY(m_display.screenshot(shot(language + QLatin1Char('-') + QString::fromLatin1(name))));
            if (QString::fromLatin1(name) == QStringLiteral("schedule")) {
                // The minute list: at most 12 rows, inside the screen, off the icon.
                auto* minute = child<QComboBox>(content, "minutePicker");
                minute->showPopup();
                // The combo's list sits in a separate popup window; that window's frame is what
                // must stay on screen and clear of the icon.
                QWidget* list = minute->view()->window();
                QTRY_VERIFY(list->isVisible());
                QTest::qWait(200);
                QVERIFY(available().contains(list->frameGeometry()));
                QVERIFY(!list->frameGeometry().intersects(icon));
                // Twelve rows of the first row's height plus 8 px for frame and margins; with 20
                // px rows at most 248 px.
                QVERIFY(minute->view()->height() <= 12 * minute->view()->sizeHintForRow(0) + 8);
                QVERIFY(m_display.screenshot(shot(language + QStringLiteral("-minutes"))));
                minute->hidePopup();
                QTRY_VERIFY(!list->isVisible());
            }
            // Each sheet is dismissed and the next opens only once nothing is presenting.
            m_view->sheetHost()->dismiss();
            QTRY_VERIFY(!m_view->sheetHost()->isPresenting());
        }
        m_popover->closePopover();
        QTRY_VERIFY(!m_popover->isShown());
    }

    // Runs after every row, failed or not; dismiss is called even when no sheet is open.
    void cleanup()
    {
        // A failed row leaves nothing open for the next.
        if (m_view)
            m_view->sheetHost()->dismiss();
        if (m_popover && m_popover->isShown())
            m_popover->closePopover();
        QTRY_VERIFY(!m_popover || !m_popover->isShown());
    }

    // The tray icon goes first, so no activation can reach a deleted popover, and the popover goes
    // before the managers it was built around.
    void cleanupTestCase()
    {
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        m_tray.reset();
        m_popover.reset();
        m_updater.reset();
        m_logs.reset();
        m_schedule.reset();
        m_printers.reset();
        m_cups.reset();
    }

private:
    // Held by reference: the display object must outlive the test object.
    const VirtualDisplay& m_display;
    QString m_scaleTag;
    std::unique_ptr<CupsServer> m_cups;
    // Declared before the context that points to it, so the context is destroyed first.
    EstimatingFetcher m_fetcher;
    TestAppContext m_context;
    std::unique_ptr<PrinterManager> m_printers;
    std::unique_ptr<ScheduleManager> m_schedule;
    std::unique_ptr<LogManager> m_logs;
    std::unique_ptr<UpdaterManager> m_updater;
    MenuBarView* m_view = nullptr;
    std::unique_ptr<Popover> m_popover;
    std::unique_ptr<QSystemTrayIcon> m_tray;
};

// An unset scale factor becomes 1, so the scale tag always names a number.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1");
    return execOnVirtualDisplay<PopoverOnScreenTest>(argc, argv);
}

#include "tst_PopoverOnScreen.moc"
