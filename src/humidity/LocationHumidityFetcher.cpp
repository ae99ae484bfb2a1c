/*
 * Turns a location fix into the published place name and humidity values. The manager's first fix
 * stops further updates and starts two independent paths: a reverse geocode whose first placemark
 * becomes the shown name, and a chain of two HTTP requests. The chain asks the forecast service
 * for today's humidity and then the archive service for past daily means. The chain's requests
 * share a context object from startChain, so a refresh deletes that object and abandons the
 * earlier chain. Each setter stores its value and emits its change signal; the place name and
 * today's value reach their setters through queued calls.
 */
#include "humidity/LocationHumidityFetcher.h"

#include "humidity/HumiditySettings.h"
#include "humidity/LocationManager.h"
#include "humidity/PlaceName.h"
#include "humidity/WeatherResponses.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/Console.h"

#include <QMetaObject>
#include <QUrl>

namespace {

// Both services are reached over HTTP(S); anything else the settings hold is no URL.
std::optional<QUrl> parsedUrl(const QString& text)
{
    // StrictMode rejects malformed text instead of repairing it. A URL with no host gives nullopt,
    // as does any scheme other than http(s): a base of "https:" alone gives
    // "https:/v1/forecast?..." with an empty host. No request is then started.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return std::nullopt;
    return url;
}

// The service reads ASCII digits and Gregorian dates only, whatever the desktop's locale.
QString dayText(const Calendar& calendar, const QDateTime& moment)
{
    const Calendar::DateParts parts = calendar.dateComponents(moment);
    // Each part is zero-padded to a fixed width, so month 3 becomes "03" and the text always has
    // the YYYY-MM-DD shape.
    return QString::asprintf("%04d-%02d-%02d", parts.year, parts.month, parts.day);
}

} // namespace

LocationHumidityFetcher::LocationHumidityFetcher(QObject* parent)
    : QObject(parent)
    , m_manager(new LocationManager(this))
{
    Console::print(QStringLiteral("📍 初始化 LocationHumidityFetcher"));
    // Connections are made before startUpdatingLocation, so the first fix or failure reaches the
    // handlers below. The manager is a child of this object and is deleted with it.
    connect(m_manager, &LocationManager::didUpdateLocations, this,
        [this](const QList<QGeoCoordinate>& locations) { locationManagerDidUpdateLocations(m_manager, locations); });
    connect(m_manager, &LocationManager::didFailWithError, this,
        [this](const QString& description) { locationManagerDidFailWithError(m_manager, description); });
    connect(m_manager, &LocationManager::didChangeAuthorization, this,
        [this] { locationManagerDidChangeAuthorization(m_manager); });
    // Kilometre accuracy is enough for a weather lookup. requestWhenInUseAuthorization does
    // nothing in the manager; the status changes only through later fixes or errors.
    m_manager->setDesiredAccuracyKilometer();
    Console::print(QStringLiteral("📍 当前定位权限状态：") + QString::number(m_manager->authorizationStatus()));
    m_manager->requestWhenInUseAuthorization();
    m_manager->startUpdatingLocation();
    Console::print(QStringLiteral("📍 已调用 startUpdatingLocation()"));
}

LocationHumidityFetcher::~LocationHumidityFetcher() = default;

QString LocationHumidityFetcher::forecastUrl(const QString& base, double latitude, double longitude)
{
    return base + QStringLiteral("/v1/forecast?latitude=") + Console::number(latitude) + QStringLiteral("&longitude=")
        + Console::number(longitude) + QStringLiteral("&current=relative_humidity_2m&timezone=auto");
}

QString LocationHumidityFetcher::archiveUrl(
    const QString& base, double latitude, double longitude, const QString& startDay, const QString& endDay)
{
    // The archive is asked for the daily relative_humidity_2m_mean between the two day texts made
    // by dayText.
    return base + QStringLiteral("/v1/archive?latitude=") + Console::number(latitude) + QStringLiteral("&longitude=")
        + Console::number(longitude) + QStringLiteral("&start_date=") + startDay + QStringLiteral("&end_date=") + endDay
        + QStringLiteral("&daily=relative_humidity_2m_mean&timezone=auto");
}

