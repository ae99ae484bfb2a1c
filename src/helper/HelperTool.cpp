/*
 * Runs the helper process. start sets up, in order, a heartbeat, signal handling, the state
 * folder, the spacing between starts, the caller check, a wake scheduler and the exported bus
 * object, and only then claims the name on the system bus. Any failed step logs why and returns
 * false. Shutdown goes through quit: it waits until the scheduler is idle, gives back the bus
 * name, lets calls already on their way drain for a short while, and then exits the event loop
 * with status 0.
 */
#include "helper/HelperTool.h"

#include "DemoServiceAdaptor.h"
#include "helper/CallRateLimit.h"
#include "helper/DemoService.h"
#include "helper/HelperLog.h"
#include "helper/RtcWakeScheduler.h"
#include "helper/ServiceDelegate.h"
#include "helper/StateFolder.h"
#include "helper/SystemdWakeScheduler.h"
#include "shared/HelperIdentity.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Reads the first line, up to 4096 bytes, of the record beside the helper binary. A missing file
// or a relative path gives an empty string, which start logs as no recorded application.
QString readClientRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString recorded = QString::fromUtf8(file.readLine(4096)).trimmed();
    return QFileInfo(recorded).isAbsolute() ? recorded : QString();
}

qint64 physicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // Either query can fail and return -1; that case reports 0 instead of a negative size.
    return pages > 0 && pageSize > 0 ? static_cast<qint64>(pages) * pageSize : 0;
}

} // namespace

std::optional<HelperTool::Options> HelperTool::parseArguments(const QStringList& arguments, QString* error)
{
    Options options;
    // The loop starts at 1 to skip the program name. Each option takes the next argument as its
    // value. An unknown option, or a missing or empty value, stops the whole parse with the error
    // set.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        QString* target = nullptr;
        if (argument == QLatin1String("--systemd-timeout-ms")) {
            bool ok = false;
            const int value = i + 1 < arguments.size() ? arguments.at(i + 1).toInt(&ok) : 0;
            // The timeout must be a positive whole number no larger than the scheduler's default,
            // so it can only shorten the wait. For example, "0", "abc" or any value above the
            // default is refused.
            if (!ok || value <= 0 || value > SystemdWakeScheduler::defaultTimeoutMs) {
                *error = QStringLiteral("Unknown or incomplete option: ") + argument;
                return std::nullopt;
            }
            options.systemdTimeoutMs = value;
            ++i;
            continue;
        }
        if (argument == QLatin1String("--rtc-wakealarm"))
            target = &options.rtcWakealarm;
        else if (argument == QLatin1String("--state-dir"))
            target = &options.stateDirectory;
        else if (argument == QLatin1String("--client-executable"))
            target = &options.clientExecutable;
        // A null target here also catches any argument that matched no option.
        if (!target || i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
            *error = QStringLiteral("Unknown or incomplete option: ") + argument;
            return std::nullopt;
        }
        *target = arguments.at(++i);
    }
    return options;
}

QString HelperTool::clientRecordPath(const QString& helperPath)
{
    return helperPath + QStringLiteral(".client");
}

HelperTool::HelperTool(Options options)
    : m_options(std::move(options))
{
}

HelperTool::~HelperTool() = default;

