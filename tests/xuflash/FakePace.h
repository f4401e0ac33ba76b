#pragma once
#include "Pace.h"

#include <atomic>
#include <functional>
#include <vector>

namespace xftest {

// Waits that pass at once and are recorded; a cancel request ends them as in the library.
class FakePace : public xuflash::Pace {
public:
    FakePace() : xuflash::Pace(&m_cancel) {}
    bool sleepMs(unsigned ms) override
    {
        sleeps.push_back(ms);
        if (onSleep)
            onSleep(sleeps.size());
        return !cancelled();
    }
    void cancel() { m_cancel = true; }
    unsigned long long totalMs() const
    {
        unsigned long long total = 0;
        for (unsigned s : sleeps)
            total += s;
        return total;
    }

    std::vector<unsigned> sleeps;
    std::function<void(size_t)> onSleep;

private:
    std::atomic<bool> m_cancel{false};
};

} // namespace xftest
