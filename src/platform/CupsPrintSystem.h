#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The CUPS server this process talks to (CUPS_SERVER, client.conf, else the local
// scheduler): its queues and their state, and PDF jobs sent to a queue. Each call opens
// its own connection with a short connect and answer timeout, so a dead or silent
// server ends as an error instead of a hang.
class CupsPrintSystem {
public:
    using Options = QMap<QString, QString>;

    struct Destinations {
        QStringList names; // in the order CUPS lists them
        std::optional<QString> defaultName;
        QString error; // set when the server could not be asked
    };

    struct QueueState {
        enum class Lookup { found, missing, failed };
        Lookup lookup = Lookup::failed;
        int state = 0; // printer-state: 3 idle, 4 processing, 5 stopped
        bool acceptingJobs = false;
        QString stateMessage; // printer-state-message
        QString error; // why the lookup failed
        bool stopped() const { return state == 5; }
    };

    struct Submission {
        int jobId = 0;
        QString error; // the server's error text when no job was accepted
        bool accepted() const { return jobId > 0; }
    };

    static constexpr int defaultTimeoutMilliseconds = 5000;

    explicit CupsPrintSystem(int timeoutMilliseconds = defaultTimeoutMilliseconds);

    Destinations destinations() const;
    QueueState queueState(const QString& queue) const;
    // Sends the PDF file itself (no rasterising) as one job.
    Submission submitPdf(const QString& queue, const QString& path, const QString& title, const Options& options) const;

    // "idle", "processing", "stopped", or the number.
    static QString stateName(int state);

private:
    int m_timeout;
};
