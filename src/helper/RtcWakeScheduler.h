#pragma once

#include "helper/WakeScheduler.h"

#include <QHash>
#include <QString>

#include <optional>

class StateFolder;

// The RTC's single alarm in sysfs (/sys/class/rtc/rtc0/wakealarm: seconds since
// 1970, empty when none). Each uid's pending wake is kept in the state folder, so
// one uid's request never drops another's: the alarm is set to the earliest wake
// still ahead, at every request and at every start (arm()). An earlier alarm still
// ahead that none of these set (another program's) is kept, since it wakes the
// machine first.
class RtcWakeScheduler : public WakeScheduler {
public:
    static QString defaultPath() { return QStringLiteral("/sys/class/rtc/rtc0/wakealarm"); }

    // state: where the pending wakes live; none keeps them in this process only.
    explicit RtcWakeScheduler(QString path = defaultPath(), const StateFolder* state = nullptr);
    void schedule(const QDateTime& instant, uint uid, Done done) override;

    // Sets the alarm to the earliest pending wake still ahead; 0 or a negative errno.
    int arm();

private:
    using Wakes = QHash<uint, qint64>;

    Wakes load() const;
    void save(const Wakes& wakes);
    // Arms for `wakes`; `known`: alarms this helper may have set before.
    int arm(const Wakes& wakes, const Wakes& known, std::optional<qint64>* armed);
    int write(qint64 value) const;

    QString m_path;
    const StateFolder* m_state;
    Wakes m_wakes; // without a state folder
};
