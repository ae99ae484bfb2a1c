/*
 * Reads a JSON number as a qint64: a value Qt already holds as an integer passes as is, and a
 * double passes only when it is finite, whole and in range.
 */
#include "platform/JsonInteger.h"

#include <QVariant>

#include <cmath>

std::optional<qint64> JsonInteger::value(const QJsonValue& json)
{
    if (!json.isDouble())
        return std::nullopt;
    const QVariant variant = json.toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double number = json.toDouble();
    // For example, 3.0 passes, while 3.5, NaN and infinity are refused.
    if (!std::isfinite(number) || std::trunc(number) != number)
        return std::nullopt;
    // 2^63 itself does not fit.
    if (number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<qint64>(number);
}
