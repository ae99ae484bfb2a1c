#include "app/UpgradeRestarter.h"

#include "platform/BuildInfo.h"
#include "platform/Console.h"
#include "platform/ModuleLocation.h"
#include "platform/SystemLog.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "schedule/ScheduleManager.h"
#include "ui/popup/Popover.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Too close to a planned print to restart now: its timer should fire in this run.
constexpr qint64 printMarginSecs = 120;
// A package manager or a linker writes the file over a few seconds at most.
constexpr qint64 unchangedMs = 3000;
constexpr int sampleMs = 1000;
// The check starts a process and exits; a loaded machine may take a while.
constexpr int checkTimeoutMs = 30000;
constexpr int firstRetryMs = 60 * 1000;
constexpr int lastRetryMs = 60 * 60 * 1000;

// The restart runs after main has returned and every object is gone (the instance
// lock included), so the new run starts as if freshly launched. It runs the very
// file that answered the check, through a descriptor, and falls back to the running
// code, still open, so a file that vanishes or fails at the last moment ends nothing.
int runningFd = -1;
int newFd = -1;
std::string newPath;
constexpr const char* refusedVariable = "INKOVARA_UPGRADE_REFUSED";
std::string refusedFile;
std::vector<std::string> execArguments;

void execNewBinary()
{
    // The settings' writer would not outlive the exec.
    UserDefaults::standard().flush();
    std::cout.flush();
    std::fflush(nullptr);
    std::vector<char*> argv;
    for (std::string& argument : execArguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::fexecve(newFd, argv.data(), environ);
    // A script cannot run from a descriptor closed on exec: by its name, checked moments ago.
    if (errno == ENOENT)
        ::execv(newPath.c_str(), argv.data());
    std::fprintf(stderr, "Cannot start the upgraded application %s: %s; starting this version again\n", newPath.c_str(),
        std::strerror(errno));
    // Tells the next run which file failed, so that it waits before trying it again.
    ::setenv(refusedVariable, refusedFile.c_str(), 1);
    if (runningFd >= 0)
        ::fexecve(runningFd, argv.data(), environ);
    std::fprintf(stderr, "Cannot start the application again: %s\n", std::strerror(errno));
}

QString milliseconds(int ms)
{
    return ms % 60000 == 0 ? QString::number(ms / 60000) + QStringLiteral(" min")
                           : QString::number(ms / 1000) + QStringLiteral(" s");
}

} // namespace

int UpgradeRestarter::answerCheck()
{
    // Loading only maps what the start needs: a file cut short mid-write may get this
    // far and fail later. Its own headers say how long it must be.
    const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    struct stat self { };
    Elf64_Ehdr header {};
    const bool readable = fd >= 0 && ::fstat(fd, &self) == 0
        && ::pread(fd, &header, sizeof header, 0) == ssize_t(sizeof header)
        && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64;
    off_t needed = readable ? off_t(header.e_shoff + qint64(header.e_shnum) * header.e_shentsize) : 0;
    for (int i = 0; readable && i < header.e_phnum; ++i) {
        Elf64_Phdr segment {};
        if (::pread(fd, &segment, sizeof segment, off_t(header.e_phoff + qint64(i) * header.e_phentsize))
            != ssize_t(sizeof segment)) {
            needed = self.st_size + 1;
            break;
        }
        needed = std::max(needed, off_t(segment.p_offset + segment.p_filesz));
    }
    if (fd >= 0)
        ::close(fd);
    if (!readable || needed > self.st_size) {
        std::fprintf(stderr, "The executable is incomplete\n");
        return 1;
    }
    std::printf("Inkovara %s (%s), Qt %s\n", INKOVARA_VERSION, INKOVARA_BUILD_NUMBER, qVersion());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

UpgradeRestarter::UpgradeRestarter(
    PrinterManager* printerManager, ScheduleManager* scheduleManager, Popover* popover, QObject* parent)
    : QObject(parent)
    , m_printerManager(printerManager)
    , m_scheduleManager(scheduleManager)
    , m_popover(popover)
{
    if (runningFd < 0)
        runningFd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    struct stat running { };
    if (runningFd < 0 || ::fstat(runningFd, &running) != 0)
        return;
    // Its name as the process started, also when it was replaced during the start.
    m_path = ModuleLocation::executablePath();
    if (m_path.isEmpty())
        return;
    m_running = FileState { running.st_dev, running.st_ino, running.st_size, 0 };

    auto resume = [this] {
        if (m_phase == Phase::waitingForQuiet)
            proceed();
    };
    if (printerManager) {
        connect(printerManager, &PrinterManager::printingStarted, this, [this] { ++m_printsInFlight; });
        connect(printerManager, &PrinterManager::printingFinished, this, [this, resume] {
            m_printsInFlight = qMax(0, m_printsInFlight - 1);
            resume();
        });
    }
    if (popover)
        connect(popover, &Popover::closed, this, resume);
    if (scheduleManager) {
        connect(scheduleManager, &ScheduleManager::nextPrintDateChanged, this, resume);
        connect(scheduleManager, &ScheduleManager::isEnabledChanged, this, resume);
    }

    // The folder, not the file: a package manager renames the new file over the old,
    // and a watch on the file itself would stay with the old one.
    if (!m_watcher.addPath(QFileInfo(m_path).path()))
        SystemLog::log(QStringLiteral("Cannot watch the application's folder; an upgrade needs a restart by hand"));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &UpgradeRestarter::changed);

    m_sampler.setInterval(sampleMs);
    connect(&m_sampler, &QTimer::timeout, this, &UpgradeRestarter::sample);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &UpgradeRestarter::settle);
    m_quietWait.setSingleShot(true);
    connect(&m_quietWait, &QTimer::timeout, this, resume);
    m_checkTimeout.setSingleShot(true);
    m_checkTimeout.setInterval(checkTimeoutMs);
    connect(&m_checkTimeout, &QTimer::timeout, this, [this] {
        if (m_check)
            m_check->kill();
    });

    // A change before the watch was set is seen only here.
    const std::optional<FileState> onDisk = stateOnDisk();
    const QByteArray refused = qgetenv(refusedVariable);
    qunsetenv(refusedVariable);
    if (onDisk && !isRunningFile(*onDisk) && !refused.isEmpty() && refused == describe(*onDisk)) {
        m_checked = onDisk;
        fail(QStringLiteral("it did not start at the restart"));
    } else if (!onDisk || !isRunningFile(*onDisk)) {
        settle();
    }
}

