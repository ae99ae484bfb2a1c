#include "platform/CupsModule.h"
#include "platform/CupsPrintSystem.h"
#include "platform/CupsWorker.h"
#include "platform/ModuleLocation.h"
#include "support/CupsServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

const QString queue = QStringLiteral("Worker_Inkjet");
constexpr int waitMs = 20000;

// libcups and the module are in the process only while the worker talks to CUPS; this
// test never reads the server's jobs, so nothing else brings libcups in.
bool libcupsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = maps.readAll();
    return text.contains("libcups.so") || text.contains("/cups.so");
}

int threadCount()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// One call through the worker, its result as the main thread gets it.
template <typename Result> std::optional<Result> callThrough(CupsWorker& worker, std::function<Result()> call)
{
    QObject context;
    std::optional<Result> result;
    worker.run<Result>(&context, std::move(call), [&result](Result value) { result = std::move(value); });
    (void)QTest::qWaitFor([&result] { return result.has_value(); }, waitMs);
    return result;
}

std::optional<CupsPrintSystem::Destinations> listThrough(CupsWorker& worker)
{
    return callThrough<CupsPrintSystem::Destinations>(worker, [] { return CupsPrintSystem(1500).destinations(); });
}

} // namespace

// The print worker loads the CUPS module at its first call and, once idle, ends its
// thread and unloads it; the next call loads it again. None of this may change what a
// call returns, and results outlive the module they came from.
class TestCupsWorker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_threads = threadCount();
        // The app unloads the module only once; here each test unloads it again.
        CupsModule::setUnloadLimitForTesting(1000);
    }

    void init()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!libcupsLoaded(), waitMs);
        m_server = std::make_unique<CupsServer>();
        QVERIFY2(m_server->isReady(), qPrintable(m_server->errorString()));
        QVERIFY2(m_server->addPdfQueue(queue), qPrintable(m_server->lastCommandOutput()));
    }

    void cleanup()
    {
        m_server.reset();
        ModuleLocation::setFolderForTesting({});
    }

    void missingOrBrokenModuleIsAnErrorOnEachCall_data();
    void missingOrBrokenModuleIsAnErrorOnEachCall();
    void unloadsWhenIdleAndLoadsAgain();
    void heldWorkerKeepsTheModule();
    void stopsUnloadingAfterTheLimit();

private:
    int m_threads = 0;
    std::unique_ptr<CupsServer> m_server;
};

void TestCupsWorker::missingOrBrokenModuleIsAnErrorOnEachCall_data()
{
    QTest::addColumn<QString>("moduleFrom"); // what sits in the module folder as cups.so
    QTest::addColumn<QString>("reason");
    QTest::newRow("no module") << QString() << QStringLiteral("cups.so not found in ");
    QTest::newRow("not a library") << QStringLiteral(INKOVARA_SOURCE_DIR "/README.md") << QStringLiteral("cups.so");
    QTest::newRow("a module without the entry")
        << QStringLiteral(INKOVARA_BINARY_DIR "/lib/inkovara/pdf.so") << QStringLiteral("inkovara_cups_calls_1");
}

void TestCupsWorker::missingOrBrokenModuleIsAnErrorOnEachCall()
{
    QFETCH(QString, moduleFrom);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    if (!moduleFrom.isEmpty())
        QVERIFY(QFile::copy(moduleFrom, folder.filePath(QStringLiteral("cups.so"))));
    ModuleLocation::setFolderForTesting(folder.path());
    CupsWorker worker;

    const auto check = [&reason](const QString& error) {
        const QString prefix = QStringLiteral("Unable to load the print module: ");
        return error.startsWith(prefix) && error.contains(reason);
    };
    const CupsPrintSystem printSystem;
    const auto destinations
        = callThrough<CupsPrintSystem::Destinations>(worker, [printSystem] { return printSystem.destinations(); });
    QVERIFY(destinations);
    QVERIFY2(check(destinations->error), qPrintable(destinations->error));
    QVERIFY(destinations->names.isEmpty());
    const auto state
        = callThrough<CupsPrintSystem::QueueState>(worker, [printSystem] { return printSystem.queueState(queue); });
    QVERIFY(state);
    QCOMPARE(state->lookup, CupsPrintSystem::QueueState::Lookup::failed);
    QVERIFY2(check(state->error), qPrintable(state->error));
    const auto submission = callThrough<CupsPrintSystem::Submission>(worker,
        [printSystem] { return printSystem.submitPdf(queue, QByteArray("%PDF-1.4"), QStringLiteral("x"), {}); });
    QVERIFY(submission);
    QVERIFY(!submission->accepted());
    QVERIFY2(check(submission->error), qPrintable(submission->error));
    const auto status
        = callThrough<CupsPrintSystem::JobStatus>(worker, [printSystem] { return printSystem.jobStatus(1); });
    QVERIFY(status);
    QVERIFY(!status->known);
    QVERIFY2(check(status->error), qPrintable(status->error));
    const auto cancel = callThrough<std::optional<QString>>(worker, [printSystem] { return printSystem.cancelJob(1); });
    QVERIFY(cancel && *cancel);
    QVERIFY2(check(**cancel), qPrintable(**cancel));

    // Nothing sticks: with the module back, the same worker's next call works.
    ModuleLocation::setFolderForTesting({});
    const auto listed = listThrough(worker);
    QVERIFY(listed);
    QVERIFY2(listed->error.isEmpty(), qPrintable(listed->error));
    QCOMPARE(listed->names, QStringList { queue });
}

