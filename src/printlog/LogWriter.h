#pragma once

#include "printlog/LogFileLoader.h"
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

// Reads, then encodes and writes the print log on a thread of its own, so a long
// log never stalls the GUI. The file is checked and read first; its records come
// back on the main queue before any save's outcome. Each save is the whole list; saves are written in the order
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
    using LoadHandler = std::function<void(LogFileLoader::Result&&)>;

    // The load and the outcomes are handed over on the main thread while `context` lives.
    // While a damaged file at the path could not be backed up, saves first try to back
    // it up and fail while that does not work.
    LogWriter(QObject* context, QString path, QString backupPath, LoadHandler loaded, OutcomeHandler handler);
    // Writes what is pending, hands the outcomes over and ends the thread.
    ~LogWriter();

    // Returns once the file is read, after handing its records over.
    void waitForLoad();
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
    const LoadHandler m_loadHandler;
    const OutcomeHandler m_handler;
    // Used by the writing thread only.
    bool m_keepingDamagedFile = false;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_loaded = false;
    std::optional<LogFileLoader::Result> m_load; // read, not yet handed over
    std::optional<QList<PrintLog>> m_pending;
    std::deque<qsizetype> m_pendingCounts; // additions the pending save covers
    bool m_writing = false;
    bool m_stopping = false;
    std::deque<Outcome> m_outcomes; // written, not yet handed over
    bool m_deliveryQueued = false;
    std::thread m_thread;
};
