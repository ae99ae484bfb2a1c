#pragma once

#include "printlog/PrintLog.h"

#include <QList>
#include <QString>

// Checks, repairs and reads the print log file at start-up. It runs on the log's
// writer thread, so its console lines are kept and printed by the main thread.
class LogFileLoader {
public:
    struct Line {
        QString text;
        bool localized = true;
    };
    struct Result {
        QList<PrintLog> logs;
        QList<Line> lines;
        // A damaged file that could not be backed up: saves wait until it can be.
        bool keepingDamagedFile = false;
    };

    static Result load(const QString& path, const QString& backupPath);

private:
    LogFileLoader(const QString& path, const QString& backupPath);
    void validate();
    void read();
    bool backUpDamagedFile(const QByteArray& data, mode_t mode, QString* error);
    void say(const QString& text) { m_result.lines.append(Line { text, true }); }
    void sayPlain(const QString& text) { m_result.lines.append(Line { text, false }); }

    const QString& m_path;
    const QString& m_backupPath;
    Result m_result;
    // What the check read and parsed, handed on to the read.
    QByteArray m_data;
    mode_t m_mode = 0600;
    QJsonDocument m_document;
    bool m_checked = false;
};
