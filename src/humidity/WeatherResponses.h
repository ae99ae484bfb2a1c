#pragma once

#include "platform/UrlSession.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <optional>

// The readers of the weather service's two answers. Each checks its answer step by
// step, writes what it finds to the console and ends by calling its continuation
// exactly once, with the value (or list) or with none.
namespace WeatherResponses {

using TodayContinuation = std::function<void(std::optional<double>)>;
using HistoryContinuation = std::function<void(std::optional<QList<double>>)>;

// The forecast answer: `current.relative_humidity_2m`. On success `publish` is called
// with the value (the fetcher queues it), then the continuation.
void parseTodayHumidity(const UrlSession::Answer& answer, const TodayContinuation& continuation,
    const std::function<void(double)>& publish);

// The archive answer: `daily.relative_humidity_2m_mean` (and `daily.time` for labels).
// The list is checked for completeness against the requested days and for odd values,
// and handed on in full: a day the archive has not filled yet (null) is reported as
// missing and takes the value of the nearest newer day, or `today` for the newest days.
void parseHistoricalHumidity(const UrlSession::Answer& answer, const HistoryContinuation& continuation,
    const QDateTime& startDate, const QDateTime& endDate, double today);

} // namespace WeatherResponses
