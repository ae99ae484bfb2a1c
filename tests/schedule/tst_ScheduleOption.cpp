/*
 * Checks the ScheduleOption value type and the ScheduleTypes helpers. These cover the raw string
 * for each type and its exact reverse lookup, display names, the default option, byte-exact JSON
 * output with a round trip, how lenient decoding is, which inputs decoding must reject with an
 * error text, and equality field by field. The local option() helper builds the aggregate in field
 * order (type, hour, minute, dayOfWeek, dayOfMonth), so the table rows stay short.
 */
#include "localization/LocalizationManager.h"
#include "schedule/ScheduleOption.h"
#include "support/TestEnvironment.h"

#include <QTest>

Q_DECLARE_METATYPE(ScheduleOption)

namespace {
// The parameters are qint64, so a large literal such as 9007199254740993LL passes through without
// narrowing.
ScheduleOption option(
    ScheduleType type, qint64 hour, qint64 minute, std::optional<qint64> dayOfWeek, std::optional<qint64> dayOfMonth)
{
    return ScheduleOption { type, hour, minute, dayOfWeek, dayOfMonth };
}
} // namespace

class ScheduleOptionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scheduleTypeRawValues();
    void displayNames();
    void defaultOption();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void decodeErrors_data();
    void decodeErrors();
    void equality();
};

void ScheduleOptionTest::scheduleTypeRawValues()
{
    // allCases has a fixed order, and that order is checked here.
    const QList<ScheduleType> all = ScheduleTypes::allCases();
    QCOMPARE(all,
        (QList<ScheduleType> {
            ScheduleType::daily, ScheduleType::weekly, ScheduleType::monthly, ScheduleType::automatic }));
    QStringList raw;
    for (ScheduleType type : all) {
        raw << ScheduleTypes::rawValue(type);
        // Each raw value must parse back to the same type.
        QCOMPARE(ScheduleTypes::fromRawValue(raw.last()), std::optional<ScheduleType>(type));
    }
    // The automatic type is stored as "auto", not as its enum name.
    QCOMPARE(raw, (QStringList { "daily", "weekly", "monthly", "auto" }));
    // Reverse lookup is exact and case-sensitive: "Daily", "automatic" and an empty string are all
    // rejected.
    QCOMPARE(ScheduleTypes::fromRawValue(QStringLiteral("Daily")), std::nullopt);
    QCOMPARE(ScheduleTypes::fromRawValue(QStringLiteral("automatic")), std::nullopt);
    QCOMPARE(ScheduleTypes::fromRawValue(QString()), std::nullopt);
}

void ScheduleOptionTest::displayNames()
{
    // Without a translation for the in-app language the key is the text.
    LocalizationManager::shared().setCurrentLanguage(QStringLiteral("xx"));
    // Display names are separate from raw values; automatic shows as "Smart".
    QCOMPARE(ScheduleTypes::displayName(ScheduleType::daily), QStringLiteral("Daily"));
    QCOMPARE(ScheduleTypes::displayName(ScheduleType::automatic), QStringLiteral("Smart"));
}

void ScheduleOptionTest::defaultOption()
{
    const ScheduleOption option = ScheduleOption::defaultOption();
    QCOMPARE(option.type, ScheduleType::weekly);
    QCOMPARE(option.hour, 14);
    QCOMPARE(option.minute, 0);
    QCOMPARE(option.dayOfWeek, std::optional<qint64>(7));
    QCOMPARE(option.dayOfMonth, std::nullopt);
    // A default-constructed option equals defaultOption(): weekly, Saturday (7), 14:00, with no
    // day of month.
    QCOMPARE(ScheduleOption(), option);
}

void ScheduleOptionTest::encode_data()
{
    QTest::addColumn<ScheduleOption>("option");
    QTest::addColumn<QByteArray>("json");

    // Keys are always written in the order type, hour, minute, dayOfWeek, dayOfMonth, and absent
    // days are left out rather than written as null.
    QTest::newRow("default") << ScheduleOption::defaultOption()
                             << QByteArray(R"({"type":"weekly","hour":14,"minute":0,"dayOfWeek":7})");
    QTest::newRow("daily") << option(ScheduleType::daily, 7, 5, {}, {})
                           << QByteArray(R"({"type":"daily","hour":7,"minute":5})");
    QTest::newRow("monthly") << option(ScheduleType::monthly, 8, 0, {}, 31)
                             << QByteArray(R"({"type":"monthly","hour":8,"minute":0,"dayOfMonth":31})");
    QTest::newRow("auto") << option(ScheduleType::automatic, 21, 30, {}, {})
                          << QByteArray(R"({"type":"auto","hour":21,"minute":30})");
    // When both days are set, both are written, even on a weekly option.
    QTest::newRow("both days") << option(ScheduleType::weekly, 0, 59, 1, 15)
                               << QByteArray(R"({"type":"weekly","hour":0,"minute":59,"dayOfWeek":1,"dayOfMonth":15})");
    // Out-of-range values such as hour 25 and minute -1 are written unchanged. 9007199254740993 is
    // 2^53+1 and is written as an exact integer.
    QTest::newRow("out of range and large") << option(ScheduleType::daily, 25, -1, {},
        9007199254740993LL) << QByteArray(R"({"type":"daily","hour":25,"minute":-1,"dayOfMonth":9007199254740993})");
}

