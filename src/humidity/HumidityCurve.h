#pragma once

#include <QList>

// How many days one print lasts at a relative humidity: piecewise linear through
// seven points, the input clamped to 5-99 %.
class HumidityCurve {
public:
    struct Point {
        double humidity;
        double interval;
    };

    HumidityCurve();

    const QList<Point>& controlPoints() const { return m_controlPoints; }
    double interval(double humidity) const;

private:
    QList<Point> m_controlPoints;
};
