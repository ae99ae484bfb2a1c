// On a virtual display with a tray: with a fixed position and a local server for the
// geocoder and the weather, the schedule editor's "Smart" summary and the schedule's
// description name the place and today's humidity. Clicks are real X input.
#include "AppProcess.h"
#include "app/AppDelegate.h"
#include "app/StatusItem.h"
#include "humidity/HumidityService.h"
#include "humidity/WeatherFixtures.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/DisplayTestMain.h"
#include "support/TestEnvironment.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/Popover.h"
#include "ui/widgets/SegmentedControl.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

class TestHumidityOnDisplay : public QObject {
    Q_OBJECT
public:
    explicit TestHumidityOnDisplay(const VirtualDisplay& display)
        : m_display(display)
    {
    }

private:
    bool clickOn(QWidget* widget) const
    {
        return widget && m_display.click(widget->mapToGlobal(widget->rect().center()));
    }
    static ScheduleConfigView* shownEditor()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* editor = window->findChild<ScheduleConfigView*>(); editor && editor->isVisible())
                return editor;
        }
        return nullptr;
    }

private Q_SLOTS:
    // The place as the geocoder names it; a hostile name (controls, a right-to-left
    // override, 3,000 characters) still gives one short, plain line.
    void smartSummaryNamesPlaceAndHumidity_data()
    {
        QTest::addColumn<QByteArray>("city"); // JSON string text
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("screenshot");
        QTest::newRow("Berlin") << QByteArray("Berlin") << "Berlin, Germany"
                                << "schedule_editor_smart.png";
        QTest::newRow("hostile name")
            << QByteArray(R"(Evil\u202e\n\tCity\u0007\u2066x\u2069 )") + QByteArray(3000, 'a')
            << QStringLiteral("Evil City x ") + QString(67, QLatin1Char('a')) + QChar(0x2026)
            << "schedule_editor_smart_hostile_place.png";
    }

    void smartSummaryNamesPlaceAndHumidity()
    {
        QFETCH(QByteArray, city);
        QFETCH(QString, place);
        QFETCH(QString, screenshot);
        const QString sentence = QStringLiteral("Smart print by humidity (") + place + QStringLiteral(" h65%)");
        UserDefaults::standard().clear();
        LocalHttpServer server;
        QVERIFY(server.listen());
        WeatherFixtures::serveAll(server, 65.7);
        server.setResponse(QStringLiteral("/reverse"), { 200, WeatherFixtures::place(city, "Germany") });
        WeatherFixtures::useServer(server);
        UserDefaults::standard().setString(DefaultsKey::positionSource, QStringLiteral("fixed"));
        UserDefaults::standard().setString(
            DefaultsKey::positionSourceParameters, QStringLiteral(R"({"latitude": 52.52, "longitude": 13.405})"));
        UserDefaults::standard().setData(DefaultsKey::scheduleOption,
            ScheduleOption { ScheduleType::automatic, 9, 30, std::nullopt, std::nullopt }.toJson());

        AppDelegate delegate;
        delegate.applicationDidFinishLaunching();
        QVERIFY(delegate.fetcher());
        QTRY_COMPARE_WITH_TIMEOUT(delegate.fetcher()->currentLocation(), place, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(delegate.fetcher()->fullHumidity().size(), 30, 15000);
        QCOMPARE(delegate.fetcher()->todayHumidity(), 65.7);
        QCOMPARE(delegate.scheduleManager()->scheduleDescription(), sentence);

        QTRY_VERIFY_WITH_TIMEOUT(delegate.statusItem()->isShown(), 10000);
        QVERIFY(m_display.click(delegate.statusItem()->buttonGeometry().center()));
        Popover* popover = delegate.popover();
        QTRY_VERIFY_WITH_TIMEOUT(popover->isShown(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(popover));
        QVERIFY(clickOn(popover->findChild<QPushButton*>(QStringLiteral("scheduleButton"))));
        QPointer<ScheduleConfigView> editor;
        QTRY_VERIFY_WITH_TIMEOUT((editor = shownEditor()), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(editor->window()));
        QCOMPARE(editor->selectedType(), ScheduleType::automatic);

        // Away from "Smart" and back: the summary is built anew from the live service.
        QToolButton* daily = nullptr;
        QToolButton* smart = nullptr;
        for (auto* segment :
            editor->findChild<SegmentedControl*>(QStringLiteral("typePicker"))->findChildren<QToolButton*>()) {
            if (segment->text() == QStringLiteral("Daily"))
                daily = segment;
            if (segment->text() == QStringLiteral("Smart"))
                smart = segment;
        }
        QVERIFY(clickOn(daily));
        QTRY_COMPARE(editor->selectedType(), ScheduleType::daily);
        QVERIFY(clickOn(smart));
        QTRY_COMPARE(editor->selectedType(), ScheduleType::automatic);
        auto* summary = editor->findChild<QLabel*>(QStringLiteral("summaryLabel"));
        QVERIFY(summary);
        // A long unspaced run carries break opportunities (zero-width spaces) to wrap.
        QCOMPARE(QString(summary->text()).remove(QChar(0x200B)), sentence + QStringLiteral("\n"));
        QTest::qWait(300);
        QVERIFY(m_display.screenshot(AppProcess::screenshotPath(screenshot)));
        // A later hour, so there is a change to save (an unchanged editor saves nothing).
        auto* hour = editor->findChild<QComboBox*>(QStringLiteral("hourPicker"));
        hour->setCurrentIndex(10);
        Q_EMIT hour->activated(10);
        QCOMPARE(editor->hour(), 10);

        QVERIFY(clickOn(editor->findChild<QPushButton*>(QStringLiteral("closeButton"))));
        QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->isVisible(), 10000);
        // The print log records the saved schedule with the same place and humidity.
        const QString record = QStringLiteral("User updated print schedule: ") + sentence;
        QTRY_VERIFY(!delegate.logManager()->logs().isEmpty()
            && delegate.logManager()->logs().first().message == record);
        QVERIFY(m_display.click(QPoint(100, 650)));
        QTRY_VERIFY_WITH_TIMEOUT(!popover->isShown(), 10000);
    }

private:
    const VirtualDisplay& m_display;
};

int main(int argc, char** argv)
{
    TestEnvironment::instance();
    qputenv("CUPS_SERVER", QFile::encodeName(TestEnvironment::instance().root() + QStringLiteral("/no-cups.sock")));
    qputenv("LANGUAGE", "en");
    return execOnVirtualDisplay<TestHumidityOnDisplay>(argc, argv);
}

#include "tst_HumidityOnDisplay.moc"
