#pragma once

#include "humidity/HumidityService.h"

// Stands in for the location fix and the weather data, which this machine cannot
// have: the series, place and today's value are set by the test; refreshes are counted.
class FakeHumidityService : public HumidityService {
public:
    QList<double> fullHumidity() const override { return m_fullHumidity; }
    double totalHumidity() const override { return m_totalHumidity; }
    void setTotalHumidity(double total) override
    {
        m_totalHumidity = total;
        ++m_totalHumidityWrites;
    }
    QString currentLocation() const override { return m_currentLocation; }
    double todayHumidity() const override { return m_todayHumidity; }
    std::optional<QDateTime> nextPrintETA() const override { return std::nullopt; }
    void refreshHumidity() override { ++m_refreshCount; }

    void setFullHumidity(const QList<double>& values) { m_fullHumidity = values; }
    void setCurrentLocation(const QString& location) { m_currentLocation = location; }
    void setTodayHumidity(double humidity) { m_todayHumidity = humidity; }

    int refreshCount() const { return m_refreshCount; }
    int totalHumidityWrites() const { return m_totalHumidityWrites; }

private:
    QList<double> m_fullHumidity;
    double m_totalHumidity = 0;
    QString m_currentLocation;
    double m_todayHumidity = 0;
    int m_refreshCount = 0;
    int m_totalHumidityWrites = 0;
};