UpgradeRestarter::~UpgradeRestarter()
{
    if (m_check) {
        m_check->disconnect(this);
        m_check->kill();
        m_check->waitForFinished(1000);
    }
}

std::optional<UpgradeRestarter::FileState> UpgradeRestarter::stateOnDisk() const
{
    struct stat onDisk { };
    if (::stat(QFile::encodeName(m_path).constData(), &onDisk) != 0 || !S_ISREG(onDisk.st_mode))
        return std::nullopt;
    return FileState { onDisk.st_dev, onDisk.st_ino, onDisk.st_size,
        qint64(onDisk.st_mtim.tv_sec) * 1000000000 + onDisk.st_mtim.tv_nsec };
}

QByteArray UpgradeRestarter::describe(const FileState& state)
{
    return QByteArray::number(quint64(state.device)) + ':' + QByteArray::number(quint64(state.inode)) + ':'
        + QByteArray::number(qint64(state.size)) + ':' + QByteArray::number(state.modifiedNs);
}

bool UpgradeRestarter::isRunningFile(const FileState& state) const
{
    return m_running && state.device == m_running->device && state.inode == m_running->inode;
}

void UpgradeRestarter::changed()
{
    // A check in flight is confirmed against the file once it ends; a settling file
    // is already being sampled.
    if (m_phase == Phase::idle || m_phase == Phase::waitingForQuiet)
        settle();
}

void UpgradeRestarter::settle()
{
    if (m_phase == Phase::restarting || m_phase == Phase::checking)
        return;
    m_quietWait.stop();
    m_phase = Phase::settling;
    m_seen = stateOnDisk();
    m_unchangedFor.start();
    m_sampler.start();
}

void UpgradeRestarter::sample()
{
    const std::optional<FileState> state = stateOnDisk();
    if (!state || isRunningFile(*state)) {
        // Gone for now (its replacement brings another change), or never replaced.
        m_sampler.stop();
        m_phase = Phase::idle;
        return;
    }
    if (state != m_seen) {
        m_seen = state;
        m_unchangedFor.start();
        if (m_phase == Phase::confirming)
            m_phase = Phase::settling; // rewritten under the check: a new candidate
        return;
    }
    if (m_unchangedFor.elapsed() < unchangedMs)
        return;
    m_sampler.stop();
    if (m_phase == Phase::confirming && state == m_checked) {
        if (isQuiet())
            restart();
        else
            waitForQuiet();
        return;
    }
    if (state == m_failed && m_retry.isActive()) {
        m_phase = Phase::idle; // the same broken file: its pause goes on
        return;
    }
    if (state != m_failed) {
        m_failures = 0;
        m_retry.stop();
    }
    SystemLog::log(QStringLiteral("The application was replaced on disk; restarting into it when idle"));
    proceed();
}

void UpgradeRestarter::proceed()
{
    m_quietWait.stop();
    if (stateOnDisk() != m_seen) {
        settle(); // replaced again while waiting
        return;
    }
    if (isQuiet())
        startCheck();
    else
        waitForQuiet();
}

