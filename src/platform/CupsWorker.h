#pragma once

#include "platform/MainQueue.h"

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Runs print-system calls one after another on a thread of their own, so a slow or
// stopped cupsd never holds up the main thread. Each result comes back through the main
// queue, in the order the calls were made.
class CupsWorker {
public:
    CupsWorker();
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
        post([context = QPointer<QObject>(context), call = std::move(call), done = std::move(done)] {
            Result result = call();
            MainQueue::async([context, done, result = std::move(result)] {
                if (context && done)
                    done(result);
            });
            MainQueue::fulfil();
        });
    }

private:
    void post(std::function<void()> task);
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
    std::thread m_thread;
};
