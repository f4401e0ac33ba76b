#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

// The opaque value of an input's interrupt callback: FFmpeg breaks off a blocking input
// operation once the current period has run past its timeout, or when abort is set.
struct InterruptControl {
    using Clock = std::chrono::steady_clock;

    std::atomic<uint32_t> timeoutMs{500};
    std::atomic<bool> abort{false};
    Clock::time_point start{};
    Clock::time_point (*now)() = &Clock::now; // replaced by tests

    // Starts a new period (each open and each packet read).
    void restart(uint32_t periodTimeoutMs)
    {
        timeoutMs = periodTimeoutMs;
        start = now();
    }

    // FFmpeg's AVIOInterruptCB: 1 stops the operation, 0 lets it go on.
    static int check(void* opaque);
};