bool UpgradeRestarter::isQuiet() const
{
    if (m_printsInFlight > 0 || (m_popover && m_popover->isShown()))
        return false;
    if (m_scheduleManager) {
        const std::optional<QDateTime> next = m_scheduleManager->nextPrintDate();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (next && m_scheduleManager->isEnabled() && next->toUTC() > now.addSecs(-printMarginSecs)
            && next->toUTC() <= now.addSecs(printMarginSecs))
            return false;
    }
    return true;
}

void UpgradeRestarter::waitForQuiet()
{
    // A print or the popover ends with a signal; a print about to fire needs a timer
    // for the end of its window (the clock may move: it is checked again then).
    m_phase = Phase::waitingForQuiet;
    if (m_scheduleManager && m_scheduleManager->isEnabled() && m_scheduleManager->nextPrintDate()) {
        const qint64 untilClear
            = QDateTime::currentDateTimeUtc().msecsTo(m_scheduleManager->nextPrintDate()->addSecs(printMarginSecs));
        if (untilClear >= 0 && untilClear <= 2 * printMarginSecs * 1000)
            m_quietWait.start(int(untilClear + 1000));
    }
}

void UpgradeRestarter::startCheck()
{
    m_phase = Phase::checking;
    m_checked = m_seen;
    m_answer.clear();
    m_check = new QProcess(this);
    // Only what the loader reads: the new run inherits those too.
    QProcessEnvironment environment;
    const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    for (const QString& name : own.keys()) {
        if (name.startsWith(QLatin1String("LD_")))
            environment.insert(name, own.value(name));
    }
    m_check->setProcessEnvironment(environment);
    m_check->setWorkingDirectory(QStringLiteral("/"));
    m_check->setStandardInputFile(QProcess::nullDevice());
    m_check->setStandardErrorFile(QProcess::nullDevice());
    connect(m_check, &QProcess::readyReadStandardOutput, this, [this] {
        const QByteArray more = m_check->readAllStandardOutput();
        if (m_answer.size() < 4096)
            m_answer += more.left(4096 - m_answer.size());
    });
    connect(m_check, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            checkEnded(QStringLiteral("it cannot be run: ") + m_check->errorString());
    });
    connect(m_check, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (!m_checkTimeout.isActive())
            checkEnded(QStringLiteral("it did not answer within ") + milliseconds(checkTimeoutMs));
        else if (status != QProcess::NormalExit)
            checkEnded(QStringLiteral("it crashed"));
        else if (exitCode != 0)
            checkEnded(QStringLiteral("it exited with ") + QString::number(exitCode));
        else if (!m_answer.startsWith("Inkovara "))
            checkEnded(QStringLiteral("it did not answer as the application"));
        else
            checkEnded({});
    });
    m_checkTimeout.start();
    m_check->start(m_path, { QString::fromLatin1(checkOption) });
}

void UpgradeRestarter::checkEnded(const QString& failure)
{
    m_checkTimeout.stop();
    if (m_check) {
        m_check->disconnect(this);
        m_check->deleteLater();
        m_check = nullptr;
    }
    if (!failure.isEmpty()) {
        fail(failure);
        return;
    }
    // The file must still be the one that answered, a while after it did.
    m_phase = Phase::confirming;
    m_seen = m_checked;
    m_unchangedFor.start();
    m_sampler.start();
}

void UpgradeRestarter::fail(const QString& reason)
{
    m_failed = m_checked;
    const int pause = int(std::min<qint64>(qint64(firstRetryMs) << std::min(m_failures, 10), lastRetryMs));
    ++m_failures;
    Console::print(QStringLiteral("Not restarting into the replaced application ") + m_path + QStringLiteral(": ")
        + reason + QStringLiteral("; running on, trying again in ") + milliseconds(pause)
        + QStringLiteral(" or when it changes"));
    m_phase = Phase::idle;
    m_retry.start(pause);
}

void UpgradeRestarter::restart()
{
    // Exactly the file that answered: opened now, compared, and run from this descriptor.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat opened { };
    if (fd < 0 || ::fstat(fd, &opened) != 0
        || FileState { opened.st_dev, opened.st_ino, opened.st_size,
               qint64(opened.st_mtim.tv_sec) * 1000000000 + opened.st_mtim.tv_nsec }
            != m_checked) {
        if (fd >= 0)
            ::close(fd);
        m_phase = Phase::idle;
        settle();
        return;
    }
    m_phase = Phase::restarting;
    newFd = fd;
    newPath = QFile::encodeName(m_path).toStdString();
    refusedFile = describe(*m_checked).toStdString();
    execArguments.clear();
    for (const QString& argument : QCoreApplication::arguments())
        execArguments.push_back(QFile::encodeName(argument).toStdString());
    if (execArguments.empty())
        execArguments.push_back(newPath);
    SystemLog::log(QStringLiteral("Restarting into the replaced application: ") + m_path);
    std::atexit(execNewBinary);
    Q_EMIT restarting();
    QCoreApplication::quit();
}
