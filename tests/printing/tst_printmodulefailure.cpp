#include "platform/Bundle.h"
#include "platform/CupsModule.h"
#include "platform/ModuleLocation.h"
#include "platform/UserDefaults.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "support/CupsModuleLoaded.h"
#include "support/CupsServer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString queue = QStringLiteral("EPSON_Inkjet");
constexpr int waitMs = 30000;

} // namespace

// With the CUPS module missing or broken the printers cannot be listed at all: the
// console, the manager (for the popover) and a print's outcome (for the log) say why,
// instead of only that no printer is selected. A working module puts everything right.
class TestPrintModuleFailure : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Each row finds the module unloaded, so it is looked for afresh.
        CupsModule::setUnloadLimitForTesting(1000);
        m_server = std::make_unique<CupsServer>();
        QVERIFY2(m_server->isReady(), qPrintable(m_server->errorString()));
        QVERIFY2(m_server->addPdfQueue(queue), qPrintable(m_server->lastCommandOutput()));
    }

    void init()
    {
        UserDefaults::standard().clear();
        QTRY_VERIFY_WITH_TIMEOUT(!cupsModuleLoaded(), waitMs);
    }

    void cleanup() { ModuleLocation::setFolderForTesting({}); }
    void cleanupTestCase() { m_server.reset(); }

    void moduleFailureIsTheReason_data();
    void moduleFailureIsTheReason();

private:
    std::unique_ptr<CupsServer> m_server;
};

void TestPrintModuleFailure::moduleFailureIsTheReason_data()
{
    QTest::addColumn<QString>("moduleFrom"); // what sits in the module folder as cups.so; empty: nothing
    QTest::addColumn<QString>("reason"); // after "<folder>/cups.so" or "cups.so"
    QTest::newRow("missing") << QString() << QStringLiteral(" not found in ");
    QTest::newRow("empty") << QStringLiteral("/dev/null") << QStringLiteral(": file too short");
    QTest::newRow("not a module") << QStringLiteral(INKOVARA_SOURCE_DIR "/README.md")
                                  << QStringLiteral(": invalid ELF header");
    QTest::newRow("another library") << QStringLiteral(INKOVARA_BINARY_DIR "/lib/inkovara/pdf.so")
                                     << QStringLiteral(": undefined symbol: inkovara_cups_calls_1");
}

void TestPrintModuleFailure::moduleFailureIsTheReason()
{
    QFETCH(QString, moduleFrom);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString module = folder.filePath(QStringLiteral("cups.so"));
    if (!moduleFrom.isEmpty()) {
        QFile source(moduleFrom);
        QFile target(module);
        QVERIFY(source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly));
        QVERIFY(target.write(source.readAll()) >= 0);
    }
    // The PDF module, which is looked for in the same folder, is in order.
    QVERIFY(QFile::copy(
        QStringLiteral(INKOVARA_BINARY_DIR "/lib/inkovara/pdf.so"), folder.filePath(QStringLiteral("pdf.so"))));
    ModuleLocation::setFolderForTesting(folder.path());
    const QString expected = QStringLiteral("Unable to load the print module: ")
        + (moduleFrom.isEmpty() ? QStringLiteral("cups.so") + reason + folder.path() : module + reason);

    LineCapture console;
    PrinterManager manager;
    QSignalSpy errorChanged(&manager, &PrinterManager::printModuleErrorChanged);
    QVERIFY(waitForPrinterList(manager));
    QVERIFY2(console.contains(expected), qPrintable(console.lines().join(QLatin1Char('\n'))));
    QCOMPARE(manager.printModuleError(), expected);
    QCOMPARE(errorChanged.count(), 1);
    QVERIFY(manager.availablePrinters().isEmpty());
    QCOMPARE(manager.selectedPrinter(), std::nullopt);

    // A print (Print Now, or a planned one) fails for that reason, which the log's
    // failure record and the result line carry.
    console.clear();
    const auto outcome = printAndWait(manager);
    QVERIFY(outcome);
    QVERIFY(outcome->error);
    QCOMPARE(outcome->error->kind(), PrintError::Kind::printOperationFailed);
    QCOMPARE(outcome->error->reason(), expected);
    QVERIFY(outcome->error->resultDescription().endsWith(QLatin1Char(' ') + expected));
    // The app's words stand apart from the loader's, so a view can put them in the
    // user's language and leave the loader's as they came.
    QCOMPARE(outcome->error->reason([](const QString& key) { return QLatin1Char('<') + key + QLatin1Char('>'); }),
        QLatin1Char('<') + expected + QLatin1Char('>'));
    QCOMPARE(outcome->fileName, QStringLiteral("default file"));
    const QString noPrinter = Bundle::main().localizedString(QStringLiteral("printer_error_no_printer_selected"));
    QVERIFY2(!console.contains(noPrinter), qPrintable(console.lines().join(QLatin1Char('\n'))));
    QVERIFY2(console.lines().filter(expected).size() >= 2, qPrintable(console.lines().join(QLatin1Char('\n'))));

    // The module back: the next listing finds the printer and the reason is gone.
    ModuleLocation::setFolderForTesting({});
    errorChanged.clear();
    manager.updatePrinterList();
    QVERIFY(waitForPrinterList(manager));
    QCOMPARE(manager.printModuleError(), QString());
    QCOMPARE(errorChanged.count(), 1);
    QCOMPARE(manager.selectedPrinter(), queue);
}

INKOVARA_TEST_MAIN(TestPrintModuleFailure)
#include "tst_printmodulefailure.moc"
