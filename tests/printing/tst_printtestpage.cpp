/*
 * Runs PrinterManager's test-page print end to end against a CupsServer whose queue writes each
 * job as a PDF, then inspects that PDF with PdfDocument and poppler. Before every test, init()
 * gives it a fresh server with one PDF queue, a fresh temporary folder for custom PDFs and cleared
 * defaults. Each test builds its manager through makeManager(), which waits for the first printer
 * listing, and gets the PrintOutcome from printAndWait. It then checks the outcome's error kind
 * and reason, the console lines caught by LineCapture, the printingStarted and printingFinished
 * counts, and what the queue received. Bundle overrides a test makes are undone in cleanup().
 */
#include "platform/Bundle.h"
#include "platform/PdfDocument.h"
#include "platform/StringFormat.h"
#include "platform/UserDefaults.h"
#include "printing/PdfFixture.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "support/CupsServer.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <poppler-document.h>
#include <poppler-page.h>

#include <memory>

namespace {

// The PDF-writing queue added in init(); makeManager() expects the manager's first listing to
// select it, and most tests read their output back from it.
const QString queue = QStringLiteral("EPSON_Test");

// Looks a key up in the main bundle's localized strings, so expected console lines follow the
// bundle's table rather than being spelled out in the test.
QString text(const char* key)
{
    return Bundle::main().localizedString(QString::fromLatin1(key));
}

// Counts pages through the app's own PdfDocument; a missing path or a file that does not open
// counts as 0, and tests compare the result with the built-in page's count.
int pageCount(const std::optional<QString>& path)
{
    if (!path)
        return 0;
    const auto document = PdfDocument::open(*path);
    return document ? document->pageCount() : 0;
}

// Reads the first page's size in points with poppler directly, apart from PdfDocument; an empty
// size comes back when the file does not load or has no pages, so the portrait and A5 checks fail
// on it.
QSizeF firstPageSize(const QString& path)
{
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path.toStdString()));
    if (!document || document->pages() < 1)
        return {};
    // The page is declared after the document, so it is destroyed first, while the document it
    // came from still exists.
    std::unique_ptr<poppler::page> page(document->create_page(0));
    const poppler::rectf box = page->page_rect();
    return QSizeF(box.width(), box.height());
}

} // namespace

// Printing the test page through a private cupsd whose queues write PDF files.
class TestPrintTestPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void printsBuiltInPageInPortrait();
    void printsCustomPdf();
    void fallsBackToBuiltInPage_data();
    void fallsBackToBuiltInPage();
    void missingBuiltInPageFails();
    void noSelectionListsAgain();
    void removedPrinterListsAgain();
    void removedPrinterWithoutAnyOtherFails();
    void queueThatCannotPrintFails_data();
    void queueThatCannotPrintFails();
    void serverDownFailsWithoutHanging_data();
    void serverDownFailsWithoutHanging();
    void storedOptionsApply();
    void unreadableStoredOptionsUseDefaults_data();
    void unreadableStoredOptionsUseDefaults();

private:
    // Not a test slot: it uses qWarning instead of QVERIFY, because QVERIFY's early return only
    // compiles in a function returning void.
    std::unique_ptr<PrinterManager> makeManager();
    QString builtInPage() const
    {
        // Dereferences without a check, so the main bundle must hold testpage.pdf;
        // missingBuiltInPageFails, which empties the bundle, never calls this.
        return *Bundle::main().pathForResource(QStringLiteral("testpage"), QStringLiteral("pdf"));
    }

    // Replaced in every init(), so a queue stopped, deleted or rejecting jobs in one test does not
    // carry into the next.
    std::unique_ptr<CupsServer> m_server;
    // Holds the custom PDFs tests write; resetting it removes the folder and everything in it.
    std::unique_ptr<QTemporaryDir> m_files;
};

void TestPrintTestPage::init()
{
    UserDefaults::standard().clear();
    // Resets Bundle::main() to the real bundle before anything reads it, in case an earlier test
    // left an override behind.
    Bundle::setMainForTesting(nullptr);
    m_files = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<CupsServer>();
    QVERIFY2(m_server->isReady(), qPrintable(m_server->errorString()));
    QVERIFY2(m_server->addPdfQueue(queue), qPrintable(m_server->lastCommandOutput()));
}

