#include "app/UpgradeRestarter.h"

#include "platform/SystemLog.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "schedule/ScheduleManager.h"
#include "ui/popup/Popover.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Too close to a planned print to restart now: its timer should fire in this run.
constexpr qint64 printMarginSecs = 120;

std::string execPath;
std::vector<std::string> execArguments;

// Runs after main has returned and every object is gone (the instance lock
// included), so the new run starts as if freshly launched.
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
    ::execv(execPath.c_str(), argv.data());
    // Still here: the new binary cannot run. This run has ended cleanly anyway.
    std::fprintf(stderr, "Cannot start the upgraded application %s\n", execPath.c_str());
}

} // namespace

UpgradeRestarter::UpgradeRestarter(
    PrinterManager* printerManager, ScheduleManager* scheduleManager, Popover* popover, QObject* parent)
    : QObject(parent)
    , m_path(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget())
    , m_printerManager(printerManager)
    , m_scheduleManager(scheduleManager)
    , m_popover(popover)
{
    if (m_path.isEmpty())
        return;
    if (printerManager) {
        connect(printerManager, &PrinterManager::printingStarted, this, [this] { ++m_printsInFlight; });
        connect(printerManager, &PrinterManager::printingFinished, this, [this] {
            m_printsInFlight = qMax(0, m_printsInFlight - 1);
            if (m_pending)
                m_settle.start();
        });
    }
    if (popover) {
        connect(popover, &Popover::closed, this, [this] {
            if (m_pending)
                m_settle.start();
        });
    }
    // The file and its folder: a package manager renames the new file over the old.
    m_watcher.addPath(m_path);
    m_watcher.addPath(QFileInfo(m_path).path());
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &UpgradeRestarter::changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &UpgradeRestarter::changed);
    m_settle.setSingleShot(true);
    m_settle.setInterval(2000);
    connect(&m_settle, &QTimer::timeout, this, &UpgradeRestarter::check);
    m_poll.setInterval(60000);
    connect(&m_poll, &QTimer::timeout, this, &UpgradeRestarter::check);
    m_poll.start();
}

bool UpgradeRestarter::isReplaced(const QString& path)
{
    struct stat running { };
    struct stat onDisk { };
    if (::stat("/proc/self/exe", &running) != 0 || ::stat(QFile::encodeName(path).constData(), &onDisk) != 0)
        return false; // gone for now (mid-upgrade, or removed): nothing to restart into
    if (running.st_dev == onDisk.st_dev && running.st_ino == onDisk.st_ino)
        return false;
    return S_ISREG(onDisk.st_mode) && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

void UpgradeRestarter::changed()
{
    // A watched file that was replaced is no longer watched: watch the new one.
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
    m_settle.start();
}

void UpgradeRestarter::check()
{
    if (m_restarting || !isReplaced(m_path)) {
        m_pending = false;
        return;
    }
    if (!m_pending)
        SystemLog::log(QStringLiteral("The application was replaced on disk; restarting into it when idle"));
    m_pending = true;
    if (isQuiet())
        restart();
    else
        m_settle.start(30000);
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

void UpgradeRestarter::restart()
{
    m_restarting = true;
    execPath = QFile::encodeName(m_path).toStdString();
    execArguments.clear();
    for (const QString& argument : QCoreApplication::arguments())
        execArguments.push_back(QFile::encodeName(argument).toStdString());
    if (execArguments.empty())
        execArguments.push_back(execPath);
    SystemLog::log(QStringLiteral("Restarting into the replaced application: ") + m_path);
    std::atexit(execNewBinary);
    Q_EMIT restarting();
    QCoreApplication::quit();
}
