/*
 * Runs a private dbus-daemon as a system-type bus on a Unix socket in a temporary folder. The
 * constructor writes the bus configuration: the listen address, service folders, a permissive or
 * deny-by-default policy, and included policy folders. It then starts the daemon and waits for it
 * to print its address; only then is m_ready set. PIDs owning names are looked up with dbus-send,
 * and those processes are ended with signals. Names registered through addService or watchService
 * are ended by stop(), which the destructor calls, before the daemon itself is terminated.
 */
#include "support/PrivateSystemBus.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

// Truncates any earlier content; returns false if the file cannot be opened or the write reports
// an error.
bool writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.toUtf8()) >= 0;
}

// Quotes an argument for a service Exec line only when it holds whitespace, a quote or a
// backslash. Backslashes are doubled first, then double quotes are escaped, so a b"c becomes "a
// b\"c".
QString quoted(const QString& argument)
{
    if (!argument.contains(QRegularExpression(QStringLiteral("[\\s\"'\\\\]"))))
        return argument;
    QString escaped = argument;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool processExists(qint64 pid)
{
    // Signal 0 only checks that the process exists; a non-positive pid is rejected first because
    // kill with 0 or a negative value addresses process groups.
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

} // namespace

PrivateSystemBus::PrivateSystemBus()
    : PrivateSystemBus(Options {})
{
}

PrivateSystemBus::PrivateSystemBus(const Options& options)
{
    // m_dir exists once members are built, so the socket, the configuration and the default
    // service folder all live under a path removed with the object.
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("services"));
    const QString socket = root.filePath(QStringLiteral("bus.sock"));

    QString config
        = QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig>\n"
                         "  <type>system</type>\n  <listen>unix:path=%1</listen>\n  <auth>EXTERNAL</auth>\n")
              .arg(socket);
    // An explicit list replaces the private services folder rather than adding to it, so
    // serviceDirectory() is then not searched by the daemon.
    const QStringList serviceDirectories = options.serviceDirectories.isEmpty()
        ? QStringList { root.filePath(QStringLiteral("services")) }
        : options.serviceDirectories;
    for (const QString& directory : serviceDirectories)
        config += QStringLiteral("  <servicedir>%1</servicedir>\n").arg(directory);
    if (options.systemPolicy) {
        // As the real system bus: nobody owns or is called unless a policy says so.
        config += QStringLiteral(
            "  <policy context=\"default\">\n"
            "    <allow user=\"*\"/>\n    <deny own=\"*\"/>\n    <deny send_type=\"method_call\"/>\n"
            "    <allow send_type=\"signal\"/>\n    <allow send_requested_reply=\"true\" "
            "send_type=\"method_return\"/>\n"
            "    <allow send_requested_reply=\"true\" send_type=\"error\"/>\n"
            "    <allow receive_type=\"method_call\"/>\n    <allow receive_type=\"method_return\"/>\n"
            "    <allow receive_type=\"error\"/>\n    <allow receive_type=\"signal\"/>\n"
            "    <allow send_destination=\"org.freedesktop.DBus\" send_interface=\"org.freedesktop.DBus\"/>\n"
            "    <allow send_destination=\"org.freedesktop.DBus\" "
            "send_interface=\"org.freedesktop.DBus.Introspectable\"/>\n"
            "    <allow send_destination=\"org.freedesktop.DBus\" send_interface=\"org.freedesktop.DBus.Peer\"/>\n"
            "  </policy>\n");
    } else {
        // The permissive default lets any connection own any name and call any destination, so
        // tests need no policy files.
        config += QStringLiteral("  <policy context=\"default\">\n    <allow user=\"*\"/>\n    <allow own=\"*\"/>\n"
                                 "    <allow send_type=\"method_call\"/>\n    <allow send_destination=\"*\"/>\n"
                                 "    <allow receive_sender=\"*\"/>\n  </policy>\n");
    }
    for (const QString& directory : options.policyDirectories)
        config += QStringLiteral("  <includedir>%1</includedir>\n").arg(directory);
    config += QStringLiteral("</busconfig>\n");
    const QString configPath = root.filePath(QStringLiteral("bus.conf"));
    // On failure m_error is set, no daemon starts and isReady stays false.
    if (!writeFile(configPath, config)) {
        m_error = QStringLiteral("cannot write the bus configuration");
        return;
    }

    m_daemon = std::make_unique<QProcess>();
    // Merged channels keep stdout and stderr in one stream, so output() holds both as well as the
    // printed address.
    m_daemon->setProcessChannelMode(QProcess::MergedChannels);
    // --nofork keeps the daemon as this QProcess's own child so terminate() reaches it;
    // --print-address=1 writes the address to stdout once it listens.
    m_daemon->start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
            QStringLiteral("--print-address=1") });
    if (!m_daemon->waitForStarted(10000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon->errorString();
        return;
    }
    // The address is printed once the daemon listens.
    QDeadlineTimer deadline(15000);
    // Polls in 100 ms steps until the address appears, the daemon exits, or 15 s pass; output()
    // appends each read, so an address split over several reads is still found.
    while (!output().contains(QStringLiteral("unix:path=")) && m_daemon->state() == QProcess::Running
        && !deadline.hasExpired())
        m_daemon->waitForReadyRead(100);
    // m_output is checked directly because output() has just refreshed it in the loop.
    if (!m_output.contains(QStringLiteral("unix:path="))) {
        m_error = QStringLiteral("dbus-daemon did not listen: ") + output();
        return;
    }
    // The address is built from the known socket path instead of being parsed from the printed
    // line, which can carry extra key=value fields.
    m_address = QStringLiteral("unix:path=") + socket;
    m_ready = true;
}

