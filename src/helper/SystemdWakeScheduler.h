#pragma once

#include "helper/WakeScheduler.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QHash>
#include <QObject>

#include <deque>

class StateFolder;

// systemd's timers with WakeSystem=true: one transient timer per wake event, started
// through the manager on the system bus. The timer starts a oneshot service that
// does nothing (same base name, so the timer triggers it); both are unloaded once
// the timer has elapsed.
//
// Each uid has one pending wake: a new request starts its timer, then stops that
// uid's earlier ones (found by name, so a restarted helper finds them too). A uid's
// requests run one after another so that none is missed. Every request is answered
// within timeoutMs, whatever systemd does, so the answer reaches a caller that waits
// 25 s. Which timer each uid asked for last is kept in the state folder before it is
// started, so that a helper killed between starting it and stopping the earlier ones
// leaves nothing the next helper does not clear (tidy()).
class SystemdWakeScheduler : public WakeScheduler {
public:
    static QString managerService() { return QStringLiteral("org.freedesktop.systemd1"); }
    static constexpr int defaultTimeoutMs = 20000;

    // state: where the timer each uid asked for last is kept; none: in this process only.
    explicit SystemdWakeScheduler(
        QDBusConnection connection, int timeoutMs = defaultTimeoutMs, const StateFolder* state = nullptr);
    void schedule(const QDateTime& instant, uint uid, Done done) override;
    // Also waits for the stops of the timers a new one replaced.
    bool isIdle() const override { return m_queues.isEmpty() && m_stopsUnderWay == 0 && !m_tidying; }

    // For each uid with several timers loaded, stops all but the one it asked for
    // last (all stay when that one is not among them).
    void tidy();

    // "inkovara-wake-<seconds>-u<uid>-<random>", unique per request.
    static QString unitBaseName(const QDateTime& instant, uint uid);
    // Matches the timers of that uid, and only those.
    static QString timerPattern(uint uid);

private:
    struct Request {
        QDateTime instant;
        Done done;
        QDeadlineTimer deadline;
    };

    void runNext(uint uid);
    void start(uint uid, const QStringList& earlier);
    void finish(uint uid, int code);
    void stop(const QString& timer);
    // The timer `uid` asked for last is now `timer` (empty: none); answers the one before.
    QString record(uint uid, const QString& timer);
    int remainingMs(const Request& request) const;

    QDBusConnection m_connection;
    int m_timeoutMs;
    // Front: the request in progress.
    QHash<uint, std::deque<Request>> m_queues;
    // The last timer this process started per uid, in case listing fails.
    QHash<uint, QString> m_lastStarted;
    int m_stopsUnderWay = 0;
    bool m_tidying = false;
    const StateFolder* m_state;
    // Replies arriving after this scheduler is gone are dropped with it.
    QObject m_context;
};
