#pragma once

#include <QGeoCoordinate>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class PositionSourceThread;

// The source of location fixes, chosen by two user defaults: "PositionSource" (empty
// or absent: the platform's default source, GeoClue2 here; "fixed": one fix read from
// the parameters; otherwise a QtPositioning plugin name such as "nmea") and
// "PositionSourceParameters" (a JSON object: the plugin's parameters, or "latitude"
// and "longitude" for "fixed").
//
// Its signals reach their receivers from the event loop, never from inside a call. A
// plugin's source is made on a thread of its own, so a device that is slow to open
// never holds up the app; no fix within a minute is reported as a failure.
class LocationManager : public QObject {
    Q_OBJECT
public:
    // The numbers the console shows: nothing asked yet, access refused, fixes arrive.
    enum AuthorizationStatus { notDetermined = 0, denied = 2, authorized = 3 };

    explicit LocationManager(QObject* parent = nullptr);
    ~LocationManager() override;

    int authorizationStatus() const { return m_authorizationStatus; }
    // The last fix delivered, if any.
    std::optional<QGeoCoordinate> location() const { return m_location; }

    // A fix within about a kilometre is enough: prefer the cheap, non-satellite methods.
    void setDesiredAccuracyKilometer();
    // Linux asks no separate question: the source's first answer settles the status.
    void requestWhenInUseAuthorization() { }
    void startUpdatingLocation();
    void stopUpdatingLocation();

    static constexpr int defaultFixTimeoutMs = 60 * 1000;
    // Tests shorten the wait for a first fix; 0 restores the default.
    static void setFixTimeoutForTesting(int milliseconds);

Q_SIGNALS:
    void didUpdateLocations(const QList<QGeoCoordinate>& locations);
    void didFailWithError(const QString& description);
    void didChangeAuthorization();

private:
    void createSource();
    void deliver(const QGeoCoordinate& coordinate);
    void fail(const QString& description, bool accessDenied);

    PositionSourceThread* m_source = nullptr;
    QTimer* m_fixTimer = nullptr;
    std::optional<QGeoCoordinate> m_fixedCoordinate;
    QString m_creationError;
    bool m_updating = false;
    int m_authorizationStatus = notDetermined;
    std::optional<QGeoCoordinate> m_location;
};
