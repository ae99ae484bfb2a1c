// The two weather readers on byte fixtures: what they print, what they hand on, and
// that today's value is handed to the publisher before the continuation runs.
#include "humidity/WeatherResponses.h"
#include "platform/Calendar.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Answer = UrlSession::Answer;
using OptionalList = std::optional<QList<double>>;

// These declarations let the Answer and optional types serve as QTest data columns.
Q_DECLARE_METATYPE(UrlSession::Answer)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(OptionalList)

namespace {

// A completed transfer with the given bytes and status, 200 unless stated, and no transport error.
Answer body(const QByteArray& bytes, int status = 200)
{
    return { bytes, status, std::nullopt };
}

// The time and means arrays are spliced in as raw JSON text. Rows pass "[]" for the times when day
// labels don't matter.
QByteArray archive(const QByteArray& time, const QByteArray& means)
{
    return R"({"latitude":52.52,"longitude":13.419998,"generationtime_ms":0.18,"utc_offset_seconds":7200,)"
           R"("timezone":"Europe/Berlin","timezone_abbreviation":"CEST","elevation":38.0,)"
           R"("daily_units":{"time":"iso8601","relative_humidity_2m_mean":"%"},"daily":{"time":)"
        + time + R"(,"relative_humidity_2m_mean":)" + means + "}}";
}

QByteArray numberList(int count, double value)
{
    QByteArray text = "[";
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + QByteArray::number(value);
    return text + "]";
}

} // namespace

class WeatherResponsesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before every test, so any calendar-dependent code sees Berlin time on every
    // machine.
    void initTestCase() { Calendar::setCurrentZoneForTesting(QTimeZone("Europe/Berlin")); }

    void today_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<std::optional<double>>("value");

        // The fixture stops right after the humidity key, so each row appends a value and the two
        // closing braces.
        const QByteArray forecast = R"({"latitude":52.52,"longitude":13.419998,"generationtime_ms":0.18,)"
                                    R"("utc_offset_seconds":7200,"timezone":"Europe/Berlin",)"
                                    R"("timezone_abbreviation":"CEST","elevation":38.0,"current_units":)"
                                    R"({"time":"iso8601","interval":"seconds","relative_humidity_2m":"%"},)"
                                    R"("current":{"time":"2025-06-29T22:45","interval":900,"relative_humidity_2m":)";
        // A whole value prints with ".0", as 65 becomes "65.0%". A fraction such as 65.25 prints
        // in full.
        QTest::newRow("whole number") << body(forecast + "65}}")
                                      << QStringList { "🔍 今天湿度请求状态码: 200", "✅ 成功获取今天湿度: 65.0%" }
                                      << std::optional<double>(65.0);
        QTest::newRow("fraction") << body(forecast + "65.25}}")
                                  << QStringList { "🔍 今天湿度请求状态码: 200", "✅ 成功获取今天湿度: 65.25%" }
                                  << std::optional<double>(65.25);
        // Values outside 0 to 100 are neither clamped nor rejected. They are printed, published
        // and handed on as they are.
        QTest::newRow("above 100 unchanged")
            << body(forecast + "120}}") << QStringList { "🔍 今天湿度请求状态码: 200", "✅ 成功获取今天湿度: 120.0%" }
            << std::optional<double>(120.0);
        QTest::newRow("negative unchanged")
            << body(forecast + "-5}}") << QStringList { "🔍 今天湿度请求状态码: 200", "✅ 成功获取今天湿度: -5.0%" }
            << std::optional<double>(-5.0);
        // With no transfer there is no status line, only the failure line.
        QTest::newRow("transport error") << Answer { std::nullopt, std::nullopt,
            QStringLiteral("The request timed out.") }
                                         << QStringList { "❌ 获取今天湿度失败: The request timed out." }
                                         << std::optional<double>();
        // A missing body differs from an empty one: it warns of no data, while an empty body fails
        // in parsing (see todayParseErrors).
        QTest::newRow("no body") << Answer { std::nullopt, 200, std::nullopt }
                                 << QStringList { "🔍 今天湿度请求状态码: 200", "⚠️ 今天湿度无返回数据" }
                                 << std::optional<double>();
        // The today reader does not report the API's reason. A 400 body without "current" is only
        // a missing field.
        QTest::newRow("400 without current")
            << body(R"({"error":true,"reason":"Latitude must be in range of -90 to 90°."})", 400)
            << QStringList { "🔍 今天湿度请求状态码: 400", "⚠️ 今天湿度缺少 'current' 字段" }
            << std::optional<double>();
        // Valid JSON that is not an object gives the "parse failed" warning, not the ❌ parse
        // error.
        QTest::newRow("top level array") << body(
            "[1,2]") << QStringList { "🔍 今天湿度请求状态码: 200", "⚠️ 今天湿度 JSON 解析失败" }
                                         << std::optional<double>();
        QTest::newRow("current not an object")
            << body(R"({"current":[65]})")
            << QStringList { "🔍 今天湿度请求状态码: 200", "⚠️ 今天湿度缺少 'current' 字段" }
            << std::optional<double>();
        // A null value and a text value are both treated as a missing field, and nothing is
        // published.
        QTest::newRow("null value") << body(R"({"current":{"relative_humidity_2m":null}})")
                                    << QStringList { "🔍 今天湿度请求状态码: 200",
                                           "⚠️ 今天湿度缺少 'relative_humidity_2m' 字段" }
                                    << std::optional<double>();
        QTest::newRow("text value") << body(R"({"current":{"relative_humidity_2m":"65"}})")
                                    << QStringList { "🔍 今天湿度请求状态码: 200",
                                           "⚠️ 今天湿度缺少 'relative_humidity_2m' 字段" }
                                    << std::optional<double>();
    }

    void today()
    {
        QFETCH(Answer, answer);
        QFETCH(QStringList, lines);
        QFETCH(std::optional<double>, value);

        LineCapture capture;
        QStringList events;
        // The continuation is counted, so every path must call it exactly once. The events list
        // records its order relative to the publisher.
        int calls = 0;
        std::optional<double> delivered;
        WeatherResponses::parseTodayHumidity(
            answer,
            [&](std::optional<double> today) {
                ++calls;
                delivered = today;
                events << QStringLiteral("continue");
            },
            [&](double today) { events << QStringLiteral("publish %1").arg(today); });

        QCOMPARE(capture.lines(), lines);
        QCOMPARE(calls, 1);
        QCOMPARE(delivered, value);
        // With a value, publishing must come before the continuation. Without one, the publisher
        // must not be called at all.
        if (value)
            QCOMPARE(events, QStringList({ QStringLiteral("publish %1").arg(*value), QStringLiteral("continue") }));
        else
            QCOMPARE(events, QStringList { QStringLiteral("continue") });
    }

    // Broken JSON of several kinds, and an empty body, fail in parsing with the reason.
    void todayParseErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each body is sent with status 502, showing that a parse failure is still reported after
        // an error status.
        QTest::newRow("empty body") << QByteArray();
        QTest::newRow("truncated") << QByteArray(R"({"current":{"relative_humidity_2m":6)");
        QTest::newRow("html") << QByteArray("<html><body>502 Bad Gateway</body></html>");
        QTest::newRow("NaN") << QByteArray(R"({"current":{"relative_humidity_2m":NaN}})");
    }

    void todayParseErrors()
    {
        QFETCH(QByteArray, bytes);
        LineCapture capture;
        // delivered starts engaged at 1.0, so the check below proves the continuation actually set
        // it to nullopt. The publisher fails the test if it is reached.
        std::optional<double> delivered = 1.0;
        WeatherResponses::parseTodayHumidity(
            body(bytes, 502), [&](std::optional<double> today) { delivered = today; },
            [](double) { QFAIL("published"); });
        QCOMPARE(capture.lines().size(), 2);
        QCOMPARE(capture.lines().first(), QStringLiteral("🔍 今天湿度请求状态码: 502"));
        QVERIFY2(capture.lines().last().startsWith(QStringLiteral("❌ 今天湿度 JSON 解析错误: QJsonParseError(")),
            qPrintable(capture.lines().last()));
        QVERIFY(!delivered);
    }

    void history_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<OptionalList>("values");

        QList<double> full(29, 62.0);
        // Exactly 29 values give no "incomplete" warning.
        QTest::newRow("complete") << body(archive("[]", numberList(29, 62)))
                                  << QStringList { "🔍 历史湿度请求状态码: 200", "✅ 成功获取历史湿度数据: 29 天",
                                         "📈 历史湿度范围: 最小 62.0%, 最大 62.0%, 平均 62.0%" }
                                  << OptionalList(full);
        QTest::newRow("27 of 29")
            << body(archive("[]", numberList(27, 70.5)))
            << QStringList { "🔍 历史湿度请求状态码: 200",
                   "⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 27 天",
                   "📈 历史湿度范围: 最小 70.5%, 最大 70.5%, 平均 70.5%" }
            << OptionalList(QList<double>(27, 70.5));
        // 101 is abnormal and 0 is flagged apart as possibly missing. Each is labelled by its own
        // day from the time array. The mean (0+50+101)/3 prints at full precision,
        // 50.333333333333336.
        QTest::newRow("0, 50, 101 with days")
            << body(archive(R"(["2025-03-01","2025-03-02","2025-03-03"])", "[0,50,101]"))
            << QStringList { "🔍 历史湿度请求状态码: 200",
                   "⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 3 天",
                   "⚠️ 历史湿度数据中有 1 天的数据异常", "  - 2025-03-03: 异常值 101.0",
                   "⚠️ 历史湿度数据中有 1 天的湿度值为 0%，可能是缺失数据",
                   "  - 2025-03-01: 湿度值为 0%", "📈 历史湿度范围: 最小 0.0%, 最大 101.0%, 平均 50.333333333333336%" }
            << OptionalList(QList<double> { 0, 50, 101 });
        // Only index 0 has a day, so -1 gets a detail line but 120 at index 3 does not. The two
        // zeros are counted without detail lines. The mean is (-1+0+0+120)/4 = 29.75.
        QTest::newRow("days shorter than values")
            << body(archive(R"(["2025-03-01"])", "[-1,0,0,120]"))
            << QStringList { "🔍 历史湿度请求状态码: 200",
                   "⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 4 天",
                   "⚠️ 历史湿度数据中有 2 天的数据异常", "  - 2025-03-01: 异常值 -1.0",
                   "⚠️ 历史湿度数据中有 2 天的湿度值为 0%，可能是缺失数据",
                   "📈 历史湿度范围: 最小 -1.0%, 最大 120.0%, 平均 29.75%" }
            << OptionalList(QList<double> { -1, 0, 0, 120 });
        // Without a time array the counts are reported but no detail lines are printed.
        QTest::newRow("no day texts")
            << body(R"({"daily":{"relative_humidity_2m_mean":[101]}})")
            << QStringList { "🔍 历史湿度请求状态码: 200",
                   "⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 1 天",
                   "⚠️ 历史湿度数据中有 1 天的数据异常",
                   "📈 历史湿度范围: 最小 101.0%, 最大 101.0%, 平均 101.0%" }
            << OptionalList(QList<double> { 101 });
        // A present but empty list prints no range line, yet it is still delivered as an empty
        // list, not as nullopt.
        QTest::newRow("empty list")
            << body(archive("[]", "[]"))
            << QStringList { "🔍 历史湿度请求状态码: 200",
                   "⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 0 天" }
            << OptionalList(QList<double>());
        // Days the archive has not filled yet are missing days: reported as such, then
        // filled from the nearest newer day (today, 80 %, for the newest) to a full list.
        QList<double> nullTail(27, 62.0);
        nullTail << 80.0 << 80.0;
        // chopped(1) removes the closing bracket, giving 27 values plus two nulls, 29 entries. The
        // count and the range use only the 27 real values.
        QTest::newRow("two null newest days")
            << body(archive("[]", numberList(27, 62).chopped(1) + ",null,null]"))
            << QStringList { "🔍 历史湿度请求状态码: 200",
                   "⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 27 天",
                   "📈 历史湿度范围: 最小 62.0%, 最大 62.0%, 平均 62.0%" }
            << OptionalList(nullTail);
        // The null takes its newer neighbour, 63. The mean uses only the real days: (61+63)/2 =
        // 62.
        QTest::newRow("one null inside") << body(archive("[]", "[61,null,63]"))
                                         << QStringList { "🔍 历史湿度请求状态码: 200",
                                                "⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 2 天",
                                                "📈 历史湿度范围: 最小 61.0%, 最大 63.0%, 平均 62.0%" }
                                         << OptionalList(QList<double> { 61, 63, 63 });
        // Index 1 copies index 2 (101) and the newest null takes today's 80. The zero and the
        // abnormal day keep their own dates, 03-01 and 03-03. The mean is (0+101)/2 = 50.5.
        QTest::newRow("nulls among zero and abnormal days, labelled by their own day")
            << body(archive(R"(["2025-03-01","2025-03-02","2025-03-03","2025-03-04"])", "[0,null,101,null]"))
            << QStringList { "🔍 历史湿度请求状态码: 200",
                   "⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 2 天",
                   "⚠️ 历史湿度数据中有 1 天的数据异常", "  - 2025-03-03: 异常值 101.0",
                   "⚠️ 历史湿度数据中有 1 天的湿度值为 0%，可能是缺失数据", "  - 2025-03-01: 湿度值为 0%",
                   "📈 历史湿度范围: 最小 0.0%, 最大 101.0%, 平均 50.5%" }
            << OptionalList(QList<double> { 0, 101, 101, 80 });
        // A list with no real value is treated as a missing field, and nothing is delivered.
        QTest::newRow("nulls only") << body(archive("[]", "[null,null,null]"))
                                    << QStringList { "🔍 历史湿度请求状态码: 200",
                                           "⚠️ 历史湿度缺少 'relative_humidity_2m_mean' 字段" }
                                    << OptionalList();
        // One text entry rejects the whole list, not just that day.
        QTest::newRow("a text day") << body(archive("[]", R"([61,"62",63])"))
                                    << QStringList { "🔍 历史湿度请求状态码: 200",
                                           "⚠️ 历史湿度缺少 'relative_humidity_2m_mean' 字段" }
                                    << OptionalList();
        QTest::newRow("means not an array") << body(R"({"daily":{"relative_humidity_2m_mean":"62"}})")
                                            << QStringList { "🔍 历史湿度请求状态码: 200",
                                                   "⚠️ 历史湿度缺少 'relative_humidity_2m_mean' 字段" }
                                            << OptionalList();
        // Only when "reason" is a string is the answer reported as an API error.
        QTest::newRow("error with reason")
            << body(R"({"error":true,"reason":"Parameter 'start_date' is out of allowed range"})", 400)
            << QStringList { "🔍 历史湿度请求状态码: 400",
                   "❌ 历史湿度 API 错误: Parameter 'start_date' is out of allowed range" }
            << OptionalList();
        // Without a reason, the error flag alone is not reported. Parsing goes on and stops at the
        // missing "daily".
        QTest::newRow("error without reason")
            << body(R"({"error":true})", 429)
            << QStringList { "🔍 历史湿度请求状态码: 429", "⚠️ 历史湿度缺少 'daily' 字段" }
            << OptionalList();
        // With a non-string reason and "daily" present, the error flag is ignored and the list is
        // read as usual.
        QTest::newRow("error true, reason a number, daily present")
            << body(R"({"error":true,"reason":7,"daily":{"relative_humidity_2m_mean":[]}})")
            << QStringList { "🔍 历史湿度请求状态码: 200",
                   "⚠️ 历史湿度数据不完整: 需要 29 天数据，但只获取到 0 天" }
            << OptionalList(QList<double>());
        QTest::newRow("top level array") << body(
            "[]") << QStringList { "🔍 历史湿度请求状态码: 200", "⚠️ 历史湿度 JSON 解析失败" }
                                         << OptionalList();
        QTest::newRow("transport error") << Answer { std::nullopt, std::nullopt, QStringLiteral("Connection refused") }
                                         << QStringList { "❌ 获取历史湿度失败: Connection refused" } << OptionalList();
        QTest::newRow("no body") << Answer { std::nullopt, 200, std::nullopt }
                                 << QStringList { "🔍 历史湿度请求状态码: 200", "⚠️ 历史湿度无返回数据" }
                                 << OptionalList();
    }

    void history()
    {
        QFETCH(Answer, answer);
        QFETCH(QStringList, lines);
        QFETCH(OptionalList, values);

        // 10:00 on 31 March 2025 asks for 1 to 29 March: 29 days across the DST change.
        const QTimeZone berlin("Europe/Berlin");
        // Both ends sit at 10:00 Berlin time. 80.0 is today's value, which fills null days that
        // have no newer day.
        const QDateTime start(QDate(2025, 3, 1), QTime(10, 0), berlin);
        const QDateTime end(QDate(2025, 3, 29), QTime(10, 0), berlin);
        LineCapture capture;
        int calls = 0;
        OptionalList delivered;
        WeatherResponses::parseHistoricalHumidity(
            answer,
            [&](const OptionalList& list) {
                ++calls;
                delivered = list;
            },
            start, end, 80.0);
        QCOMPARE(capture.lines(), lines);
        // Each answer must lead to exactly one delivery.
        QCOMPARE(calls, 1);
        QCOMPARE(delivered, values);
    }

    void historyParseError()
    {
        LineCapture capture;
        // delivered starts as an engaged empty list, so !delivered proves the continuation
        // received nullopt.
        OptionalList delivered = QList<double>();
        WeatherResponses::parseHistoricalHumidity(
            body(archive("[]", "[1,2")), [&](const OptionalList& list) { delivered = list; }, QDateTime(), QDateTime(),
            80.0);
        // The status line comes first, then the parse error line.
        QCOMPARE(capture.lines().size(), 2);
        QVERIFY(capture.lines().last().startsWith(QStringLiteral("❌ 历史湿度 JSON 解析错误: QJsonParseError(")));
        QVERIFY(!delivered);
    }
};

INKOVARA_TEST_MAIN(WeatherResponsesTest)
#include "tst_WeatherResponses.moc"
