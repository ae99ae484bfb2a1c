/*
 * Prints through a CUPS test server from start to end. init gives every test fresh defaults, a
 * temporary directory and its own server. managerFor waits for the printer list and then selects
 * the queue under test. printAndWait starts the test page and returns its outcome. The tests cover
 * a device that fails and a printer that never finishes, both reported as failures with the job
 * cancelled. They also cover a file swapped after its check, and a file name whose control
 * characters must not reach the job title.
 */
#include "platform/PdfDocument.h"
#include "platform/UserDefaults.h"
#include "printing/PdfFixture.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "support/CupsServer.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The state that jobStates reports for a cancelled job.
constexpr int canceled = 7;

// Yields 0 for no path or a file PdfDocument cannot open, so a missing job fails the comparison
// instead of crashing.
int pageCount(const std::optional<QString>& path)
{
    if (!path)
        return 0;
    const auto document = PdfDocument::open(*path);
    return document ? document->pageCount() : 0;
}

} // namespace

// What becomes of a job after CUPS took it: only a completed job is a success; one that
// stops or never completes is a failure that names why, and is not left in the queue.
// And the page that reaches the spool is the one that was checked.
class TestPrintJob : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void deviceThatFailsIsAFailure();
    void jobThatNeverCompletesTimesOut();
    void swappedFileStillPrintsCheckedBytes();
    void jobNameHasNoControlCharacters();

private:
    std::unique_ptr<PrinterManager> managerFor(const QString& queue);

    std::unique_ptr<CupsServer> m_server;
    std::unique_ptr<QTemporaryDir> m_files;
};

// Built anew per test so queues, jobs and settings from one test never show in the next.
void TestPrintJob::init()
{
    UserDefaults::standard().clear();
    m_files = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<CupsServer>();
    QVERIFY2(m_server->isReady(), qPrintable(m_server->errorString()));
}

void TestPrintJob::cleanup()
{
    m_server.reset();
    m_files.reset();
    UserDefaults::standard().clear();
}

std::unique_ptr<PrinterManager> TestPrintJob::managerFor(const QString& queue)
{
    auto manager = std::make_unique<PrinterManager>();
    // Only warns: setSelectedPrinter then picks the queue whatever the automatic choice was.
    if (!waitForPrinterList(*manager))
        qWarning() << "the printer list did not come";
    manager->setSelectedPrinter(queue);
    return manager;
}

void TestPrintJob::deviceThatFailsIsAFailure()
{
    // CUPS accepts the job, then cannot open the device: the job stops and stays queued.
    const QString queue = QStringLiteral("Broken");
    // The device URI points into a directory that does not exist.
    QVERIFY2(m_server->addQueue(queue, QStringLiteral("file:///nonexistent/x.pdf")),
        qPrintable(m_server->lastCommandOutput()));
    auto manager = managerFor(queue);
    QSignalSpy accepted(manager.get(), &PrinterManager::printJobAccepted);

    const auto outcome = printAndWait(*manager);

    QVERIFY(outcome);
    // The job was accepted, yet the outcome is an error: acceptance alone is not success.
    QCOMPARE(accepted.count(), 1);
    QVERIFY(outcome->error);
    QCOMPARE(outcome->error->kind(), PrintError::Kind::printOperationFailed);
    const QString reason = outcome->error->reason();
    QVERIFY2(reason.contains(QStringLiteral("on \"Broken\"")), qPrintable(reason));
    QVERIFY2(reason.contains(QStringLiteral("job state: stopped")), qPrintable(reason));
    QVERIFY2(reason.contains(QStringLiteral("printer state reasons: ")), qPrintable(reason));
    QVERIFY2(reason.contains(QStringLiteral("the job was cancelled")), qPrintable(reason));
    // What the log gets says why, after the generic description.
    QVERIFY(outcome->error->resultDescription().startsWith(outcome->error->localizedDescription() + ' '));
    QVERIFY(outcome->error->resultDescription().endsWith(reason));
    // Retried because the cancellation may land after the outcome arrived; exactly one job must
    // remain, cancelled.
    QTRY_COMPARE(m_server->jobStates(queue), QList<int> { canceled });
}

