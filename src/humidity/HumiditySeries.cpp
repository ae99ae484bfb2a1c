// The humidity series and the next-print estimate of the LocationHumidityFetcher.
#include "humidity/LocationHumidityFetcher.h"

#include "humidity/HumidityCurve.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/JsonInteger.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>

#include <cmath>

namespace {

// Days kept for display and publishing; older entries are dropped from the front.
constexpr qsizetype seriesLength = 30;

struct PrintTime {
    qint64 hour = 0;
    qint64 minute = 0;
};

// Hour and minute of the stored schedule option; 00:00 when none is stored or it does
// not read as an option (a text type, integer hour and minute, integer days if present).
PrintTime scheduledPrintTime()
{
    // Every failed check below falls back to 00:00 rather than reporting an error, so the ETA
    // string still shows a time.
    const auto data = UserDefaults::standard().data(DefaultsKey::scheduleOption);
    if (!data)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(*data);
    if (!document.isObject())
        return {};
    const QJsonObject object = document.object();
    if (!object.value(QStringLiteral("type")).isString())
        return {};
    // Day fields may be absent or null, but a present value that is not an integer rejects the
    // whole option.
    for (const char* day : { "dayOfWeek", "dayOfMonth" }) {
        const QJsonValue value = object.value(QLatin1String(day));
        if (!value.isUndefined() && !value.isNull() && !JsonInteger::value(value))
            return {};
    }
    const auto hour = JsonInteger::value(object.value(QStringLiteral("hour")));
    const auto minute = JsonInteger::value(object.value(QStringLiteral("minute")));
    if (!hour || !minute)
        return {};
    return { *hour, *minute };
}

// That wall-clock time on the day of `day`; nothing when the calendar has no such time.
std::optional<QDateTime> printTimeOn(const Calendar& calendar, const QDateTime& day, const PrintTime& time)
{
    // An hour or minute outside a day gives nothing instead of being passed to Calendar::date.
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59)
        return std::nullopt;
    const Calendar::DateParts parts = calendar.dateComponents(day);
    return calendar.date(
        parts.year, parts.month, parts.day, static_cast<int>(time.hour), static_cast<int>(time.minute), 0);
}

} // namespace

void LocationHumidityFetcher::handleHistoricalHumidity(const std::optional<QList<double>>& values, double today)
{
    // Nothing is published on failure, so the previous series and ETA stay as they were.
    if (!values) {
        Console::print(QStringLiteral("❌ 无法获取历史湿度"));
        return;
    }
    QList<double> series = *values;
    // After these appends the last two entries both hold today's value; the estimate reads the
    // series from its end.
    series.append(today);
    series.append(today);
    // Queued, so publishing runs on a later turn of this object's event loop, after the lines
    // below are printed.
    QMetaObject::invokeMethod(
        this, [this, series, today] { publishHumidity(series, today); }, Qt::QueuedConnection);

    Console::print(QStringLiteral("✅ 最终30天湿度（含今天）："));
    const qsizetype count = std::min(seriesLength, series.size());
    for (qsizetype i = 0; i < count; ++i) {
        // Labels count back from today: with 30 entries the first line is Day -29 and the last Day
        // 0.
        const qsizetype offset = count - 1 - i;
        const QString label = offset == 0 ? QStringLiteral("0") : QStringLiteral("-") + QString::number(offset);
        Console::print(QStringLiteral("Day ") + label + QStringLiteral(": ")
            + Console::number(series[series.size() - count + i]) + QStringLiteral("%"));
    }
}

void LocationHumidityFetcher::publishHumidity(const QList<double>& series, double today)
{
    // Keeps only the newest 30 entries; calculateNextPrintETA, called next, reads this stored
    // series.
    setFullHumidity(series.size() > seriesLength ? series.mid(series.size() - seriesLength) : series);
    setTodayHumidity(today);
    setNextPrintETA(calculateNextPrintETA());
    if (m_nextPrintETA) {
        const PrintTime time = scheduledPrintTime();
        // Month and day come from the ETA, the time from the schedule option, zero-padded, so 8:05
        // shows as 08:05.
        const QString day = Calendar::current().format(*m_nextPrintETA, QStringLiteral("MM-dd"));
        setNextPrintETAString(day
            + QString::asprintf(
                " %02lld:%02lld", static_cast<long long>(time.hour), static_cast<long long>(time.minute)));
    } else {
        setNextPrintETAString(QString());
    }
    // Posted whether or not an ETA was found, so listeners also hear when the string was cleared.
    NotificationCenter::defaultCenter().post(NotificationName::etaCalculated);
}

