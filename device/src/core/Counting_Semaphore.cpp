/*
 * Counts signals under a mutex and lets waiting threads each consume one, with or without a time
 * limit.
 */
#include <HXDevice/Counting_Semaphore.h>

#include <chrono>

void Counting_Semaphore::Signal()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_count;
    }
    // Notified after unlocking, so the woken thread need not block on the mutex.
    m_condition.notify_one();
}

bool Counting_Semaphore::Wait(unsigned int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A timeout of 0 only polls.
    if (m_count == 0 && timeoutMs == 0)
        return false;
    // Beyond MaxWaitMs the wait has no end: each expired span starts another until a signal comes.
    const bool capped = timeoutMs > MaxWaitMs;
    const auto span = std::chrono::milliseconds(capped ? MaxWaitMs : timeoutMs);
    auto deadline = std::chrono::steady_clock::now() + span;
    while (m_count == 0) {
        // A signal that arrives just as the time runs out still counts.
        if (m_condition.wait_until(lock, deadline) == std::cv_status::timeout && m_count == 0) {
            if (!capped)
                return false;
            deadline = std::chrono::steady_clock::now() + span;
        }
    }
    --m_count;
    return true;
}

void Counting_Semaphore::Wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_condition.wait(lock, [this] { return m_count > 0; });
    --m_count;
}

void Counting_Semaphore::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_count = 0;
}

uint64_t Counting_Semaphore::Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
}
