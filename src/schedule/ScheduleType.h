#pragma once

#include <QList>
#include <QString>

#include <optional>

// The schedule's kind. "auto" fires daily and prints only when the humidity says so.
enum class ScheduleType { daily, weekly, monthly, automatic };

namespace ScheduleTypes {

// In declaration order: daily, weekly, monthly, auto.
QList<ScheduleType> allCases();
// "daily", "weekly", "monthly", "auto".
QString rawValue(ScheduleType type);
// Exact, case-sensitive match of a raw text; nothing otherwise.
std::optional<ScheduleType> fromRawValue(const QString& raw);
// "Daily", "Weekly", "Monthly", "Smart" in the in-app language.
QString displayName(ScheduleType type);

} // namespace ScheduleTypes
