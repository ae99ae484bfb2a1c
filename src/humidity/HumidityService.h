#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the schedule and the views need of the humidity service: the 30-value daily
// series (oldest first), today's humidity, the place's name, the estimate of the
// next automatic print, and a way to ask for fresh data.
class HumidityService {
public:
    virtual ~HumidityService() = default;

    virtual QList<double> fullHumidity() const = 0;
    virtual double totalHumidity() const = 0;
    virtual void setTotalHumidity(double total) = 0;
    virtual QString currentLocation() const = 0;
    virtual double todayHumidity() const = 0;
    virtual std::optional<QDateTime> nextPrintETA() const = 0;

    // Starts new requests for the last fix and returns at once.
    virtual void refreshHumidity() = 0;
};
