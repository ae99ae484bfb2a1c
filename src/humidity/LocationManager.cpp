#include "humidity/LocationManager.h"

#include "humidity/HumiditySettings.h"
#include "platform/UserDefaults.h"

#include <QGeoPositionInfoSource>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>

namespace {

QString errorDescription(QGeoPositionInfoSource::Error error)
{
    switch (error) {
    case QGeoPositionInfoSource::AccessError:
        return QStringLiteral("Access to the location service was denied.");
    case QGeoPositionInfoSource::ClosedError:
        return QStringLiteral("The location source was closed.");
    case QGeoPositionInfoSource::UpdateTimeoutError:
        return QStringLiteral("The location source gave no position in time.");
    case QGeoPositionInfoSource::UnknownSourceError:
    case QGeoPositionInfoSource::NoError:
        break;
    }
    return QStringLiteral("The location source reported an unknown error.");
}

} // namespace

LocationManager::LocationManager(QObject* parent)
    : QObject(parent)
{
    createSource();
}

LocationManager::~LocationManager() = default;

void LocationManager::createSource()
{
    const QString name = HumiditySettings::text(DefaultsKey::positionSource).trimmed();
    const QString parametersText = HumiditySettings::text(DefaultsKey::positionSourceParameters).trimmed();

    QJsonObject parameters;
    if (!parametersText.isEmpty()) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(parametersText.toUtf8(), &parseError);
        if (!document.isObject()) {
            m_creationError = QStringLiteral("PositionSourceParameters is not a JSON object: %1")
                                  .arg(parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                                    : QStringLiteral("wrong type"));
            return;
        }
        parameters = document.object();
    }

    if (name == QStringLiteral("fixed")) {
        const QJsonValue latitude = parameters.value(QStringLiteral("latitude"));
        const QJsonValue longitude = parameters.value(QStringLiteral("longitude"));
        const QGeoCoordinate coordinate(latitude.toDouble(), longitude.toDouble());
        if (!latitude.isDouble() || !longitude.isDouble() || !coordinate.isValid()) {
            m_creationError = QStringLiteral(
                "The fixed position needs a numeric \"latitude\" (-90 to 90) and \"longitude\" (-180 to 180).");
            return;
        }
        m_fixedCoordinate = coordinate;
        return;
    }

    const QVariantMap pluginParameters = parameters.toVariantMap();
    m_source = name.isEmpty() ? QGeoPositionInfoSource::createDefaultSource(pluginParameters, this)
                              : QGeoPositionInfoSource::createSource(name, pluginParameters, this);
    if (!m_source) {
        m_creationError = name.isEmpty()
            ? QStringLiteral("No position source is available on this system.")
            : QStringLiteral("The position source \"%1\" could not be created with its parameters.").arg(name);
        return;
    }
    // Queued: a source may answer from inside startUpdates(), and the callbacks must
    // come after the caller's own steps.
    connect(
        m_source, &QGeoPositionInfoSource::positionUpdated, this,
        [this](const QGeoPositionInfo& info) {
            if (info.coordinate().isValid())
                deliver(info.coordinate());
        },
        Qt::QueuedConnection);
    connect(
        m_source, &QGeoPositionInfoSource::errorOccurred, this,
        [this](QGeoPositionInfoSource::Error error) {
            fail(errorDescription(error), error == QGeoPositionInfoSource::AccessError);
        },
        Qt::QueuedConnection);
}

void LocationManager::setDesiredAccuracyKilometer()
{
    if (m_source)
        m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
}

void LocationManager::startUpdatingLocation()
{
    m_updating = true;
    if (m_source) {
        m_source->startUpdates();
        return;
    }
    if (m_fixedCoordinate) {
        const QGeoCoordinate coordinate = *m_fixedCoordinate;
        QMetaObject::invokeMethod(
            this, [this, coordinate] { deliver(coordinate); }, Qt::QueuedConnection);
        return;
    }
    const QString description = m_creationError;
    QMetaObject::invokeMethod(
        this, [this, description] { fail(description, false); }, Qt::QueuedConnection);
}

void LocationManager::stopUpdatingLocation()
{
    m_updating = false;
    if (m_source)
        m_source->stopUpdates();
}

void LocationManager::deliver(const QGeoCoordinate& coordinate)
{
    if (!m_updating)
        return;
    if (m_authorizationStatus != authorized) {
        m_authorizationStatus = authorized;
        Q_EMIT didChangeAuthorization();
    }
    m_location = coordinate;
    Q_EMIT didUpdateLocations({ coordinate });
}

void LocationManager::fail(const QString& description, bool accessDenied)
{
    if (accessDenied && m_authorizationStatus != denied) {
        m_authorizationStatus = denied;
        Q_EMIT didChangeAuthorization();
    }
    Q_EMIT didFailWithError(description);
}
