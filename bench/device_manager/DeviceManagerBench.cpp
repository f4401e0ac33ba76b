// Hot-plug events through the monitor's queue to the device manager: events per second, and the
// time from posting an arrival (what the udev thread does for a uevent) to the published
// DeviceConnectedEvent. The monitor watches no system; the dongles are scripted objects.
#include "FakeDevices.h"

#include <HXDevice/HotplugMonitor.h>
#include <HXDevice/HXDeviceManager.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The number n is carried inside the path, and the arrival handler in Rig reads it back from there
// to find the matching post time. A given n yields the same path for its arrival and its removal,
// so both events name the same dongle.
UsbInfo dongle(int n)
{
    UsbInfo info;
    info.Type = 2;
    info.VID = 0x4B5D;
    info.PID = 0x6160;
    // The fixed text takes 85 characters, so even the longest int leaves room in the buffer.
    char path[128];
    std::snprintf(path, sizeof path, "/dev/hidraw%d#vid_4b5d&pid_6160&mi_00&col03&0002#{4d1e55b2-f16f-11cf-88cb-001111000030}", n);
    info.Path = path;
    return info;
}

// The monitor is declared before the manager that is built on it, so it is also destroyed after
// it. The mutex guards changes, posted and latenciesUs, which the posting thread and the event
// handlers share.
struct Rig {
    HotplugMonitor monitor{false};
    std::shared_ptr<hxtest::FakeFactory> factory = std::make_shared<hxtest::FakeFactory>();
    std::unique_ptr<HXDeviceManager> manager;
    std::mutex mutex;
    std::condition_variable cv;
    long long changes = 0;
    std::vector<Clock::time_point> posted;
    std::vector<double> latenciesUs;
    std::vector<hxrx::subscription> subs;

    Rig()
    {
        factory->makeHid = [](const UsbInfo& info) {
            return std::make_shared<hxtest::FakeDevice>(HXDeviceType::Dongle6160, ToUpperString(info.Path), info.Path,
                                                        "Bluetooth Dongle", "Dongle-A6150");
        };
        manager.reset(new HXDeviceManager(monitor, factory));
        subs.push_back(manager->DeviceConnectedObservable().subscribe([this](const DeviceConnectedEvent& e) {
            // The time is taken before the lock, so waiting for the mutex does not count as
            // latency.
            auto now = Clock::now();
            // atoi stops at the first non-digit: "/dev/hidraw507#vid..." gives 507, the index into
            // posted.
            int n = std::atoi(e.Path.c_str() + std::strlen("/dev/hidraw"));
            std::lock_guard<std::mutex> lock(mutex);
            if (n >= 0 && static_cast<size_t>(n) < posted.size())
                latenciesUs.push_back(std::chrono::duration<double, std::micro>(now - posted[static_cast<size_t>(n)]).count());
        }));
        subs.push_back(manager->DeviceConnectedChangedObservable().subscribe([this](const DeviceChangedEvent&) {
            std::lock_guard<std::mutex> lock(mutex);
            ++changes;
            cv.notify_all();
        }));
        // Init comes after both subscriptions, so no event it leads to can be missed.
        manager->Init();
    }
    ~Rig()
    {
        // Unsubscribing here detaches the handlers while the mutex and vectors they use still
        // exist, as members are destroyed only after this body.
        for (auto& s : subs)
            s.unsubscribe();
    }
    void post(HotplugEventType type, int n)
    {
        // The lock ends with this block: the handlers take the same non-recursive mutex, so it
        // must not be held while the event is posted. The stamp is stored first, so the handler
        // finds it however soon it runs.
        if (type == Arrived) {
            std::lock_guard<std::mutex> lock(mutex);
            if (posted.size() <= static_cast<size_t>(n))
                posted.resize(static_cast<size_t>(n) + 1);
            posted[static_cast<size_t>(n)] = Clock::now();
        }
        monitor.PostHotplugEvent(type, dongle(n));
    }
    // The count is the running total since the Rig was built, not a number of further changes. The
    // wait has no time limit, so it must equal the events posted so far.
    void waitChanges(long long count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        cv.wait(lock, [&] { return changes >= count; });
    }
};

// Works on its own copy, so sorting leaves the Rig's list in posting order. With 1,000 samples it
// reads indexes 500 and 990; with one sample, both are index 0.
void report(benchmark::State& state, std::vector<double> latencies)
{
    if (latencies.empty())
        return;
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_us"] = latencies[latencies.size() / 2];
    state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
}

// 1,000 events per iteration: 500 arrivals of new dongles interleaved with 500 removals of the
// dongles of the previous round, posted in a burst.
void BM_ArrivalsAndRemovals(benchmark::State& state)
{
    Rig rig;
    const int half = 500;
    int base = 0;
    // This untimed round gives the first iteration 500 dongles to remove; its latencies also enter
    // the report.
    for (int i = 0; i < half; ++i)
        rig.post(Arrived, i);
    rig.waitChanges(half);
    long long expected = half;
    for (auto _ : state) {
        int next = base + half;
        for (int i = 0; i < half; ++i) {
            // In the first iteration this posts arrival 500, removal 0, arrival 501, removal 1 and
            // so on, and expected goes from 500 to 1,500.
            rig.post(Arrived, next + i);
            rig.post(Removed, base + i);
        }
        expected += 2 * half;
        rig.waitChanges(expected);
        base = next;
    }
    state.SetItemsProcessed(state.iterations() * 2 * half);
    std::lock_guard<std::mutex> lock(rig.mutex);
    report(state, rig.latenciesUs);
}
BENCHMARK(BM_ArrivalsAndRemovals)->Unit(benchmark::kMillisecond)->UseRealTime();

// One arrival at a time on an idle queue: the latency of one uevent.
void BM_SingleArrivalLatency(benchmark::State& state)
{
    Rig rig;
    long long expected = 0;
    int n = 0;
    for (auto _ : state) {
        rig.post(Arrived, n);
        rig.waitChanges(++expected);
        state.PauseTiming();
        // The removal is waited for with the clock stopped, so the next arrival meets no pending
        // work.
        rig.post(Removed, n++);
        rig.waitChanges(++expected);
        state.ResumeTiming();
    }
    std::lock_guard<std::mutex> lock(rig.mutex);
    report(state, rig.latenciesUs);
}
BENCHMARK(BM_SingleArrivalLatency)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
