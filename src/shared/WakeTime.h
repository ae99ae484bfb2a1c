#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The wake time as both programs write it: internet date-time with fractional
// seconds, in UTC ("2025-03-01T13:59:50.000Z"). Parsing takes that shape only:
// no offset other than Z, exactly three fraction digits.
namespace WakeTime {

QString format(const QDateTime& moment);
std::optional<QDateTime> parse(const QString& text);

} // namespace WakeTime