void TestPrintJob::jobThatNeverCompletesTimesOut()
{
    // A network printer that takes the connection and never finishes the job.
    QTcpServer silentPrinter;
    // Accepts connections but never reads or answers them, so the job cannot complete.
    QVERIFY(silentPrinter.listen(QHostAddress::LocalHost));
    const QString queue = QStringLiteral("Asleep");
    QVERIFY2(m_server->addQueue(queue, QStringLiteral("socket://127.0.0.1:%1").arg(silentPrinter.serverPort())),
        qPrintable(m_server->lastCommandOutput()));
    // Set before the manager is made, which reads it back as 3.
    UserDefaults::standard().setObject(DefaultsKey::printJobTimeoutSeconds, 3);
    auto manager = managerFor(queue);
    QCOMPARE(manager->jobTimeoutSeconds(), 3);

    QElapsedTimer clock;
    clock.start();
    const auto outcome = printAndWait(*manager);

    QVERIFY(outcome && outcome->error);
    // The failure must not come before the three-second time-out.
    QVERIFY2(clock.elapsed() >= 3000, qPrintable(QString::number(clock.elapsed())));
    const QString reason = outcome->error->reason();
    QVERIFY2(reason.contains(QStringLiteral("did not complete within 3 s")), qPrintable(reason));
    // Either state is accepted, depending on whether the backend had picked the job up yet.
    QVERIFY2(reason.contains(QStringLiteral("job state: processing"))
            || reason.contains(QStringLiteral("job state: pending")),
        qPrintable(reason));
    QVERIFY2(reason.contains(QStringLiteral("the job was cancelled")), qPrintable(reason));
    // Cancelled, so the page does not come out when the printer wakes days later.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->jobStates(queue), QList<int> { canceled }, 10000);
}

void TestPrintJob::swappedFileStillPrintsCheckedBytes()
{
    const QString queue = QStringLiteral("Office");
    QVERIFY(m_server->addPdfQueue(queue));
    const QString chosen = m_files->filePath(QStringLiteral("chosen.pdf"));
    const QString other = m_files->filePath(QStringLiteral("private.pdf"));
    const QString link = m_files->filePath(QStringLiteral("check.pdf"));
    QVERIFY(writePdfFixture(chosen, 3));
    QVERIFY(writePdfFixture(other, 1));
    // The stored path is the link; chosen has 3 pages and other 1, so the spooled job's page count
    // shows which file was sent.
    QVERIFY(QFile::link(chosen, link));
    UserDefaults::standard().setString(PrinterManager::customPDFPathKey, link);
    auto manager = managerFor(queue);

    // Checked; before anything is sent, the link is pointed at another file.
    bool swapped = false;
    connect(manager.get(), &PrinterManager::printingStarted, this,
        [&] { swapped = QFile::remove(link) && QFile::link(other, link); });
    const auto outcome = printAndWait(*manager);

    QVERIFY(swapped);
    QVERIFY(outcome);

    QVERIFY(outcome->succeeded());
    // The reported name is the link's own, as stored.
    QCOMPARE(outcome->fileName, QStringLiteral("check.pdf"));
    // Three pages means the checked file's bytes were spooled, not the one-page file now behind
    // the link.
    QCOMPARE(pageCount(m_server->waitForCompletedJob(queue)), 3);
}

void TestPrintJob::jobNameHasNoControlCharacters()
{
    const QString queue = QStringLiteral("Office");
    QVERIFY(m_server->addPdfQueue(queue));
    // The name holds a newline, a tab and an escape character.
    const QString custom = m_files->filePath(QStringLiteral("head\ncheck\t\x1b[2J.pdf"));
    QVERIFY(writePdfFixture(custom, 1));
    UserDefaults::standard().setString(PrinterManager::customPDFPathKey, custom);
    auto manager = managerFor(queue);

    const auto outcome = printAndWait(*manager);

    QVERIFY(outcome && outcome->succeeded());
    // Each control character becomes a space: "head\ncheck\t\x1b[2J.pdf" turns into "head check
    // [2J.pdf", with two spaces from the tab and the escape.
    QCOMPARE(m_server->jobTitles(queue), QStringList { QStringLiteral("head check  [2J.pdf") });
}

INKOVARA_TEST_MAIN(TestPrintJob)
#include "tst_printjob.moc"
