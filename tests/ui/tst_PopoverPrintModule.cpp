#include "localization/LocalizationManager.h"
#include "platform/CupsModule.h"
#include "platform/ModuleLocation.h"
#include "platform/NotificationCenter.h"
#include "platform/StringFormat.h"
#include "platform/UserDefaults.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/CupsModuleLoaded.h"
#include "support/CupsServer.h"
#include "support/RecordingXPCClient.h"
#include "support/TestAppContext.h"
#include "support/WidgetTestMain.h"
#include "ui/MenuBarView.h"
#include "update/UpdaterManager.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString queueName = QStringLiteral("Office_PDF");
const QString moduleKey = QStringLiteral("Unable to load the print module: %@");

QString translated(const QString& key)
{
    return LocalizationManager::shared().localizedString(key, QString());
}

} // namespace

// With the CUPS module broken the popover says why nothing can print, under Print Now,
// before any click: the app's words in the in-app language, the loader's as they came.
// A Print Now that fails for it says the same; the line goes once the module loads.
class PopoverPrintModuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Each row finds the module unloaded, so it is looked for afresh.
        CupsModule::setUnloadLimitForTesting(1000);
        m_cups = std::make_unique<CupsServer>();
        QVERIFY2(m_cups->isReady(), qPrintable(m_cups->errorString()));
        QVERIFY2(m_cups->addPdfQueue(queueName), qPrintable(m_cups->lastCommandOutput()));
    }

    void cleanupTestCase() { m_cups.reset(); }

    void saysWhyPrintingCannotWork_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("moduleFrom"); // copied into the module folder as cups.so
        QTest::addColumn<QString>("loaderSays"); // after the module's path
        QTest::newRow("en, empty") << QStringLiteral("en") << QStringLiteral("/dev/null")
                                   << QStringLiteral(": file too short");
        QTest::newRow("ar, not a module") << QStringLiteral("ar") << QStringLiteral(INKOVARA_SOURCE_DIR "/README.md")
                                          << QStringLiteral(": invalid ELF header");
    }

    void saysWhyPrintingCannotWork()
    {
        QFETCH(QString, language);
        QFETCH(QString, moduleFrom);
        QFETCH(QString, loaderSays);
        UserDefaults::standard().clear();
        QTRY_VERIFY_WITH_TIMEOUT(!cupsModuleLoaded(), 30000);
        LocalizationManager& localization = LocalizationManager::shared();
        localization.setCurrentLanguage(language);

        QTemporaryDir folder;
        const QString module = folder.filePath(QStringLiteral("cups.so"));
        {
            QFile source(moduleFrom);
            QFile target(module);
            QVERIFY(source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly));
            QVERIFY(target.write(source.readAll()) >= 0);
        }
        QVERIFY(QFile::copy(
            QStringLiteral(INKOVARA_BINARY_DIR "/lib/inkovara/pdf.so"), folder.filePath(QStringLiteral("pdf.so"))));
        ModuleLocation::setFolderForTesting(folder.path());
        const auto restore = qScopeGuard([] { ModuleLocation::setFolderForTesting({}); });
        const QString loaderReason = module + loaderSays;

        RecordingXPCClient xpc;
        TestAppContext context;
        context.setXpcClient(&xpc);
        PrinterManager printers;
        QVERIFY(waitForPrinterList(printers));
        ScheduleManager schedule(&printers, &context);
        LogManager logs;
        context.setLogManager(&logs);
        UpdaterManager updater;
        MenuBarView view(&printers, &schedule, &logs, &updater);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // No click: the line is there, in the in-app language around the loader's text.
        auto* printNow = view.findChild<QPushButton*>(QStringLiteral("printNowButton"));
        auto* line = view.findChild<QLabel*>(QStringLiteral("printOutcomeLabel"));
        QVERIFY(printNow && line);
        QVERIFY(!printNow->isEnabled());
        // In a right-to-left language the loader's text (a path) is isolated, so that its
        // slashes and colons stay where they belong.
        const auto lineNow = [&localization, &loaderReason] {
            return StringFormat::format(translated(moduleKey),
                { localization.isRightToLeft() ? QStringLiteral("\u2068") + loaderReason + QStringLiteral("\u2069")
                                               : loaderReason });
        };
        const QString moduleLine = lineNow();
        QVERIFY(line->isVisibleTo(&view));
        QCOMPARE(line->text(), moduleLine);
        QVERIFY2(line->text().contains(loaderReason), qPrintable(line->text()));
        if (language == QLatin1String("en")) {
            QCOMPARE(line->text(), printers.printModuleError());
        } else {
            QVERIFY2(!line->text().contains(QLatin1String("Unable to load")), qPrintable(line->text()));
            QCOMPARE(line->layoutDirection(), Qt::RightToLeft);
        }
        QVERIFY(line->wordWrap());
        view.adjustSize();
        QVERIFY(line->mapTo(&view, QPoint(line->width(), 0)).x() <= view.width());
        QVERIFY(line->mapTo(&view, QPoint(0, 0)).x() >= 0);

        // A printer chosen before the module broke: Print Now fails for the same reason,
        // said the same way; the log keeps the English text.
        QList<QString> results;
        QObject observer;
        NotificationCenter::defaultCenter().addObserver(NotificationName::printResult, &observer,
            [&results](const Notification& n) { results.append(n.object.toString()); });
        printers.setSelectedPrinter(queueName);
        QVERIFY(printNow->isEnabled());
        QTest::mouseClick(printNow, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 30000);
        QVERIFY2(results.first().endsWith(QStringLiteral(" Unable to load the print module: ") + loaderReason),
            qPrintable(results.first()));
        QCOMPARE(view.printNowState(), MenuBarView::PrintNowState::failed);
        QCOMPARE(line->text(),
            StringFormat::format(translated(QStringLiteral("printer_error_print_operation_failed")), { moduleLine }));
        QCOMPARE(m_cups->jobCount(queueName), 0);
        // Once the outcome has been shown, the standing reason comes back.
        QTRY_COMPARE_WITH_TIMEOUT(view.printNowState(), MenuBarView::PrintNowState::idle, 30000);
        QCOMPARE(line->text(), moduleLine);
        QVERIFY(line->isVisibleTo(&view));

        // A change of language rebuilds the popover; the line follows it.
        const QString other = language == QLatin1String("en") ? QStringLiteral("ar") : QStringLiteral("en");
        const QWidget* before = view.content();
        localization.setLanguage(other);
        QTRY_VERIFY(view.content() != before);
        auto* rebuilt = view.content()->findChild<QLabel*>(QStringLiteral("printOutcomeLabel"));
        QVERIFY(rebuilt);
        QTRY_VERIFY(rebuilt->isVisibleTo(&view)); // the new content is shown from the event loop
        QCOMPARE(rebuilt->text(), lineNow());
        QVERIFY2(rebuilt->text().contains(loaderReason), qPrintable(rebuilt->text()));
        QVERIFY(rebuilt->text() != moduleLine);

        // The module in order again: the next listing finds the printer and the line goes.
        ModuleLocation::setFolderForTesting({});
        printers.updatePrinterList();
        QVERIFY(waitForPrinterList(printers));
        QCOMPARE(printers.printModuleError(), QString());
        QVERIFY(!rebuilt->isVisibleTo(&view));
        QVERIFY(rebuilt->text().isEmpty());
        localization.setCurrentLanguage(QStringLiteral("en"));
    }

private:
    std::unique_ptr<CupsServer> m_cups;
};

INKOVARA_WIDGET_TEST_MAIN(PopoverPrintModuleTest)
#include "tst_PopoverPrintModule.moc"
