/*
 * Checks WakeTime's wake text both ways. format writes any instant as UTC with exactly three
 * fraction digits and a capital Z. parse accepts only that exact shape and returns a UTC moment,
 * or nothing for any other input. The format rows also round-trip through parse.
 */
#include "shared/WakeTime.h"

#include "support/TestEnvironment.h"

#include <QTest>
#include <QTimeZone>

class TestWakeTime : public QObject {
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("expected");
        const QDateTime moment(QDate(2025, 3, 1), QTime(13, 59, 50), Qt::UTC);
        QTest::newRow("utc") << moment << "2025-03-01T13:59:50.000Z";
        // Lord Howe's offset is a half hour, yet the text is the same as for the UTC row, because
        // format converts to UTC first.
        QTest::newRow("zone") << moment.toTimeZone(QTimeZone("Australia/Lord_Howe")) << "2025-03-01T13:59:50.000Z";
        QTest::newRow("milliseconds") << moment.addMSecs(7) << "2025-03-01T13:59:50.007Z";
    }

    void format()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, expected);
        QCOMPARE(WakeTime::format(moment), expected);
        // Parsing the formatted text must give the moment back in UTC, so a zoned input comes back
        // as its UTC equivalent.
        QCOMPARE(WakeTime::parse(expected), std::optional<QDateTime>(moment.toUTC()));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        // Each expected value is written in the same shape as the accepted input, so a match also
        // shows the milliseconds were kept.
        QTest::addColumn<QString>("expected"); // UTC, or empty when refused
        QTest::newRow("utc") << "2025-03-01T13:59:50.000Z"
                             << "2025-03-01T13:59:50.000Z";
        QTest::newRow("offset") << "2025-03-01T14:59:50.500+01:00"
                                << "";
        // Only Z is accepted; +00:00 is refused even though it names the same instant.
        QTest::newRow("zero offset") << "2025-03-01T13:59:50.000+00:00"
                                     << "";
        QTest::newRow("lower-case z") << "2025-03-01T13:59:50.000z"
                                      << "";
        QTest::newRow("two fraction digits") << "2025-03-01T13:59:50.00Z"
                                             << "";
        QTest::newRow("four fraction digits") << "2025-03-01T13:59:50.0000Z"
                                              << "";
        // 24 characters of a valid text plus 9976 zeros make 10000 characters.
        QTest::newRow("10000 characters") << "2025-03-01T13:59:50.000Z" + QString(9976, QLatin1Char('0')) << "";
        QTest::newRow("NUL byte") << QStringLiteral("2025-03-01T13:59:50.000Z") + QChar(0) << "";
        // Index 19 is the full stop before the fraction.
        QTest::newRow("NUL for the full stop")
            << QStringLiteral("2025-03-01T13:59:50.000Z").replace(19, 1, QChar(0)) << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("junk") << "tomorrow at noon"
                              << "";
        QTest::newRow("no fraction") << "2025-03-01T13:59:50Z"
                                     << "";
        QTest::newRow("no zone") << "2025-03-01T13:59:50.000"
                                 << "";
        QTest::newRow("space separator") << "2025-03-01 13:59:50.000Z"
                                         << "";
        QTest::newRow("leading space") << " 2025-03-01T13:59:50.000Z"
                                       << "";
        QTest::newRow("trailing newline") << "2025-03-01T13:59:50.000Z\n"
                                          << "";
        QTest::newRow("trailing text") << "2025-03-01T13:59:50.000Zjunk"
                                       << "";
        QTest::newRow("month 13") << "2025-13-01T13:59:50.000Z"
                                  << "";
        // Fields in range one by one but not a real date are refused.
        QTest::newRow("30 february") << "2025-02-30T13:59:50.000Z"
                                     << "";
        QTest::newRow("hour 25") << "2025-03-01T25:00:00.000Z"
                                 << "";
        QTest::newRow("minute 60") << "2025-03-01T13:60:00.000Z"
                                   << "";
        QTest::newRow("offset hour 25") << "2025-03-01T13:59:50.000+25:00"
                                        << "";
        // The year is written in Arabic-Indic digits; only ASCII digits are accepted.
        QTest::newRow("arabic digits") << QString::fromUtf8("٢٠٢٥-03-01T13:59:50.000Z") << "";
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const auto moment = WakeTime::parse(text);
        // A refused input becomes an empty string, which matches the empty expected value.
        QCOMPARE(moment ? moment->toString(Qt::ISODateWithMs) : QString(), expected);
        // An accepted value must carry the UTC spec, not an offset of zero.
        if (moment)
            QCOMPARE(moment->timeSpec(), Qt::UTC);
    }
};

INKOVARA_TEST_MAIN(TestWakeTime)
#include "tst_WakeTime.moc"