void LocationHumidityFetcher::locationManagerDidUpdateLocations(
    LocationManager* manager, const QList<QGeoCoordinate>& locations)
{
    Console::print(QStringLiteral("✅ locationManager(_:didUpdateLocations:) 被调用"));
    // An empty list leaves updates running, so a later non-empty list can still be used.
    if (locations.isEmpty()) {
        Console::print(QStringLiteral("⚠️ 位置数组为空"));
        return;
    }
    // Only the list's last coordinate is used.
    const QGeoCoordinate location = locations.last();
    // One fix per launch.
    if (manager)
        manager->stopUpdatingLocation();
    const double latitude = location.latitude();
    const double longitude = location.longitude();
    Console::print(QStringLiteral("✅ 当前地理位置：") + Console::number(latitude) + QStringLiteral(", ")
        + Console::number(longitude));

    // Naming and the humidity chain run side by side and neither waits for the other. A geocoder
    // failure leaves the humidity requests untouched.
    ReverseGeocoder::reverseGeocodeLocation(QGeoCoordinate(latitude, longitude), this,
        [this](const ReverseGeocoder::Result& result) { handleReverseGeocode(result); });
    fetchTodayHumidity(latitude, longitude);
}

void LocationHumidityFetcher::locationManagerDidFailWithError(LocationManager*, const QString& description)
{
    // Only logged: no published value changes, so the views keep what was published before.
    Console::print(QStringLiteral("❌ 定位失败：") + description);
}

void LocationHumidityFetcher::locationManagerDidChangeAuthorization(LocationManager* manager)
{
    // A null manager is logged as 0, the same number as notDetermined.
    const int status = manager ? manager->authorizationStatus() : 0;
    Console::print(QStringLiteral("🔁 权限变化，当前状态：") + QString::number(status));
}

void LocationHumidityFetcher::handleReverseGeocode(const ReverseGeocoder::Result& result)
{
    // An error, or no placemark, keeps the previously published place name.
    if (result.error) {
        Console::print(QStringLiteral("❌ 反向地理编码失败：") + *result.error);
        return;
    }
    if (result.placemarks.isEmpty()) {
        Console::print(QStringLiteral("⚠️ 未找到地址信息"));
        return;
    }
    const ReverseGeocoder::Placemark& placemark = result.placemarks.first();
    // The city falls back from locality to the sub-administrative area, then to the administrative
    // area. If neither a city nor a country is found, an empty name is published.
    QString city = placemark.locality;
    if (city.isEmpty())
        city = placemark.subAdministrativeArea;
    if (city.isEmpty())
        city = placemark.administrativeArea;
    // An empty part is left out rather than joined as ", ".
    QStringList parts;
    if (!city.isEmpty())
        parts.append(city);
    if (!placemark.country.isEmpty())
        parts.append(placemark.country);
    // A city "A" with country "B" gives "A, B"; with no city the result is just "B".
    const QString place = parts.join(QStringLiteral(", "));
    Console::print(QStringLiteral("🏙 当前所在城市：") + place);
    // What the geocoder sends is shown inside sentences: publish it as one plain line.
    QMetaObject::invokeMethod(
        this, [this, shown = PlaceName::forDisplay(place)] { setCurrentLocation(shown); }, Qt::QueuedConnection);
}

void LocationHumidityFetcher::fetchTodayHumidity(double latitude, double longitude)
{
    // The base is read from the settings on every fetch, so a changed default takes effect at the
    // next refresh.
    const QString text = forecastUrl(HumiditySettings::forecastBase(), latitude, longitude);
    Console::print(QStringLiteral("🌡️ 获取今天湿度 URL: ") + text);
    const auto url = parsedUrl(text);
    if (!url) {
        Console::print(QStringLiteral("❌ 今天湿度 URL 构建失败"));
        Console::print(QStringLiteral("❌ 无法获取今天湿度"));
        return;
    }
    // The chain is replaced only after the URL has been validated, so a bad URL leaves the earlier
    // chain running.
    QObject* chain = startChain();
    // The chain object is passed as the request's context, which ties this callback to the current
    // chain.
    UrlSession::shared().dataTask(*url, {}, chain, [this, chain, latitude, longitude](const UrlSession::Answer& answer) {
        // The flag is cleared as soon as an answer arrives, before parsing can start the archive
        // request.
        m_chainRequestInFlight = false;
        WeatherResponses::parseTodayHumidity(
            answer,
            [this, chain, latitude, longitude](
                std::optional<double> today) { handleTodayHumidity(chain, today, latitude, longitude); },
            [this](double today) {
                // Queued: the archive request starts before the value is published.
                QMetaObject::invokeMethod(
                    this, [this, today] { setTodayHumidity(today); }, Qt::QueuedConnection);
            });
    });
    // Marks the current chain as waiting for an answer; startChain reads this flag only for its
    // log line.
    m_chainRequestInFlight = true;
}

