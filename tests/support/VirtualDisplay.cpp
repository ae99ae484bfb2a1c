/*
 * Runs a private Xvfb X server for UI tests, and optionally a trayer panel holding the system
 * tray, and drives them through command-line tools. The constructor makes an owner-only runtime
 * folder, starts Xvfb and learns its display number through a pipe, then starts trayer if asked.
 * m_ready is set only if all of these succeed. environment() is the one description of how a
 * process reaches the display, used for spawned tools and, through exportToProcess, for this
 * process. Window lookup, clicks and screenshots go through runTool, which gives nullopt on a
 * time-out or crash.
 */
#include "support/VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Sends SIGTERM, then SIGKILL after 3 s; a null or already finished process is left alone.
void stopProcess(QProcess* process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
}

} // namespace

VirtualDisplay::VirtualDisplay(Tray tray)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(runtimeDirectory(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // On failure m_error explains why and m_ready stays false; the destructor still stops whatever
    // did start.
    if (!startServer())
        return;
    if (tray == Tray::present && !startTray())
        return;
    m_ready = true;
}

VirtualDisplay::~VirtualDisplay()
{
    // The tray goes first because it is a client of the server.
    stopTray();
    stopProcess(m_xvfb.get());
}

void VirtualDisplay::stopServer()
{
    stopTray();
    stopProcess(m_xvfb.get());
    m_ready = false;
}

QString VirtualDisplay::runtimeDirectory() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("runtime"));
}

bool VirtualDisplay::startServer()
{
    // Xvfb picks a free display number itself and writes it to the pipe once it
    // accepts connections, so parallel tests never race for a number.
    int fds[2];
    // O_CLOEXEC keeps both pipe ends out of every child; only the write end is re-opened as fd 3
    // in Xvfb.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        m_error = QStringLiteral("pipe failed");
        return false;
    }
    const int writeEnd = fds[1];
    m_xvfb = std::make_unique<QProcess>();
    m_xvfb->setStandardOutputFile(QProcess::nullDevice());
    m_xvfb->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec, making the write end fd 3 without close-on-exec,
    // the descriptor that -displayfd 3 names.
    m_xvfb->setChildProcessModifier([writeEnd] {
        // dup2 onto itself would keep close-on-exec set.
        if (writeEnd == 3)
            ::fcntl(3, F_SETFD, 0);
        else
            ::dup2(writeEnd, 3);
    });
    // -nolisten tcp keeps the server on local sockets only.
    m_xvfb->start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    ::close(writeEnd);
    // The parent's copy of the write end is already closed, so the pipe reaches end-of-file when
    // Xvfb exits and the read loop ends.
    const bool started = m_xvfb->waitForStarted(5000);
    QByteArray number;
    if (started) {
        QDeadlineTimer deadline(10000);
        char c = 0;
        // Xvfb either writes the number or exits, which closes the pipe.
        while (!deadline.hasExpired()) {
            pollfd readable { fds[0], POLLIN, 0 };
            // poll waits at most the time left, so the whole read is bounded by 10 s; a time-out
            // or error stops it.
            if (::poll(&readable, 1, static_cast<int>(deadline.remainingTime())) <= 0)
                break;
            // Digits are read one byte at a time up to the newline, e.g. "99\n" gives display
            // ":99".
            if (::read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number.append(c);
        }
    }
    ::close(fds[0]);
    // An empty number covers every failure: no start, an early exit or a time-out.
    if (number.isEmpty()) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_xvfb->errorString();
        stopProcess(m_xvfb.get());
        return false;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(number);
    return true;
}

bool VirtualDisplay::startTray()
{
    // A trayer that is still running is reused.
    if (hasTray())
        return true;
    // On a loaded machine trayer now and then gives up on a fresh server: one more try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (startTrayOnce())
            return true;
        // The failed trayer is stopped before the next try, since startTrayOnce replaces m_trayer
        // with a new process.
        stopTray();
    }
    return false;
}

