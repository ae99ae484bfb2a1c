/*
 * Converts the schedule option to and from JSON. toJson writes the text itself and leaves out days
 * that are absent. fromJson requires a text type and an integer hour and minute, and it accepts
 * missing or null days as absent. On any failure it returns nothing and writes a reason when an
 * error pointer is given.
 */
#include "schedule/ScheduleOption.h"

#include "platform/JsonInteger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

// Returns false so a reader can record a reason and fail in one return; with no error pointer the
// reason is dropped.
bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

bool readRequiredInteger(const QJsonObject& object, const QString& key, qint64& out, QString* error)
{
    const QJsonValue value = object.value(key);
    // A missing key and a value that is not an integer give different reasons; out is left as it
    // was on failure.
    if (value.isUndefined())
        return fail(error, QStringLiteral("missing key \"%1\"").arg(key));
    const auto number = JsonInteger::value(value);
    if (!number)
        return fail(error, QStringLiteral("\"%1\" is not an integer").arg(key));
    out = *number;
    return true;
}

bool readOptionalInteger(const QJsonObject& object, const QString& key, std::optional<qint64>& out, QString* error)
{
    const QJsonValue value = object.value(key);
    // Null counts as absent here, so an explicit null day reads the same as a missing one.
    if (value.isUndefined() || value.isNull()) {
        out = std::nullopt;
        return true;
    }
    const auto number = JsonInteger::value(value);
    if (!number)
        return fail(error, QStringLiteral("\"%1\" is not an integer").arg(key));
    out = *number;
    return true;
}

} // namespace

ScheduleOption ScheduleOption::defaultOption()
{
    return ScheduleOption { ScheduleType::weekly, 14, 0, 7, std::nullopt };
}

QByteArray ScheduleOption::toJson() const
{
    // Written by hand so the keys always come in this order.
    QByteArray json = "{\"type\":\"" + ScheduleTypes::rawValue(type).toUtf8() + "\"";
    // For hour 9, minute 30 and no days, the text ends ,"hour":9,"minute":30}
    json += ",\"hour\":" + QByteArray::number(hour);
    json += ",\"minute\":" + QByteArray::number(minute);
    if (dayOfWeek)
        json += ",\"dayOfWeek\":" + QByteArray::number(*dayOfWeek);
    if (dayOfMonth)
        json += ",\"dayOfMonth\":" + QByteArray::number(*dayOfMonth);
    json += '}';
    return json;
}

std::optional<ScheduleOption> ScheduleOption::fromJson(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        fail(error, parseError.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        fail(error, QStringLiteral("not a JSON object"));
        return std::nullopt;
    }
    const QJsonObject object = document.object();

    const QJsonValue typeValue = object.value(QStringLiteral("type"));
    if (!typeValue.isString()) {
        fail(error, QStringLiteral("\"type\" is missing or not a text"));
        return std::nullopt;
    }
    ScheduleOption option;
    // A type this version does not know reads as weekly.
    option.type = ScheduleTypes::fromRawValue(typeValue.toString()).value_or(ScheduleType::weekly);
    // Stops at the first failure, so the error names the first bad key in this order, and a partly
    // read option is discarded.
    if (!readRequiredInteger(object, QStringLiteral("hour"), option.hour, error)
        || !readRequiredInteger(object, QStringLiteral("minute"), option.minute, error)
        || !readOptionalInteger(object, QStringLiteral("dayOfWeek"), option.dayOfWeek, error)
        || !readOptionalInteger(object, QStringLiteral("dayOfMonth"), option.dayOfMonth, error))
        return std::nullopt;
    return option;
}