void TestPrintTestPage::cleanup()
{
    m_server.reset();
    m_files.reset();
    // Drops the empty bundle set by missingBuiltInPageFails, so later tests find testpage.pdf
    // again.
    Bundle::setMainForTesting(nullptr);
    UserDefaults::standard().clear();
}

std::unique_ptr<PrinterManager> TestPrintTestPage::makeManager()
{
    auto manager = std::make_unique<PrinterManager>();
    // A failed listing is only reported; the test's own assertions on selection and outcome then
    // carry the failure.
    if (!waitForPrinterList(*manager))
        qWarning() << "the printer list did not come";
    if (manager->selectedPrinter() != queue)
        qWarning() << "expected the queue" << queue << "to be chosen";
    return manager;
}

// With no custom PDF stored, the bundled page is printed: the outcome names it "default file", the
// console gets only the success line, and each of printingStarted and printingFinished fires once.
void TestPrintTestPage::printsBuiltInPageInPortrait()
{
    auto manager = makeManager();
    QSignalSpy started(manager.get(), &PrinterManager::printingStarted);
    QSignalSpy finished(manager.get(), &PrinterManager::printingFinished);
    LineCapture lines;

    const auto result = printAndWait(*manager);
    QVERIFY(result);
    const PrinterManager::PrintOutcome& outcome = *result;

    QVERIFY2(outcome.succeeded(), qPrintable(outcome.error ? outcome.error->reason() : QString()));
    QCOMPARE(outcome.fileName, QStringLiteral("default file"));
    QCOMPARE(lines.lines(), QStringList { text("printer_operation_success") });
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);

    // The result serves as the path of the PDF the queue wrote for the finished job, which is then
    // read with both page readers.
    const std::optional<QString> output = m_server->waitForCompletedJob(queue);
    QVERIFY(output);
    QCOMPARE(pageCount(output), pageCount(builtInPage()));
    const QSizeF size = firstPageSize(*output);
    // Height above width means the page kept its portrait orientation through the queue.
    QVERIFY2(size.height() > size.width(), "the page came out in landscape");
}

// A three-page fixture stored under customPDFPathKey replaces the bundled page; the outcome
// reports the file's base name with its space kept, and the queue's output has 3 pages.
void TestPrintTestPage::printsCustomPdf()
{
    const QString custom = m_files->filePath(QStringLiteral("Head check.pdf"));
    QVERIFY(writePdfFixture(custom, 3));
    UserDefaults::standard().setString(PrinterManager::customPDFPathKey, custom);
    auto manager = makeManager();

    const auto result = printAndWait(*manager);
    QVERIFY(result);
    const PrinterManager::PrintOutcome& outcome = *result;

    QVERIFY(outcome.succeeded());
    QCOMPARE(outcome.fileName, QStringLiteral("Head check.pdf"));
    QCOMPARE(pageCount(m_server->waitForCompletedJob(queue)), 3);
}

// Each row leaves a path under customPDFPathKey that does not open as a PDF: deleted, plain text,
// or a PDF header whose catalog is cut off mid-object.
void TestPrintTestPage::fallsBackToBuiltInPage_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file is deleted
    QTest::newRow("deleted file") << QByteArray();
    QTest::newRow("not a PDF") << QByteArray("These are my notes, not a PDF.\n");
    QTest::newRow("truncated PDF") << QByteArray("%PDF-1.4\n1 0 obj\n<< /Type /Catalog");
}

