#pragma once

#include <QString>

// The humidity service's user defaults, read as text with their defaults filled in.
namespace HumiditySettings {

// The stored text; empty when absent or not text. A hand-written settings line with
// unquoted commas comes back split: it is joined again.
QString text(const QString& key);

// The services' bases (scheme, host, optional port), without a trailing slash.
QString geocoderBase();
QString forecastBase();
QString archiveBase();

inline const QString defaultGeocoderURL = QStringLiteral("https://nominatim.openstreetmap.org");
inline const QString defaultForecastURL = QStringLiteral("https://api.open-meteo.com");
inline const QString defaultArchiveURL = QStringLiteral("https://archive-api.open-meteo.com");

} // namespace HumiditySettings