void TestCupsWorker::unloadsWhenIdleAndLoadsAgain()
{
    const int loads = CupsModule::loadCount();
    CupsWorker worker;
    const auto first = listThrough(worker);
    QVERIFY(first);
    QCOMPARE(CupsModule::loadCount(), loads + 1);

    // Idle: the worker's thread has ended and the module with libcups is gone; what the
    // call returned is still the app's to read.
    QTRY_VERIFY_WITH_TIMEOUT(!libcupsLoaded(), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), m_threads, waitMs);
    QVERIFY2(first->error.isEmpty(), qPrintable(first->error));
    QCOMPARE(first->names, QStringList { queue });
    QCOMPARE(first->defaultName, std::nullopt);

    // Another server now: the new thread reads CUPS_SERVER afresh.
    m_server.reset();
    CupsServer other;
    QVERIFY2(other.isReady(), qPrintable(other.errorString()));
    QVERIFY2(other.addPdfQueue(QStringLiteral("Other_Inkjet")), qPrintable(other.lastCommandOutput()));
    QVERIFY(other.setDefaultQueue(QStringLiteral("Other_Inkjet")));
    const auto second = listThrough(worker);
    QVERIFY(second);
    QCOMPARE(CupsModule::loadCount(), loads + 2);
    QTRY_VERIFY_WITH_TIMEOUT(!libcupsLoaded(), waitMs);
    QVERIFY2(second->error.isEmpty(), qPrintable(second->error));
    QCOMPARE(second->names, QStringList { QStringLiteral("Other_Inkjet") });
    QCOMPARE(second->defaultName, QStringLiteral("Other_Inkjet"));

    // An error text made in the module outlives it too.
    CupsServer dead(CupsServer::Mode::unreachable);
    const auto failed = listThrough(worker);
    QVERIFY(failed);
    QTRY_VERIFY_WITH_TIMEOUT(!libcupsLoaded(), waitMs);
    QVERIFY2(failed->error.startsWith(QStringLiteral("Unable to connect to the print server ") + dead.socketPath()),
        qPrintable(failed->error));
}

void TestCupsWorker::heldWorkerKeepsTheModule()
{
    const int loads = CupsModule::loadCount();
    CupsWorker worker(std::chrono::milliseconds(100));
    std::optional<CupsWorker::Hold> hold = worker.hold();
    QVERIFY(listThrough(worker));
    // Many idle times long, as a followed job's polls are apart.
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(100);
        QVERIFY(libcupsLoaded());
    }
    const auto again = listThrough(worker);
    QVERIFY(again);
    QCOMPARE(again->names, QStringList { queue });
    QCOMPARE(CupsModule::loadCount(), loads + 1);

    hold.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!libcupsLoaded(), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), m_threads, waitMs);
}

void TestCupsWorker::stopsUnloadingAfterTheLimit()
{
    // Every load so far was unloaded: one more unload is allowed, then the module stays.
    const int loads = CupsModule::loadCount();
    CupsModule::setUnloadLimitForTesting(loads + 1);
    CupsWorker worker;
    QVERIFY(listThrough(worker));
    QTRY_VERIFY_WITH_TIMEOUT(!libcupsLoaded(), waitMs);

    QVERIFY(listThrough(worker));
    QCOMPARE(CupsModule::loadCount(), loads + 2);
    // The thread still ends when idle; the module does not go with it.
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), m_threads, waitMs);
    QVERIFY(libcupsLoaded());
    const auto last = listThrough(worker);
    QVERIFY(last);
    QCOMPARE(last->names, QStringList { queue });
    QCOMPARE(CupsModule::loadCount(), loads + 2);
}

INKOVARA_TEST_MAIN(TestCupsWorker)
#include "tst_CupsWorker.moc"
