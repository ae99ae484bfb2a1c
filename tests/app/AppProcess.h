#pragma once

#include "platform/UserDefaults.h"
#include "support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <memory>

// The built `inkovara` binary run on a virtual display, with its own config and data
// folders, its console lines collected as they come.
class AppProcess {
public:
    AppProcess()
    {
        QDir root(m_dir.path());
        root.mkpath(QStringLiteral("config/morvane"));
        root.mkpath(QStringLiteral("data"));
    }
    ~AppProcess() { stop(); }

    static QString buildDirectory()
    {
        return qEnvironmentVariable("INKOVARA_BUILD_DIR", QStringLiteral(INKOVARA_BINARY_DIR));
    }
    static QString binaryPath() { return QDir(buildDirectory()).filePath(QStringLiteral("src/inkovara")); }
    static QString screenshotPath(const QString& name)
    {
        return QDir(buildDirectory()).filePath(QStringLiteral("screenshots/") + name);
    }

    QString configHome() const { return QDir(m_dir.path()).filePath(QStringLiteral("config")); }
    QString dataHome() const { return QDir(m_dir.path()).filePath(QStringLiteral("data")); }
    QString settingsPath() const { return QDir(configHome()).filePath(QStringLiteral("morvane/Inkovara.conf")); }
    QString logFilePath() const { return QDir(dataHome()).filePath(QStringLiteral("Inkovara/print_logs.json")); }
    // A fresh reader each time, so it sees what the app wrote.
    std::unique_ptr<UserDefaults> defaults() const { return std::make_unique<UserDefaults>(settingsPath()); }

    void setEnvironment(const QString& name, const QString& value) { m_extraEnvironment.insert(name, value); }
    // Runs this executable in place of the built one (a copy, say, that a test replaces).
    void setBinary(const QString& path) { m_binary = path; }
    void setArguments(const QStringList& arguments) { m_arguments = arguments; }

    bool start(const VirtualDisplay& display)
    {
        m_lines.clear();
        m_partial.clear();
        m_process = std::make_unique<QProcess>();
        QProcessEnvironment env = display.environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        env.remove(QStringLiteral("LC_ALL"));
        for (auto it = m_extraEnvironment.cbegin(); it != m_extraEnvironment.cend(); ++it)
            env.insert(it.key(), it.value());
        // A preloaded library (libfaketime) comes before a sanitizer build's runtime, which
        // would refuse to start without this; other builds ignore it.
        if (env.contains(QStringLiteral("LD_PRELOAD"))) {
            const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
        }
        m_process->setProcessEnvironment(env);
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(
            m_process.get(), &QProcess::readyReadStandardOutput, m_process.get(), [this] { readOutput(); });
        QObject::connect(m_process.get(), &QProcess::readyReadStandardError, m_process.get(),
            [this] { m_errors += QString::fromUtf8(m_process->readAllStandardError()); });
        m_process->start(m_binary.isEmpty() ? binaryPath() : m_binary, m_arguments);
        return m_process->waitForStarted(10000);
    }

    bool isRunning() const { return m_process && m_process->state() == QProcess::Running; }
    qint64 pid() const { return m_process ? m_process->processId() : 0; }
    QStringList lines() const { return m_lines; }
    QString errors() const { return m_errors; }
    QString transcript() const
    {
        return m_lines.join(QLatin1Char('\n')) + QStringLiteral("\n--- stderr ---\n") + m_errors;
    }

    // Index of the first console line matching the pattern, waiting up to timeoutMs for it.
    int waitForLine(const QRegularExpression& pattern, int timeoutMs = 15000)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            for (int i = 0; i < m_lines.size(); ++i) {
                if (pattern.match(m_lines.at(i)).hasMatch())
                    return i;
            }
            if (deadline.hasExpired() || !isRunning())
                return -1;
            QTest::qWait(20);
        }
    }
    int waitForLine(const QString& exactLine, int timeoutMs = 15000)
    {
        return waitForLine(
            QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(exactLine) + QLatin1Char('$')), timeoutMs);
    }

    // Sends the signal and waits for a clean end; true when the app exited with 0.
    bool terminate(int signalNumber = SIGTERM)
    {
        if (!isRunning())
            return false;
        ::kill(static_cast<pid_t>(m_process->processId()), signalNumber);
        const bool finished = m_process->waitForFinished(15000);
        readOutput();
        return finished && m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    }

    // Waits for the app to end by itself; its exit code, or -1 when it did not end
    // in time or crashed.
    int waitForExit(int timeoutMs = 15000)
    {
        if (!m_process)
            return -1;
        const bool finished = m_process->state() == QProcess::NotRunning || m_process->waitForFinished(timeoutMs);
        readOutput();
        if (!finished || m_process->exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process->exitCode();
    }

    // Ended by a signal's default action (not through a handler of its own).
    bool endedBySignal() const
    {
        return m_process && m_process->state() == QProcess::NotRunning
            && m_process->exitStatus() == QProcess::CrashExit;
    }

    // Sends SIGKILL `delayMs` after the console line arrives, read straight from the
    // pipe rather than through the event loop; false when it did not come in time.
    bool killAtLine(const QString& exactLine, int delayMs, int timeoutMs = 15000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!m_lines.contains(exactLine)) {
            if (deadline.hasExpired() || !isRunning())
                return false;
            m_process->waitForReadyRead(static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 1, 100)));
            readOutput();
        }
        if (delayMs > 0)
            QThread::msleep(static_cast<unsigned long>(delayMs));
        ::kill(static_cast<pid_t>(m_process->processId()), SIGKILL);
        m_process->waitForFinished(15000);
        readOutput();
        return true;
    }

    void stop()
    {
        if (!isRunning())
            return;
        m_process->kill();
        m_process->waitForFinished(5000);
    }

private:
    void readOutput()
    {
        m_partial += QString::fromUtf8(m_process->readAllStandardOutput());
        qsizetype end;
        while ((end = m_partial.indexOf(QLatin1Char('\n'))) >= 0) {
            m_lines.append(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    QHash<QString, QString> m_extraEnvironment;
    QString m_binary;
    QStringList m_arguments;
    QStringList m_lines;
    QString m_partial;
    QString m_errors;
};

// The app's tray icon: its window inside the tray host's panel.
inline std::optional<QRect> trayIconGeometry(const VirtualDisplay& display)
{
    for (const auto& window : display.visibleWindows(QStringLiteral("^Inkovara$"))) {
        if (window.geometry.top() < 32 && window.geometry.width() < 64 && window.geometry.height() <= 32)
            return window.geometry;
    }
    return std::nullopt;
}

// The open popover: a visible 300 x 400 window of the app.
inline std::optional<QRect> popoverGeometry(const VirtualDisplay& display)
{
    for (const auto& window : display.visibleWindows(QStringLiteral("^Inkovara$"))) {
        if (window.geometry.size() == QSize(300, 400))
            return window.geometry;
    }
    return std::nullopt;
}
