#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// One wake-up at an instant on the wall clock (a timerfd on CLOCK_REALTIME), so an
// instant that passed during a suspend, or a clock set either way, is noticed at
// once: the handler then runs early and looks again. Nothing polls in between.
class WallClockTimer : public QObject {
    Q_OBJECT
public:
    explicit WallClockTimer(std::function<void()> handler, QObject* parent = nullptr);
    ~WallClockTimer() override;

    // False (errno in *error) when the timer cannot be set.
    bool start(qint64 secsSinceEpoch, int* error);
    void stop();
    bool isActive() const { return m_active; }

private:
    void fired();

    std::function<void()> m_handler;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_active = false;
};
