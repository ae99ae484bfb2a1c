/*
 * Checks which printer PrinterManager lists and selects from the queues of a CUPS test server, and
 * which log lines it writes. Each row adds queues, optionally sets a system default and a
 * remembered pick, then waits until the worker thread has finished the listing. Across the rows
 * the list comes back sorted by name. The choice goes first to the remembered pick if its queue
 * still exists, then to the first queue whose name holds the vendor substring in any case, then to
 * the first queue. The system default only shows up in the log. Further tests cover no queues at
 * all and a print server that never answers.
 */
#include "platform/Bundle.h"
#include "platform/UserDefaults.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "support/CupsServer.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QTest>

// Which printer the manager picks from the queues CUPS lists, and what it says.
class TestPrinterList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { UserDefaults::standard().clear(); }

    void choosesPrinter_data();
    void choosesPrinter();
    void noQueuesMeansNoPrinter();
    void noServerDoesNotBlock_data();
    void noServerDoesNotBlock();
};

void TestPrinterList::choosesPrinter_data()
{
    // Queues are added in the given order, and an empty defaultQueue means none is set;
    // choiceLines are the log lines that follow the listing.
    QTest::addColumn<QStringList>("queues");
    QTest::addColumn<QString>("defaultQueue");
    QTest::addColumn<QStringList>("expectedList");
    QTest::addColumn<QString>("expectedChoice");
    QTest::addColumn<QStringList>("choiceLines");
    QTest::addColumn<QString>("remembered"); // the user's pick of an earlier run

    // The default queue is not the one chosen: the default only shows up in the log.
    QTest::newRow("Epson among others, another one the default")
        << QStringList { "HP_LaserJet", "EPSON_ET-2850", "Canon" } << "Canon"
        << QStringList { "Canon", "EPSON_ET-2850", "HP_LaserJet" } << "EPSON_ET-2850"
        << QStringList { "找到 Epson 打印机: EPSON_ET-2850" } << "";
    QTest::newRow("no Epson: the first in list order")
        << QStringList { "Canon", "Brother" } << "" << QStringList { "Brother", "Canon" } << "Brother"
        << QStringList { "未找到 Epson 打印机", "使用第一个可用的打印机: Brother" } << "";
    QTest::newRow("Epson by substring, any case")
        << QStringList { "Canon", "My_epsonish_queue" } << "" << QStringList { "Canon", "My_epsonish_queue" }
        << "My_epsonish_queue" << QStringList { "找到 Epson 打印机: My_epsonish_queue" } << "";
    // "First" means first in the sorted list: EPSON_a wins though epson_b was added first and is
    // the default.
    QTest::newRow("the first Epson wins")
        << QStringList { "epson_b", "EPSON_a", "Apple" } << "epson_b" << QStringList { "Apple", "EPSON_a", "epson_b" }
        << "EPSON_a" << QStringList { "找到 Epson 打印机: EPSON_a" } << "";
    // The user's pick is kept across restarts while its queue exists.
    QTest::newRow("the remembered pick beats the Epson")
        << QStringList { "EPSON_ET-2850", "Canon" } << "" << QStringList { "Canon", "EPSON_ET-2850" } << "Canon"
        << QStringList { "使用上次选择的打印机: Canon" } << "Canon";
    // A remembered name with no matching queue is ignored and the usual order applies.
    QTest::newRow("remembered queue gone: the Epson again")
        << QStringList { "EPSON_ET-2850", "Canon" } << "" << QStringList { "Canon", "EPSON_ET-2850" } << "EPSON_ET-2850"
        << QStringList { "找到 Epson 打印机: EPSON_ET-2850" } << "Brother";
    QTest::newRow("remembered queue gone, no Epson: the first")
        << QStringList { "Canon", "Brother" } << "" << QStringList { "Brother", "Canon" } << "Brother"
        << QStringList { "未找到 Epson 打印机", "使用第一个可用的打印机: Brother" } << "HP";
}

