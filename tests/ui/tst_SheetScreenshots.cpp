/*
 * Opens the log, language, help, update-check and update-result sheets in English and German and
 * saves each one through save(). Before that, it fixes the default locale, the in-app language and
 * the calendar's zone. Each sheet is built in its own scope so it is destroyed before the next one
 * is made. The locale and language are reset at the end of every row.
 */
#include "localization/LocalizationManager.h"
#include "platform/Calendar.h"
#include "platform/UserDefaults.h"
#include "support/WidgetTestMain.h"
#include "ui/CheckForUpdatesView.h"
#include "ui/HelpView.h"
#include "ui/LanguageSelectorView.h"
#include "ui/LogView.h"
#include "ui/UpdateResultDialog.h"
#include "update/SoftwareUpdater.h"

#include <QDir>
#include <QImage>
#include <QTimeZone>

// Renders every sheet in English and German to <build>/screenshots/ for a person to
// look at, and checks that each picture has the sheet's size and is not blank.
class SheetScreenshotsTest : public QObject {
    Q_OBJECT

private:
    QDir m_dir;

    // Shows the widget and waits for exposure before grabbing it. The grab's pixel size divided by
    // the device pixel ratio must equal the widget size, so 600×800 at ratio 2 matches 300×400.
    void save(QWidget& widget, const QString& name)
    {
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const QImage image = widget.grab().toImage();
        QCOMPARE(image.size() / image.devicePixelRatio(), widget.size());
        // Not one flat colour.
        const QRgb first = image.pixel(0, 0);
        bool varied = false;
        // Samples every third pixel in each direction and stops at the first one that differs from
        // the top-left corner.
        for (int y = 0; y < image.height() && !varied; y += 3)
            for (int x = 0; x < image.width() && !varied; x += 3)
                varied = image.pixel(x, y) != first;
        QVERIFY2(varied, qPrintable(name));
        const QString path = m_dir.filePath(name + QStringLiteral(".png"));
        QVERIFY2(image.save(path), qPrintable(path));
        // Hidden again so that only one sheet is on screen at a time.
        widget.hide();
    }

    static QList<PrintLog> sampleLogs()
    {
        const QDateTime start(QDate(2025, 6, 15), QTime(6, 0), Qt::UTC);
        QList<PrintLog> logs;
        const QStringList messages {
            QStringLiteral("[打印] Printed successfully"),
            QStringLiteral("Schedule changed: Print every day at 10:00, a rather long message that must be elided"),
            QStringLiteral("PDF file not found: /home/user/Documents/nozzle-check.pdf"),
            QStringLiteral("Printed successfully"),
        };
        // Builds 30 entries whose first field counts down from 30 to 1, each one day earlier than
        // the last. The four messages repeat in turn, for example entry 5 gets messages.at(5 % 4 =
        // 1).
        for (int i = 0; i < 30; ++i)
            logs.append(PrintLog { 30 - i, start.addDays(-i), messages.at(i % messages.size()) });
        return logs;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_dir = QDir(QStringLiteral(INKOVARA_BINARY_DIR "/screenshots"));
        QVERIFY(m_dir.mkpath(QStringLiteral(".")));
        // Fixes the zone through Calendar's testing hook, so times in the log sheet don't depend
        // on the machine's zone.
        Calendar::setCurrentZoneForTesting(QTimeZone("Europe/Berlin"));
        UserDefaults::standard().clear();
    }

    void sheets_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en") << "en" << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de") << "de" << QLocale(QLocale::German, QLocale::Germany);
    }

    void sheets()
    {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        LocalizationManager::shared().setCurrentLanguage(language);

        {
            LogView view(sampleLogs());
            view.resize(300, 400);
            save(view, "log-" + language);
        }
        {
            LogView view({});
            view.resize(300, 400);
            save(view, "log-empty-" + language);
        }
        {
            LanguageSelectorView view;
            save(view, "language-" + language);
        }
        {
            HelpView view(nullptr);
            save(view, "help-" + language);
        }
        {
            // The updater points at a local address and is started before the view is built, so
            // the button appears as it does while a check is running.
            SoftwareUpdater updater(QUrl("https://127.0.0.1:9/feed.json"), "1.0.0");
            updater.start();
            CheckForUpdatesView view(&updater);
            view.adjustSize();
            save(view, "update-button-" + language);
        }

        using Result = SoftwareUpdater::CheckResult;
        Result upToDate;
        upToDate.outcome = Result::Outcome::upToDate;
        upToDate.latestVersion = "1.0.0";
        Result available;
        available.outcome = Result::Outcome::updateAvailable;
        available.latestVersion = "1.3.0";
        available.downloadPage = QUrl("https://inkovara.example/download");
        available.notes = "Quieter cleaning pages and a new weekly schedule.";
        Result failed;
        failed.outcome = Result::Outcome::failed;
        failed.error = "The update server did not answer in time.";
        // Each outcome gets its own dialog, named for example "update-available-de".
        const QList<std::pair<QString, Result>> results { { "uptodate", upToDate }, { "available", available },
            { "failed", failed } };
        for (const auto& [name, result] : results) {
            UpdateResultDialog dialog(result);
            dialog.adjustSize();
            save(dialog, "update-" + name + "-" + language);
        }
        LocalizationManager::shared().setCurrentLanguage("en");
        // Resets the locale to C and the language to English so the next row, and later tests,
        // start from the same state.
        QLocale::setDefault(QLocale::c());
    }
};

INKOVARA_WIDGET_TEST_MAIN(SheetScreenshotsTest)
#include "tst_SheetScreenshots.moc"
