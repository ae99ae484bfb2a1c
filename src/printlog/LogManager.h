#pragma once

#include "platform/NotificationCenter.h"
#include "printlog/LogWriter.h"
#include "printlog/PrintLog.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

#include <sys/types.h>

// The print log: turns "printResult", "scheduleAdjusted" and "pdfFileNotFound"
// notifications into records, newest first, and rewrites
// $XDG_DATA_HOME/Inkovara/print_logs.json atomically after each one, on a writer
// thread. The file is validated and repaired at start-up.
class LogManager : public QObject {
    Q_OBJECT
public:
    explicit LogManager(QObject* parent = nullptr);
    ~LogManager() override;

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

Q_SIGNALS:
    void logsChanged();

private:
    void validateLogFile();
    void loadLogs();
    void saveLogs();
    void handlePrintResult(const Notification& notification);
    void handleScheduleAdjusted(const Notification& notification);
    void handlePDFFileNotFound(const Notification& notification);
    void addLog(const PrintLog& log);

    PrintLog makeLog(const QString& message);
    qint64 takeNextId();
    void switchToFreeIds();
    void advanceToFreeId();
    void queueAddLog(const PrintLog& log);
    // Copies the damaged file aside (mode at most 0600, and never more than the
    // original's); until that has worked the file is kept as it is and the log runs
    // in memory.
    bool backUpDamagedFile(const QByteArray& data, mode_t mode, QString* error);
    QString backupFilePath() const;
    void saved(const LogWriter::Outcome& outcome);

    QList<PrintLog> m_logs;
    QString m_logFilePath;
    qint64 m_nextId = 1;
    // Once the largest id has been handed out, new records take the smallest
    // free ids instead, so ids never wrap into ones still in the log.
    bool m_idsExhausted = false;
    QSet<qint64> m_usedIds;
    // A damaged file that could not be backed up: saves wait until it can be.
    bool m_keepingDamagedFile = false;
    // What the start-up check read and parsed, handed on to the load.
    struct CheckedFile {
        QByteArray data;
        mode_t mode;
        QJsonDocument document;
    };
    std::optional<CheckedFile> m_checked;
    QList<PrintLog> m_queuedLogs; // taken, not yet added
    std::unique_ptr<LogWriter> m_writer;
};
