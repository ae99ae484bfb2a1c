#pragma once

#include "platform/NotificationCenter.h"
#include "printlog/PrintLog.h"

#include <QList>
#include <QObject>
#include <QString>

// The print log: turns "printResult", "scheduleAdjusted" and "pdfFileNotFound"
// notifications into records, newest first, and rewrites
// $XDG_DATA_HOME/Inkovara/print_logs.json atomically after each one. The file is
// validated and repaired at start-up.
class LogManager : public QObject {
    Q_OBJECT
public:
    explicit LogManager(QObject* parent = nullptr);
    ~LogManager() override;

    QList<PrintLog> logs() const { return m_logs; }
    QString logFilePath() const { return m_logFilePath; }
    qint64 nextId() const { return m_nextId; }

Q_SIGNALS:
    void logsChanged();

private:
    void validateLogFile();
    void loadLogs();
    bool saveLogs();
    void handlePrintResult(const Notification& notification);
    void handleScheduleAdjusted(const Notification& notification);
    void handlePDFFileNotFound(const Notification& notification);
    void addLog(const PrintLog& log);

    QList<PrintLog> m_logs;
    QString m_logFilePath;
    qint64 m_nextId = 1;
};
