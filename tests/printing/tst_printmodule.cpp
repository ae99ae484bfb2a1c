#include "platform/Bundle.h"
#include "platform/CupsModule.h"
#include "platform/UserDefaults.h"
#include "printing/PrintWait.h"
#include "printing/PrinterManager.h"
#include "support/CupsServer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

const QString queue = QStringLiteral("EPSON_Slow");
constexpr int slowSeconds = 3; // well past the worker's idle time between polls
constexpr int waitMs = 30000;

bool moduleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/cups.so");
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

// A print holds the print worker from its start to its outcome: the CUPS module is
// loaded once for it, however far apart the job's status polls are, and goes after. A
// planned print has it loaded a little ahead.
class TestPrintModule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        UserDefaults::standard().clear();
        m_server = std::make_unique<CupsServer>(CupsServer::Mode::running, true);
        QVERIFY2(m_server->isReady(), qPrintable(m_server->errorString()));
        QVERIFY2(m_server->addSlowQueue(queue, slowSeconds), qPrintable(m_server->lastCommandOutput()));
        m_manager = std::make_unique<PrinterManager>();
        QVERIFY(waitForPrinterList(*m_manager));
        QCOMPARE(m_manager->selectedPrinter(), queue);
        // The listing's load is over before the print begins.
        QTRY_VERIFY_WITH_TIMEOUT(!moduleLoaded(), waitMs);
    }

    void cleanup()
    {
        m_manager.reset();
        m_server.reset();
        UserDefaults::standard().clear();
    }

    void aPrintLoadsTheModuleOnce_data()
    {
        QTest::addColumn<bool>("follow");
        QTest::newRow("printed by this run") << false;
        QTest::newRow("a job followed from an earlier run") << true;
    }

    void aPrintLoadsTheModuleOnce()
    {
        QFETCH(bool, follow);
        const int loads = CupsModule::loadCount();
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
        QCOMPARE(CupsModule::loadCount(), loads + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!moduleLoaded(), waitMs);
    }

    // A scheduled print a moment away finds the module loaded and kept for it.
    void aPlannedPrintFindsTheModuleLoaded()
    {
        const int loads = CupsModule::loadCount();
        m_manager->expectPrintAt(QDateTime::currentDateTimeUtc().addSecs(1));
        QTRY_VERIFY_WITH_TIMEOUT(moduleLoaded(), waitMs);
        QTest::qWait(1500); // past the worker's idle time
        QVERIFY(moduleLoaded());
        const auto outcome = printAndWait(*m_manager);
        QVERIFY(outcome);
        QVERIFY2(outcome->succeeded(), qPrintable(outcome->error ? outcome->error->reason() : QString()));
        QCOMPARE(CupsModule::loadCount(), loads + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!moduleLoaded(), waitMs);
    }

    // One a month away loads nothing yet; one that never comes is let go after its date.
    void aPlannedPrintThatDoesNotComeLetsGo()
    {
        const int loads = CupsModule::loadCount();
        m_manager->expectPrintAt(QDateTime::currentDateTimeUtc().addDays(40));
        QTest::qWait(500);
        QCOMPARE(CupsModule::loadCount(), loads);
        m_manager->expectPrintAt(QDateTime::currentDateTimeUtc().addSecs(1));
        QTRY_VERIFY_WITH_TIMEOUT(moduleLoaded(), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!moduleLoaded(), waitMs);
        QCOMPARE(CupsModule::loadCount(), loads + 1);
    }

private:
    std::unique_ptr<CupsServer> m_server;
    std::unique_ptr<PrinterManager> m_manager;
};

INKOVARA_TEST_MAIN(TestPrintModule)
#include "tst_printmodule.moc"
