/*
 * Runs a private CUPS scheduler inside a temporary folder, or fakes a dead or silent one, and
 * points this process at it through CUPS_SERVER. The constructor saves and clears the printing
 * variables, picks the socket by mode and starts cupsd when running. The destructor stops cupsd
 * and puts the saved variables back. Queue changes go through the lp* tools, each started by run()
 * with CUPS_SERVER set to the same socket. restart() and setPaused() act on the cupsd process by
 * its PID, and the slow backend lives in a programs folder of symlinks built before cupsd starts.
 */
#include "support/CupsServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Every queue made here gets this PPD as its driver, so jobs are turned into PDF whatever the
// device.
const QString pdfDriver = QStringLiteral("lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd");

// Returns the value and clears the variable. An unset variable gives nullopt, which differs from a
// set but empty one, so restoreEnvironment can bring back exactly what was there.
std::optional<QByteArray> takeEnvironment(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    std::optional<QByteArray> value = qgetenv(name);
    qunsetenv(name);
    return value;
}

// A saved value is put back even when empty; nullopt unsets the variable, as it was unset before.
void restoreEnvironment(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

// Looks in PATH first, then in the sbin folders, which a plain user's PATH may lack. Returns empty
// when neither has the tool.
QString findTool(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    return QStandardPaths::findExecutable(name, { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin") });
}

// Replaces the file's content; returns false only when the file cannot be opened or write()
// reports an error.
bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) >= 0;
}

} // namespace

