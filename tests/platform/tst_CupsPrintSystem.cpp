#include "platform/Bundle.h"
#include "platform/CupsPrintSystem.h"
#include "support/CupsServer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTest>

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
