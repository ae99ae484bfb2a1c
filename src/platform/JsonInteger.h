#pragma once

#include <QJsonValue>

#include <optional>

// JSON numbers arrive as integers or doubles; a whole value that fits 64 bits counts
// (3 and 3.0 both read as 3), anything else does not.
namespace JsonInteger {

std::optional<qint64> value(const QJsonValue& json);

} // namespace JsonInteger
