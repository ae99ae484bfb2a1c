/*
 * Decides whether a scheduled print is due from the humidity since the last successful print. It
 * finds the newest record whose message starts "Success printed:" and counts whole days since it.
 * It then takes that many of the newest daily humidity values. Each day adds 1 divided by the
 * curve's interval for its humidity, and the print is due once the sum reaches 1. Every path that
 * has a fetcher stores a total on it: 1.0 for missing data, log or success, 0 when declining by
 * date, otherwise the sum.
 */
#include "schedule/ScheduleManager.h"

#include "humidity/HumidityCurve.h"
#include "humidity/HumidityService.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "printlog/LogManager.h"
#include "schedule/AppContext.h"

bool ScheduleManager::shouldPrintBasedOnHumidity()
{
    // With no delegate or no fetcher it prints and stores no total.
    HumidityService* fetcher = m_appDelegate ? m_appDelegate->fetcher() : nullptr;
    if (!fetcher) {
        Console::print(QStringLiteral("Fetcher not available, recommending to print"));
        return true;
    }
    Console::print(QStringLiteral("Refreshing humidity data before making print decision..."));
    fetcher->refreshHumidity();

    const QList<double> humidity = fetcher->fullHumidity();
    if (humidity.isEmpty()) {
        Console::print(QStringLiteral("No humidity data available, recommending to print"));
        fetcher->setTotalHumidity(1.0);
        return true;
    }

    // m_appDelegate cannot be null here, since the fetcher came from it.
    LogManager* logManager = m_appDelegate->logManager();
    if (!logManager) {
        Console::print(QStringLiteral("LogManager not available, recommending to print"));
        fetcher->setTotalHumidity(1.0);
        return true;
    }

    // Only just after start can the file still be loading; the decision needs it.
    logManager->waitUntilLoaded();
    std::optional<QDateTime> lastSuccess;
    for (const PrintLog& log : logManager->logs()) {
        // The list is newest first, so the first match is the latest success.
        if (log.message.startsWith(QStringLiteral("Success printed:"), Qt::CaseSensitive)) {
            lastSuccess = log.timestamp;
            break;
        }
    }
    if (!lastSuccess) {
        Console::print(QStringLiteral("No previous successful print found, recommending to print"));
        fetcher->setTotalHumidity(1.0);
        return true;
    }
    Console::print(QStringLiteral("Last successful print was at: ") + Console::date(*lastSuccess));

    const Calendar calendar = Calendar::current();
    const QDateTime now = Clock::now();
    // Checked before counting days, so a day that already had a print declines without looking at
    // humidity.
    if (calendar.isSameDay(*lastSuccess, now)) {
        Console::print(QStringLiteral("Already printed today, no need to print again"));
        fetcher->setTotalHumidity(0);
        return false;
    }
    const std::optional<int> days = calendar.wholeDaysBetween(*lastSuccess, now);
    if (!days || *days < 1) {
        Console::print(QStringLiteral("Error calculating days since last print or less than a day, not printing"));
        fetcher->setTotalHumidity(0);
        return false;
    }
    Console::print(QStringLiteral("Days since last print: ") + QString::number(*days));

    // The newest value is last. With 3 days and 7 values, indices 6, 5 and 4 are taken. With 10
    // days, only the 7 values there are used.
    const qsizetype count = std::min<qsizetype>(*days, humidity.size());
    QList<double> taken;
    for (qsizetype i = 0; i < count; ++i) {
        const double value = humidity[humidity.size() - 1 - i];
        taken.append(value);
        Console::print(QStringLiteral("Day -") + QString::number(i) + QStringLiteral(": Added humidity ")
            + Console::number(value) + QStringLiteral("%"));
    }
    Console::print(QStringLiteral("Collected ") + QString::number(taken.size())
        + QStringLiteral(" days of humidity data since last print"));

    const HumidityCurve curve;
    double sum = 0;
    for (qsizetype i = 0; i < taken.size(); ++i) {
        const double interval = curve.interval(taken[i]);
        Console::print(QStringLiteral("Day -") + QString::number(i) + QStringLiteral(": Humidity ")
            + Console::number(taken[i]) + QStringLiteral("%, Interval ") + Console::number(interval)
            + QStringLiteral(" days"));
        // A day whose interval is 2 adds 0.5. Two such days reach 1.0 and print, while two 3-day
        // days give about 0.667 and decline.
        sum = sum + 1.0 / interval;
    }
    Console::print(
        QStringLiteral("Total accumulated print interval: ") + Console::number(sum) + QStringLiteral(" days"));

    fetcher->setTotalHumidity(sum);
    // No tolerance: a hair below 1.0 after rounding declines.
    return sum >= 1.0;
}
