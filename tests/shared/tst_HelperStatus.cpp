/*
 * Pins the exact status texts of HelperStatus: each is a fixed prefix followed by a message,
 * failure codes in signed decimal, and for the earlier-wake text the instant in UTC to whole
 * seconds, so 13:59:50.700 at +01:00 reads 12:59:50 +0000.
 */
#include "shared/HelperStatus.h"

#include "support/TestEnvironment.h"

#include <QTest>

class TestHelperStatus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void texts()
    {
        QCOMPARE(HelperStatus::parseFailed(), QStringLiteral("com.morvane.InkovaraHelper Failed to parse date"));
        QCOMPARE(HelperStatus::inThePast(), QStringLiteral("com.morvane.InkovaraHelper Wakeup time is in the past"));
        QCOMPARE(HelperStatus::scheduled(), QStringLiteral("com.morvane.InkovaraHelper Successfully scheduled wakeup"));
        QCOMPARE(HelperStatus::scheduleFailed(-13),
            QStringLiteral("com.morvane.InkovaraHelper Failed to schedule wakeup: -13"));
        // The smallest 32-bit code prints with its minus sign and all ten digits.
        QCOMPARE(HelperStatus::scheduleFailed(std::numeric_limits<qint32>::min()),
            QStringLiteral("com.morvane.InkovaraHelper Failed to schedule wakeup: -2147483648"));
        // Read in UTC whatever the instant's own zone.
        QCOMPARE(HelperStatus::scheduledEarlier(
                     QDateTime(QDate(2030, 3, 1), QTime(13, 59, 50, 700), Qt::OffsetFromUTC, 3600)),
            QStringLiteral("com.morvane.InkovaraHelper Successfully scheduled wakeup at: 2030-03-01 12:59:50 +0000 (an "
                           "earlier wake comes first; this one is kept)"));
    }
};

INKOVARA_TEST_MAIN(TestHelperStatus)
#include "tst_HelperStatus.moc"
