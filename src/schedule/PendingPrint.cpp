#include "schedule/PendingPrint.h"

#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString firedAtKey = QStringLiteral("firedAt");
const QString fileNameKey = QStringLiteral("fileName");
const QString queueKey = QStringLiteral("queue");
const QString jobIdKey = QStringLiteral("jobId");
const QString acceptedAtKey = QStringLiteral("acceptedAt");
const QString reportedKey = QStringLiteral("reported");

} // namespace

QByteArray PendingPrint::toJson() const
{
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
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<PendingPrint> PendingPrint::fromJson(const QByteArray& data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (!object.value(firedAtKey).isDouble())
        return std::nullopt;
    PendingPrint pending;
    pending.firedAt = object.value(firedAtKey).toInteger();
    pending.fileName = object.value(fileNameKey).toString();
    pending.queue = object.value(queueKey).toString();
    pending.jobId = object.value(jobIdKey).toInt();
    pending.acceptedAt = object.value(acceptedAtKey).toInteger();
    pending.reported = object.value(reportedKey).toBool();
    return pending;
}

std::optional<PendingPrint> PendingPrint::load()
{
    const auto data = UserDefaults::standard().data(DefaultsKey::scheduledPrintInFlight);
    return data ? fromJson(*data) : std::nullopt;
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

void PendingPrint::markReported(qint64 firedAt)
{
    std::optional<PendingPrint> stored = load();
    if (!stored || stored->firedAt != firedAt)
        return;
    stored->reported = true;
    stored->store();
}
