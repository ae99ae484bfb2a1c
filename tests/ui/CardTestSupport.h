#pragma once

#include "localization/LocalizationManager.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "schedule/ScheduleManager.h"
#include "support/FakeHumidityService.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLocale>
#include <QTimeZone>

// What the next-print card's tests share: a fixed now, a humidity service whose estimate
// the test sets, and a schedule stored the way the app stores it.
namespace CardTestSupport {

inline const QDateTime now(QDate(2026, 6, 15), QTime(10, 0), Qt::UTC);

class EstimatingHumidityService : public FakeHumidityService {
public:
    std::optional<QDateTime> nextPrintETA() const override { return eta; }
    std::optional<QDateTime> eta;
};

inline QString labelText(QWidget* view, const char* name)
{
    auto* label = view->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

inline void storeSchedule(ScheduleType type, const std::optional<QDateTime>& next, bool enabled = false)
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.clear();
    ScheduleOption option = ScheduleOption::defaultOption();
    option.type = type;
    defaults.setData(ScheduleManager::scheduleOptionKey, option.toJson());
    defaults.setBool(ScheduleManager::enabledKey, enabled);
    if (next)
        defaults.setDate(ScheduleManager::nextPrintDateKey, *next);
}

// No printers, now fixed in UTC, an English locale and in-app language.
inline void setUpCase()
{
    qputenv("CUPS_SERVER", QByteArray(TestEnvironment::instance().root().toUtf8() + "/no-cups.sock"));
    Clock::setNowForTesting([] { return now; });
    Calendar::setCurrentZoneForTesting(QTimeZone::utc());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
}

} // namespace CardTestSupport
