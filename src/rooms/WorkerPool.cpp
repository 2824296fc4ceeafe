/*
 * Threads share one queue under m_lock: post appends a job, and run takes the front one and calls
 * it with the lock released.
 */
#include "rooms/WorkerPool.h"

WorkerPool::WorkerPool(int threads)
{
    m_threads.reserve(std::size_t(threads));
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(m_lock);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

void WorkerPool::post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_lock);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void WorkerPool::run()
{
    for (;;) {
        // Made anew each round, so what a job captured is freed before the next wait.
        std::function<void()> job;
        {
            std::unique_lock lock(m_lock);
            // The condition also catches a job posted before this thread was waiting.
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}
