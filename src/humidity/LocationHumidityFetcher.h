#pragma once

#include "humidity/HumidityService.h"
#include "humidity/ReverseGeocoder.h"

#include <QDateTime>
#include <QGeoCoordinate>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class LocationManager;

// The humidity service: one location fix per launch, the place's name, today's
// relative humidity and the daily means of the past weeks from the weather service,
// the 30-value series built from them and the estimated next automatic print.
// Everything it publishes is written on the main thread.
class LocationHumidityFetcher : public QObject, public HumidityService {
    Q_OBJECT
public:
    explicit LocationHumidityFetcher(QObject* parent = nullptr);
    ~LocationHumidityFetcher() override;

    // HumidityService
    QList<double> fullHumidity() const override { return m_fullHumidity; }
    double totalHumidity() const override { return m_totalHumidity; }
    void setTotalHumidity(double total) override;
    QString currentLocation() const override { return m_currentLocation; }
    double todayHumidity() const override { return m_todayHumidity; }
    std::optional<QDateTime> nextPrintETA() const override { return m_nextPrintETA; }
    void refreshHumidity() override;

    QString nextPrintETAString() const { return m_nextPrintETAString; }
    LocationManager* manager() const { return m_manager; }

    // The location manager's callbacks.
    void locationManagerDidUpdateLocations(LocationManager* manager, const QList<QGeoCoordinate>& locations);
    void locationManagerDidFailWithError(LocationManager* manager, const QString& description);
    void locationManagerDidChangeAuthorization(LocationManager* manager);

    // The series and the estimate: the archive's answer (or none) joined with today's value.
    void handleHistoricalHumidity(const std::optional<QList<double>>& values, double today);
    std::optional<QDateTime> calculateNextPrintETA();

    static QString forecastUrl(const QString& base, double latitude, double longitude);
    static QString archiveUrl(
        const QString& base, double latitude, double longitude, const QString& startDay, const QString& endDay);

Q_SIGNALS:
    void fullHumidityChanged();
    void totalHumidityChanged();
    void currentLocationChanged();
    void todayHumidityChanged();
    void nextPrintETAChanged();
    void nextPrintETAStringChanged();

private:
    void handleReverseGeocode(const ReverseGeocoder::Result& result);
    void fetchTodayHumidity(double latitude, double longitude);
    void handleTodayHumidity(QObject* chain, std::optional<double> today, double latitude, double longitude);
    void fetchHistoricalHumidity(QObject* chain, double latitude, double longitude, double today);
    // One chain of requests at a time: a new one abandons the one still waiting. The
    // returned object is the chain's requests' context.
    QObject* startChain();
    void publishHumidity(const QList<double>& series, double today);

    void setFullHumidity(const QList<double>& values);
    void setCurrentLocation(const QString& location);
    void setTodayHumidity(double humidity);
    void setNextPrintETA(const std::optional<QDateTime>& eta);
    void setNextPrintETAString(const QString& text);

    QList<double> m_fullHumidity;
    double m_totalHumidity = 0;
    QString m_currentLocation;
    double m_todayHumidity = 0;
    std::optional<QDateTime> m_nextPrintETA;
    QString m_nextPrintETAString;
    LocationManager* m_manager = nullptr;
    QObject* m_chain = nullptr;
    bool m_chainRequestInFlight = false;
};
