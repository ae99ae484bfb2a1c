#include "platform/CupsWorker.h"

#include "platform/CupsModule.h"

#include <condition_variable>
#include <deque>
#include <mutex>

struct CupsWorkerState {
    struct Task {
        std::function<void()> run;
        bool promised = false;
    };

    explicit CupsWorkerState(std::chrono::milliseconds idle)
        : idleTime(idle)
    {
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    const std::chrono::milliseconds idleTime;
    int holds = 0;
    bool running = false; // a thread takes calls
    bool stopping = false;
};

CupsWorker::Hold::Hold(std::shared_ptr<CupsWorkerState> state)
    : m_state(std::move(state))
{
}

CupsWorker::Hold& CupsWorker::Hold::operator=(Hold&& other) noexcept
{
    if (this != &other) {
        drop();
        m_state = std::move(other.m_state);
    }
    return *this;
}

CupsWorker::Hold::~Hold()
{
    drop();
}

void CupsWorker::Hold::drop()
{
    if (!m_state)
        return;
    {
        const std::lock_guard lock(m_state->mutex);
        --m_state->holds;
    }
    m_state->wake.notify_all();
    m_state.reset();
}

CupsWorker::CupsWorker(std::chrono::milliseconds idleTime)
    : m_state(std::make_shared<CupsWorkerState>(idleTime))
{
}

CupsWorker::~CupsWorker()
{
    std::unique_lock lock(m_state->mutex);
    m_state->stopping = true;
    // Calls never started keep no promise. They go after the lock: what they hold (a
    // Hold) takes it.
    std::deque<CupsWorkerState::Task> dropped = std::move(m_state->tasks);
    m_state->tasks.clear();
    for (const CupsWorkerState::Task& task : dropped) {
        if (task.promised)
            MainQueue::fulfil();
    }
    m_state->wake.notify_all();
    m_state->wake.wait(lock, [this] { return !m_state->running; });
    std::thread reaper = std::move(m_reaper);
    lock.unlock();
    dropped.clear();
    if (reaper.joinable())
        reaper.join();
}

CupsWorker::Hold CupsWorker::hold()
{
    const std::lock_guard lock(m_state->mutex);
    ++m_state->holds;
    return Hold(m_state);
}

void CupsWorker::preload()
{
    post(false, [] {
        QString error;
        CupsModule::calls(&error); // a failure shows on the call that needs the module
    });
}

void CupsWorker::post(bool promised, std::function<void()> task)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->tasks.push_back({ std::move(task), promised });
    if (!m_state->running) {
        m_state->running = true;
        m_thread = std::thread([this] { loop(); });
    }
    m_state->wake.notify_all();
}

void CupsWorker::loop()
{
    CupsModule::beginLease();
    CupsWorkerState& state = *m_state;
    std::unique_lock lock(state.mutex);
    for (;;) {
        const bool called
            = state.wake.wait_for(lock, state.idleTime, [&state] { return state.stopping || !state.tasks.empty(); });
        if (state.stopping)
            break;
        if (!called) {
            if (state.holds > 0)
                continue;
            break;
        }
        std::function<void()> task = std::move(state.tasks.front().run);
        state.tasks.pop_front();
        lock.unlock();
        task();
        task = nullptr; // what it held may take the lock
        lock.lock();
    }
    // From here a call starts a new thread. This one ends before the module is let go:
    // libcups frees its data for a thread as the thread ends, through code in libcups.
    state.running = false;
    const bool loaded = CupsModule::endLease();
    if (m_reaper.joinable())
        m_reaper.join();
    m_reaper = std::thread([self = std::move(m_thread), loaded]() mutable {
        self.join();
        if (loaded)
            CupsModule::release();
    });
    state.wake.notify_all();
}