void TestPrinterList::choosesPrinter()
{
    QFETCH(QStringList, queues);
    QFETCH(QString, defaultQueue);
    QFETCH(QStringList, expectedList);
    QFETCH(QString, expectedChoice);
    QFETCH(QStringList, choiceLines);
    QFETCH(QString, remembered);
    // An empty column stores nothing, so the row runs with the defaults init cleared.
    if (!remembered.isEmpty())
        UserDefaults::standard().setString(DefaultsKey::selectedPrinter, remembered);
    CupsServer server;
    QVERIFY2(server.isReady(), qPrintable(server.errorString()));
    for (const QString& queue : queues)
        QVERIFY2(server.addPdfQueue(queue), qPrintable(server.lastCommandOutput()));
    if (!defaultQueue.isEmpty())
        QVERIFY(server.setDefaultQueue(defaultQueue));
    // Set up before the manager, which starts listing as soon as it is constructed.
    LineCapture lines;

    PrinterManager manager;
    QVERIFY(waitForPrinterList(manager));

    QCOMPARE(manager.availablePrinters(), expectedList);
    QCOMPARE(manager.selectedPrinter(), std::optional<QString>(expectedChoice));
    // Each name is quoted and the names joined with ", ", so {Brother, Canon} gives ["Brother",
    // "Canon"].
    QStringList quoted;
    for (const QString& name : expectedList)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    // The three listing lines always come first, the second ending in the default queue's name or
    // in nothing when none is set.
    const QStringList expectedLines
        = QStringList { QStringLiteral("开始更新打印机列表..."), QStringLiteral("系统默认打印机: ") + defaultQueue,
              QStringLiteral("找到的打印机列表: [") + quoted.join(QStringLiteral(", ")) + QLatin1Char(']') }
        + choiceLines;
    QCOMPARE(lines.lines(), expectedLines);
}

void TestPrinterList::noQueuesMeansNoPrinter()
{
    CupsServer server;
    QVERIFY2(server.isReady(), qPrintable(server.errorString()));
    LineCapture lines;

    PrinterManager manager;
    QVERIFY(waitForPrinterList(manager));

    QVERIFY(manager.availablePrinters().isEmpty());
    QCOMPARE(manager.selectedPrinter(), std::nullopt);
    // No fallback line follows the no-match line, since there is no first queue to fall back to.
    const QStringList listing { QStringLiteral("开始更新打印机列表..."), QStringLiteral("系统默认打印机: "),
        QStringLiteral("找到的打印机列表: []"), QStringLiteral("未找到 Epson 打印机") };
    QCOMPARE(lines.lines(), listing);

    // The print lists the printers once more before it gives up.
    lines.clear();
    const auto outcome = printAndWait(manager);
    QVERIFY(outcome && outcome->error);
    QCOMPARE(outcome->error->kind(), PrintError::Kind::noPrinterSelected);
    // The print runs the same four listing lines again before logging the localized no-printer
    // message.
    QCOMPARE(lines.lines(),
        listing + QStringList { Bundle::main().localizedString(QStringLiteral("printer_error_no_printer_selected")) });
}

void TestPrinterList::noServerDoesNotBlock_data()
{
    QTest::addColumn<CupsServer::Mode>("mode");
    QTest::addColumn<int>("limitMs");
    // A refused connection fails fast, so one second is enough.
    QTest::newRow("nobody listens") << CupsServer::Mode::unreachable << 1000;
    // The limit is twice the print system's time-out, so the listing may wait out one time-out on
    // the worker.
    QTest::newRow("server never answers")
        << CupsServer::Mode::unresponsive << 2 * CupsPrintSystem::defaultTimeoutMilliseconds;
}

void TestPrinterList::noServerDoesNotBlock()
{
    QFETCH(CupsServer::Mode, mode);
    QFETCH(int, limitMs);
    CupsServer server(mode);
    QVERIFY(server.isReady());
    LineCapture lines;
    QElapsedTimer timer;
    timer.start();

    PrinterManager manager;
    // The listing runs on the worker: the main thread is free at once, not after the
    // print system's time-out.
    QVERIFY2(timer.elapsed() < CupsPrintSystem::defaultTimeoutMilliseconds / 2,
        qPrintable(QString::number(timer.elapsed())));
    // Still listing right after construction, so the timing check above measured construction
    // alone.
    QVERIFY(manager.isUpdatingPrinterList());
    QVERIFY(waitForPrinterList(manager));

    QVERIFY2(timer.elapsed() < limitMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(manager.availablePrinters().isEmpty());
    QCOMPARE(manager.selectedPrinter(), std::nullopt);
    // With nothing listed the last line is the no-match one, as with an empty server.
    QCOMPARE(lines.lines().last(), QStringLiteral("未找到 Epson 打印机"));
}

INKOVARA_TEST_MAIN(TestPrinterList)
#include "tst_printerlist.moc"
