#pragma once
#include <HXDevice/HXDeviceExport.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>

// A counting semaphore with timed waits.
class HXDEVICE_EXPORT Counting_Semaphore {
public:
    // Time-outs above this wait in spans of this length and never time out.
    static constexpr unsigned long long MaxWaitMs = 864000000ULL; // 10 days

    void Signal();
    // Waits until the count is above 0 and takes one; false when the time-out passed first.
    // A time-out of 0 never waits.
    bool Wait(unsigned int timeoutMs);
    void Wait();
    // Takes the count down to 0.
    void Reset();
    uint64_t Count() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    uint64_t m_count = 0;
};
