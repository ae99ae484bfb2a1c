#pragma once

#include "platform/NotificationCenter.h"
#include "printlog/LogFileLoader.h"
#include "printlog/LogWriter.h"
#include "printlog/PrintLog.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The print log: turns "printResult", "scheduleAdjusted" and "pdfFileNotFound"
// notifications into records, newest first, and rewrites
// $XDG_DATA_HOME/Inkovara/print_logs.json atomically after each one, on a writer
// thread. The file is validated, repaired and read at start-up on that thread too.
class LogManager : public QObject {
    Q_OBJECT
public:
    enum class Loading {
        Wait, // the file's records are in the list when the constructor returns
        Background, // they arrive on the main queue; notifications wait for them
    };

    explicit LogManager(QObject* parent = nullptr, Loading loading = Loading::Wait);
    ~LogManager() override;

    bool isLoaded() const { return m_loaded; }
    // Returns once the file's records are in the list (at once if they are).
    void waitUntilLoaded();

    QList<PrintLog> logs() const { return m_logs; }
    QString logFilePath() const { return m_logFilePath; }
    qint64 nextId() const { return m_nextId; }

    // Tests stand in for a platform that has no user data folder, where the log
    // lives in memory only; false brings the real folder back.
    static void setDataFolderUnavailableForTesting(bool unavailable);

    // Adds the records still waiting on the main queue, then returns once every
    // record is on disk (or its save has failed), with their console lines printed.
    // The way out of the app calls it last; tests wait on it before reading the file.
    void flush();

    // Runs `done` on the main thread once the file's records are in the list (at once
    // when they are).
    void afterLoad(std::function<void()> done);
    // Runs `done` on the main thread once every record asked for until now is on disk;
    // `written` is false when the save that should have put the last of them there failed.
    void whenWritten(std::function<void(bool written)> done);
    // Whether the list holds a record with this message made at this moment (to the
    // millisecond).
    bool holdsRecord(const QString& message, const QDateTime& at) const;

    // The newest moment a record in the list was made at (the file's count once read).
    std::optional<QDateTime> newestMoment() const { return m_newestMoment; }

    // A "printResult" notification may carry the moment its record is to have under
    // this user-info key (a QDateTime), so its poster can find the record again.
    static inline const QString timestampKey = QStringLiteral("timestamp");

Q_SIGNALS:
    void logsChanged();

private:
    void loaded(LogFileLoader::Result&& result);
    // Runs `handle` now, or once the file is read, with the time it came at.
    void whenLoaded(
        const Notification& notification, void (LogManager::*handle)(const Notification&, const QDateTime&));
    void saveLogs();
    void handlePrintResult(const Notification& notification, const QDateTime& at);
    void handleScheduleAdjusted(const Notification& notification, const QDateTime& at);
    void handlePDFFileNotFound(const Notification& notification, const QDateTime& at);
    void addLog(const PrintLog& log);

    PrintLog makeLog(const QString& message, const QDateTime& at);
    qint64 takeNextId();
    void switchToFreeIds();
    void advanceToFreeId();
    void queueAddLog(const PrintLog& log);
    QString backupFilePath() const;
    void saved(const LogWriter::Outcome& outcome);
    // Keeps the newest moment a record was made at, also in the user defaults, so a
    // start under a clock that is behind can tell before the file is read.
    void noteRecordedMoment(const QDateTime& at);

    QList<PrintLog> m_logs;
    std::optional<QDateTime> m_newestMoment;
    QString m_logFilePath;
    qint64 m_nextId = 1;
    // Once the largest id has been handed out, new records take the smallest
    // free ids instead, so ids never wrap into ones still in the log.
    bool m_idsExhausted = false;
    QSet<qint64> m_usedIds;
    bool m_loaded = false;
    // Notifications that came before the file was read, in order.
    QList<std::function<void()>> m_waitingForLoad;
    QList<PrintLog> m_queuedLogs; // taken, not yet added
    // Records asked for (by notification) and records whose save has ended.
    quint64 m_asked = 0;
    quint64 m_settled = 0;
    struct WrittenWaiter {
        quint64 target;
        std::function<void(bool)> done;
    };
    QList<WrittenWaiter> m_writtenWaiters;
    std::unique_ptr<LogWriter> m_writer;
};
