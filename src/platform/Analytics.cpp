/*
 * Appends analytics events as JSON lines to a file in the user's generic data folder through
 * PrivateFile. configure only prepares the folder, and any error it reports is dropped.
 */
#include "platform/Analytics.h"

#include "platform/PrivateFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

QString Analytics::filePath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("Inkovara/analytics.jsonl"));
}

void Analytics::configure()
{
    QString error;
    PrivateFile::makeFolder(QFileInfo(filePath()).absolutePath(), &error);
}

void Analytics::logEvent(const QString& name, const QVariantMap& parameters)
{
    QJsonObject record { { QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) },
        { QStringLiteral("name"), name }, { QStringLiteral("parameters"), QJsonObject::fromVariantMap(parameters) } };
    // Compact output keeps each record on one line, so each newline ends exactly one event.
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    const QString path = filePath();
    PrivateFile::Error error;
    if (PrivateFile::append(path, line, &error) || !error.symlink)
        return; // analytics never gets in the way of printing
    // A link planted at the path is never followed: it is set aside and the file
    // starts afresh.
    QString asideError;
    const QFileInfo info(path);
    // For example, analytics.jsonl is moved to analytics.damaged.jsonl in the same folder, and the
    // line is then appended once more. A failure of either step is dropped.
    if (PrivateFile::setAside(
            path, info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged.jsonl")), &asideError))
        PrivateFile::append(path, line, &error);
}
