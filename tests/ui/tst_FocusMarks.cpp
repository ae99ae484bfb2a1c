// Keyboard use of the popover and its sheets: every control that Tab reaches shows that
// it has the keyboard (its picture changes when it gets the focus), and the language
// sheet opens with its search field focused.
#include "localization/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/TestAppContext.h"
#include "support/WidgetTestMain.h"
#include "ui/HelpView.h"
#include "ui/LanguageSelectorView.h"
#include "ui/LogView.h"
#include "ui/MenuBarView.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/Popover.h"
#include "ui/popup/SheetHost.h"
#include "update/UpdaterManager.h"

#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Builds a log entry at a fixed UTC moment, so the log view shows the same row on every run; only
// the id and the message vary.
PrintLog record(qint64 id, const QString& message)
{
    return PrintLog { id, QDateTime(QDate(2025, 6, 15), QTime(6, 0), Qt::UTC), message };
}

// Labels a control in failure messages as class, '#', object name, a space and its "text"
// property, e.g. "QPushButton#closeButton Close"; widgets without a text property end with an
// empty part.
QString nameOf(QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + w->objectName() + QLatin1Char(' ')
        + w->property("text").toString();
}

} // namespace

class FocusMarksTest : public QObject {
    Q_OBJECT

private:
    // Declared before the managers, so it is destroyed after them; the schedule manager is built
    // with its address.
    TestAppContext m_context;
    // Declared before m_schedule, so it is destroyed after it; m_schedule is built with this raw
    // pointer.
    std::unique_ptr<PrinterManager> m_printers;
    std::unique_ptr<ScheduleManager> m_schedule;
    std::unique_ptr<LogManager> m_logs;
    std::unique_ptr<UpdaterManager> m_updater;

private Q_SLOTS:
    // Runs once before all rows. It clears stored settings and forces English so the views read
    // the same each run, then builds the managers that every row and test shares.
    void initTestCase()
    {
        UserDefaults::standard().clear();
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
        m_printers = std::make_unique<PrinterManager>();
        m_printers->setCustomPDFPath(QStringLiteral("/tmp/page.pdf"));
        // Needs m_printers already built, because it receives that pointer.
        m_schedule = std::make_unique<ScheduleManager>(m_printers.get(), &m_context);
        m_logs = std::make_unique<LogManager>();
        m_updater = std::make_unique<UpdaterManager>();
    }

    // One row per view; the row name chooses which widget the test builds.
    void everyFocusableControlShowsAMark_data()
    {
        QTest::addColumn<QString>("view");
        for (const char* view : { "popover", "editor", "log", "language", "help" })
            QTest::newRow(view) << QString::fromLatin1(view);
    }

    // Takes one picture of every Tab stop with no focus anywhere, then one after Tab has moved
    // focus onto it, and requires the two to differ.
    void everyFocusableControlShowsAMark()
    {
        QFETCH(QString, view);
        QWidget* content = nullptr;
        // The content is created without a parent; addWidget below reparents it to the window on
        // the stack, which deletes it when the row ends.
        if (view == QLatin1String("popover"))
            content = new MenuBarView(m_printers.get(), m_schedule.get(), m_logs.get(), m_updater.get());
        else if (view == QLatin1String("editor"))
            content = new ScheduleConfigView(m_schedule->scheduleOption(), {}, m_schedule.get());
        else if (view == QLatin1String("log"))
            content = new LogView({ record(1, QStringLiteral("Success printed: default file")) });
        else if (view == QLatin1String("language"))
            content = new LanguageSelectorView;
        else
            content = new HelpView(m_updater.get());

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        window.show();
        // Tab moves focus only inside an active window, so the row stops here when activation
        // never happens.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Each control's picture without the keyboard...
        QList<QPointer<QWidget>> focusable;
        // A control counts as a Tab stop when its policy has the TabFocus bit (TabFocus,
        // StrongFocus and WheelFocus all do) and it is both visible within the window and enabled.
        // QPointer turns a deleted control into null.
        for (QWidget* w : content->findChildren<QWidget*>()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled())
                focusable.append(w);
        }
        // With no Tab stop the loops below would check nothing and pass.
        QVERIFY(!focusable.isEmpty());
        // Removes the focus the window gave on show, so no "without" picture carries a mark.
        if (QWidget* f = window.focusWidget())
            f->clearFocus();
        // geometry() is in parent coordinates; shifting it by the parent's offset gives window
        // coordinates, and 3 pixels on each side catch a frame drawn outside the control. A 80x24
        // control at (10,20) in a parent at (0,40) is grabbed as (7,57) 86x30.
        QHash<QWidget*, QImage> without;
        for (QWidget* w : focusable)
            without.insert(w,
                window
                    .grab(w->geometry().translated(w->parentWidget()->mapTo(&window, QPoint())).adjusted(-3, -3, 3, 3))
                    .toImage());

