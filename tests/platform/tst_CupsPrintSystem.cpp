#include "platform/Bundle.h"
#include "platform/CupsModule.h"
#include "platform/CupsPrintSystem.h"
#include "platform/CupsWorker.h"
#include "support/CupsModuleLoaded.h"
#include "support/CupsServer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTest>

#include <atomic>
#include <future>
#include <thread>

// Calls on one thread share a connection to cupsd. One the server has closed, or one
// left behind by a request that timed out, must never spoil the next call.
class TestCupsPrintSystem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_server = std::make_unique<CupsServer>();
        QVERIFY2(m_server->isReady(), qPrintable(m_server->errorString()));
        QVERIFY2(m_server->addPdfQueue(queue), qPrintable(m_server->lastCommandOutput()));
    }

    void cleanup() { m_server.reset(); }

    // A thread of its own calling directly: the module stays for the rest of the process,
    // as nobody can tell when that thread's libcups data is gone. An idle worker letting
    // go of it must not unload it under that thread, whose end would then crash.
    void aCallFromAnyThreadKeepsTheModule()
    {
        QVERIFY(!cupsModuleLoaded());
        std::promise<void> finish;
        std::atomic<bool> called = false;
        CupsPrintSystem::Destinations direct;
        std::thread caller([&] {
            direct = CupsPrintSystem(1500).destinations();
            called = true;
            finish.get_future().wait();
        });
        QTRY_VERIFY_WITH_TIMEOUT(called, 20000);
        for (int round = 0; round < 2; ++round) {
            CupsWorker worker(std::chrono::milliseconds(50));
            QObject context;
            std::optional<CupsPrintSystem::Destinations> viaWorker;
            worker.run<CupsPrintSystem::Destinations>(
                &context, [] { return CupsPrintSystem(1500).destinations(); },
                [&viaWorker](const CupsPrintSystem::Destinations& result) { viaWorker = result; });
            QTRY_VERIFY_WITH_TIMEOUT(viaWorker.has_value(), 20000);
            QCOMPARE(viaWorker->names, QStringList { queue });
            QTest::qWait(200); // past the idle time: its thread ends and lets go
        } // and it has gone, its last thread with it
        QVERIFY(cupsModuleLoaded());
        finish.set_value();
        caller.join();
        QCOMPARE(direct.names, QStringList { queue });
        QCOMPARE(CupsModule::loadCount(), 1); // never unloaded, never loaded again
    }

    void aPrintRunsOnAnyConnection_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("same connection") << QString();
        QTest::newRow("server restarted") << QStringLiteral("restart");
        QTest::newRow("a request timed out") << QStringLiteral("timeout");
    }

    void aPrintRunsOnAnyConnection()
    {
        QFETCH(QString, between);
        const CupsPrintSystem printSystem(1500);
        QCOMPARE(printSystem.queueState(queue).lookup, CupsPrintSystem::QueueState::Lookup::found);

        if (between == QLatin1String("restart")) {
            QVERIFY2(m_server->restart(), qPrintable(m_server->errorString()));
        } else if (between == QLatin1String("timeout")) {
            QVERIFY(m_server->setPaused(true));
            const auto state = printSystem.queueState(queue);
            QCOMPARE(state.lookup, CupsPrintSystem::QueueState::Lookup::failed);
            QVERIFY2(state.error.contains(QStringLiteral("did not answer in time")), qPrintable(state.error));
            QVERIFY(m_server->setPaused(false));
        }

        // The whole run of a print: queue check, job, status, on whatever connection is kept.
        const auto state = printSystem.queueState(queue);
        QVERIFY2(state.lookup == CupsPrintSystem::QueueState::Lookup::found, qPrintable(state.error));
        QVERIFY(state.acceptingJobs);
        const auto path = Bundle::main().pathForResource(QStringLiteral("testpage"), QStringLiteral("pdf"));
        QVERIFY(path);
        QFile file(*path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto submission = printSystem.submitPdf(queue, file.readAll(), QStringLiteral("Test page"), {});
        QVERIFY2(submission.accepted(), qPrintable(submission.error));
        const auto status = printSystem.jobStatus(submission.jobId);
        QVERIFY2(status.known, qPrintable(status.error));
        QVERIFY(m_server->waitForCompletedJob(queue));
        QCOMPARE(printSystem.destinations().names, QStringList { queue });
    }

private:
    const QString queue = QStringLiteral("Kept_Inkjet");
    std::unique_ptr<CupsServer> m_server;
};

INKOVARA_TEST_MAIN(TestCupsPrintSystem)
#include "tst_CupsPrintSystem.moc"
