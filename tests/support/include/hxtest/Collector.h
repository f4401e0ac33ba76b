/*
 * Gathers values under one mutex, so threads can add while a test waits or reads.
 */
#pragma once
// Values published on other threads, collected for a test to wait on.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

template <typename T>
class Collector {
public:
    void Add(const T& value)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_values.push_back(value);
        }
        m_changed.notify_all();
    }
    bool WaitForCount(size_t n, int timeoutMs = 5000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is tested before sleeping, so values added earlier count; false means
        // fewer than n had arrived in time.
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_values.size() >= n; });
    }
    std::vector<T> Values()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Returns a copy, which the caller can examine while other threads keep adding.
        return m_values;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<T> m_values;
};
