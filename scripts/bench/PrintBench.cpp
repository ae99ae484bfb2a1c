// Measures the scheduled print against the cupsd named by CUPS_SERVER:
//   accept RUNS   - time from the timer's firing to the job's acceptance by cupsd, per run
//                   (the median is printed, in ms)
//   stall SECONDS - the longest the main thread goes without turning its event loop while
//                   a print runs for that long (run it with cupsd stopped), in ms
// Settings and data go to a temporary folder; the console lines of the app are dropped.
#include "platform/Console.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "schedule/AppContext.h"
#include "schedule/ScheduleManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

class NoDelegate : public AppContext {
public:
    HumidityService* fetcher() const override { return nullptr; }
    LogManager* logManager() const override { return nullptr; }
    XPCClientProtocol* xpcClient() const override { return nullptr; }
};

void waitUntil(const std::function<bool()>& condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QCoreApplication app(argc, argv);
    Console::setSinkForTesting([](const QString&) {});
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("accept");
    const int count = argc > 2 ? std::atoi(argv[2]) : 5;

    NoDelegate delegate;
    PrinterManager printers;
    waitUntil([&printers] { return !printers.isUpdatingPrinterList(); });
    UserDefaults::standard().setData(ScheduleManager::scheduleOptionKey, R"({"type":"daily","hour":14,"minute":0})");
    ScheduleManager schedule(&printers, &delegate);

    if (mode == QLatin1String("stall")) {
        QElapsedTimer sinceLastTurn;
        qint64 longest = 0;
        QTimer heartbeat;
        QObject::connect(&heartbeat, &QTimer::timeout, [&] { longest = std::max(longest, sinceLastTurn.restart()); });
        heartbeat.start(5);
        sinceLastTurn.start();
        schedule.timerFired();
        QElapsedTimer total;
        total.start();
        waitUntil([&] { return total.elapsed() >= count * 1000LL; });
        std::printf("%lld\n", static_cast<long long>(longest));
        return 0;
    }

    QList<qint64> times;
    for (int run = 0; run < count; ++run) {
        QElapsedTimer timer;
        bool accepted = false;
        bool finished = false;
        const auto onAccepted = QObject::connect(&printers, &PrinterManager::printJobAccepted, [&] {
            if (!accepted)
                times.append(timer.nsecsElapsed() / 1000);
            accepted = true;
        });
        const auto onFinished
            = QObject::connect(&printers, &PrinterManager::printingFinished, [&finished] { finished = true; });
        timer.start();
        schedule.timerFired();
        waitUntil([&finished] { return finished; });
        QObject::disconnect(onAccepted);
        QObject::disconnect(onFinished);
        if (!accepted) {
            std::fprintf(stderr, "run %d: no job was accepted\n", run + 1);
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("%.1f\n", static_cast<double>(times.at(times.size() / 2)) / 1000.0);
    return 0;
}
