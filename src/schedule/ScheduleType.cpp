/*
 * Converts the schedule kind to and from the raw texts used in stored data, and to a display name.
 * fromRawValue inverts rawValue by scanning allCases, so a kind missing from that list could never
 * be read back.
 */
#include "schedule/ScheduleType.h"

#include "localization/LocalizationManager.h"

QList<ScheduleType> ScheduleTypes::allCases()
{
    return { ScheduleType::daily, ScheduleType::weekly, ScheduleType::monthly, ScheduleType::automatic };
}

QString ScheduleTypes::rawValue(ScheduleType type)
{
    switch (type) {
    case ScheduleType::daily:
        return QStringLiteral("daily");
    case ScheduleType::weekly:
        return QStringLiteral("weekly");
    case ScheduleType::monthly:
        return QStringLiteral("monthly");
    case ScheduleType::automatic:
        // The raw text is "auto", not the enumerator's name.
        return QStringLiteral("auto");
    }
    // Reached only for a value outside the enumerators; weekly matches the option's default type.
    return QStringLiteral("weekly");
}

std::optional<ScheduleType> ScheduleTypes::fromRawValue(const QString& raw)
{
    for (ScheduleType type : allCases())
        if (rawValue(type) == raw)
            return type;
    return std::nullopt;
}

QString ScheduleTypes::displayName(ScheduleType type)
{
    QString key;
    switch (type) {
    case ScheduleType::daily:
        key = QStringLiteral("Daily");
        break;
    case ScheduleType::weekly:
        key = QStringLiteral("Weekly");
        break;
    case ScheduleType::monthly:
        key = QStringLiteral("Monthly");
        break;
    case ScheduleType::automatic:
        key = QStringLiteral("Smart");
        break;
    }
    // Display names use the in-app localization with an empty comment, unlike the schedule
    // sentences, which follow the system bundle.
    return LocalizationManager::shared().localizedString(key, QString());
}