void TestPrintTestPage::fallsBackToBuiltInPage()
{
    QFETCH(QByteArray, content);
    const QString custom = m_files->filePath(QStringLiteral("nozzles.pdf"));
    // The fixture is written first, so in every row the path once held a valid file and the rows
    // differ only in how it was spoiled.
    QVERIFY(writePdfFixture(custom, 3));
    if (content.isEmpty()) {
        QVERIFY(QFile::remove(custom));
    } else {
        QFile file(custom);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    UserDefaults::standard().setString(PrinterManager::customPDFPathKey, custom);
    auto manager = makeManager();
    LineCapture lines;

    // The fallback must still succeed and must add no console line besides the success text.
    const auto result = printAndWait(*manager);
    QVERIFY(result);
    const PrinterManager::PrintOutcome& outcome = *result;

    QVERIFY(outcome.succeeded());
    // The result still names the file the user chose, and the fallback is silent.
    QCOMPARE(outcome.fileName, QStringLiteral("nozzles.pdf"));
    QCOMPARE(lines.lines(), QStringList { text("printer_operation_success") });
    // Matching the bundled page's count, not 3, shows the built-in page went out instead of the
    // spoiled file.
    QCOMPARE(pageCount(m_server->waitForCompletedJob(queue)), pageCount(builtInPage()));
}

// An empty bundle folder has no testpage.pdf and no custom PDF is stored, so the print stops
// before any job: pdfLoadFailed, no printingStarted signal, nothing on the queue.
void TestPrintTestPage::missingBuiltInPageFails()
{
    QTemporaryDir emptyBundle;
    Bundle::setMainForTesting(std::make_unique<Bundle>(emptyBundle.path(), std::nullopt));
    auto manager = makeManager();
    QSignalSpy started(manager.get(), &PrinterManager::printingStarted);
    LineCapture lines;

    const auto result = printAndWait(*manager);
    QVERIFY(result);
    const PrinterManager::PrintOutcome& outcome = *result;

    QVERIFY(outcome.error);
    QCOMPARE(outcome.error->kind(), PrintError::Kind::pdfLoadFailed);
    // Two console lines in this order: a fixed literal line, then the localized pdf_load_failed
    // text.
    QCOMPARE(lines.lines(),
        (QStringList { QStringLiteral("无法找到测试页PDF文件"), text("printer_error_pdf_load_failed") }));
    QCOMPARE(started.count(), 0);
    QCOMPARE(m_server->jobCount(queue), 0);
}

void TestPrintTestPage::noSelectionListsAgain()
{
    auto manager = makeManager();
    // Clearing the choice after the first listing makes the print list printers again before it
    // sends anything.
    manager->setSelectedPrinter(std::nullopt);
    LineCapture lines;

    const auto result = printAndWait(*manager);
    QVERIFY(result);
    const PrinterManager::PrintOutcome& outcome = *result;

    // No choice (cupsd was not up when the app started, say): the printers are listed
    // again, with the Epson preference, and the page goes there.
    QVERIFY2(outcome.succeeded(), qPrintable(outcome.error ? outcome.error->reason() : QString()));
    QCOMPARE(outcome.fileName, QStringLiteral("default file"));
    QCOMPARE(manager->selectedPrinter(), queue);
    // The relisting's own lines in order: start, an empty default-printer line, the found list
    // holding only the test queue, the line naming the queue picked, then success.
    QCOMPARE(lines.lines(),
        (QStringList { QStringLiteral("开始更新打印机列表..."), QStringLiteral("系统默认打印机: "),
            QStringLiteral("找到的打印机列表: [\"EPSON_Test\"]"), QStringLiteral("找到 Epson 打印机: EPSON_Test"),
            text("printer_operation_success") }));
    // Exactly one job, so the relisting did not send the page twice.
    QCOMPARE(m_server->jobCount(queue), 1);
}

// The selected queue is deleted behind the manager's back while Office is the server's default, so
// a successful print must have listed again and chosen Office.
void TestPrintTestPage::removedPrinterListsAgain()
{
    const QString fallback = QStringLiteral("Office");
    QVERIFY(m_server->addPdfQueue(fallback));
    QVERIFY(m_server->setDefaultQueue(fallback));
    auto manager = makeManager();
    // Even with Office as the server default, the first listing prefers the test queue, so output
    // on Office can only come from the relisting.
    QCOMPARE(manager->selectedPrinter(), queue);
    QVERIFY(m_server->deleteQueue(queue));

    const auto result = printAndWait(*manager);
    QVERIFY(result);
    const PrinterManager::PrintOutcome& outcome = *result;

    QVERIFY2(outcome.succeeded(), qPrintable(outcome.error ? outcome.error->reason() : QString()));
    QCOMPARE(pageCount(m_server->waitForCompletedJob(fallback)), pageCount(builtInPage()));
}

// Deleting the only queue leaves the relisting empty, so the print fails with printOperationFailed
// and a reason naming the queue.
void TestPrintTestPage::removedPrinterWithoutAnyOtherFails()
{
    auto manager = makeManager();
    QVERIFY(m_server->deleteQueue(queue));
    LineCapture lines;

    const auto result = printAndWait(*manager);
    QVERIFY(result);
    const PrinterManager::PrintOutcome& outcome = *result;

    QVERIFY(outcome.error);
    QCOMPARE(outcome.error->kind(), PrintError::Kind::printOperationFailed);
    QVERIFY2(outcome.error->reason().contains(queue), qPrintable(outcome.error->reason()));
    QVERIFY2(outcome.error->reason().contains(QStringLiteral("does not exist")), qPrintable(outcome.error->reason()));
    // The printers were listed again, once, before the print gave up.
    QCOMPARE(lines.lines().count(QStringLiteral("开始更新打印机列表...")), 1);
    QVERIFY(lines.lines().contains(QStringLiteral("找到的打印机列表: []")));
    // The last console line is the localized failure text with the reason filled in by
    // StringFormat.
    QCOMPARE(lines.lines().last(),
        StringFormat::format(text("printer_error_print_operation_failed"), { outcome.error->reason() }));
}

void TestPrintTestPage::queueThatCannotPrintFails_data()
{
    // true stops the queue with the message as its reason; false keeps it running but makes it
    // refuse jobs.
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QString>("message");
    // The queue state text the failure reason must contain for each row, besides the message.
    QTest::addColumn<QString>("state");
    QTest::newRow("stopped after a printer error") << true << QStringLiteral("Paper jam") << QStringLiteral("stopped");
    QTest::newRow("rejecting jobs") << false << QStringLiteral("Out of ink") << QStringLiteral("not accepting jobs");
}

void TestPrintTestPage::queueThatCannotPrintFails()
{
    QFETCH(bool, stop);
    QFETCH(QString, message);
    QFETCH(QString, state);
    auto manager = makeManager();
    // The queue is broken only after makeManager, so the listing still selected it and the failure
    // comes from the print itself.
    QVERIFY(stop ? m_server->stopQueue(queue, message) : m_server->rejectJobs(queue, message));
    QSignalSpy finished(manager.get(), &PrinterManager::printingFinished);
    LineCapture lines;

    const auto result = printAndWait(*manager);
    QVERIFY(result);
    const PrinterManager::PrintOutcome& outcome = *result;

    // Nothing would reach paper: this must not be logged as a success.
    QVERIFY(outcome.error);
    QCOMPARE(outcome.error->kind(), PrintError::Kind::printOperationFailed);
    const QString reason = outcome.error->reason();
    QVERIFY2(reason.contains(state), qPrintable(reason));
    QVERIFY2(reason.contains(message), qPrintable(reason));
    // The console holds only the failure line, so no success line slipped in before it.
    QCOMPARE(
        lines.lines(), QStringList { StringFormat::format(text("printer_error_print_operation_failed"), { reason }) });
    QCOMPARE(finished.count(), 1);
    // No job reached the queue, which is why reporting success here would be wrong.
    QCOMPARE(m_server->jobCount(queue), 0);
}

void TestPrintTestPage::serverDownFailsWithoutHanging_data()
{
    QTest::addColumn<CupsServer::Mode>("mode");
    QTest::addColumn<int>("limitMs");
    // 2000 ms when nothing listens on the socket, where a connection fails at once.
    QTest::newRow("nobody listens") << CupsServer::Mode::unreachable << 2000;
    // Three times CupsPrintSystem's default timeout when something accepts and never replies, so
    // the print may spend up to that long before giving up.
    QTest::newRow("server never answers")
        << CupsServer::Mode::unresponsive << 3 * CupsPrintSystem::defaultTimeoutMilliseconds;
}

void TestPrintTestPage::serverDownFailsWithoutHanging()
{
    QFETCH(CupsServer::Mode, mode);
    QFETCH(int, limitMs);
    auto manager = makeManager();
    QSignalSpy finished(manager.get(), &PrinterManager::printingFinished);
    // Built after makeManager, so the first listing ran against the working cupsd and only the
    // print meets the dead server.
    CupsServer down(mode); // points the process away from the running cupsd
    QVERIFY(down.isReady());

    QElapsedTimer timer;
    timer.start();
    const auto result = printAndWait(*manager);
    QVERIFY(result);
    const PrinterManager::PrintOutcome& outcome = *result;

    // Time is checked before the error, so a hang shows up as this failure with the elapsed
    // milliseconds in its message.
    QVERIFY2(timer.elapsed() < limitMs, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(outcome.error);
    QCOMPARE(outcome.error->kind(), PrintError::Kind::printOperationFailed);
    // The reason says which server failed, not libcups' leftover "Success".
    QVERIFY2(outcome.error->reason().contains(down.socketPath()), qPrintable(outcome.error->reason()));
    QCOMPARE(finished.count(), 1);
}

// A5 is 148 x 210 mm, which is 419.5 x 595.3 points; toSize rounds that to 420 x 595, the size
// checked below.
void TestPrintTestPage::storedOptionsApply()
{
    // The page size applies; holding the job or printing it three times does not.
    UserDefaults::standard().setData(
        PrinterManager::printInfoKey, QByteArray(R"({"media": "A5", "job-hold-until": "indefinite", "copies": "3"})"));
    auto manager = makeManager();
    LineCapture lines;

    const auto outcome = printAndWait(*manager);

    QVERIFY2(
        outcome && outcome->succeeded(), qPrintable(outcome && outcome->error ? outcome->error->reason() : QString()));
    // The warning names the dropped keys as copies, then job-hold-until, which is not the order
    // they were stored in.
    const QString ignoredLine = QStringLiteral(
        "⚠️ SavedPrintInfo: ignored options that do not describe the page layout: copies, job-hold-until");
    QCOMPARE(lines.lines(), (QStringList { ignoredLine, text("printer_operation_success") }));
    const std::optional<QString> output = m_server->waitForCompletedJob(queue);
    QVERIFY(output);
    QCOMPARE(pageCount(output), pageCount(builtInPage()));
    QCOMPARE(firstPageSize(*output).toSize(), QSize(420, 595));
    // Reading the settings back gives only media, so the dropped keys are gone from what the
    // manager uses.
    QCOMPARE(
        manager->loadPrintSettings(), (CupsPrintSystem::Options { { QStringLiteral("media"), QStringLiteral("A5") } }));
}

void TestPrintTestPage::unreadableStoredOptionsUseDefaults_data()
{
    // Three stored values the reader rejects: bytes that are not JSON, a JSON array instead of an
    // object, and an object whose value is a number rather than a string.
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("not JSON") << QByteArray("\x04\x0bstreamtyped\x81\xe8\x03");
    QTest::newRow("a JSON list") << QByteArray(R"(["page-ranges", "2"])");
    QTest::newRow("a number as value") << QByteArray(R"({"copies": 2})");
}

void TestPrintTestPage::unreadableStoredOptionsUseDefaults()
{
    QFETCH(QByteArray, stored);
    UserDefaults::standard().setData(PrinterManager::printInfoKey, stored);
    auto manager = makeManager();
    LineCapture lines;

    const auto result = printAndWait(*manager);
    QVERIFY(result);
    const PrinterManager::PrintOutcome& outcome = *result;

    QVERIFY(outcome.succeeded());
    // Exactly two lines, a load failure and then success, so the print went ahead with default
    // options.
    QCOMPARE(lines.lines().size(), 2);
    QVERIFY2(lines.lines().at(0).startsWith(QStringLiteral("❌ 加载打印设置失败: ")), qPrintable(lines.lines().at(0)));
    // Longer than the prefix alone, so the failure line carries a reason.
    QVERIFY(lines.lines().at(0).size() > QStringLiteral("❌ 加载打印设置失败: ").size());
    QCOMPARE(lines.lines().at(1), text("printer_operation_success"));
    QCOMPARE(pageCount(m_server->waitForCompletedJob(queue)), pageCount(builtInPage()));
}

INKOVARA_TEST_MAIN(TestPrintTestPage)
#include "tst_printtestpage.moc"
