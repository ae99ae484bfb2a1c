#include "platform/Analytics.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
}

void Analytics::logEvent(const QString& name, const QVariantMap& parameters)
{
    QJsonObject record { { QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) },
        { QStringLiteral("name"), name }, { QStringLiteral("parameters"), QJsonObject::fromVariantMap(parameters) } };
    QFile file(filePath());
    if (!file.open(QIODevice::Append | QIODevice::WriteOnly))
        return; // analytics never gets in the way of printing
    file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
}
