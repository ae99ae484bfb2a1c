#pragma once

#include "schedule/ScheduleType.h"

#include <QByteArray>
#include <QString>

#include <optional>

// When the test page is printed. Ranges are not checked here: stored data can hold
// any integer and each reader copes.
struct ScheduleOption {
    ScheduleType type = ScheduleType::weekly;
    qint64 hour = 14;
    qint64 minute = 0;
    std::optional<qint64> dayOfWeek = 7; // 1 = Sunday ... 7 = Saturday
    std::optional<qint64> dayOfMonth; // 1 ... 31

    // Weekly, Saturday, 14:00.
    static ScheduleOption defaultOption();

    bool operator==(const ScheduleOption& other) const = default;

    // Compact JSON: "type", "hour", "minute", then each present day; absent days are
    // left out, never written as null.
    QByteArray toJson() const;
    // Fails (with a reason) on anything but an object with a text "type" and integer
    // "hour" and "minute"; an unknown type text reads as weekly; null days are absent.
    static std::optional<ScheduleOption> fromJson(const QByteArray& json, QString* error = nullptr);
};
