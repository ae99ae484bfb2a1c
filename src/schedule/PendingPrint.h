#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A scheduled print from the moment its timer fired until its outcome is logged, kept
// in the user defaults ("ScheduledPrintInFlight") so that a quit in between neither
// fires the same moment again nor loses the outcome: the next start follows the job.
struct PendingPrint {
    qint64 firedAt = 0; // the fired deadline, seconds since 1970
    QString fileName; // set once the page is on its way
    QString queue; // set with jobId once CUPS took the job
    int jobId = 0;
    qint64 acceptedAt = 0; // seconds since 1970
    bool reported = false; // the outcome has been posted to the log

    bool printStarted() const { return !fileName.isEmpty(); }
    bool hasJob() const { return jobId > 0 && !queue.isEmpty(); }

    QByteArray toJson() const;
    static std::optional<PendingPrint> fromJson(const QByteArray& data);

    // The stored one, if any; written and removed at once (synced to disk).
    static std::optional<PendingPrint> load();
    void store() const;
    static void clear();
    // Notes that the outcome of the print fired at `firedAt` is in the log.
    static void markReported(qint64 firedAt);

    bool operator==(const PendingPrint&) const = default;
};
