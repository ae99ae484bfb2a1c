/*
 * Owns the schedule's switch, option and next print date, restores them from the user defaults at
 * construction and stores them back as they change. Toggling, enabling and option updates run
 * their work as later main-queue steps through queue(), which drops any step whose manager has
 * been destroyed. m_isToggling turns away a second toggle until the queued work clears it.
 * m_switchOffs rises on each switch-off, so steps captured earlier skip planning and arming. Each
 * setter emits its change signal even when the value is unchanged.
 */
#include "schedule/ScheduleManager.h"

#include "humidity/HumidityService.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "platform/WallClockTimer.h"
#include "printlog/LogManager.h"
#include "schedule/AppContext.h"

#include <QPointer>

ScheduleManager::ScheduleManager(PrinterManager* printerManager, AppContext* appDelegate, QObject* parent)
    : QObject(parent)
{
    Console::print(QStringLiteral("ScheduleManager init"));
    m_printerManager = printerManager;
    m_appDelegate = appDelegate;

    UserDefaults& defaults = UserDefaults::standard();
    m_isEnabled = defaults.boolValue(enabledKey);
    if (const auto data = defaults.data(scheduleOptionKey)) {
        // Undecodable data keeps the default and stays stored until the next save.
        if (const auto option = ScheduleOption::fromJson(*data))
            m_scheduleOption = *option;
    }
    m_nextPrintDate = defaults.date(nextPrintDateKey);
    // Runs before the enabled check, so a print an earlier run left unfinished is followed up even
    // while the schedule is off.
    resumeInterruptedPrint();

    if (!m_isEnabled)
        return;
    // When it does plan again, its own completion arms the timer, so setupTimer runs only when
    // nothing was replanned.
    if (!replanIfTooFarAhead())
        setupTimer();
    // A log from before the newest moment was kept in the settings shows it only once
    // read: a date planned backwards is planned again then.
    queue([this] {
        if (LogManager* log = m_appDelegate ? m_appDelegate->logManager() : nullptr) {
            QPointer<ScheduleManager> self(this);
            // The callback holds only a QPointer, so a manager destroyed before the log finishes
            // loading is left alone.
            log->afterLoad([self] {
                if (self)
                    self->replanIfTooFarAhead();
            });
        }
    });
}

ScheduleManager::~ScheduleManager()
{
    cancelTimer();
    // No power assertion is ever taken, so there is none to release.
}

void ScheduleManager::queue(std::function<void()> step)
{
    // A step queued before the manager goes away must not touch it afterwards.
    MainQueue::async([self = QPointer<ScheduleManager>(this), step = std::move(step)] {
        if (self)
            step();
    });
}

void ScheduleManager::toggleSchedule()
{
    Console::print(QStringLiteral("toggleSchedule called. isEnabled: ") + Console::boolean(m_isEnabled)
        + QStringLiteral(", isToggling: ") + Console::boolean(m_isToggling));
    if (m_isToggling) {
        Console::print(QStringLiteral("Schedule toggle already in progress. Exiting."));
        return;
    }
    m_isToggling = true;

    if (m_isEnabled) {
        Console::print(QStringLiteral("toggleSchedule: Disabling schedule..."));
        // Raised before anything is queued, so a planning chain already in flight sees the
        // switch-off and does not arm a timer.
        ++m_switchOffs;
        cancelTimer();
        // m_isToggling stays true until this step runs, which turns away a second toggle in
        // between.
        queue([this] {
            Console::print(QStringLiteral("toggleSchedule: Updating state and flag."));
            setEnabled(false);
            setNextPrintDate(std::nullopt);
            m_isToggling = false;
            UserDefaults::standard().setBool(enabledKey, false);
            // Removing the stored date keeps a later start from restoring a date for a schedule
            // that is off.
            UserDefaults::standard().remove(nextPrintDateKey);
        });
    } else {
        Console::print(QStringLiteral("toggleSchedule: Enabling schedule..."));
        // m_isToggling is cleared only once enableSchedule has planned the date and armed the
        // timer.
        queue([this] { enableSchedule(); });
    }
}

void ScheduleManager::enableSchedule(Done done)
{
    Console::print(QStringLiteral("enableSchedule called"));
    if (m_appDelegate) {
        if (HumidityService* fetcher = m_appDelegate->fetcher())
            fetcher->refreshHumidity();
    }
    calculateNextPrintDate([this, done = std::move(done)] {
        setupTimer();
        setEnabled(true);
        m_isToggling = false;
        UserDefaults::standard().setBool(enabledKey, true);
        if (done)
            done();
    });
}

void ScheduleManager::updateScheduleOption(const ScheduleOption& option)
{
    Console::print(QStringLiteral("Updating schedule option to: ") + ScheduleTypes::rawValue(option.type)
        + QStringLiteral(", hour: ") + QString::number(option.hour) + QStringLiteral(", minute: ")
        + QString::number(option.minute));
    setScheduleOption(option);
    UserDefaults::standard().setData(scheduleOptionKey, option.toJson());

    const QString description = scheduleDescription();
    NotificationCenter::defaultCenter().post(NotificationName::scheduleAdjusted, QVariant(),
        { { QStringLiteral("message"), QStringLiteral("User updated print schedule: ") + description } });

    // The option is saved and announced even while the schedule is off; only an enabled schedule
    // is planned again.
    if (m_isEnabled) {
        const quint64 switchOffs = m_switchOffs;
        queue([this, switchOffs] {
            // Switched off in between: nothing is planned or armed any more.
            if (m_switchOffs != switchOffs)
                return;
            if (m_appDelegate) {
                if (HumidityService* fetcher = m_appDelegate->fetcher())
                    fetcher->refreshHumidity();
            }
            // Checked again after planning, since a switch-off can land while this completion
            // waits on the queue.
            calculateNextPrintDate([this, switchOffs] {
                if (m_switchOffs == switchOffs)
                    setupTimer();
            });
        });
    }
}

void ScheduleManager::cancelTimer()
{
    if (m_timer) {
        m_timer->cancel();
        m_timer.reset();
    }
}

std::optional<qint64> ScheduleManager::timerDeadline() const
{
    // Nothing both when there is no timer and when one exists but is not armed.
    if (!m_timer || !m_timer->isArmed())
        return std::nullopt;
    return m_timer->deadline();
}

void ScheduleManager::setEnabled(bool enabled)
{
    m_isEnabled = enabled;
    Q_EMIT isEnabledChanged();
}

void ScheduleManager::setNextPrintDate(const std::optional<QDateTime>& date)
{
    m_nextPrintDate = date;
    Q_EMIT nextPrintDateChanged();
}

void ScheduleManager::setScheduleOption(const ScheduleOption& option)
{
    m_scheduleOption = option;
    Q_EMIT scheduleOptionChanged();
}
