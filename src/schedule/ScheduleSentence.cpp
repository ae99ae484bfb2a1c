/*
 * Picks a localized sentence template for the schedule type and fills it through StringFormat with
 * a zero-padded time and, where the option has one, a weekday name or day number. Daily, weekly
 * and monthly return from inside the switch. The automatic case falls through to a base text,
 * which the humidity service may extend with a parenthesized place and truncated humidity. Every
 * template is looked up in the system-language bundle.
 */
#include "schedule/ScheduleSentence.h"

#include "humidity/HumidityService.h"
#include "platform/Bundle.h"
#include "platform/StringFormat.h"

#include <cmath>

namespace {

// These sentences follow the system language, not the in-app one.
QString text(const QString& key, const QString& comment)
{
    return Bundle::main().localizedString(key, comment);
}

QString weekdayName(qint64 dayOfWeek)
{
    // Index 0 is an empty placeholder, so day numbers 1 to 7 index the table directly.
    static const char* const names[]
        = { "", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };
    // Stored data can hold any number; outside the week the name stays empty.
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return QString();
    return text(QString::fromLatin1(names[dayOfWeek]), QStringLiteral("Day of week"));
}

} // namespace

QString ScheduleSentence::describe(
    const ScheduleOption& option, const HumidityService* fetcher, const QString& afterSuffix)
{
    // For example, hour 9 and minute 5 give "09:05"; %02lld only pads, so 123 or -1 print
    // unchanged.
    const QString time = QString::asprintf(
        "%02lld:%02lld", static_cast<long long>(option.hour), static_cast<long long>(option.minute));
    switch (option.type) {
    case ScheduleType::daily:
        return StringFormat::format(
            text(QStringLiteral("Print every day at %@"), QStringLiteral("Daily schedule format")), { time });
    case ScheduleType::weekly:
        // A weekly option whose day is absent, such as one read with a null day, uses the day-less
        // template.
        if (option.dayOfWeek)
            return StringFormat::format(
                text(QStringLiteral("Print every %@ at %@"), QStringLiteral("Weekly schedule format")),
                { weekdayName(*option.dayOfWeek), time });
        return StringFormat::format(
            text(QStringLiteral("Print weekly at %@"), QStringLiteral("Weekly schedule format")), { time });
    case ScheduleType::monthly:
        // The day goes to the %d slot as an integer and is not range-checked, so 40 reads as "day
        // 40".
        if (option.dayOfMonth)
            return StringFormat::format(
                text(QStringLiteral("Print on day %d of each month at %@"), QStringLiteral("Monthly schedule format")),
                { *option.dayOfMonth, time });
        return StringFormat::format(
            text(QStringLiteral("Print monthly at %@"), QStringLiteral("Monthly schedule format")), { time });
    // Breaking here sends automatic on to the humidity text below the switch.
    case ScheduleType::automatic:
        break;
    }

    const QString base
        = text(QStringLiteral("Smart print by humidity"), QStringLiteral("Auto print schedule description"));
    if (!fetcher)
        return base;
    const QString location = fetcher->currentLocation();
    const double humidity = fetcher->todayHumidity();
    // A humidity that is not a finite number counts as none.
    const bool hasHumidity = std::isfinite(humidity) && humidity > 0;
    if (location.isEmpty() && !hasHumidity)
        return base;
    QString suffix = location;
    if (hasHumidity) {
        // With "Oslo" and 64.9 the suffix is "Oslo h64%"; with an empty location and the same
        // humidity it is "h64%".
        if (!location.isEmpty())
            suffix += QLatin1Char(' ');
        suffix += QStringLiteral("h%1%").arg(static_cast<qint64>(std::trunc(humidity)));
    }
    // afterSuffix is added only on this path; the early returns of the base text leave it out.
    return base + QStringLiteral(" (") + suffix + QLatin1Char(')') + afterSuffix;
}