PrivateSystemBus::~PrivateSystemBus()
{
    stop();
}

QString PrivateSystemBus::serviceDirectory() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("services"));
}

void PrivateSystemBus::exportToProcess() const
{
    // Sets the variable in this process's environment; children started afterwards inherit it, and
    // ones already running do not.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
}

bool PrivateSystemBus::addService(const QString& name, const QStringList& command)
{
    QStringList words;
    for (const QString& argument : command)
        words.append(quoted(argument));
    // The name is recorded for stop() even if writing the file fails.
    m_serviceNames.append(name);
    // Arguments are quoted and joined by spaces, e.g. {"/bin/x", "a b"} gives Exec=/bin/x "a b".
    return writeFile(QDir(serviceDirectory()).filePath(name + QStringLiteral(".service")),
        QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\nUser=root\n").arg(name, words.join(QLatin1Char(' '))));
}

qint64 PrivateSystemBus::ownerPid(const QString& name) const
{
    // Returns 0 before the daemon is ready, when dbus-send fails or exceeds 10 s, or when no PID
    // can be read from its reply.
    if (!m_ready)
        return 0;
    QProcess query;
    query.start(QStringLiteral("dbus-send"),
        { QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
            QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.GetConnectionUnixProcessID"), QStringLiteral("string:") + name });
    if (!query.waitForFinished(10000) || query.exitCode() != 0)
        return 0;
    // --print-reply output holds a line such as "uint32 4321", and the number after uint32 is
    // taken as the PID.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("uint32 (\\d+)")).match(QString::fromUtf8(query.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

void PrivateSystemBus::stopService(const QString& name)
{
    const qint64 pid = ownerPid(name);
    // A name with no owner, such as a service never activated, leaves nothing to stop.
    if (!pid)
        return;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    // Waits up to 300 x 10 ms = 3 s for the process to exit before sending SIGKILL.
    for (int i = 0; i < 300 && processExists(pid); ++i)
        QThread::msleep(10);
    if (processExists(pid))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    // Then polls up to 300 times until the bus no longer reports that PID as owner, so a following
    // activation or ownerPid call sees the name free.
    for (int i = 0; i < 300 && ownerPid(name) == pid; ++i)
        QThread::msleep(10);
}

QString PrivateSystemBus::output()
{
    // Appends whatever the daemon wrote since the last call, so the text keeps growing and
    // outlives stop().
    if (m_daemon)
        m_output += QString::fromUtf8(m_daemon->readAll());
    return m_output;
}

void PrivateSystemBus::stop()
{
    // With no daemon, whether never started or already stopped, there is nothing to do, so an
    // explicit stop followed by the destructor's stop does no more.
    if (!m_daemon)
        return;
    // Services are ended only while the bus answers, because ownerPid needs the daemon to find
    // their PIDs; they go before the daemon because they outlive it.
    if (m_ready) {
        for (const QString& name : std::as_const(m_serviceNames))
            stopService(name);
    }
    m_daemon->terminate();
    if (!m_daemon->waitForFinished(5000)) {
        m_daemon->kill();
        m_daemon->waitForFinished(5000);
    }
    // A last read keeps the daemon's final output before the QProcess is destroyed.
    output();
    m_daemon.reset();
    m_ready = false;
}
