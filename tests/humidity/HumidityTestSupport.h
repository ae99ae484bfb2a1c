#pragma once

#include "platform/UserDefaults.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

// Position sources for the humidity tests, set through the user defaults.
namespace HumidityTestSupport {

// QtPositioning hides its real plugins (nmea, geoclue2) from processes that QtTest
// runs; these tests use them on purpose. Call before the first source is created.
inline void allowRealPositionPlugins()
{
    qunsetenv("QT_QTESTLIB_RUNNING");
}

// An NMEA log with nothing in it: a real source that never gives a fix.
inline void useSilentSource(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("silent.nmea"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    UserDefaults::standard().setString(DefaultsKey::positionSource, QStringLiteral("nmea"));
    UserDefaults::standard().setString(DefaultsKey::positionSourceParameters,
        QString::fromUtf8(
            QJsonDocument(QJsonObject { { QStringLiteral("nmea.source"), path } }).toJson(QJsonDocument::Compact)));
}

inline void useFixedSource(double latitude, double longitude)
{
    UserDefaults::standard().setString(DefaultsKey::positionSource, QStringLiteral("fixed"));
    UserDefaults::standard().setString(DefaultsKey::positionSourceParameters,
        QString::fromUtf8(QJsonDocument(
            QJsonObject { { QStringLiteral("latitude"), latitude }, { QStringLiteral("longitude"), longitude } })
                              .toJson(QJsonDocument::Compact)));
}

} // namespace HumidityTestSupport
