/*
 * Checks the curve that turns a humidity percentage into a print interval in days. It covers the
 * seven control points the curve exposes, the interval it returns at, between and beyond those
 * points (infinities and NaN included), and the reciprocal 1 / interval rounded to four places.
 * Expected values follow straight-line interpolation between neighbouring points, with the lowest
 * interval below the first point and the highest above the last.
 */
#include "humidity/HumidityCurve.h"
#include "support/TestEnvironment.h"

#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

class HumidityCurveTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlPoints();
    void interval_data();
    void interval();
    void dailyFractions();
};

void HumidityCurveTest::controlPoints()
{
    const HumidityCurve curve;
    const QList<HumidityCurve::Point> points = curve.controlPoints();
    const QList<std::pair<double, double>> expected { { 5, 1 }, { 30, 3 }, { 60, 7 }, { 70, 8 }, { 80, 9 }, { 90, 14 },
        { 99, 30 } };
    QCOMPARE(points.size(), expected.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        QCOMPARE(points[i].humidity, expected[i].first);
        QCOMPARE(points[i].interval, expected[i].second);
    }
}

void HumidityCurveTest::interval_data()
{
    QTest::addColumn<double>("humidity");
    QTest::addColumn<double>("interval");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("negative") << -20.0 << 1.0;
    QTest::newRow("0") << 0.0 << 1.0;
    QTest::newRow("5") << 5.0 << 1.0;
    // Halfway from (5, 1) to (30, 3): 1 + 0.5 * 2 = 2.
    QTest::newRow("17.5") << 17.5 << 2.0;
    QTest::newRow("30") << 30.0 << 3.0;
    QTest::newRow("45") << 45.0 << 5.0;
    // 3 + (20 / 30) * 4 in this order rounds to the double below 17/3.
    QTest::newRow("50") << 50.0 << 5.666666666666666;
    QTest::newRow("60") << 60.0 << 7.0;
    QTest::newRow("65") << 65.0 << 7.5;
    QTest::newRow("80") << 80.0 << 9.0;
    QTest::newRow("85") << 85.0 << 11.5;
    // From (90, 14) to (99, 30): 14 + (5 / 9) * 16 = 22.888…
    QTest::newRow("95") << 95.0 << 22.88888888888889;
    QTest::newRow("99") << 99.0 << 30.0;
    QTest::newRow("100") << 100.0 << 30.0;
    QTest::newRow("infinity") << infinity << 30.0;
    QTest::newRow("-infinity") << -infinity << 1.0;
    // NaN lands on the top interval, as +infinity does, not on the bottom one.
    QTest::newRow("NaN") << nan << 30.0;
}

void HumidityCurveTest::interval()
{
    QFETCH(double, humidity);
    QFETCH(double, interval);
    // Exact: the decision compares sums of these without tolerance.
    QCOMPARE(std::bit_cast<qint64>(HumidityCurve().interval(humidity)), std::bit_cast<qint64>(interval));
}

void HumidityCurveTest::dailyFractions()
{
    const HumidityCurve curve;
    // These are 1/3, 3/17 ≈ 0.17647 and 1/22.889 ≈ 0.04369, each shown to four places.
    QCOMPARE(QString::number(1.0 / curve.interval(30), 'f', 4), QStringLiteral("0.3333"));
    QCOMPARE(QString::number(1.0 / curve.interval(50), 'f', 4), QStringLiteral("0.1765"));
    QCOMPARE(QString::number(1.0 / curve.interval(95), 'f', 4), QStringLiteral("0.0437"));
}

INKOVARA_TEST_MAIN(HumidityCurveTest)
#include "tst_HumidityCurve.moc"
