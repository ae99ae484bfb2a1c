#pragma once

#include "helper/WakeScheduler.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class StateFolder;
class WallClockTimer;

// The RTC's single alarm in sysfs (/sys/class/rtc/rtc0/wakealarm: seconds since
// 1970, empty when none). Each uid's pending wake is kept in the state folder, so
// one uid's request never drops another's: the alarm is set to the earliest wake
// still ahead, at every request and at every start (arm()). An earlier alarm still
// ahead that none of these set (another program's) is kept, since it wakes the
// machine first. While a later wake waits behind the armed alarm, a wall-clock
// timer sets the alarm again the moment the armed time has passed; until then the
// scheduler does not count as idle, so the helper does not end and drop it.
class RtcWakeScheduler : public WakeScheduler {
public:
    static QString defaultPath() { return QStringLiteral("/sys/class/rtc/rtc0/wakealarm"); }

    // state: where the pending wakes live; none keeps them in this process only.
    explicit RtcWakeScheduler(QString path = defaultPath(), const StateFolder* state = nullptr);
    ~RtcWakeScheduler() override;
    void schedule(const QDateTime& instant, uint uid, Done done) override;
    bool isIdle() const override { return !m_holding; }

    // Sets the alarm to the earliest pending wake still ahead; 0 or a negative errno.
    int arm();

private:
    using Wakes = QHash<uint, qint64>;

    Wakes load() const;
    void save(const Wakes& wakes);
    // Arms for `wakes`; `known`: alarms this helper may have set before. *later: a
    // pending wake waits behind the armed alarm.
    int arm(const Wakes& wakes, const Wakes& known, std::optional<qint64>* armed, bool* later);
    int write(qint64 value) const;
    // Holds the later wake until the armed time has passed, or lets go.
    void follow(int code, const std::optional<qint64>& armed, bool later);
    void armedTimePassed();

    QString m_path;
    const StateFolder* m_state;
    Wakes m_wakes; // without a state folder
    std::unique_ptr<WallClockTimer> m_timer;
    bool m_holding = false;
};
