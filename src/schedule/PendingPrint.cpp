/*
 * Keeps one in-flight print record in the user defaults as compact JSON, and reads it back only
 * when its numbers lie in ranges a clock or CUPS can give. Each optional group is written only
 * when it is set, and fromJson rejects a group that is present but incomplete. load also tells a
 * stored value that failed to read from no value at all.
 */
#include "schedule/PendingPrint.h"

#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

const QString firedAtKey = QStringLiteral("firedAt");
const QString fileNameKey = QStringLiteral("fileName");
const QString queueKey = QStringLiteral("queue");
const QString jobIdKey = QStringLiteral("jobId");
const QString acceptedAtKey = QStringLiteral("acceptedAt");
const QString reportedKey = QStringLiteral("reported");
const QString resultKey = QStringLiteral("result");
const QString resultAtKey = QStringLiteral("resultAt");

// Seconds since 1970 up to the end of year 9999: what a clock can hold.
constexpr qint64 latestSeconds = 253402300799;

// A whole number in [low, high], or nothing (a fraction, a text, a value out of range).
std::optional<qint64> integerIn(const QJsonValue& value, qint64 low, qint64 high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Compared as doubles first: converting one out of range would be undefined.
    if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high)))
        return std::nullopt;
    const auto whole = static_cast<qint64>(number);
    // The round trip catches fractions: 1.5 passes the range check and truncates to 1, but 1.0
    // differs from 1.5.
    if (static_cast<double>(whole) != number)
        return std::nullopt;
    return whole;
}

} // namespace

QByteArray PendingPrint::toJson() const
{
    // firedAt goes into every record, and fromJson demands at least 1, so a record whose firedAt
    // is still 0 does not read back.
    QJsonObject object { { firedAtKey, firedAt } };
    if (!fileName.isEmpty())
        object.insert(fileNameKey, fileName);
    if (hasJob()) {
        object.insert(queueKey, queue);
        object.insert(jobIdKey, jobId);
        object.insert(acceptedAtKey, acceptedAt);
    }
    if (reported)
        object.insert(reportedKey, true);
    if (hasResult()) {
        object.insert(resultKey, result);
        object.insert(resultAtKey, resultAt);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<PendingPrint> PendingPrint::fromJson(const QByteArray& data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    PendingPrint pending;
    const auto firedAt = integerIn(object.value(firedAtKey), 1, latestSeconds);
    if (!firedAt)
        return std::nullopt;
    pending.firedAt = *firedAt;
    pending.fileName = object.value(fileNameKey).toString();
    // A missing fileName or reported reads as an empty text and as false, so printStarted is false
    // for such a record.
    pending.reported = object.value(reportedKey).toBool();
    // The job group is read only when jobId is there. Then an invalid id, an invalid time or an
    // empty queue rejects the whole record rather than keeping half a job.
    if (object.contains(jobIdKey)) {
        const auto jobId = integerIn(object.value(jobIdKey), 1, std::numeric_limits<int>::max());
        const auto acceptedAt = integerIn(object.value(acceptedAtKey), 1, latestSeconds);
        pending.queue = object.value(queueKey).toString();
        if (!jobId || !acceptedAt || pending.queue.isEmpty())
            return std::nullopt;
        pending.jobId = static_cast<int>(*jobId);
        pending.acceptedAt = *acceptedAt;
    }
    if (object.contains(resultKey)) {
        // resultAt is in milliseconds, hence the bound times a thousand; about 2.5e14 still fits a
        // double exactly.
        const auto resultAt = integerIn(object.value(resultAtKey), 1, latestSeconds * 1000);
        pending.result = object.value(resultKey).toString();
        if (!resultAt || pending.result.isEmpty())
            return std::nullopt;
        pending.resultAt = *resultAt;
    }
    return pending;
}

std::optional<PendingPrint> PendingPrint::load(bool* corrupt)
{
    const auto data = UserDefaults::standard().data(DefaultsKey::scheduledPrintInFlight);
    std::optional<PendingPrint> pending = data ? fromJson(*data) : std::nullopt;
    // Corrupt means the key is present, whether or not it read as data, yet no record came out; an
    // absent key leaves it false.
    if (corrupt)
        *corrupt = (data || UserDefaults::standard().contains(DefaultsKey::scheduledPrintInFlight)) && !pending;
    return pending;
}

void PendingPrint::store() const
{
    UserDefaults::standard().setData(DefaultsKey::scheduledPrintInFlight, toJson());
}

void PendingPrint::clear()
{
    if (UserDefaults::standard().contains(DefaultsKey::scheduledPrintInFlight))
        UserDefaults::standard().remove(DefaultsKey::scheduledPrintInFlight);
}

void PendingPrint::clear(qint64 firedAt)
{
    const std::optional<PendingPrint> stored = load();
    // A record left by another firing stays, so finishing an older moment cannot wipe a newer one.
    if (stored && stored->firedAt == firedAt)
        clear();
}