        // ...and with it, reached by Tab as a keyboard user does.
        QStringList unmarked;
        QSet<QWidget*> reached;
        // Two presses beyond the number of stops let Tab pass stops outside the list (such as the
        // window itself) and still get round once; a second visit is ignored.
        for (int step = 0; step < focusable.size() + 2; ++step) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QWidget* focused = window.focusWidget();
            // Skips focus on something not in the list, or on a stop already checked.
            if (!focused || !without.contains(focused) || reached.contains(focused))
                continue;
            reached.insert(focused);
            const QImage with = window
                                    .grab(focused->geometry()
                                              .translated(focused->parentWidget()->mapTo(&window, QPoint()))
                                              .adjusted(-3, -3, 3, 3))
                                    .toImage();
            // Equal pixels mean getting the focus changed nothing the user can see.
            if (with == without.value(focused))
                unmarked.append(nameOf(focused));
        }
        QVERIFY2(
            unmarked.isEmpty(), qPrintable(QStringLiteral("no focus mark: ") + unmarked.join(QStringLiteral(", "))));
        // Requires Tab to reach at least two stops, or every stop when there are fewer, so focus
        // stuck on one control fails. With 5 stops it needs 2; with 1 stop it needs 1.
        QVERIFY2(
            reached.size() >= std::min<qsizetype>(focusable.size(), 2), qPrintable(QString::number(reached.size())));
    }

    // In the real popover, from a fresh open: every Tab, the first included, lands on a
    // control of the content that shows it has the keyboard, never on the popover's
    // own frame or scrolling.
    void everyTabInTheOpenPopoverShowsAMark()
    {
        // The view goes into a real Popover, so Tab also meets the popover's own frame and
        // scrolling.
        auto* view = new MenuBarView(m_printers.get(), m_schedule.get(), m_logs.get(), m_updater.get());
        Popover popover(view);
        popover.showRelativeTo(QRect(500, 0, 24, 24));
        QVERIFY(QTest::qWaitForWindowActive(&popover));
        QStringList unmarked;
        // Each of the 12 steps is checked on its own, so wrapping round and revisiting a control
        // does no harm.
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(&popover, Qt::Key_Tab);
            QWidget* focused = popover.focusWidget();
            // content() is the part of the view that holds its controls; focus anywhere else fails
            // at once, naming the Tab number and the widget.
            QVERIFY2(focused && view->content()->isAncestorOf(focused),
                qPrintable(
                    QStringLiteral("Tab %1 went to %2").arg(step + 1).arg(focused ? nameOf(focused) : QString())));
            // The control's rectangle in popover coordinates, grown by 3 pixels each side to
            // include a focus frame.
            const QRect area = QRect(focused->mapTo(&popover, QPoint()), focused->size()).adjusted(-3, -3, 3, 3);
            const QImage with = popover.grab(area).toImage();
            // Focus is taken away only for the second picture and then given back with the Tab
            // reason, so the next Tab moves on from this control.
            focused->clearFocus();
            const QImage without = popover.grab(area).toImage();
            focused->setFocus(Qt::TabFocusReason);
            if (with == without)
                unmarked.append(nameOf(focused));
        }
        QVERIFY2(
            unmarked.isEmpty(), qPrintable(QStringLiteral("no focus mark: ") + unmarked.join(QStringLiteral(", "))));
        popover.closePopover();
    }

    void languageSheetOpensWithTheSearchFieldFocused()
    {
        auto* view = new MenuBarView(m_printers.get(), m_schedule.get(), m_logs.get(), m_updater.get());
        Popover popover(view);
        popover.showRelativeTo(QRect(500, 0, 20, 20));
        QVERIFY(QTest::qWaitForWindowExposed(&popover));
        // Opens the sheet; currentContent() is what the sheet host shows now, and a null result
        // stops the test.
        view->showLanguageSelector();
        auto* sheet = view->sheetHost()->currentContent();
        QVERIFY(sheet);
        // Waits on the window that holds the sheet, whether that is the popover or another one.
        QVERIFY(QTest::qWaitForWindowExposed(sheet->window()));
        auto* search = sheet->findChild<QLineEdit*>(QStringLiteral("searchField"));
        QCOMPARE(sheet->window()->focusWidget(), search);
        popover.closePopover();
    }
};

INKOVARA_WIDGET_TEST_MAIN(FocusMarksTest)
#include "tst_FocusMarks.moc"
