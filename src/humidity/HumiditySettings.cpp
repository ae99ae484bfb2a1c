/*
 * Reads the humidity service's user defaults as text and derives each service's base URL from
 * them. All three base accessors use one helper: the stored text is trimmed, replaced by the
 * built-in default when empty, and stripped of trailing slashes.
 */
#include "humidity/HumiditySettings.h"

#include "platform/UserDefaults.h"

#include <QStringList>

namespace {

QString base(const QString& key, const QString& fallback)
{
    QString value = HumiditySettings::text(key).trimmed();
    if (value.isEmpty())
        value = fallback;
    while (value.endsWith(QLatin1Char('/')))
        value.chop(1);
    return value;
}

} // namespace

QString HumiditySettings::text(const QString& key)
{
    const QVariant value = UserDefaults::standard().object(key);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return {};
}

QString HumiditySettings::geocoderBase()
{
    return base(DefaultsKey::geocoderURL, defaultGeocoderURL);
}

QString HumiditySettings::forecastBase()
{
    return base(DefaultsKey::weatherForecastURL, defaultForecastURL);
}

QString HumiditySettings::archiveBase()
{
    return base(DefaultsKey::weatherArchiveURL, defaultArchiveURL);
}
