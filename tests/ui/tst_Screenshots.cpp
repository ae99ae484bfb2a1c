/*
 * Renders the menu-bar popover and the schedule editor into PNG files under the build's
 * screenshots folder, in English and German, and checks the widgets' sizes and that their texts
 * fit. Each popover row starts from cleared defaults and stores a schedule option before the
 * ScheduleManager is built. It then wires printers, a fake humidity service with a two-day
 * estimate, logs and the updater into a MenuBarView shown in a Popover. Rows marked "on" toggle
 * the schedule and wait for the next-print card before the picture is taken.
 */
#include "localization/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/FakeHumidityService.h"
#include "support/TestAppContext.h"
#include "support/TextFit.h"
#include "support/WidgetTestMain.h"
#include "ui/MenuBarView.h"
#include "ui/ScheduleConfigView.h"
#include "ui/popup/Popover.h"
#include "ui/widgets/ElidedLabel.h"
#include "update/UpdaterManager.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>

namespace {

// A humidity service with an estimate, for the card in the "auto" mode.
class EstimatingFetcher : public FakeHumidityService {
public:
    std::optional<QDateTime> nextPrintETA() const override { return eta; }
    std::optional<QDateTime> eta;
};

// Builds the output path and creates the folder first. For example, "popover-en-on" becomes
// <binary dir>/screenshots/popover-en-on.png.
QString shotPath(const QString& name)
{
    const QString dir = QStringLiteral(INKOVARA_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

} // namespace

class ScreenshotsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Sets the CUPS server to a socket path under the test environment's root, so printer
        // queries go there rather than to the system's server.
        qputenv("CUPS_SERVER", QByteArray(TestEnvironment::instance().root().toUtf8() + "/no-cups.sock"));
        UserDefaults::standard().clear();
    }

    // The four base rows combine the language, the switch state and the custom file in different
    // ways. Then there is one "on" row per language and schedule type, without a custom file, for
    // example "de-card-" followed by the type's raw value.
    void popover_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("customFile");
        QTest::addColumn<int>("type");
        const auto daily = static_cast<int>(ScheduleType::daily);
        QTest::newRow("en-off") << QStringLiteral("en") << false << false << daily;
        QTest::newRow("en-on") << QStringLiteral("en") << true << true << daily;
        QTest::newRow("de-off") << QStringLiteral("de") << false << true << daily;
        QTest::newRow("de-on") << QStringLiteral("de") << true << false << daily;
        // The next-print card for each schedule type.
        for (const char* language : { "en", "de" }) {
            for (ScheduleType type : ScheduleTypes::allCases()) {
                const QByteArray tag = QByteArray(language) + "-card-" + ScheduleTypes::rawValue(type).toLatin1();
                QTest::newRow(tag.constData())
                    << QString::fromLatin1(language) << true << false << static_cast<int>(type);
            }
        }
    }

    void popover()
    {
        QFETCH(QString, language);
        QFETCH(bool, on);
        QFETCH(bool, customFile);
        QFETCH(int, type);
        // Clears the defaults again so that one row's stored state, such as a toggled schedule,
        // isn't read by the next row.
        UserDefaults::standard().clear();
        ScheduleOption option = ScheduleOption::defaultOption();
        option.type = static_cast<ScheduleType>(type);
        option.hour = 9;
        option.minute = 30;
        option.dayOfWeek = 3;
        option.dayOfMonth = 15;
        // Stores the option before ScheduleManager is constructed, so any read the manager makes
        // while it is being built finds this row's type and time.
        UserDefaults::standard().setData(ScheduleManager::scheduleOptionKey, option.toJson());
        LocalizationManager::shared().setCurrentLanguage(language);
        PrinterManager printers;
        printers.setSelectedPrinter(QStringLiteral("EPSON_ET_2850"));
        if (customFile)
            printers.setCustomPDFPath(
                QStringLiteral("/home/a/Documents/Nozzle check pattern for the Epson ET-2850 printer.pdf"));
        EstimatingFetcher fetcher;
        // Sets the estimate two days ahead of now, so the card in automatic mode has a future time
        // to show.
        fetcher.eta = QDateTime::currentDateTime().addDays(2);
        TestAppContext context;
        context.setFetcher(&fetcher);
        ScheduleManager schedule(&printers, &context);
        LogManager logs;
        UpdaterManager updater;
        auto* view = new MenuBarView(&printers, &schedule, &logs, &updater);
        Popover popover(view);
        popover.showRelativeTo(QRect(500, 0, 24, 24));
        // Rows marked "on" wait until both the schedule is enabled and the card's slot is visible,
        // because the height check below depends on the card.
        if (on) {
            schedule.toggleSchedule();
            QTRY_VERIFY(schedule.isEnabled());
            QTRY_VERIFY(view->cardPlace()->isVisible());
            QTest::qWait(200); // the switch's knob has moved
        }
        QVERIFY(popover.grab().save(shotPath(QStringLiteral("popover-") + QTest::currentDataTag())));
        // As high as the content needs once the card is in; never below 400.
        QCOMPARE(popover.width(), 300);
        if (on)
            QVERIFY(popover.height() >= 400);
        else
            QCOMPARE(popover.height(), 400);
        verifyTextsFit(&popover);
        popover.closePopover();
    }

    void scheduleEditor_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::newRow("en-weekly") << QStringLiteral("en") << static_cast<int>(ScheduleType::weekly);
        QTest::newRow("en-auto") << QStringLiteral("en") << static_cast<int>(ScheduleType::automatic);
        QTest::newRow("de-weekly") << QStringLiteral("de") << static_cast<int>(ScheduleType::weekly);
        QTest::newRow("de-monthly") << QStringLiteral("de") << static_cast<int>(ScheduleType::monthly);
    }

    // Renders ScheduleConfigView on its own for weekly, automatic and monthly options. The fake
    // service supplies a location and a humidity value for the editor to show.
    void scheduleEditor()
    {
        QFETCH(QString, language);
        QFETCH(int, type);
        LocalizationManager::shared().setCurrentLanguage(language);
        PrinterManager printers;
        FakeHumidityService fetcher;
        fetcher.setCurrentLocation(QStringLiteral("Oslo, Norway"));
        fetcher.setTodayHumidity(45.9);
        TestAppContext context;
        context.setFetcher(&fetcher);
        ScheduleManager schedule(&printers, &context);
        // Default-constructed here, unlike the popover test, which starts from defaultOption().
        ScheduleOption option;
        option.type = static_cast<ScheduleType>(type);
        option.hour = 9;
        option.minute = 5;
        option.dayOfWeek = 3;
        option.dayOfMonth = 15;
        ScheduleConfigView editor(option, {}, &schedule);
        editor.show();
        QVERIFY(editor.grab().save(shotPath(QStringLiteral("schedule-") + QTest::currentDataTag())));
        // The editor is grabbed and saved before the fit check, so a picture exists even when a
        // text turns out too wide.
        verifyTextsFit(&editor);
    }
};

INKOVARA_WIDGET_TEST_MAIN(ScreenshotsTest)
#include "tst_Screenshots.moc"
