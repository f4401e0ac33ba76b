#pragma once
#include <HXUtils/HXUtilsExport.h>

#include <cstdint>

// A millisecond stopwatch over a monotonic clock.
class HXUTILS_EXPORT HXTimer {
public:
    // Clock source in 100-nanosecond ticks; replaceable in tests.
    using TickSource = int64_t (*)();

    HXTimer();
    explicit HXTimer(TickSource ticks);

    void start();
    // Elapsed milliseconds since start() (from the clock's epoch before the first start()).
    int gone() const;
    bool isFinish(int ms) const;  // elapsed > ms
    bool isWaiting(int ms) const; // elapsed <= ms

    static int64_t steadyTicks();

private:
    int64_t m_startTicks = 0;
    TickSource m_ticks;
};
