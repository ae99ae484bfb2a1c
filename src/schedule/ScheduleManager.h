#pragma once

#include "schedule/ScheduleOption.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppContext;
class Calendar;
struct PendingPrint;
class PrinterManager;
class WallClockTimer;

// The print schedule while the app runs: the switch, the option and the next print
// date, restored from the user defaults at start. It arms one wall-clock timer for
// the next date, prints when it fires (in the "auto" mode only when the humidity
// decision says so), and re-plans.
//
// Operations that wait run as chains of main-queue steps; `done` runs after the last.
class ScheduleManager : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void()>;

    ScheduleManager(PrinterManager* printerManager, AppContext* appDelegate, QObject* parent = nullptr);
    ~ScheduleManager() override;

    bool isEnabled() const { return m_isEnabled; }
    std::optional<QDateTime> nextPrintDate() const { return m_nextPrintDate; }
    ScheduleOption scheduleOption() const { return m_scheduleOption; }
    bool isToggling() const { return m_isToggling; }
    AppContext* appDelegate() const { return m_appDelegate; }
    PrinterManager* printerManager() const { return m_printerManager; }

    // Switch and option.
    void toggleSchedule();
    void updateScheduleOption(const ScheduleOption& option);
    void enableSchedule(Done done = {});
    QString scheduleDescription() const;

    // Timer and the scheduled print.
    void setupTimer();
    void setupTimerInternal();
    void scheduleHelperWakeup(const QDateTime& date);
    void timerFired();
    void handleTimerFired(Done done = {});
    void doPrint(Done done = {});
    bool shouldPrintBasedOnHumidity();

    // Next print date: sets nextPrintDate, stores it, posts notices.
    void calculateNextPrintDate(Done done = {});

    // A planned date further ahead than one period of its schedule (planned while the
    // clock was ahead) is planned again from now. Checked at start and whenever the
    // system clock is set.
    // A date planned under a clock that was behind (earlier than the newest moment the
    // app has recorded) is planned again as well. True when it planned again.
    bool replanIfTooFarAhead();
    // How far ahead a date of this schedule may lie: one period and a day.
    static qint64 longestLeadSeconds(ScheduleType type);

    // At termination: cancel the armed timer, change nothing else.
    void cancelTimer();
    // The armed deadline in seconds since 1970, for the views and tests.
    std::optional<qint64> timerDeadline() const;

    static inline const QString enabledKey = QStringLiteral("PrintScheduleEnabled");
    static inline const QString nextPrintDateKey = QStringLiteral("NextPrintDate");
    static inline const QString scheduleOptionKey = QStringLiteral("ScheduleOption");

Q_SIGNALS:
    void isEnabledChanged();
    void nextPrintDateChanged();
    void scheduleOptionChanged();

private:
    void setEnabled(bool enabled);
    void setNextPrintDate(const std::optional<QDateTime>& date);
    void setScheduleOption(const ScheduleOption& option);
    // Runs a step later on the main queue, unless the manager is gone by then.
    void queue(std::function<void()> step);
    // The common tail of calculateNextPrintDate: fallback, store, completion.
    void finishNextPrintDate(const Calendar& calendar, const QDateTime& now, Done done);
    // A date whose whole second the timer has already fired for: arming it again would
    // fire at once and print the same moment twice.
    bool hasFired(const QDateTime& date) const;
    // A scheduled print an earlier run did not see to its end: once its page was on its
    // way its moment is spent, and its outcome is logged exactly once: the one kept when
    // it had one and the log lacks it, else its job's, else "unknown".
    void resumeInterruptedPrint();
    void followUpInterruptedPrint(const PendingPrint& pending);
    // The in-flight entry of a firing that sent nothing goes once the next date is planned.
    static void settlePendingPrint(std::optional<qint64> firedAt);
    // The part of doPrint from the selected-printer line on.
    void printOnSelectedPrinter(Done done);
    // Posts the result text the log keeps (nothing for `failure` is a success, which is
    // also stored as the last successful print). For a fired moment the text is kept
    // with its in-flight entry, which goes once the log has the record on disk.
    void reportPrintResult(
        std::optional<qint64> firedAt, const QString& fileName, const std::optional<QString>& failure);
    static void postResultText(const QString& text, const QDateTime& at);
    void clearOnceLogged(qint64 firedAt);
    // The newest moment the app has recorded: its newest log record, its last successful
    // print, and a print in flight unless that fired more than a period ahead of a clock
    // nothing else contradicts.
    std::optional<QDateTime> newestRecordedMoment() const;
    // The newest log record's moment or the last successful print, whichever is later.
    std::optional<QDateTime> loggedMoment() const;
    // Whether a print in flight counts among the recorded moments, next to the newest
    // moment logged.
    bool countsAsRecorded(const PendingPrint& pending, const std::optional<QDateTime>& logged) const;
    // Where plans start: the clock, or the newest recorded moment while the clock is
    // behind it (said once).
    QDateTime planningNow();

    bool m_isEnabled = false;
    std::optional<QDateTime> m_nextPrintDate;
    ScheduleOption m_scheduleOption = ScheduleOption::defaultOption();
    std::unique_ptr<WallClockTimer> m_timer;
    bool m_isToggling = false;
    qint64 m_armedDeadline = 0;
    std::optional<qint64> m_firedDeadline;
    // Counts switch-offs, so work that was in flight can tell it must not plan or arm.
    quint64 m_switchOffs = 0;
    bool m_saidClockBehind = false;
    quint32 m_assertionID = 0;
    bool m_hasActiveAssertion = false;
    PrinterManager* m_printerManager = nullptr;
    AppContext* m_appDelegate = nullptr;
};
