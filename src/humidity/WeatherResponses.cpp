/*
 * Turns the weather service's two JSON answers into humidity values: the current reading and a
 * list of daily means. Both public readers climb the same ladder: transport error, missing body,
 * malformed JSON, then missing member. At the first failed step they print one console line and
 * call the continuation with nothing. The local helpers do the typed extraction, while
 * reportValues only prints diagnostics and filledIn builds the list that is handed on.
 */
#include "humidity/WeatherResponses.h"

#include "platform/Calendar.h"
#include "platform/Console.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Qt's counterpart of the platform error's full text form: the message and where.
QString parseErrorText(const QJsonParseError& error)
{
    return QStringLiteral("QJsonParseError(%1, offset %2)").arg(error.errorString()).arg(error.offset);
}

// Returns nothing when the key is missing or holds anything but an object, null included, so a
// wrong type reads like a missing field.
std::optional<QJsonObject> object(const QJsonObject& parent, const QString& key)
{
    const QJsonValue value = parent.value(key);
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

// Only an array whose every element is a number or null counts. A null is a day the
// archive has not filled yet; a list with nothing but such days counts as absent.
std::optional<QList<std::optional<double>>> dailyMeans(const QJsonObject& parent, const QString& key)
{
    const QJsonValue value = parent.value(key);
    if (!value.isArray())
        return std::nullopt;
    QList<std::optional<double>> result;
    bool anyKnown = false;
    for (const QJsonValue& element : value.toArray()) {
        if (element.isNull()) {
            result.append(std::nullopt);
        } else if (element.isDouble()) {
            result.append(element.toDouble());
            anyKnown = true;
        } else {
            // One string, bool or nested value rejects the whole array, not just that day.
            return std::nullopt;
        }
    }
    // An empty array passes as an empty list, and only a non-empty all-null one is absent. For
    // example, [null, null] gives none, [] gives {}, and [50, null] gives {50, none}.
    if (!result.isEmpty() && !anyKnown)
        return std::nullopt;
    return result;
}

// A missing day takes the value of the nearest newer day that has one; the newest
// missing days take today's value.
QList<double> filledIn(const QList<std::optional<double>>& means, double today)
{
    // Walks from the newest day back, carrying the last known value. For example, {40, none, 60,
    // none} with today 55 works out as index 3 taking 55, 2 keeping 60, 1 borrowing 60 and 0
    // keeping 40, giving {40, 60, 60, 55}.
    QList<double> result(means.size());
    double newer = today;
    for (qsizetype i = means.size() - 1; i >= 0; --i) {
        if (means[i])
            newer = *means[i];
        result[i] = newer;
    }
    return result;
}

// These are the day labels. A single non-string element drops the whole list, and reportValues
// then prints its counts without per-day lines.
std::optional<QStringList> strings(const QJsonObject& parent, const QString& key)
{
    const QJsonValue value = parent.value(key);
    if (!value.isArray())
        return std::nullopt;
    QStringList result;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString())
            return std::nullopt;
        result.append(element.toString());
    }
    return result;
}

// The body as a JSON object, or the reader's line for why not.
std::optional<QJsonObject> topLevel(const QByteArray& body, const QString& parseFailure, const QString& notObject)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // On failure exactly one caller-supplied line is printed: the parse text with Qt's message and
    // offset, or the not-an-object line for valid JSON such as an array.
    if (parseError.error != QJsonParseError::NoError) {
        Console::print(parseFailure + parseErrorText(parseError));
        return std::nullopt;
    }
    if (!document.isObject()) {
        Console::print(notObject);
        return std::nullopt;
    }
    return document.object();
}

// Prints console diagnostics only, and nothing it finds changes the list handed on. Counts and
// statistics cover just the known days, and expected is the number of days requested.
void reportValues(const QList<std::optional<double>>& means, const std::optional<QStringList>& days, qint64 expected)
{
    // Missing days are not counted, so the list reads as a short one.
    QList<qsizetype> known;
    for (qsizetype i = 0; i < means.size(); ++i) {
        if (means[i])
            known.append(i);
    }
    const auto value = [&means](qsizetype index) { return *means[index]; };

    // For example, with 7 days requested and 2 of the 7 values null, there are 5 known days, so
    // the incomplete line is printed.
    if (known.size() < expected)
        Console::print(QStringLiteral("⚠️ 历史湿度数据不完整: 需要 ") + QString::number(expected)
            + QStringLiteral(" 天数据，但只获取到 ") + QString::number(known.size()) + QStringLiteral(" 天"));
    else
        Console::print(
            QStringLiteral("✅ 成功获取历史湿度数据: ") + QString::number(known.size()) + QStringLiteral(" 天"));

    // A value that is non-finite or outside 0 to 100 is abnormal. Zero itself is not, and is
    // counted separately below.
    auto isAbnormal = [](double v) { return !std::isfinite(v) || v < 0 || v > 100; };
    const auto abnormal
        = std::count_if(known.cbegin(), known.cend(), [&](qsizetype i) { return isAbnormal(value(i)); });
    if (abnormal > 0) {
        Console::print(QStringLiteral("⚠️ 历史湿度数据中有 ") + QString::number(abnormal)
            + QStringLiteral(" 天的数据异常"));
        if (days) {
            for (qsizetype i : known) {
                // A label is printed only when the time list is long enough to hold this index.
                if (i < days->size() && isAbnormal(value(i)))
                    Console::print(QStringLiteral("  - ") + days->at(i) + QStringLiteral(": 异常值 ")
                        + Console::number(value(i)));
            }
        }
    }

    const auto zeros = std::count_if(known.cbegin(), known.cend(), [&](qsizetype i) { return value(i) == 0.0; });
    if (zeros > 0) {
        Console::print(QStringLiteral("⚠️ 历史湿度数据中有 ") + QString::number(zeros)
            + QStringLiteral(" 天的湿度值为 0%，可能是缺失数据"));
        if (days) {
            for (qsizetype i : known) {
                if (i < days->size() && value(i) == 0.0)
                    Console::print(QStringLiteral("  - ") + days->at(i) + QStringLiteral(": 湿度值为 0%"));
            }
        }
    }

    // With no known day there is no value to start the minimum from, so the summary is skipped.
    if (known.isEmpty())
        return;
    double minimum = value(known.first());
    double maximum = minimum;
    double sum = 0;
    for (qsizetype i : known) {
        const double v = value(i);
        if (v < minimum)
            minimum = v;
        if (v > maximum)
            maximum = v;
        sum += v;
    }
    // For example, known values 40, 60 and 80 print a minimum of 40, a maximum of 80 and an
    // average of 60.
    const double average = sum / static_cast<double>(known.size());
    Console::print(QStringLiteral("📈 历史湿度范围: 最小 ") + Console::number(minimum) + QStringLiteral("%, 最大 ")
        + Console::number(maximum) + QStringLiteral("%, 平均 ") + Console::number(average) + QStringLiteral("%"));
}

} // namespace