void ScheduleOptionTest::encode()
{
    QFETCH(ScheduleOption, option);
    QFETCH(QByteArray, json);
    QCOMPARE(option.toJson(), json);
    // What is written reads back as the same option (where a double can carry it).
    if (!option.dayOfMonth || *option.dayOfMonth < (1LL << 53))
        QCOMPARE(ScheduleOption::fromJson(option.toJson()), std::optional<ScheduleOption>(option));
}

void ScheduleOptionTest::decode_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<ScheduleOption>("expected");

    // An unknown type string reads as weekly. A missing type or a non-string type is instead a
    // decode error (see decodeErrors).
    QTest::newRow("unknown type reads as weekly")
        << QByteArray(R"({"type":"hourly","hour":9,"minute":30})") << option(ScheduleType::weekly, 9, 30, {}, {});
    // A JSON null for a day is read as absent, not as zero.
    QTest::newRow("null day is absent") << QByteArray(R"({"type":"monthly","hour":8,"minute":0,"dayOfMonth":null})")
                                        << option(ScheduleType::monthly, 8, 0, {}, {});
    QTest::newRow("any key order, spaces, extra keys")
        << QByteArray(R"( { "dayOfWeek" : 3, "minute": 15, "extra": [1], "hour": 6, "type": "weekly" } )")
        << option(ScheduleType::weekly, 6, 15, 3, {});
    // Decoding does no range checks: hour 25 and day of week 9 are kept.
    QTest::newRow("out of range kept") << QByteArray(R"({"type":"weekly","hour":25,"minute":0,"dayOfWeek":9})")
                                       << option(ScheduleType::weekly, 25, 0, 9, {});
    // 9.0 is accepted because it is whole; 9.5 in decodeErrors is rejected.
    QTest::newRow("whole number written as double")
        << QByteArray(R"({"type":"daily","hour":9.0,"minute":0})") << option(ScheduleType::daily, 9, 0, {}, {});
}

void ScheduleOptionTest::decode()
{
    QFETCH(QByteArray, json);
    QFETCH(ScheduleOption, expected);
    QString error;
    const auto decoded = ScheduleOption::fromJson(json, &error);
    // QVERIFY2 prints the decoder's error text if decoding failed.
    QVERIFY2(decoded.has_value(), qPrintable(error));
    QCOMPARE(*decoded, expected);
}

void ScheduleOptionTest::decodeErrors_data()
{
    QTest::addColumn<QByteArray>("json");

    // Every row must decode to nullopt and also fill in a non-empty error message.
    QTest::newRow("not JSON") << QByteArray("{\"type\":");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("array") << QByteArray(R"([{"type":"daily","hour":1,"minute":2}])");
    QTest::newRow("missing hour") << QByteArray(R"({"type":"daily","minute":30})");
    QTest::newRow("missing minute") << QByteArray(R"({"type":"daily","hour":9})");
    QTest::newRow("missing type") << QByteArray(R"({"hour":9,"minute":30})");
    QTest::newRow("type not a text") << QByteArray(R"({"type":1,"hour":9,"minute":30})");
    QTest::newRow("null hour") << QByteArray(R"({"type":"daily","hour":null,"minute":30})");
    QTest::newRow("hour as text") << QByteArray(R"({"type":"daily","hour":"9","minute":30})");
    QTest::newRow("fractional hour") << QByteArray(R"({"type":"daily","hour":9.5,"minute":30})");
    // 1e300 is a whole number but far beyond the qint64 range, so it is rejected.
    QTest::newRow("minute too large") << QByteArray(R"({"type":"daily","hour":9,"minute":1e300})");
    QTest::newRow("day as text") << QByteArray(R"({"type":"weekly","hour":9,"minute":30,"dayOfWeek":"7"})");
    QTest::newRow("fractional day") << QByteArray(R"({"type":"monthly","hour":9,"minute":30,"dayOfMonth":1.5})");
    // A bool is not turned into a number for a day field.
    QTest::newRow("day as bool") << QByteArray(R"({"type":"weekly","hour":9,"minute":30,"dayOfWeek":true})");
}

void ScheduleOptionTest::decodeErrors()
{
    QFETCH(QByteArray, json);
    QString error;
    QCOMPARE(ScheduleOption::fromJson(json, &error), std::nullopt);
    QVERIFY(!error.isEmpty());
}

void ScheduleOptionTest::equality()
{
    // Changing any single field makes the options unequal, including whether an optional day is
    // present at all.
    const ScheduleOption a = option(ScheduleType::weekly, 14, 0, 7, {});
    QCOMPARE(a, option(ScheduleType::weekly, 14, 0, 7, {}));
    QVERIFY(a != option(ScheduleType::weekly, 14, 0, 7, 1));
    QVERIFY(a != option(ScheduleType::weekly, 14, 0, {}, {}));
    QVERIFY(a != option(ScheduleType::weekly, 14, 1, 7, {}));
    QVERIFY(a != option(ScheduleType::daily, 14, 0, 7, {}));
}

INKOVARA_TEST_MAIN(ScheduleOptionTest)
#include "tst_ScheduleOption.moc"
