/*
 * Builds JSON bodies shaped like the forecast, daily archive and reverse-geocoder answers, and
 * serves them from one LocalHttpServer. serveAll sets what each of the three paths answers.
 * useServer points all three service URLs in the user defaults at that server's single base
 * address, so the request path alone picks the answer. queries then reads back what a test's code
 * asked for on one path.
 */
#pragma once

#include "platform/UserDefaults.h"
#include "support/LocalHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cmath>

// Answers shaped like the weather service's and the geocoder's, served on 127.0.0.1.
namespace WeatherFixtures {

// Only the current humidity varies; forecast(70) ends with "relative_humidity_2m":70}}.
inline QByteArray forecast(double humidity)
{
    return R"({"latitude":52.52,"longitude":13.419998,"generationtime_ms":0.18,"utc_offset_seconds":7200,)"
           R"("timezone":"Europe/Berlin","timezone_abbreviation":"CEST","elevation":38.0,"current_units":)"
           R"({"time":"iso8601","interval":"seconds","relative_humidity_2m":"%"},)"
           R"("current":{"time":"2025-06-29T22:45","interval":900,"relative_humidity_2m":)"
        + QByteArray::number(humidity) + "}}";
}

// A NaN mean is sent as null: a day the archive has not filled yet.
inline QByteArray archive(const QList<double>& means)
{
    // The two arrays grow in step, one entry per mean, so dates and values pair by index.
    QByteArray time = "[";
    QByteArray values = "[";
    for (qsizetype i = 0; i < means.size(); ++i) {
        // Day i+1 is padded to two digits: i=0 gives "2025-03-01", i=8 gives "2025-03-09"; a comma
        // precedes every entry but the first.
        time += (i ? ",\"2025-03-" : "\"2025-03-") + QByteArray::number(i + 1).rightJustified(2, '0') + '"';
        // QByteArray::number would print NaN as text, so it is written as the JSON null instead.
        values += (i ? "," : "") + (std::isnan(means[i]) ? QByteArray("null") : QByteArray::number(means[i]));
    }
    return R"({"latitude":52.52,"longitude":13.419998,"generationtime_ms":0.18,"utc_offset_seconds":7200,)"
           R"("timezone":"Europe/Berlin","timezone_abbreviation":"CEST","elevation":38.0,)"
           R"("daily_units":{"time":"iso8601","relative_humidity_2m_mean":"%"},"daily":{"time":)"
        + time + "]," + R"("relative_humidity_2m_mean":)" + values + "]}}";
}

inline QByteArray place(const QByteArray& city, const QByteArray& country)
{
    return R"({"place_id":88066702,"licence":"Data © OpenStreetMap contributors","osm_type":"relation",)"
           R"("lat":"48.8588897","lon":"2.3200410","category":"boundary","type":"administrative",)"
           R"("place_rank":12,"importance":0.88,"addresstype":"city","name":")"
        + city + R"(","display_name":")" + city + ", " + country + R"(","address":{"city":")" + city
        + R"(","ISO3166-2-lvl6":"FR-75C","state":"Île-de-France","ISO3166-2-lvl4":"FR-IDF",)"
          R"("country":")"
        + country + R"(","country_code":"fr"}})";
}

// The three services answer normally: Paris, France; 70 % now; 29 days of 62 %.
inline void serveAll(LocalHttpServer& server, double today = 70, const QList<double>& means = QList<double>(29, 62))
{
    // These paths are the same ones HumidityServerFixture names as reversePath, forecastPath and
    // archivePath.
    server.setResponse(QStringLiteral("/reverse"), { 200, place("Paris", "France") });
    server.setResponse(QStringLiteral("/v1/forecast"), { 200, forecast(today) });
    server.setResponse(QStringLiteral("/v1/archive"), { 200, archive(means) });
}

// Points all three services at the server.
inline void useServer(const LocalHttpServer& server)
{
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    UserDefaults::standard().setString(DefaultsKey::geocoderURL, base);
    UserDefaults::standard().setString(DefaultsKey::weatherForecastURL, base);
    UserDefaults::standard().setString(DefaultsKey::weatherArchiveURL, base);
}

// The requests made to one path, as "query" texts in order.
inline QStringList queries(const LocalHttpServer& server, const QString& path)
{
    // Keeps the server's request order; a path that was never asked gives an empty list.
    QStringList result;
    for (const auto& request : server.requests()) {
        if (request.path == path)
            result.append(request.query);
    }
    return result;
}

} // namespace WeatherFixtures
