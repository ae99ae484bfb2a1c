#include "platform/Bundle.h"
#include "platform/CupsModule.h"
#include "platform/UserDefaults.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "support/CupsModuleLoaded.h"
#include "support/CupsServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

const QString queue = QStringLiteral("EPSON_Slow");
constexpr int slowSeconds = 3; // well past the worker's idle time between polls
constexpr int waitMs = 30000;

int threadCount()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A job sent by someone else (an earlier run of the app): its id, or 0.
int submitWithLp(const QString& file)
{
    QProcess lp;
    lp.start(QStringLiteral("lp"), { QStringLiteral("-d"), queue, file });
    if (!lp.waitForFinished(20000) || lp.exitCode() != 0)
        return 0;
    const QRegularExpressionMatch id
        = QRegularExpression(QStringLiteral("request id is \\S+-(\\d+)")).match(QString::fromLocal8Bit(lp.readAll()));
    return id.hasMatch() ? id.captured(1).toInt() : 0;
}

} // namespace

// The launch's printer listing loads the CUPS module and lets it go; the first print
// loads it again and it stays from then on (an unload leaves libcups's own data behind),
// however many prints follow. A print holds the print worker from its start to its
// outcome, however far apart the job's status polls are; a planned print holds it a
// little ahead, and lets it go when the print does not come.
class TestPrintModule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The settings' writer thread lives as long as the store: count it in.
        UserDefaults::standard().clear();
        UserDefaults::standard().flush();
        m_threads = threadCount();
    }

    void init()
    {
        UserDefaults::standard().clear();
        m_server = std::make_unique<CupsServer>(CupsServer::Mode::running, true);
        QVERIFY2(m_server->isReady(), qPrintable(m_server->errorString()));
        QVERIFY2(m_server->addSlowQueue(queue, slowSeconds), qPrintable(m_server->lastCommandOutput()));
        m_manager = std::make_unique<PrinterManager>();
        QVERIFY(waitForPrinterList(*m_manager));
        QCOMPARE(m_manager->selectedPrinter(), queue);
    }

    void cleanup()
    {
        m_manager.reset();
        m_server.reset();
        UserDefaults::standard().clear();
    }

    void theLaunchListingLetsTheModuleGo()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!cupsModuleLoaded(), waitMs);
        QCOMPARE(CupsModule::loadCount(), 1);
    }

    void aPrintLoadsTheModuleOnceAndKeepsIt_data()
    {
        QTest::addColumn<bool>("follow");
        QTest::newRow("printed by this run") << false;
        QTest::newRow("a job followed from an earlier run") << true;
        QTest::newRow("printed again") << false;
    }

    void aPrintLoadsTheModuleOnceAndKeepsIt()
    {
        QFETCH(bool, follow);
        std::optional<PrinterManager::PrintOutcome> outcome;
        const auto done = [&outcome](const PrinterManager::PrintOutcome& result) { outcome = result; };
        if (follow) {
            const auto page = Bundle::main().pathForResource(QStringLiteral("testpage"), QStringLiteral("pdf"));
            QVERIFY(page);
            const int jobId = submitWithLp(*page);
            QVERIFY(jobId > 0);
            m_manager->followJob(queue, jobId, QStringLiteral("default file"), 60, done);
        } else {
            m_manager->printTestPage(done);
        }
        QVERIFY(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 60000));
        QVERIFY2(outcome->succeeded(), qPrintable(outcome->error ? outcome->error->reason() : QString()));
        // Once for the listing at launch, once for the first print: never again.
        QCOMPARE(CupsModule::loadCount(), 2);
        // The worker's thread ends when idle; the module stays.
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), m_threads, waitMs);
        QVERIFY(cupsModuleLoaded());
    }

    // A scheduled print a moment away finds the module loaded and the worker held for it.
    void aPlannedPrintFindsTheModuleLoaded()
    {
        m_manager->expectPrintAt(QDateTime::currentDateTimeUtc().addSecs(1));
        QTRY_VERIFY_WITH_TIMEOUT(threadCount() > m_threads, waitMs);
        QTest::qWait(1500); // past the worker's idle time
        QVERIFY(threadCount() > m_threads);
        const auto outcome = printAndWait(*m_manager);
        QVERIFY(outcome);
        QVERIFY2(outcome->succeeded(), qPrintable(outcome->error ? outcome->error->reason() : QString()));
        QCOMPARE(CupsModule::loadCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), m_threads, waitMs);
    }

    // One a month away holds nothing yet; one that never comes is let go after its date.
    void aPlannedPrintThatDoesNotComeLetsGo()
    {
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), m_threads, waitMs);
        m_manager->expectPrintAt(QDateTime::currentDateTimeUtc().addDays(40));
        QTest::qWait(500);
        QCOMPARE(threadCount(), m_threads);
        m_manager->expectPrintAt(QDateTime::currentDateTimeUtc().addSecs(1));
        QTRY_VERIFY_WITH_TIMEOUT(threadCount() > m_threads, waitMs);
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), m_threads, waitMs);
        QCOMPARE(CupsModule::loadCount(), 2);
    }

private:
    int m_threads = 0;
    std::unique_ptr<CupsServer> m_server;
    std::unique_ptr<PrinterManager> m_manager;
};

INKOVARA_TEST_MAIN(TestPrintModule)
#include "tst_printmodule.moc"