bool VirtualDisplay::startTrayOnce()
{
    m_trayer = std::make_unique<QProcess>();
    // trayer gets the display environment so its panel maps on this Xvfb.
    m_trayer->setProcessEnvironment(environment());
    m_trayer->setStandardOutputFile(QProcess::nullDevice());
    m_trayer->setStandardErrorFile(QProcess::nullDevice());
    m_trayer->start(QStringLiteral("trayer"),
        { QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
            QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("32"),
            QStringLiteral("--SetDockType"), QStringLiteral("false"), QStringLiteral("--SetPartialStrut"),
            QStringLiteral("false"), QStringLiteral("--transparent"), QStringLiteral("false"), QStringLiteral("--tint"),
            QStringLiteral("0x333333") });
    if (!m_trayer->waitForStarted(5000)) {
        m_error = QStringLiteral("trayer did not start: ") + m_trayer->errorString();
        return false;
    }
    // trayer maps its panel once it holds the tray selection.
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        // Success is the panel window becoming visible; the anchored expression matches only the
        // exact class.
        if (!visibleWindows(QStringLiteral("^trayer$")).isEmpty())
            return true;
        // An exited trayer ends the wait early instead of using the full 15 s.
        if (m_trayer->state() == QProcess::NotRunning)
            break;
        QThread::msleep(50);
    }
    m_error = QStringLiteral("trayer did not show its panel");
    return false;
}

void VirtualDisplay::stopTray()
{
    stopProcess(m_trayer.get());
    m_trayer.reset();
}

bool VirtualDisplay::hasTray() const
{
    return m_trayer && m_trayer->state() == QProcess::Running;
}

QProcessEnvironment VirtualDisplay::environment() const
{
    // Starts from this process's environment so settings such as PATH stay.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Removing these variables keeps children on this display only.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return env;
}

void VirtualDisplay::exportToProcess() const
{
    const QProcessEnvironment env = environment();
    // Sets the same four variables environment() sets and unsets the two it removes, so this
    // process and its later children see what spawned tools see.
    for (const char* name : { "DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS" })
        qputenv(name, env.value(QString::fromLatin1(name)).toUtf8());
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XAUTHORITY");
}

std::optional<QString> VirtualDisplay::runTool(
    const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    // stderr is discarded, so only stdout is returned and parsed.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // A time-out or crash kills the tool and gives nullopt.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // A non-zero exit still yields the output if the tool printed any; with no output it gives
    // nullopt, while a zero exit with empty output gives an empty string.
    if (process.exitCode() != 0)
        return output.isEmpty() ? std::nullopt : std::optional<QString>(output);
    return output;
}

QList<VirtualDisplay::Window> VirtualDisplay::visibleWindows(const QString& className) const
{
    QList<Window> windows;
    const auto ids = runTool(QStringLiteral("xdotool"),
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), className });
    if (!ids)
        return windows;
    // The patterns are static so they compile once; negative positions allow windows partly
    // off-screen.
    static const QRegularExpression position(QStringLiteral("Position: (-?\\d+),(-?\\d+)"));
    static const QRegularExpression size(QStringLiteral("Geometry: (\\d+)x(\\d+)"));
    // xdotool search prints one window id per line; each id is then asked for its geometry, and
    // windows that vanish or print no geometry are skipped.
    for (const QString& id : ids->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto info = runTool(QStringLiteral("xdotool"), { QStringLiteral("getwindowgeometry"), id.trimmed() });
        if (!info)
            continue;
        const auto p = position.match(*info);
        const auto s = size.match(*info);
        if (!p.hasMatch() || !s.hasMatch())
            continue;
        windows.append({ id.trimmed().toULongLong(),
            QRect(p.captured(1).toInt(), p.captured(2).toInt(), s.captured(1).toInt(), s.captured(2).toInt()) });
    }
    return windows;
}

bool VirtualDisplay::click(const QPoint& position) const
{
    // Moves the pointer to screen coordinates and clicks button 1; true means xdotool finished,
    // not that anything was hit.
    return runTool(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QString::number(position.x()), QString::number(position.y()),
            QStringLiteral("click"), QStringLiteral("1") })
        .has_value();
}

bool VirtualDisplay::screenshot(const QString& filePath) const
{
    // Creates the target folder first; success also requires a non-empty file, so a zero-size
    // screenshot counts as failure.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    return runTool(QStringLiteral("/usr/bin/import"), { QStringLiteral("-window"), QStringLiteral("root"), filePath })
               .has_value()
        && QFileInfo(filePath).size() > 0;
}
