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
        qputenv("CUPS_SERVER", QByteArray(TestEnvironment::instance().root().toUtf8() + "/no-cups.sock"));
        UserDefaults::standard().clear();
    }

    void popover_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("customFile");
        QTest::newRow("en-off") << QStringLiteral("en") << false << false;
        QTest::newRow("en-on") << QStringLiteral("en") << true << true;
        QTest::newRow("de-off") << QStringLiteral("de") << false << true;
        QTest::newRow("de-on") << QStringLiteral("de") << true << false;
    }

    void popover()
    {
        QFETCH(QString, language);
        QFETCH(bool, on);
        QFETCH(bool, customFile);
        UserDefaults::standard().clear();
        LocalizationManager::shared().setCurrentLanguage(language);
        PrinterManager printers;
        printers.setSelectedPrinter(QStringLiteral("EPSON_ET_2850"));
        if (customFile)
            printers.setCustomPDFPath(
                QStringLiteral("/home/a/Documents/Nozzle check pattern for the Epson ET-2850 printer.pdf"));
        TestAppContext context;
        ScheduleManager schedule(&printers, &context);
        LogManager logs;
        UpdaterManager updater;
        auto* view = new MenuBarView(&printers, &schedule, &logs, &updater);
        Popover popover(view);
        popover.showRelativeTo(QRect(500, 0, 24, 24));
        if (on) {
            schedule.toggleSchedule();
            QTRY_VERIFY(schedule.isEnabled());
            QTest::qWait(200); // the switch's knob has moved
        }
        QVERIFY(popover.grab().save(shotPath(QStringLiteral("popover-") + QTest::currentDataTag())));
        QCOMPARE(popover.size(), QSize(300, 400));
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
        ScheduleOption option;
        option.type = static_cast<ScheduleType>(type);
        option.hour = 9;
        option.minute = 5;
        option.dayOfWeek = 3;
        option.dayOfMonth = 15;
        ScheduleConfigView editor(option, {}, &schedule);
        editor.show();
        QVERIFY(editor.grab().save(shotPath(QStringLiteral("schedule-") + QTest::currentDataTag())));
        verifyTextsFit(&editor);
    }
};

INKOVARA_WIDGET_TEST_MAIN(ScreenshotsTest)
#include "tst_Screenshots.moc"
