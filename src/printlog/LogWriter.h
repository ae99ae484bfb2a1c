#pragma once

#include "printlog/PrintLog.h"

#include <QList>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Encodes and writes the print log on a thread of its own, so a long log never
// stalls the GUI. Each save is the whole list; saves are written in the order
// given, and one still waiting is replaced by a newer one (it holds every record
// the older one held). Outcomes come back on the main queue, one per save asked
// for and in order; `flush` waits for the disk and hands them over at once.
class LogWriter {
public:
    struct Outcome {
        qsizetype count = 0; // records in the list at the addition this save follows
        std::optional<QString> error; // why the save failed
    };
    using OutcomeHandler = std::function<void(const Outcome&)>;

    // `keepingDamagedFile`: a damaged file at the path could not be backed up yet;
    // saves first try to back it up and fail while that does not work.
    // Outcomes are handed over on the main thread while `context` lives.
    LogWriter(QObject* context, QString path, QString backupPath, bool keepingDamagedFile, OutcomeHandler handler);
    // Writes what is pending, hands the outcomes over and ends the thread.
    ~LogWriter();

    void save(const QList<PrintLog>& logs);
    // Returns when every save asked for is on disk, after handing their outcomes over.
    void flush();

private:
    void run();
    std::optional<QString> write(const QByteArray& bytes);
    bool retryBackup(QString* error);
    void deliver();

    QObject* const m_context;
    const QString m_path;
    const QString m_backupPath;
    const OutcomeHandler m_handler;
    // Used by the writing thread only.
    bool m_keepingDamagedFile;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<QList<PrintLog>> m_pending;
    std::deque<qsizetype> m_pendingCounts; // additions the pending save covers
    bool m_writing = false;
    bool m_stopping = false;
    std::deque<Outcome> m_outcomes; // written, not yet handed over
    bool m_deliveryQueued = false;
    std::thread m_thread;
};
