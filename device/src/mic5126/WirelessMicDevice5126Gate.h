#pragma once
// Lets callbacks that may arrive on other threads (the units' update engines, the delayed state
// reset) reach a WirelessMicDevice5126 only while it lives: each call runs under the shared
// lock, and the destructor closes the gate under the exclusive one.
#include <HXDevice/WirelessMicDevice5126.h>

#include <shared_mutex>

struct WirelessMicDevice5126::CallbackGate {
    template <typename F>
    void run(F&& f)
    {
        std::shared_lock<std::shared_mutex> lock(mutex);
        if (open)
            f();
    }
    void close()
    {
        std::unique_lock<std::shared_mutex> lock(mutex);
        open = false;
    }
    std::shared_mutex mutex;
    bool open = true;
};