std::optional<QDateTime> LocationHumidityFetcher::calculateNextPrintETA()
{
    const PrintTime time = scheduledPrintTime();
    if (m_fullHumidity.isEmpty()) {
        Console::print(QStringLiteral("没有湿度数据可用，无法计算下次打印时间"));
        return std::nullopt;
    }
    const QDateTime now = Clock::now();
    const Calendar calendar = Calendar::current();

    QDateTime lastPrint;
    if (const auto stored = UserDefaults::standard().date(DefaultsKey::lastSuccessfulPrintDate)) {
        lastPrint = *stored;
        Console::print(QStringLiteral("从 UserDefaults 找到上次打印时间：") + Console::date(lastPrint));
    } else {
        // With no record, the last print is taken as one day before now, or as now itself if the
        // calendar cannot add the day.
        lastPrint = calendar.adding(Calendar::Unit::Day, -1, now).value_or(now);
        Console::print(QStringLiteral("未找到打印时间记录，假设上次打印是昨天：") + Console::date(lastPrint));
    }
    Console::print(QStringLiteral("使用的最近一次打印时间：") + Console::date(lastPrint));

    const std::optional<int> days = calendar.wholeDaysBetween(lastPrint, now);
    if (!days) {
        Console::print(QStringLiteral("计算自上次打印以来的天数出错"));
        // Without a day count the estimate falls back to the print time tomorrow.
        return printTimeOn(calendar, calendar.adding(Calendar::Unit::Day, 1, now).value_or(now), time);
    }
    Console::print(QStringLiteral("自上次打印以来的天数：") + QString::number(*days));

    // A negative count, when the last print lies after now, collects nothing; more days than
    // stored entries are capped at the series length.
    const qsizetype count = std::min<qsizetype>(std::max(*days, 0), m_fullHumidity.size());
    QList<double> collected;
    for (qsizetype i = 0; i < count; ++i) {
        // Newest first: i = 0 is the last entry of the series.
        const double value = m_fullHumidity[m_fullHumidity.size() - 1 - i];
        collected.append(value);
        Console::print(QStringLiteral("第 -") + QString::number(i) + QStringLiteral(" 天: 添加湿度 ")
            + Console::number(value) + QStringLiteral("%"));
    }
    Console::print(QStringLiteral("收集到 ") + QString::number(count) + QStringLiteral(" 天的湿度数据"));

    const HumidityCurve curve;
    double sum = 0.0;
    for (qsizetype j = 0; j < collected.size(); ++j) {
        const double interval = curve.interval(collected[j]);
        Console::print(QStringLiteral("第 -") + QString::number(j) + QStringLiteral(" 天: 湿度 ")
            + Console::number(collected[j]) + QStringLiteral("%, 间隔 ") + Console::number(interval)
            + QStringLiteral(" 天"));
        // Each day adds the fraction of a print it covers: three days at 60 % add 3/7, about 0.43.
        sum += 1.0 / interval;
    }
    Console::print(QStringLiteral("累积打印间隔：") + Console::number(sum) + QStringLiteral(" 天"));

    // A whole print has accumulated, so the ETA is today's print time, which may already be past.
    if (sum >= 1.0)
        return printTimeOn(calendar, now, time);

    const double latest = m_fullHumidity.isEmpty() ? 50.0 : m_fullHumidity.last();
    const double rate = 1.0 / curve.interval(latest);
    // Days still needed at the latest day's rate, rounded up: sum 0.5 with latest 80 % gives 0.5 /
    // (1/9) = 4.5, so 5 days.
    const double daysNeeded = std::ceil((1.0 - sum) / rate);
    Console::print(QStringLiteral("今天湿度 ") + Console::number(latest) + QStringLiteral("%, 每天贡献 ")
        + Console::number(rate) + QStringLiteral(", 还需 ") + Console::number(daysNeeded) + QStringLiteral(" 天"));
    // If the calendar cannot add the days, today is used.
    const QDateTime target = calendar.adding(Calendar::Unit::Day, static_cast<int>(daysNeeded), now).value_or(now);
    return printTimeOn(calendar, target, time);
}
