/*
 * Runs posted callables one at a time on a single thread. Post and the destructor change the
 * shared state under m_mutex and wake Run, which takes work from the front.
 */
#include "BackService/AsrBackService/RecordingWorker.h"

// m_thread is declared last, so the mutex and the queue exist before Run starts.
RecordingWorker::RecordingWorker() : m_thread([this] { Run(); }) {}

RecordingWorker::~RecordingWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void RecordingWorker::Post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(work));
    }
    m_wake.notify_all();
}

bool RecordingWorker::IsBusy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running || !m_queue.empty();
}

void RecordingWorker::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // Tested instead of m_stopping, so that a stop first drains the queue.
        if (m_queue.empty())
            return;
        std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        m_running = true;
        // Unlocked, so that work may itself call Post or IsBusy.
        lock.unlock();
        work();
        // Frees the captures while IsBusy still answers true.
        work = nullptr;
        lock.lock();
        m_running = false;
    }
}
