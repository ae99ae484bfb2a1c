/*
 * Exposes a held list of print records to Qt views as a flat list, with one row per record in the
 * order given. data checks the row, then answers the display and message roles with the message
 * and the id role with the id. The time role is formatted only when asked for, through
 * timestampText.
 */
#include "ui/PrintLogListModel.h"

#include "localization/LocalizationManager.h"
#include "platform/Calendar.h"
#include "platform/StringFormat.h"

#include <QLocale>

// The format and pattern are read once here, so a later change of language or locale does not
// reach this model.
PrintLogListModel::PrintLogListModel(QList<PrintLog> logs, QObject* parent)
    : QAbstractListModel(parent)
    , m_logs(std::move(logs))
    , m_timestampFormat(LocalizationManager::shared().localizedString(QStringLiteral("%@")))
    , m_dateTimePattern(QLocale().dateTimeFormat(QLocale::ShortFormat))
{
}

int PrintLogListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_logs.size());
}

QVariant PrintLogListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_logs.size())
        return {};
    const PrintLog& log = m_logs.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case MessageRole:
        return log.message;
    case TimestampTextRole:
        return timestampText(log.timestamp);
    case IdRole:
        return log.id;
    default:
        return {};
    }
}

QString PrintLogListModel::timestampText(const QDateTime& timestamp) const
{
    return StringFormat::format(m_timestampFormat, { Calendar::current().format(timestamp, m_dateTimePattern) });
}