bool HelperTool::start()
{
    HelperLog::log(QStringLiteral("Hello, World!"));
    HelperLog::log(QStringLiteral("uid = %1, euid = %2, pid = %3").arg(::getuid()).arg(::geteuid()).arg(::getpid()));

    // Logs a line every 10 s while the helper runs; quit stops it.
    m_heartbeat.setInterval(10000);
    connect(&m_heartbeat, &QTimer::timeout, this, &HelperTool::heartbeat);
    m_heartbeat.start();

    if (!watchSignals())
        return false;
    m_state = std::make_unique<StateFolder>(
        m_options.stateDirectory.isEmpty() ? StateFolder::defaultPath() : m_options.stateDirectory);
    QString stateError;
    if (!m_state->open(&stateError)) {
        // Without it the bounds on callers would not outlive one helper process.
        HelperLog::log(stateError);
        return false;
    }
    // "close" and the next call must not start root processes without bound.
    const qint64 wait = CallRateLimit::reserveStart(*m_state);
    // reserveStart has already recorded this start as now plus the wait, so a start that comes
    // right after this one spaces itself after it. The wait happens before the bus name is owned.
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));

    // A --client-executable given on the command line is resolved to its canonical path, which is
    // empty if the file does not exist. Without that option, the record beside this helper's own
    // binary is used.
    QString client = m_options.clientExecutable;
    if (client.isEmpty())
        client = readClientRecord(clientRecordPath(QCoreApplication::applicationFilePath()));
    else
        client = QFileInfo(client).canonicalFilePath();
    if (client.isEmpty())
        HelperLog::log(QStringLiteral("No application executable is recorded; every caller will be refused"));
    m_delegate = std::make_unique<ServiceDelegate>(client, m_state.get());
    HelperLog::log(QStringLiteral("XPCDemo ServiceDelegate showme"));

    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        HelperLog::log(QStringLiteral("Cannot reach the system bus: ") + bus.lastError().message());
        return false;
    }
    // systemd is used only when no RTC path was given and its manager is on the bus. Otherwise the
    // RTC file, the given one or the default, sets the wakes.
    if (m_options.rtcWakealarm.isEmpty()
        && bus.interface()->isServiceRegistered(SystemdWakeScheduler::managerService())) {
        auto systemd = std::make_unique<SystemdWakeScheduler>(bus,
            m_options.systemdTimeoutMs > 0 ? m_options.systemdTimeoutMs : SystemdWakeScheduler::defaultTimeoutMs,
            m_state.get());
        // What a helper killed halfway through a request left behind.
        systemd->tidy();
        m_scheduler = std::move(systemd);
    } else {
        auto rtc = std::make_unique<RtcWakeScheduler>(
            m_options.rtcWakealarm.isEmpty() ? RtcWakeScheduler::defaultPath() : m_options.rtcWakealarm, m_state.get());
        // A wake kept for later (its alarm served an earlier one) is set again.
        const int code = rtc->arm();
        if (code != 0)
            HelperLog::log(QStringLiteral("Failed to set the pending wakeup: ") + QString::number(code));
        m_scheduler = std::move(rtc);
    }
    // The scheduler calls this when its last request ends, so a close that is waiting can finish
    // then.
    m_scheduler->setIdleHandler([this] { finishWhenIdle(); });
    m_drain.setSingleShot(true);
    m_drain.setInterval(200);
    connect(&m_drain, &QTimer::timeout, this, &HelperTool::finishWhenIdle);

    m_service = std::make_unique<DemoService>(m_delegate.get(), m_scheduler.get());
    // The adaptor takes the service object as its parent and is deleted with it.
    new DemoServiceAdaptor(m_service.get());
    connect(m_service.get(), &DemoService::closeRequested, this, &HelperTool::quit);
    // The object is registered before the name is claimed, so a caller that sees the name also
    // finds the object.
    if (!bus.registerObject(HelperIdentity::objectPath, m_service.get())) {
        HelperLog::log(QStringLiteral("Cannot register the service object: ") + bus.lastError().message());
        return false;
    }
    if (!bus.registerService(HelperIdentity::helperIdentifier)) {
        HelperLog::log(QStringLiteral("Cannot own the bus name: ") + bus.lastError().message());
        return false;
    }
    HelperLog::log(QStringLiteral("XPCDemo Listener started successfully"));
    return true;
}

void HelperTool::heartbeat()
{
    HelperLog::log(QStringLiteral("Heartbeat - Time: ")
        + QLocale().toString(QDateTime::currentDateTime(), QLocale::LongFormat) + QStringLiteral(", Memory: ")
        + QString::number(physicalMemory() >> 20) + QStringLiteral("MB"));
}

void HelperTool::quit()
{
    m_closing = true;
    // It may wait long for an RTC alarm to pass before it can end: nothing else wakes it.
    m_heartbeat.stop();
    finishWhenIdle();
}

void HelperTool::finishWhenIdle()
{
    // Called from quit, from the scheduler's idle handler and from the drain timer. It goes on
    // only when closing, with nothing pending in the scheduler and no drain running. It takes two
    // passes: the first gives back the name and starts the 200 ms drain, and the second, from the
    // drain timeout, exits.
    if (!m_closing || (m_scheduler && !m_scheduler->isIdle()) || m_drain.isActive())
        return;
    if (!m_nameReleased) {
        // Give the name back once nothing is under way, so the next call starts a
        // fresh helper instead of reaching this one as it ends.
        QDBusConnection::systemBus().unregisterService(HelperIdentity::helperIdentifier);
        m_nameReleased = true;
        m_drain.start();
        return;
    }
    QCoreApplication::exit(0);
}

bool HelperTool::watchSignals()
{
    // The array is static so the handler, which captures nothing, can reach it. The handler writes
    // to one end and the notifier reads the other, which turns a signal into an event-loop
    // callback. errno is saved and restored so the interrupted code does not see it change.
    static int pipe[2] = { -1, -1 };
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe) < 0) {
        HelperLog::log(QStringLiteral("Cannot watch for signals"));
        return false;
    }
    struct sigaction action { };
    action.sa_handler = [](int) {
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(pipe[0], &byte, 1);
        errno = saved;
    };
    ::sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls cut off by the signal are restarted.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    auto* notifier = new QSocketNotifier(pipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Reads every queued byte, since several signals may arrive before the loop runs; the
        // nonblocking read ends the loop once the socket is empty.
        while (::read(pipe[1], bytes, sizeof bytes) > 0) { }
        quit();
    });
    return true;
}
