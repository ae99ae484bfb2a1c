#pragma once

#include <QHash>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class QLocalServer;

// A private CUPS scheduler for tests: its own cupsd.conf, cups-files.conf, spool, log
// and cache folders under a temporary folder, listening only on a Unix socket. While it
// lives, CUPS_SERVER points the whole process at it;
// the destructor stops cupsd by its PID and restores the previous server.
//
// Queues write PDF files (the Generic PDF driver on a file: device), so a test can
// check what would have reached paper. Needs root, like CI, to let cupsd drop to lp.
class CupsServer {
public:
    enum class Mode {
        running, // a real cupsd
        unreachable, // CUPS_SERVER names a socket nobody listens on
        unresponsive, // a socket that accepts connections and never answers
    };

    // With `slowDevice`, the server also has the "slow" backend: a device URI
    // slow:/SECONDS takes that long over each job, then completes it.
    explicit CupsServer(Mode mode = Mode::running, bool slowDevice = false);
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // False (with errorString) when cupsd did not come up.
    bool isReady() const { return m_ready; }
    QString errorString() const { return m_error; }
    QString socketPath() const;
    QString directory() const { return m_dir.path(); }

    // A PDF-writing queue, enabled and accepting jobs; its output is outputPath(name).
    bool addPdfQueue(const QString& name);
    QString outputPath(const QString& name) const;
    // A queue with the PDF driver on any device URI (one that fails, one that never ends).
    bool addQueue(const QString& name, const QString& deviceUri);
    // A queue on the slow device (needs `slowDevice`): each job takes `seconds`.
    bool addSlowQueue(const QString& name, int seconds);
    bool setDefaultQueue(const QString& name);
    bool deleteQueue(const QString& name);
    // cupsdisable: the queue keeps jobs but prints none (printer-state 5).
    bool stopQueue(const QString& name, const QString& reason = {});
    // cupsreject: the queue refuses new jobs.
    bool rejectJobs(const QString& name, const QString& reason = {});

    // Every job the queue has had, whatever its state.
    int jobCount(const QString& name) const;
    // The job-state of each of the queue's jobs, and their names, oldest first.
    QList<int> jobStates(const QString& name) const;
    QStringList jobTitles(const QString& name) const;
    // SIGSTOP / SIGCONT to this cupsd: it keeps its socket but answers nothing.
    bool setPaused(bool paused);
    // Stops cupsd and starts it again on the same socket, queues and jobs kept: every
    // connection a client held is closed by the server.
    bool restart();
    // Waits for the queue's next job (newer than the last one waited for) to complete
    // and returns the output PDF; nothing when it ends otherwise or time runs out.
    std::optional<QString> waitForCompletedJob(const QString& name, int timeoutMs = 20000);

    // The lp* tools' output of the last failed command.
    QString lastCommandOutput() const { return m_lastOutput; }

private:
    bool startCupsd();
    // The server's programs folder: the system's, with the slow backend added.
    bool makeServerBin(const QString& folder);
    void pointProcessAt(const QString& server);
    bool run(const QString& program, const QStringList& arguments);

    struct Job {
        int id = 0;
        int state = 0;
        QString title;
    };
    // The queue's jobs, oldest first; nothing when the server cannot be asked.
    std::optional<QList<Job>> jobs(const QString& name) const;

    Mode m_mode;
    bool m_slowDevice = false;
    QTemporaryDir m_dir;
    QProcess m_cupsd;
    std::unique_ptr<QLocalServer> m_silentServer;
    bool m_ready = false;
    QString m_error;
    QString m_lastOutput;
    QHash<QString, int> m_lastWaitedJob;
    std::optional<QByteArray> m_previousServer;
    std::optional<QByteArray> m_previousLpdest;
    std::optional<QByteArray> m_previousPrinter;
};
