#pragma once

#include "helper/WakeScheduler.h"

#include <QString>

// The RTC's single alarm in sysfs (/sys/class/rtc/rtc0/wakealarm: seconds since
// 1970, empty when none). An earlier alarm that is still ahead is kept, since it
// wakes the machine first; otherwise the alarm is cleared and set anew.
class RtcWakeScheduler : public WakeScheduler {
public:
    static QString defaultPath() { return QStringLiteral("/sys/class/rtc/rtc0/wakealarm"); }

    explicit RtcWakeScheduler(QString path = defaultPath());
    void schedule(const QDateTime& instant, uint uid, std::function<void(int code)> done) override;

private:
    int write(qint64 value) const;

    QString m_path;
};
