#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

// A one-shot timer against the wall clock: a timerfd on CLOCK_REALTIME with an
// absolute whole-second deadline. It fires at once when the deadline has already
// passed, also after a resume or a change of the system clock (TFD_TIMER_CANCEL_ON_SET
// wakes it; it re-arms and checks the deadline again). No polling.
class WallClockTimer : public QObject {
    Q_OBJECT
public:
    explicit WallClockTimer(QObject* parent = nullptr);
    ~WallClockTimer() override;

    // Arms for the deadline (seconds since 1970 UTC), replacing an earlier deadline;
    // the handler runs once, on the main thread.
    void schedule(qint64 deadlineSecsSinceEpoch, std::function<void()> handler);
    void cancel();

    bool isArmed() const;
    qint64 deadline() const;

Q_SIGNALS:
    // The system clock was set while the timer was armed.
    void clockChanged();

private:
    void onReadable();
    void arm();
    void armFallback();
    void drain();
    void fire();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_fallback; // only when no timerfd can be had
    std::function<void()> m_handler;
    qint64 m_deadline = 0;
    bool m_armed = false;
};