// The saved variables stay cleared for the server's whole life. Whatever the mode, CUPS_SERVER is
// then set to this mode's socket.
CupsServer::CupsServer(Mode mode, bool slowDevice)
    : m_mode(mode)
    , m_slowDevice(slowDevice)
{
    // The queues' filters run as lp and must reach the spool below this folder.
    QFile::setPermissions(m_dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Kept for the destructor; pointProcessAt sets this server's own value below.
    m_previousServer = takeEnvironment("CUPS_SERVER");
    // A default from the environment would hide the server's own default queue.
    m_previousLpdest = takeEnvironment("LPDEST");
    m_previousPrinter = takeEnvironment("PRINTER");

    switch (m_mode) {
    case Mode::running:
        m_ready = startCupsd();
        break;
    // Nothing listens on this mode's socket, so there is nothing to start and the server counts as
    // ready at once.
    case Mode::unreachable:
        m_ready = true;
        break;
    // The local server listens, but nothing ever reads from its connections, so clients connect
    // and then wait.
    case Mode::unresponsive:
        m_silentServer = std::make_unique<QLocalServer>();
        m_ready = m_silentServer->listen(socketPath());
        if (!m_ready)
            m_error = m_silentServer->errorString();
        break;
    }
    pointProcessAt(socketPath());
}

CupsServer::~CupsServer()
{
    // Only a running cupsd needs stopping; in the other modes m_cupsd was never started.
    if (m_cupsd.state() != QProcess::NotRunning) {
        // A stopped process does not act on SIGTERM until it is continued, so it is woken first.
        setPaused(false);
        // Stop this cupsd only, by its PID.
        m_cupsd.terminate();
        // Allows five seconds for a clean exit, then sends SIGKILL.
        if (!m_cupsd.waitForFinished(5000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(2000);
        }
    }
    // Closes the silent socket before the environment goes back.
    m_silentServer.reset();
    restoreEnvironment("CUPS_SERVER", m_previousServer);
    restoreEnvironment("LPDEST", m_previousLpdest);
    restoreEnvironment("PRINTER", m_previousPrinter);
}

// Each mode has its own file name in the temporary folder; only running and unresponsive ever
// create theirs.
QString CupsServer::socketPath() const
{
    switch (m_mode) {
    case Mode::running:
        return QDir(m_dir.path()).filePath(QStringLiteral("cups.sock"));
    case Mode::unreachable:
        return QDir(m_dir.path()).filePath(QStringLiteral("dead.sock"));
    case Mode::unresponsive:
        return QDir(m_dir.path()).filePath(QStringLiteral("silent.sock"));
    }
    return {};
}

void CupsServer::pointProcessAt(const QString& server)
{
    // The print module reads it again at each call.
    qputenv("CUPS_SERVER", server.toUtf8());
}

// Returns true only once the socket accepts a connection; every failure leaves its reason in
// m_error. restart() calls this again on the same folder, so the folders are made again and both
// configuration files are overwritten.
bool CupsServer::startCupsd()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QDir root(m_dir.path());
    // The request, log, cache and state paths below all point into these folders. mkpath also
    // succeeds on folders left from an earlier start.
    for (const char* name : { "spool", "spool/tmp", "log", "cache", "state", "ppd" })
        root.mkpath(QString::fromLatin1(name));

    QString serverBin = QStringLiteral("/usr/lib/cups");
    // With the slow backend, the server's programs come from a folder of our own instead of the
    // system one.
    if (m_slowDevice) {
        serverBin = root.filePath(QStringLiteral("bin"));
        if (!makeServerBin(serverBin)) {
            m_error = QStringLiteral("cannot make the server's programs folder");
            return false;
        }
    }
    // Only a cupsd running as root can switch to lp, so the user and group lines are added just
    // then.
    const bool asRoot = ::geteuid() == 0;
    // FileDevice Yes lets queues use file: device URIs, which addPdfQueue relies on.
    QString files = QStringLiteral("ServerRoot %1\n"
                                   "RequestRoot %1/spool\n"
                                   "TempDir %1/spool/tmp\n"
                                   "CacheDir %1/cache\n"
                                   "StateDir %1/state\n"
                                   "AccessLog %1/log/access_log\n"
                                   "ErrorLog %1/log/error_log\n"
                                   "PageLog %1/log/page_log\n"
                                   "ServerBin %2\n"
                                   "DataDir /usr/share/cups\n"
                                   "FileDevice Yes\n")
                        .arg(root.path(), serverBin);
    if (asRoot)
        files += QStringLiteral("SystemGroup root\nUser lp\nGroup lp\n");
    // The server listens only on its socket and admits only local clients.
    const QString conf = QStringLiteral("Listen %1\n"
                                        "Browsing No\n"
                                        "WebInterface No\n"
                                        "LogLevel warn\n"
                                        "<Location />\n"
                                        "  Order allow,deny\n"
                                        "  Allow localhost\n"
                                        "</Location>\n")
                             .arg(socketPath());
    const QString confPath = root.filePath(QStringLiteral("cupsd.conf"));
    const QString filesPath = root.filePath(QStringLiteral("cups-files.conf"));
    if (!writeFile(confPath, conf) || !writeFile(filesPath, files)) {
        m_error = QStringLiteral("cannot write the cupsd configuration");
        return false;
    }

    const QString cupsd = findTool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        m_error = QStringLiteral("cupsd not found");
        return false;
    }
    // Channels are merged so that, if cupsd exits early, one readAll gets everything it printed.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // A test that crashes must not leave its cupsd behind.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground, so m_cupsd's PID stays the server's own. -c and -s name
    // the two files written above.
    m_cupsd.start(cupsd, { QStringLiteral("-f"), QStringLiteral("-c"), confPath, QStringLiteral("-s"), filesPath });
    if (!m_cupsd.waitForStarted(5000)) {
        m_error = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        return false;
    }

    // Polls for up to 10 s. Each round first checks that cupsd still runs, then tries the socket
    // for 200 ms, then sleeps 20 ms. An early exit reports cupsd's output followed by its error
    // log.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (m_cupsd.state() == QProcess::NotRunning) {
            QFile log(root.filePath(QStringLiteral("log/error_log")));
            log.open(QIODevice::ReadOnly);
            m_error = QStringLiteral("cupsd exited: ") + QString::fromLocal8Bit(m_cupsd.readAll())
                + QString::fromLocal8Bit(log.readAll());
            return false;
        }
        // A successful connection proves cupsd is listening; it is dropped at once.
        QLocalSocket probe;
        probe.connectToServer(socketPath());
        if (probe.waitForConnected(200)) {
            probe.disconnectFromServer();
            return true;
        }
        QThread::msleep(20);
    }
    m_error = QStringLiteral("cupsd did not listen within 10 s");
    return false;
}

