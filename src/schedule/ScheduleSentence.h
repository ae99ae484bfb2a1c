#pragma once

#include "schedule/ScheduleOption.h"

#include <QString>

class HumidityService;

// The one-sentence description of a schedule, in the system language: "Print every
// Saturday at 14:00". For "auto" the humidity service adds the place and today's
// humidity: "Smart print by humidity (Berlin, Germany h65%)".
namespace ScheduleSentence {

// `afterSuffix` follows the closing parenthesis of the auto suffix, when there is one.
QString describe(const ScheduleOption& option, const HumidityService* fetcher, const QString& afterSuffix = {});

} // namespace ScheduleSentence
