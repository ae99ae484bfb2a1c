#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The CUPS server this process talks to (CUPS_SERVER, client.conf, else the local
// scheduler), as the calling thread finds it at each call: its queues and their state,
// PDF jobs sent to a queue, and what became of them. The calls run on the calling thread
// through the CUPS module (libcups stays out of the app until then; see CupsModule) and
// are not for the GUI thread. Calls on one thread share a kept connection (a new one
// when the server has closed it), with a short connect and answer timeout, so a dead or
// silent server ends as an error instead of a hang; a connection that failed is not kept.
// When the module cannot be loaded, each call fails with the reason.
class CupsPrintSystem {
public:
    using Options = QMap<QString, QString>;

    struct Destinations {
        QStringList names; // in the order CUPS lists them
        std::optional<QString> defaultName;
        QString error; // set when the server could not be asked
        bool moduleFailed = false; // the CUPS module could not be loaded (error says why)
    };

    struct QueueState {
        enum class Lookup { found, missing, failed };
        Lookup lookup = Lookup::failed;
        int state = 0; // printer-state: 3 idle, 4 processing, 5 stopped
        bool acceptingJobs = false;
        QString stateMessage; // printer-state-message
        QStringList stateReasons; // printer-state-reasons, without "none"
        QString error; // why the lookup failed
        bool stopped() const { return state == 5; }
    };

    struct Submission {
        int jobId = 0;
        QString error; // the server's error text when no job was accepted
        bool accepted() const { return jobId > 0; }
    };

    struct JobStatus {
        bool known = false; // false: the server could not be asked (see error)
        bool missing = false; // the server answered that it knows no such job
        int state = 0; // job-state: 3 pending ... 9 completed
        QStringList reasons; // job-state-reasons, without "none"
        QStringList printerReasons; // the printer's state reasons, without "none"
        QString printerMessage; // the printer's state message
        QString error;
        bool completed() const { return state == 9; }
        // Canceled, aborted or completed: nothing more will happen to it.
        bool finished() const { return state >= 7; }
        // Held or stopped: it waits for someone to step in.
        bool waiting() const { return state == 4 || state == 6; }
    };

    static constexpr int defaultTimeoutMilliseconds = 5000;

    explicit CupsPrintSystem(int timeoutMilliseconds = defaultTimeoutMilliseconds);

    Destinations destinations() const;
    QueueState queueState(const QString& queue) const;
    // Sends the PDF bytes themselves (no rasterising) as one job.
    Submission submitPdf(
        const QString& queue, const QByteArray& pdf, const QString& title, const Options& options) const;
    JobStatus jobStatus(int jobId) const;
    // Nothing when the job is cancelled (or had already ended), else why not.
    std::optional<QString> cancelJob(int jobId) const;

    // The server the calling thread would talk to now (empty when the module cannot load).
    QString serverName() const;
    // "idle", "processing", "stopped", or the number.
    static QString stateName(int state);
    // "pending", "held", "processing", "stopped", "canceled", "aborted", "completed".
    static QString jobStateName(int state);
    // A job name without control characters (each becomes a blank).
    static QString cleanJobName(const QString& name);

private:
    int m_timeout;
};