// Builds a copy of /usr/lib/cups made of symlinks, except that backend is a real folder, so the
// slow script can sit beside links to the system's backends. Any failed link or write ends this
// with false.
bool CupsServer::makeServerBin(const QString& folder)
{
    const QDir system(QStringLiteral("/usr/lib/cups"));
    const QDir bin(folder);
    if (!bin.mkpath(QStringLiteral("backend")))
        return false;
    // Symlinks every system entry except backend, which is filled below.
    for (const QString& name : system.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name != QLatin1String("backend") && !QFile::link(system.filePath(name), bin.filePath(name)))
            return false;
    }
    const QDir backends(system.filePath(QStringLiteral("backend")));
    for (const QString& name : backends.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (!QFile::link(backends.filePath(name), bin.filePath(QStringLiteral("backend/") + name)))
            return false;
    }
    // Run as lp; the server refuses programs that others may change.
    const QString slow = bin.filePath(QStringLiteral("backend/slow"));
    // With no arguments the script lists its device, as backends do when the server probes them.
    // Otherwise it sleeps for the seconds after slow:/ in DEVICE_URI, five when none are given. It
    // then reads the job from the file in its sixth argument, or from stdin, and exits 0. For
    // slow:/3 it sleeps 3 s.
    if (!writeFile(slow,
            QStringLiteral("#!/bin/sh\n"
                           "# slow:/SECONDS takes that long over each job, then completes it.\n"
                           "if [ $# -eq 0 ]; then echo 'direct slow \"Unknown\" \"Slow test device\"'; exit 0; fi\n"
                           "seconds=${DEVICE_URI#slow:/}\n"
                           "sleep \"${seconds:-5}\"\n"
                           "if [ $# -ge 6 ]; then cat \"$6\" > /dev/null; else cat > /dev/null; fi\n"
                           "exit 0\n")))
        return false;
    // With the owner's write bit added below, this gives mode 755: group and others may only read
    // and run.
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    return QFile::setPermissions(slow, readable | QFileDevice::WriteOwner)
        && QFile::setPermissions(bin.path(), readable | QFileDevice::WriteOwner)
        && QFile::setPermissions(bin.filePath(QStringLiteral("backend")), readable | QFileDevice::WriteOwner);
}

// For seconds 3 the device URI is slow:/3, which the backend script turns into a 3 s sleep.
bool CupsServer::addSlowQueue(const QString& name, int seconds)
{
    return addQueue(name, QStringLiteral("slow:/%1").arg(seconds));
}

// The tool's environment names this server's socket explicitly. It fails when the tool is missing,
// runs past 20 s, crashes or exits nonzero. Only then is m_lastOutput replaced, so after a success
// it still holds the previous failure's output.
bool CupsServer::run(const QString& program, const QStringList& arguments)
{
    const QString tool = findTool(program);
    if (tool.isEmpty()) {
        m_lastOutput = program + QStringLiteral(" not found");
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), socketPath());
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    const bool finished = process.waitForFinished(20000);
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_lastOutput = output;
        return false;
    }
    return true;
}

bool CupsServer::addPdfQueue(const QString& name)
{
    return run(QStringLiteral("lpadmin"),
        { QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("file://") + outputPath(name),
            QStringLiteral("-m"), pdfDriver, QStringLiteral("-E") });
}

bool CupsServer::addQueue(const QString& name, const QString& deviceUri)
{
    return run(QStringLiteral("lpadmin"),
        { QStringLiteral("-p"), name, QStringLiteral("-v"), deviceUri, QStringLiteral("-m"), pdfDriver,
            QStringLiteral("-E") });
}

// Depends only on the folder and the name, so it can be asked before the queue or any job exists.
QString CupsServer::outputPath(const QString& name) const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("out-") + name + QStringLiteral(".pdf"));
}

bool CupsServer::setDefaultQueue(const QString& name)
{
    return run(QStringLiteral("lpadmin"), { QStringLiteral("-d"), name });
}

bool CupsServer::deleteQueue(const QString& name)
{
    return run(QStringLiteral("lpadmin"), { QStringLiteral("-x"), name });
}

// -r and the reason go before the queue name, and are left out when the reason is empty.
bool CupsServer::stopQueue(const QString& name, const QString& reason)
{
    QStringList arguments;
    if (!reason.isEmpty())
        arguments << QStringLiteral("-r") << reason;
    return run(QStringLiteral("cupsdisable"), arguments << name);
}

// Same argument order as stopQueue.
bool CupsServer::rejectJobs(const QString& name, const QString& reason)
{
    QStringList arguments;
    if (!reason.isEmpty())
        arguments << QStringLiteral("-r") << reason;
    return run(QStringLiteral("cupsreject"), arguments << name);
}

// Returns false at once outside running mode. Uses the destructor's stop sequence, then startCupsd
// on the same folder and socket; m_ready follows the new start.
bool CupsServer::restart()
{
    if (m_mode != Mode::running)
        return false;
    setPaused(false);
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(5000)) {
        m_cupsd.kill();
        m_cupsd.waitForFinished(2000);
    }
    m_ready = startCupsd();
    return m_ready;
}

// processId is 0 when no cupsd runs, so the unreachable and unresponsive modes always get false.
bool CupsServer::setPaused(bool paused)
{
    const qint64 pid = m_cupsd.processId();
    return pid > 0 && ::kill(static_cast<pid_t>(pid), paused ? SIGSTOP : SIGCONT) == 0;
}
