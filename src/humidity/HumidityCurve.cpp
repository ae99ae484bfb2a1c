/*
 * Maps humidity to days per print by linear interpolation between neighbouring control points,
 * after pinning the input to the first and last humidity.
 */
#include "humidity/HumidityCurve.h"

#include <algorithm>
#include <cmath>

HumidityCurve::HumidityCurve()
    : m_controlPoints { { 5, 1 }, { 30, 3 }, { 60, 7 }, { 70, 8 }, { 80, 9 }, { 90, 14 }, { 99, 30 } }
{
}

double HumidityCurve::interval(double humidity) const
{
    // std::clamp would turn NaN into a bound; NaN must fall through to the last interval.
    double c = humidity;
    if (c < m_controlPoints.first().humidity)
        c = m_controlPoints.first().humidity;
    if (c > m_controlPoints.last().humidity)
        c = m_controlPoints.last().humidity;
    for (qsizetype i = 0; i + 1 < m_controlPoints.size(); ++i) {
        const Point& lower = m_controlPoints[i];
        const Point& upper = m_controlPoints[i + 1];
        if (lower.humidity <= c && c <= upper.humidity) {
            // Example: 65 % lies between (60, 7) and (70, 8), so the fraction is 0.5, the rise is
            // 0.5 and the interval is 7.5 days.
            const double fraction = (c - lower.humidity) / (upper.humidity - lower.humidity);
            const double rise = fraction * (upper.interval - lower.interval);
            return lower.interval + rise;
        }
    }
    // Only reached by NaN, since every comparison with it fails.
    return m_controlPoints.last().interval;
}
