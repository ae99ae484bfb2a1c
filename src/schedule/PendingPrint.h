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
    // Written by older versions once the outcome was posted; the record may be lost.
    bool reported = false;
    // The outcome as posted to the log and the moment its record carries: set before
    // it is posted, so a start after a kill can tell whether the record reached the file.
    QString result;
    qint64 resultAt = 0; // milliseconds since 1970

    bool printStarted() const { return !fileName.isEmpty(); }
    bool hasJob() const { return jobId > 0 && !queue.isEmpty(); }

    bool hasResult() const { return !result.isEmpty(); }

    QByteArray toJson() const;
    // Nothing for data that is not such a record, or whose numbers lie outside what a
    // clock or CUPS can give.
    static std::optional<PendingPrint> fromJson(const QByteArray& data);

    // The stored one, if any; written and removed at once (synced to disk). `corrupt`
    // tells a stored value that could not be read from no value at all.
    static std::optional<PendingPrint> load(bool* corrupt = nullptr);
    void store() const;
    static void clear();
    // Removes the stored record when it is the one of this fired moment.
    static void clear(qint64 firedAt);

    bool operator==(const PendingPrint&) const = default;
};
