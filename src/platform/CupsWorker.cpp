#include "platform/CupsWorker.h"

CupsWorker::CupsWorker()
    : m_thread([this] { loop(); })
{
}

CupsWorker::~CupsWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Calls never started keep no promise.
        for (std::size_t i = 0; i < m_tasks.size(); ++i)
            MainQueue::fulfil();
        m_tasks.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

void CupsWorker::post(std::function<void()> task)
{
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void CupsWorker::loop()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping)
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}
