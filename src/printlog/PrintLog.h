#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// One record of the print log.
struct PrintLog {
    PrintLog() = default;
    PrintLog(qint64 id, QDateTime timestamp, QString message)
        : id(id)
        , timestamp(std::move(timestamp))
        , message(std::move(message))
    {
    }

    qint64 id = 0;
    QDateTime timestamp; // UTC, sub-second precision
    QString message;
    // The seconds as read from a file that held them finer than milliseconds (an
    // earlier version wrote such), so a rewrite keeps them exactly; empty otherwise.
    std::optional<double> storedSeconds;

    bool operator==(const PrintLog& other) const = default;

    // A one-line rendering for console lines: PrintLog(id: 3, timestamp: ..., message: "...").
    QString debugDescription() const;

    // The log file: a compact JSON array, newest first, each record {"id","timestamp","message"}
    // with the timestamp in seconds since 1970.
    static QByteArray encodeList(const QList<PrintLog>& logs);
    // Fails (with a reason) unless every element has all three keys of the right types.
    static std::optional<QList<PrintLog>> decodeList(const QByteArray& json, QString* error = nullptr);
    // The same for a document already parsed.
    static std::optional<QList<PrintLog>> decodeList(const QJsonDocument& document, QString* error = nullptr);
};

// Moves as bytes: a long list grows at its front without moving records one by one.
Q_DECLARE_TYPEINFO(PrintLog, Q_RELOCATABLE_TYPE);
