// End to end on a virtual display, with the app's objects in this process so the
// test can find the buttons it clicks: tray icon, "Schedule", a type, "Close"; the
// clicks are real X input (xdotool).
#include "AppProcess.h"
#include "app/AppDelegate.h"
#include "app/StatusItem.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "schedule/ScheduleOption.h"
#include "support/DisplayTestMain.h"
#include "support/TestEnvironment.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/Popover.h"
#include "ui/widgets/SegmentedControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

// Drives the app's own objects, created in this process, by clicking on the virtual display.
// Widgets are found by object name or label text, and the results are read back from the schedule
// manager, the defaults file and the log manager.
class TestScheduleEditor : public QObject {
    Q_OBJECT
public:
    // Keeps a reference to the display, so the display must outlive this object.
    explicit TestScheduleEditor(const VirtualDisplay& display)
        : m_display(display)
    {
    }

private:
    // Clicks the centre of `widget` in global screen coordinates. A null widget returns false, so
    // a button that was not found fails the check instead of crashing.
    bool clickOn(QWidget* widget) const
    {
        return widget && m_display.click(widget->mapToGlobal(widget->rect().center()));
    }
    // Returns the first visible schedule editor found in any visible top-level window, or nullptr
    // when none is shown. It is polled until the sheet appears.
    static ScheduleConfigView* shownEditor()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            if (auto* editor = window->findChild<ScheduleConfigView*>(); editor && editor->isVisible())
                return editor;
        }
        return nullptr;
    }

private Q_SLOTS:
    void closeSavesTheEditedSchedule()
    {
        // Defaults are cleared, so the editor opens on its default weekly type and the saved
        // result depends only on these clicks.
        UserDefaults::standard().clear();
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
        QTRY_VERIFY_WITH_TIMEOUT(delegate.statusItem()->isShown(), 10000);

        const QRect icon = delegate.statusItem()->buttonGeometry();
        QVERIFY(!icon.isEmpty());
        QVERIFY(m_display.click(icon.center()));
        Popover* popover = delegate.popover();
        QTRY_VERIFY_WITH_TIMEOUT(popover->isShown(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(popover));
        // The popover must open below the tray icon.
        QVERIFY(popover->geometry().top() > icon.bottom());

        QVERIFY(clickOn(popover->findChild<QPushButton*>(QStringLiteral("scheduleButton"))));
        QPointer<ScheduleConfigView> editor;
        // A QPointer becomes null when the editor is deleted, which the later waits rely on.
        QTRY_VERIFY_WITH_TIMEOUT((editor = shownEditor()), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
        QCOMPARE(editor->selectedType(), ScheduleType::weekly);

        // The "Daily" segment is found by its label. The label is in English because main sets
        // LANGUAGE=en.
        QToolButton* daily = nullptr;
        for (auto* segment :
            editor->findChild<SegmentedControl*>(QStringLiteral("typePicker"))->findChildren<QToolButton*>()) {
            if (segment->text() == QStringLiteral("Daily"))
                daily = segment;
        }
        QVERIFY(clickOn(daily));
        QTRY_COMPARE(editor->selectedType(), ScheduleType::daily);
        // Gives the display 200 ms before the screenshot is taken.
        QTest::qWait(200);
        QVERIFY(m_display.screenshot(AppProcess::screenshotPath(QStringLiteral("schedule_editor.png"))));

        QVERIFY(clickOn(editor->findChild<QPushButton*>(QStringLiteral("closeButton"))));
        QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->isVisible(), 10000);
        // The sheet is gone, the popover stays.
        QVERIFY(popover->isShown());

        // Flushes the defaults, then reads them through a separate object on the same file, so the
        // check sees what reached disk.
        UserDefaults::standard().flush();
        const auto stored = UserDefaults(UserDefaults::standard().fileName()).data(DefaultsKey::scheduleOption);
        QVERIFY(stored);
        const QJsonObject json = QJsonDocument::fromJson(*stored).object();
        // Exactly three keys are expected: daily at 14:00, with no weekday or day of month stored.
        QCOMPARE(json,
            (QJsonObject { { QStringLiteral("type"), QStringLiteral("daily") }, { QStringLiteral("hour"), 14 },
                { QStringLiteral("minute"), 0 } }));
        QTRY_VERIFY(!delegate.logManager()->logs().isEmpty());
        QVERIFY(
            delegate.logManager()->logs().first().message.startsWith(QStringLiteral("User updated print schedule: ")));

        // Clicks a point outside the popover, which must close it.
        QVERIFY(m_display.click(QPoint(100, 650)));
        QTRY_VERIFY_WITH_TIMEOUT(!popover->isShown(), 10000);
    }

    void outsideClickSavesTheChoice()
    {
        UserDefaults::standard().clear();
        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
        QTRY_VERIFY_WITH_TIMEOUT(delegate.statusItem()->isShown(), 10000);
        QVERIFY(m_display.click(delegate.statusItem()->buttonGeometry().center()));
        Popover* popover = delegate.popover();
        QTRY_VERIFY_WITH_TIMEOUT(popover->isShown(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(popover));
        QVERIFY(clickOn(popover->findChild<QPushButton*>(QStringLiteral("scheduleButton"))));
        QPointer<ScheduleConfigView> editor;
        QTRY_VERIFY_WITH_TIMEOUT((editor = shownEditor()), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
        QTest::qWait(200);

        // Monday, picked with the mouse from the weekday list (Saturday is shown).
        auto* weekday = editor->findChild<QComboBox*>(QStringLiteral("dayOfWeekPicker"));
        QVERIFY(clickOn(weekday));
        QTRY_VERIFY_WITH_TIMEOUT(weekday->view()->isVisible(), 10000);
        QTest::qWait(200);
        // Row 1 of the weekday list is Monday, and picking it makes the editor's dayOfWeek 2.
        const QRect monday = weekday->view()->visualRect(weekday->model()->index(1, 0));
        QVERIFY(m_display.click(weekday->view()->viewport()->mapToGlobal(monday.center())));
        QTRY_COMPARE(editor->dayOfWeek(), 2);

        // Then the desktop.
        QVERIFY(m_display.click(QPoint(100, 650)));
        QTRY_VERIFY_WITH_TIMEOUT(!popover->isShown(), 10000);
        // Closing the popover must also delete the editor.
        QTRY_VERIFY(!editor);
        const ScheduleOption saved = delegate.scheduleManager()->scheduleOption();
        QCOMPARE(saved.type, ScheduleType::weekly);
        QCOMPARE(saved.dayOfWeek, std::optional<qint64>(2));
        UserDefaults::standard().flush();
        const auto stored = UserDefaults(UserDefaults::standard().fileName()).data(DefaultsKey::scheduleOption);
        QVERIFY(stored);
        QCOMPARE(QJsonDocument::fromJson(*stored).object().value(QStringLiteral("dayOfWeek")).toInt(), 2);
    }

private:
    const VirtualDisplay& m_display;
};

int main(int argc, char** argv)
{
    // Creates the test environment before anything reads its root.
    TestEnvironment::instance();
    // Points CUPS at a socket that does not exist under the test root. The app's objects run in
    // this process, so no print system is reached.
    qputenv("CUPS_SERVER", QFile::encodeName(TestEnvironment::instance().root() + QStringLiteral("/no-cups.sock")));
    // Makes labels English, so the "Daily" lookup by text matches.
    qputenv("LANGUAGE", "en");
    return execOnVirtualDisplay<TestScheduleEditor>(argc, argv);
}

#include "tst_ScheduleEditor.moc"