QObject* LocationHumidityFetcher::startChain()
{
    // A chain still waiting would hold a connection and make this one queue behind it.
    if (m_chain && m_chainRequestInFlight)
        Console::print(QStringLiteral("⏹️ 取消上一次未完成的湿度请求"));
    // Deleting nullptr does nothing, so the first call needs no check. Each new chain object is a
    // child of this object, so one still alive at destruction is deleted with it.
    delete m_chain;
    m_chainRequestInFlight = false;
    m_chain = new QObject(this);
    return m_chain;
}

void LocationHumidityFetcher::handleTodayHumidity(
    QObject* chain, std::optional<double> today, double latitude, double longitude)
{
    // Without today's value, no archive request is made and this chain publishes nothing.
    if (!today) {
        Console::print(QStringLiteral("❌ 无法获取今天湿度"));
        return;
    }
    // Today's value is carried along so the archive callback can hand it to
    // handleHistoricalHumidity.
    fetchHistoricalHumidity(chain, latitude, longitude, *today);
}

void LocationHumidityFetcher::fetchHistoricalHumidity(QObject* chain, double latitude, double longitude, double today)
{
    // The range runs from 30 days before now to 2 days before now, which is 29 calendar days.
    // Yesterday and today fall outside it.
    const Calendar calendar = Calendar::current();
    const QDateTime now = Clock::now();
    const auto startDate = calendar.adding(Calendar::Unit::Day, -30, now);
    const auto endDate = calendar.adding(Calendar::Unit::Day, -2, now);
    // Calendar::adding can return nothing. The chain then ends without a series.
    if (!startDate || !endDate) {
        Console::print(QStringLiteral("❌ 无法计算历史湿度的日期范围"));
        Console::print(QStringLiteral("❌ 无法获取历史湿度"));
        return;
    }
    const QString startDay = dayText(calendar, *startDate);
    const QString endDay = dayText(calendar, *endDate);
    Console::print(QStringLiteral("📅 历史湿度请求日期范围: ") + startDay + QStringLiteral(" 到 ") + endDay);

    const QString text = archiveUrl(HumiditySettings::archiveBase(), latitude, longitude, startDay, endDay);
    Console::print(QStringLiteral("🌡️ 获取历史湿度 URL: ") + text);
    const auto url = parsedUrl(text);
    if (!url) {
        Console::print(QStringLiteral("❌ 历史湿度 URL 构建失败"));
        Console::print(QStringLiteral("❌ 无法获取历史湿度"));
        return;
    }
    UrlSession::shared().dataTask(
        *url, {}, chain, [this, today, start = *startDate, end = *endDate](const UrlSession::Answer& answer) {
            m_chainRequestInFlight = false;
            WeatherResponses::parseHistoricalHumidity(
                answer,
                [this, today](const std::optional<QList<double>>& values) { handleHistoricalHumidity(values, today); },
                start, end, today);
        });
    m_chainRequestInFlight = true;
}

void LocationHumidityFetcher::refreshHumidity()
{
    Console::print(QStringLiteral("🔄 手动刷新湿度数据"));
    // Uses the last fix the manager delivered; no new fix is requested. Before the first fix, a
    // refresh does nothing.
    const std::optional<QGeoCoordinate> location = m_manager->location();
    if (!location) {
        Console::print(QStringLiteral("⚠️ 无法获取位置信息，无法刷新湿度数据"));
        return;
    }
    const double latitude = location->latitude();
    const double longitude = location->longitude();
    Console::print(QStringLiteral("🔄 使用当前位置刷新湿度：") + Console::number(latitude) + QStringLiteral(", ")
        + Console::number(longitude));
    // The place name is not looked up again; only the humidity chain starts over.
    fetchTodayHumidity(latitude, longitude);
}

void LocationHumidityFetcher::setTotalHumidity(double total)
{
    // Stores the value and signals even when it is unchanged. This setter is called directly, not
    // queued, so it runs on the caller's thread.
    m_totalHumidity = total;
    Q_EMIT totalHumidityChanged();
}

void LocationHumidityFetcher::setFullHumidity(const QList<double>& values)
{
    m_fullHumidity = values;
    Q_EMIT fullHumidityChanged();
}

void LocationHumidityFetcher::setCurrentLocation(const QString& location)
{
    m_currentLocation = location;
    Q_EMIT currentLocationChanged();
}

void LocationHumidityFetcher::setTodayHumidity(double humidity)
{
    m_todayHumidity = humidity;
    Q_EMIT todayHumidityChanged();
}

void LocationHumidityFetcher::setNextPrintETA(const std::optional<QDateTime>& eta)
{
    m_nextPrintETA = eta;
    Q_EMIT nextPrintETAChanged();
}

void LocationHumidityFetcher::setNextPrintETAString(const QString& text)
{
    m_nextPrintETAString = text;
    Q_EMIT nextPrintETAStringChanged();
}
