#pragma once

#include "printlog/PrintLog.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The print log sheet's rows: one per record, in the order given (newest first). Time
// texts are made when a row is drawn, so a long log costs nothing up front.
class PrintLogListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        MessageRole = Qt::UserRole + 1, // the record's message as stored
        TimestampTextRole, // the time as the row shows it
        IdRole,
    };

    explicit PrintLogListModel(QList<PrintLog> logs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The record's moment in the user's short date and time format, locale and zone,
    // put through the in-app language's "%@" format.
    QString timestampText(const QDateTime& timestamp) const;

private:
    QList<PrintLog> m_logs;
    QString m_timestampFormat;
    QString m_dateTimePattern;
};
