#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One record of the print log.
struct PrintLog {
    qint64 id = 0;
    QDateTime timestamp; // UTC, sub-second precision
    QString message;

    bool operator==(const PrintLog& other) const = default;

    // A one-line rendering for console lines: PrintLog(id: 3, timestamp: ..., message: "...").
    QString debugDescription() const;

    // The log file: a compact JSON array, newest first, each record {"id","timestamp","message"}
    // with the timestamp in seconds since 1970.
    static QByteArray encodeList(const QList<PrintLog>& logs);
    // Fails (with a reason) unless every element has all three keys of the right types.
    static std::optional<QList<PrintLog>> decodeList(const QByteArray& json, QString* error = nullptr);
};
