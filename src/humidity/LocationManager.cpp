/*
 * Picks a position source from the user defaults and turns its events into fix, failure and
 * authorization signals. createSource runs once, in the constructor. It leaves a fixed coordinate,
 * a plugin source on its own thread, or a creation error. startUpdatingLocation then either starts
 * the plugin source under a single-shot timer that reports a timeout failure, or posts the fixed
 * coordinate or the stored error through queued calls. The status is derived from outcomes: a
 * delivered fix makes it authorized, and an access error makes it denied.
 */
#include "humidity/LocationManager.h"

#include "humidity/HumiditySettings.h"
#include "humidity/PositionSourceThread.h"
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
    // UnknownSourceError and NoError both fall through to the generic text.
    return QStringLiteral("The location source reported an unknown error.");
}

int& fixTimeoutMs()
{
    // A function-local static shared by every manager. It starts at the default and is changed by
    // setFixTimeoutForTesting.
    static int value = LocationManager::defaultFixTimeoutMs;
    return value;
}

} // namespace

LocationManager::LocationManager(QObject* parent)
    : QObject(parent)
    , m_fixTimer(new QTimer(this))
{
    m_fixTimer->setSingleShot(true);
    connect(m_fixTimer, &QTimer::timeout, this,
        [this] { fail(errorDescription(QGeoPositionInfoSource::UpdateTimeoutError), false); });
    createSource();
}

void LocationManager::setFixTimeoutForTesting(int milliseconds)
{
    // Zero or a negative value restores the 60-second default.
    fixTimeoutMs() = milliseconds > 0 ? milliseconds : defaultFixTimeoutMs;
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
        // Text that parses but is not an object, such as "[1,2]", has no parse error and is
        // reported as the wrong type; malformed text gets the parser's message. In both cases no
        // source is made, and starting reports this error.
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

    // Any other name, empty included, goes to the thread wrapper, with the JSON object as the
    // plugin's parameters. Whether that source exists is known only later, from creationFailed.
    const QVariantMap pluginParameters = parameters.toVariantMap();
    m_source = new PositionSourceThread(name, pluginParameters, this);
    connect(m_source, &PositionSourceThread::positionUpdated, this, &LocationManager::deliver);
    connect(m_source, &PositionSourceThread::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        fail(errorDescription(error), error == QGeoPositionInfoSource::AccessError);
    });
    // Creation can fail before or after starting. The error is stored so a later start reports it;
    // if updates are already running, it is reported now and the timer is stopped so no timeout
    // follows.
    connect(m_source, &PositionSourceThread::creationFailed, this, [this, name] {
        const QString description = name.isEmpty()
            ? QStringLiteral("No position source is available on this system.")
            : QStringLiteral("The position source \"%1\" could not be created with its parameters.").arg(name);
        m_creationError = description;
        m_fixTimer->stop();
        if (m_updating)
            fail(description, false);
    });
}

void LocationManager::setDesiredAccuracyKilometer()
{
    if (m_source)
        m_source->preferNonSatelliteMethods();
}

void LocationManager::startUpdatingLocation()
{
    m_updating = true;
    // A plugin source whose creation has failed takes the error path below. The timer runs only
    // before the first fix, so a restart after a fix has no deadline.
    if (m_source && m_creationError.isEmpty()) {
        if (!m_location)
            m_fixTimer->start(fixTimeoutMs());
        m_source->startUpdates();
        return;
    }
    if (m_fixedCoordinate) {
        const QGeoCoordinate coordinate = *m_fixedCoordinate;
        // Posted through the event loop even though the coordinate is known at once, so the caller
        // finishes its setup before the signal fires.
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
    m_fixTimer->stop();
    if (m_source)
        m_source->stopUpdates();
}

void LocationManager::deliver(const QGeoCoordinate& coordinate)
{
    // Fixes that arrive after stopUpdatingLocation are dropped, including a queued fixed
    // coordinate if stop came first.
    if (!m_updating)
        return;
    m_fixTimer->stop();
    // didChangeAuthorization fires only when the status actually changes. The fix is then sent as
    // a one-element list.
    if (m_authorizationStatus != authorized) {
        m_authorizationStatus = authorized;
        Q_EMIT didChangeAuthorization();
    }
    m_location = coordinate;
    Q_EMIT didUpdateLocations({ coordinate });
}

void LocationManager::fail(const QString& description, bool accessDenied)
{
    // A failure does not stop updating, so a plugin source can still deliver a fix afterwards.
    if (accessDenied && m_authorizationStatus != denied) {
        m_authorizationStatus = denied;
        Q_EMIT didChangeAuthorization();
    }
    Q_EMIT didFailWithError(description);
}
