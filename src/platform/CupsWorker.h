#pragma once

#include "platform/MainQueue.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

struct CupsWorkerState;

// Runs print-system calls one after another on a thread of their own, so a slow or
// stopped cupsd never holds up the main thread. Each result comes back through the main
// queue, in the order the calls were made.
//
// The thread loads the CUPS module at its first print-system call. After `idleTime`
// without a call, unless someone holds the worker, it closes its connection and ends,
// and lets go of the module once it has ended (which unloads it the first time only,
// see CupsModule); the next call starts a new thread.
class CupsWorker {
public:
    // While a Hold lives the worker keeps its thread and the module (a print in flight).
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept = default;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        friend class CupsWorker;
        explicit Hold(std::shared_ptr<CupsWorkerState> state);
        void drop();
        std::shared_ptr<CupsWorkerState> m_state;
    };

    static constexpr std::chrono::milliseconds defaultIdleTime { 500 };

    explicit CupsWorker(std::chrono::milliseconds idleTime = defaultIdleTime);
    // Drops the calls not yet started and waits for the one in progress (each call is
    // bounded by the print system's own time-out).
    ~CupsWorker();
    CupsWorker(const CupsWorker&) = delete;
    CupsWorker& operator=(const CupsWorker&) = delete;

    // `call` runs on the worker thread; `done` then gets its result on the main thread,
    // unless `context` is gone by then.
    template <typename Result>
    void run(QObject* context, std::function<Result()> call, std::function<void(Result)> done)
    {
        // The result is promised to the main queue from now, so the end of the process
        // can wait for a call under way to land.
        MainQueue::expect();
        post(true, [context = QPointer<QObject>(context), call = std::move(call), done = std::move(done)] {
            Result result = call();
            MainQueue::async([context, done, result = std::move(result)] {
                if (context && done)
                    done(result);
            });
            MainQueue::fulfil();
        });
    }

    Hold hold();
    // Loads the module ahead of calls known to come soon (a print about to start).
    void preload();

private:
    // `promised`: the task owes the main queue a result (dropped, it fulfils the promise).
    void post(bool promised, std::function<void()> task);
    void loop();

    std::shared_ptr<CupsWorkerState> m_state;
    std::thread m_thread; // the thread taking calls; handed to m_reaper when it ends
    std::thread m_reaper; // waits for the last thread to end, then lets the module go
};
