/*
 * Sleeps in slices of at most 50 ms, checking for a cancel before each: 120 ms becomes 50, 50 and
 * 20.
 */
#include "Pace.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace xuflash {

bool Pace::sleepMs(unsigned ms)
{
    constexpr unsigned kSliceMs = 50;
    while (ms > 0) {
        if (cancelled())
            return false;
        const unsigned slice = std::min(ms, kSliceMs);
        std::this_thread::sleep_for(std::chrono::milliseconds(slice));
        ms -= slice;
    }
    // Catches a cancel during the last slice.
    return !cancelled();
}

} // namespace xuflash
