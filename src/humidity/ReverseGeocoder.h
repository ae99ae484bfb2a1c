#pragma once

#include "platform/UrlSession.h"

#include <QGeoCoordinate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QObject;

// Names a place from its coordinates through a Nominatim-compatible reverse endpoint
// (the user default "GeocoderURL"): one GET per call, format jsonv2, with a User-Agent
// that names the app, as the public service's usage policy requires.
class ReverseGeocoder {
public:
    struct Placemark {
        QString locality;
        QString subAdministrativeArea;
        QString administrativeArea;
        QString country;
    };
    // Either placemarks (possibly none) or an error's description.
    struct Result {
        QList<Placemark> placemarks;
        std::optional<QString> error;
    };
    using Completion = std::function<void(const Result&)>;

    // `<base>/reverse?format=jsonv2&lat=..&lon=..&zoom=10&addressdetails=1`.
    static QString requestUrl(const QString& base, double latitude, double longitude);
    static UrlSession::Headers requestHeaders();
    // Reads the service's answer: an HTTP error, a body that is not JSON or an "error"
    // member is an error; an answer without a usable address has no placemark.
    static Result read(const UrlSession::Answer& answer);

    // The completion runs on the main thread, unless `context` is gone by then.
    static void reverseGeocodeLocation(const QGeoCoordinate& location, QObject* context, Completion completion);
};
