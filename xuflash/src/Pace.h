#pragma once
#include <atomic>

namespace xuflash {

// The waits of an upgrade: sleeps that a cancel request cuts short.
class Pace {
public:
    explicit Pace(const std::atomic<bool>* cancelFlag = nullptr) : m_cancel(cancelFlag) {}
    virtual ~Pace() = default;
    // Sleeps ms milliseconds; false (at once or early) when the run was cancelled.
    virtual bool sleepMs(unsigned ms);
    bool cancelled() const { return m_cancel && m_cancel->load(); }

private:
    const std::atomic<bool>* m_cancel;
};

} // namespace xuflash
