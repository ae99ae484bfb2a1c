/*
 * Builds one reverse-geocoding GET for a coordinate, sends it through the shared URL session and
 * turns the JSON answer into at most one placemark or an error text. requestUrl and requestHeaders
 * shape the request. read holds no state and decides the result, so it works as well on a
 * hand-made answer.
 */
#include "humidity/ReverseGeocoder.h"

#include "humidity/HumiditySettings.h"
#include "platform/BuildInfo.h"
#include "platform/Console.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

// Returns the member trimmed. A missing key or a non-string value gives an empty string, so
// callers only need to test isEmpty.
QString member(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().trimmed() : QString();
}

// Key order sets priority: with both "town" and "village" present, town wins. A value of only
// spaces trims to empty and is skipped.
QString firstMember(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    for (const char* key : keys) {
        const QString value = member(object, key);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

QString ReverseGeocoder::requestUrl(const QString& base, double latitude, double longitude)
{
    return base + QStringLiteral("/reverse?format=jsonv2&lat=") + Console::number(latitude) + QStringLiteral("&lon=")
        + Console::number(longitude) + QStringLiteral("&zoom=10&addressdetails=1");
}

UrlSession::Headers ReverseGeocoder::requestHeaders()
{
    const QByteArray agent
        = QByteArrayLiteral("Inkovara/") + INKOVARA_VERSION + QByteArrayLiteral(" (Linux; ") + INKOVARA_HOMEPAGE + ')';
    // The place name in the desktop's language, as the system's geocoder would give it.
    const QByteArray language = QLocale::system().bcp47Name().toLatin1();
    return { { QByteArrayLiteral("User-Agent"), agent }, { QByteArrayLiteral("Accept-Language"), language } };
}

ReverseGeocoder::Result ReverseGeocoder::read(const UrlSession::Answer& answer)
{
    // A transport failure wins outright, and neither the body nor the status is examined.
    if (answer.error)
        return { {}, answer.error };
    const int status = answer.statusCode.value_or(0);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer.body.value_or(QByteArray()), &parseError);
    // The service's own reason beats the bare status ("Unable to geocode" comes with 404 too).
    if (document.isObject()) {
        const QJsonValue error = document.object().value(QStringLiteral("error"));
        // An absent, null or false member means success. Any other value is an error, worded by a
        // string or by an object's "message" member.
        if (!error.isUndefined() && !error.isNull() && error != QJsonValue(false)) {
            const QString reason = error.isString() ? error.toString()
                : error.isObject()                  ? member(error.toObject(), "message")
                                                    : QString();
            return { {}, reason.isEmpty() ? QStringLiteral("The geocoder reported an error.") : reason };
        }
    }
    // This is reached only when there is no error member. For example, a 503 with an HTML body
    // gives this status text rather than a parse error.
    if (status >= 400)
        return { {}, QStringLiteral("The geocoder answered with HTTP status %1.").arg(status) };
    if (parseError.error != QJsonParseError::NoError)
        return { {}, QStringLiteral("The geocoder's answer is not JSON: %1").arg(parseError.errorString()) };
    if (!document.isObject())
        return { {}, QStringLiteral("The geocoder's answer is not a JSON object.") };

    const QJsonValue address = document.object().value(QStringLiteral("address"));
    // No address object means nothing was found, which gives an empty list with no error.
    if (!address.isObject())
        return {};
    const QJsonObject parts = address.toObject();
    Placemark placemark;
    placemark.locality = firstMember(parts, { "city", "town", "village", "hamlet", "municipality" });
    placemark.subAdministrativeArea = member(parts, "county");
    placemark.administrativeArea = member(parts, "state");
    placemark.country = member(parts, "country");
    if (placemark.locality.isEmpty() && placemark.subAdministrativeArea.isEmpty()
        && placemark.administrativeArea.isEmpty() && placemark.country.isEmpty())
        return {};
    return { { placemark }, std::nullopt };
}

void ReverseGeocoder::reverseGeocodeLocation(const QGeoCoordinate& location, QObject* context, Completion completion)
{
    const QUrl url(
        requestUrl(HumiditySettings::geocoderBase(), location.latitude(), location.longitude()), QUrl::StrictMode);
    // A base with no host, such as an empty setting, fails here. The completion then runs at once,
    // before this call returns, not later from the session.
    if (!url.isValid() || url.host().isEmpty()) {
        completion({ {}, QStringLiteral("GeocoderURL does not form a valid URL.") });
        return;
    }
    UrlSession::shared().dataTask(url, requestHeaders(), context,
        [completion = std::move(completion)](const UrlSession::Answer& answer) { completion(read(answer)); });
}