void WeatherResponses::parseTodayHumidity(
    const UrlSession::Answer& answer, const TodayContinuation& continuation, const std::function<void(double)>& publish)
{
    if (answer.error) {
        Console::print(QStringLiteral("❌ 获取今天湿度失败: ") + *answer.error);
        continuation(std::nullopt);
        return;
    }
    // The status is only logged. A 4xx or 5xx body is still parsed and fails only if it lacks the
    // fields read below.
    if (answer.statusCode)
        Console::print(QStringLiteral("🔍 今天湿度请求状态码: ") + QString::number(*answer.statusCode));
    if (!answer.body) {
        Console::print(QStringLiteral("⚠️ 今天湿度无返回数据"));
        continuation(std::nullopt);
        return;
    }
    const auto json = topLevel(*answer.body, QStringLiteral("❌ 今天湿度 JSON 解析错误: "),
        QStringLiteral("⚠️ 今天湿度 JSON 解析失败"));
    if (!json) {
        continuation(std::nullopt);
        return;
    }
    const auto current = object(*json, QStringLiteral("current"));
    if (!current) {
        Console::print(QStringLiteral("⚠️ 今天湿度缺少 'current' 字段"));
        continuation(std::nullopt);
        return;
    }
    const QJsonValue humidity = current->value(QStringLiteral("relative_humidity_2m"));
    if (!humidity.isDouble()) {
        Console::print(QStringLiteral("⚠️ 今天湿度缺少 'relative_humidity_2m' 字段"));
        continuation(std::nullopt);
        return;
    }
    const double value = humidity.toDouble();
    Console::print(QStringLiteral("✅ 成功获取今天湿度: ") + Console::number(value) + QStringLiteral("%"));
    publish(value);
    continuation(value);
}

void WeatherResponses::parseHistoricalHumidity(const UrlSession::Answer& answer,
    const HistoryContinuation& continuation, const QDateTime& startDate, const QDateTime& endDate, double today)
{
    if (answer.error) {
        Console::print(QStringLiteral("❌ 获取历史湿度失败: ") + *answer.error);
        continuation(std::nullopt);
        return;
    }
    if (answer.statusCode)
        Console::print(QStringLiteral("🔍 历史湿度请求状态码: ") + QString::number(*answer.statusCode));
    if (!answer.body) {
        Console::print(QStringLiteral("⚠️ 历史湿度无返回数据"));
        continuation(std::nullopt);
        return;
    }
    const auto json = topLevel(*answer.body, QStringLiteral("❌ 历史湿度 JSON 解析错误: "),
        QStringLiteral("⚠️ 历史湿度 JSON 解析失败"));
    if (!json) {
        continuation(std::nullopt);
        return;
    }
    const QJsonValue error = json->value(QStringLiteral("error"));
    const QJsonValue reason = json->value(QStringLiteral("reason"));
    // The answer counts as the service's error only when the flag is true and the reason is a
    // string. Otherwise it falls through to the 'daily' check, whose line is printed instead.
    if (error.isBool() && error.toBool() && reason.isString()) {
        Console::print(QStringLiteral("❌ 历史湿度 API 错误: ") + reason.toString());
        continuation(std::nullopt);
        return;
    }
    const auto daily = object(*json, QStringLiteral("daily"));
    if (!daily) {
        Console::print(QStringLiteral("⚠️ 历史湿度缺少 'daily' 字段"));
        continuation(std::nullopt);
        return;
    }
    const auto means = dailyMeans(*daily, QStringLiteral("relative_humidity_2m_mean"));
    if (!means) {
        Console::print(QStringLiteral("⚠️ 历史湿度缺少 'relative_humidity_2m_mean' 字段"));
        continuation(std::nullopt);
        return;
    }
    // Both ends count, so start and end dates six days apart expect 7 values. A span that cannot
    // be computed expects 0, so the incomplete warning never fires.
    const std::optional<int> span = Calendar::current().wholeDaysBetween(startDate, endDate);
    reportValues(*means, strings(*daily, QStringLiteral("time")), span ? *span + 1 : 0);
    // The filled list has one value per entry of the archive's array, which can differ in length
    // from the requested span.
    continuation(filledIn(*means, today));
}
