// A 4 MiB legacy-frame update against the emulator with the protocol's frame pauses kept and
// the device's own waits (start delay, restart) and timeouts at a thousandth; compared with the
// least time the protocol allows: one pause per data frame plus those scaled fixed waits.
#include "legacy/OTACtrl5120.h"
#include "legacy/OTACtrl5240.h"
#include "legacy/OTACtrl5244.h"

#include <HXOTAFlow/HXOTAFlow.h>
#include <hxemu/LegacyOtaDevice.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// Measures a whole firmware update through HXOTAFlow against an emulated device, and separately
// the bare cost of its data frames. Both benchmarks pick a model by product id, share one random
// firmware file, and give each iteration a fresh device that the transport lambdas reach through a
// captured pointer. The result callback fulfils a promise on which the benchmark thread waits.
// Times are reported by hand: the full update in one case, the span from first to last data frame
// in the other.
constexpr size_t kFileSize = 4u << 20;

// At this scale the 80 seconds of fixed waits of 0x5244 shrink to 80 ms, the same order as its
// frame pauses.
constexpr double kWaitScale = 0.001;

// What the benchmarks need to know of one device: payload is the file bytes carried by a data
// frame, pauseUs the gap before each such frame.
struct Model {
    int pid;
    uint32_t payload;
    int pauseUs;
    hxemu::LegacyOtaDevice::Flow flow;
    int fixedWaitSec; // start delay and restart wait of the procedure
};

// Any id other than 0x5244 and 0x5240 gets the 0x5120 model, whose own pid then replaces the one
// asked for.
Model model(int pid)
{
    using Flow = hxemu::LegacyOtaDevice::Flow;
    switch (pid) {
    case 0x5244: return {pid, 498, 10, Flow::Windowed, 10 + 70};
    case 0x5240: return {pid, 498, 100, Flow::Windowed, 10 + 70};
    default: return {0x5120, 4082, 100, Flow::SinglePass, 30};
    }
}

const std::string& firmwarePath()
{
    // Written once per process and shared by both benchmarks. An empty path stands for failure,
    // including a failed mkstemp, as the write to its descriptor fails too.
    static const std::string path = [] {
        char name[] = "/tmp/hxbench-otaXXXXXX";
        int fd = mkstemp(name);
        // The fixed seed gives the same file contents in every run.
        std::mt19937 gen(1);
        std::string data(kFileSize, '\0');
        for (auto& b : data)
            b = static_cast<char>(gen());
        ssize_t written = write(fd, data.data(), data.size());
        close(fd);
        return written == static_cast<ssize_t>(data.size()) ? std::string(name) : std::string();
    }();
    return path;
}

void BM_Legacy4MiBUpdate(benchmark::State& state)
{
    const Model m = model(static_cast<int>(state.range(0)));
    // Rounded up for the partly filled last frame: 4194304 bytes at 498 each give 8423 frames, at
    // 4082 each 1028.
    const uint32_t frames = static_cast<uint32_t>((kFileSize + m.payload - 1) / m.payload);
    const double pausesMs = frames * m.pauseUs / 1000.0;
    // For 0x5244 that is 8423 pauses of 10 us, 84.23 ms, plus 80 ms of scaled waits: 164.23 ms.
    const double minimumMs = pausesMs + m.fixedWaitSec * 1000.0 * kWaitScale;
    double totalMs = 0;
    double deviceMs = 0;
    double transferMs = 0;
    // One controller runs every update, as a device object keeps its facade; each update goes
    // to a fresh device.
    std::unique_ptr<hxemu::LegacyOtaDevice> device;
    std::chrono::steady_clock::duration inDevice{};
    // Adds the duration of a transport call to inDevice and passes its result on. Reads go through
    // it as well, so time spent waiting in the device's read counts as device time.
    auto timed = [&](auto call) {
        const auto t0 = std::chrono::steady_clock::now();
        int r = call();
        inDevice += std::chrono::steady_clock::now() - t0;
        return r;
    };
    // A zero time point means that no data frame has been seen in this update.
    std::chrono::steady_clock::time_point firstFrame{}, lastFrame{};
    // Gaps between frames far beyond the pause: the process was not running (a loaded machine
    // preempts it); the frame path never makes such time up by sending frames closer together.
    double preemptedMs = 0;
    int preemptions = 0;
    auto noteFrame = [&](const uint8_t* d, int n) {
        // The length test must come first, as shorter writes have no byte 6.
        if (n > 6 && d[6] == 0x03) { // a data frame
            const auto now = std::chrono::steady_clock::now();
            if (lastFrame != std::chrono::steady_clock::time_point{}) {
                double gapUs = std::chrono::duration<double, std::micro>(now - lastFrame).count();
                // With a 100 us pause, a gap of 900 us exceeds the 600 us limit and adds 0.8 ms; a
                // gap of 550 us is left in the transfer time as ordinary overhead.
                if (gapUs > m.pauseUs + 500.0) {
                    preemptedMs += (gapUs - m.pauseUs) / 1000.0;
                    ++preemptions;
                }
            }
            // Taken before the write, so a gap runs from one frame's start to the next and
            // includes the device's handling of the first.
            lastFrame = now;
            if (firstFrame == std::chrono::steady_clock::time_point{})
                firstFrame = lastFrame;
        }
    };
    // The lambdas refer to the device pointer, still null here, so no transfer may start before
    // the loop fills it. Being declared after the pointer, the flow is also destroyed before it.
    HXOTAFlow flow([&](const uint8_t* d, int n) {
                       noteFrame(d, n);
                       return timed([&] { return device->write(d, n); });
                   },
                   [&](uint8_t* b, int c, int t) { return timed([&] { return device->read(b, c, t); }); },
                   0x4B5D, m.pid);
    // Pauses between frames as the protocol has them; the device's fixed waits scaled down.
    flow.setTiming({kWaitScale, 1.0});
    // Creates the file now, so that the first iteration does not pay for it.
    firmwarePath();
    for (auto _ : state) {
        hxemu::LegacyOtaDevice::Config config;
        config.flow = m.flow;
        // Replaces the previous device, which is allowed here because flow.stop() ended the
        // iteration before.
        device = std::make_unique<hxemu::LegacyOtaDevice>(config);
        // Device time and frame marks start afresh for each update, while the totals and the
        // preemption figures add up over all of them.
        inDevice = {};
        firstFrame = lastFrame = {};
        flow.setUpgradVersion("1.2.3", "1.2.4", "");
        std::promise<int> result;
        auto done = result.get_future();
        const auto started = std::chrono::steady_clock::now();
        bool ok = flow.start(
            firmwarePath(),
            [&](int p) {
                // Setting HX_BENCH_TRACE prints the final progress and the log lines with their
                // times.
                if (getenv("HX_BENCH_TRACE") && p > 99)
                    std::fprintf(stderr, "progress %d at %.1f ms\n", p,
                                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
            },
            [&](int code, const std::string& text) {
                // Any code but a log line is taken as the final result. It may come once per
                // update, since a second set_value on the promise throws.
                if (code != HXOTA::kResultLogLine)
                    result.set_value(code);
                else if (getenv("HX_BENCH_TRACE") && text.find("frame index") == std::string::npos)
                    std::fprintf(stderr, "%.1f ms %s\n",
                                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count(),
                                 text.c_str());
            });
        // If start() refuses, the future is not waited on, as no result may ever arrive.
        int code = ok ? done.get() : -1;
        // Taken before stop(), which keeps the shutdown out of the update time.
        const auto ended = std::chrono::steady_clock::now();
        flow.stop();
        if (code != HXOTA::kResultSuccess) {
            static std::string message;
            message = "update ended with " + std::to_string(code);
            state.SkipWithError(message.c_str());
            break;
        }
        double ms = std::chrono::duration<double, std::milli>(ended - started).count();
        totalMs += ms;
        deviceMs += std::chrono::duration<double, std::milli>(inDevice).count();
        // From the first data frame to the last, plus the pause before the first.
        transferMs += std::chrono::duration<double, std::milli>(lastFrame - firstFrame).count() + m.pauseUs / 1000.0;
        state.SetIterationTime(ms / 1000.0);
    }
    // The guards here and below avoid a division by zero when no iteration was counted.
    const double meanMs = state.iterations() ? totalMs / static_cast<double>(state.iterations()) : 0;
    state.counters["frames"] = frames;
    state.counters["pauses_ms"] = pausesMs;
    state.counters["minimum_ms"] = minimumMs;
    state.counters["update_ms"] = meanMs;
    const double meanDeviceMs = state.iterations() ? deviceMs / static_cast<double>(state.iterations()) : 0;
    state.counters["device_ms"] = meanDeviceMs;
    const double meanTransferMs = state.iterations() ? transferMs / static_cast<double>(state.iterations()) : 0;
    state.counters["transfer_ms"] = meanTransferMs;
    // Excess over the bare pauses: a mean transfer of 90 ms against 84.23 ms gives about 6.9
    // percent.
    state.counters["transfer_over_pct"] = pausesMs > 0 ? (meanTransferMs - pausesMs) / pausesMs * 100.0 : 0;
    const double n = state.iterations() ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["preempted_ms"] = preemptedMs / n;
    state.counters["preemptions"] = preemptions / n;
    // The same excess with the preempted time taken out, which leaves what the running process
    // added.
    state.counters["transfer_running_over_pct"] =
        pausesMs > 0 ? (meanTransferMs - preemptedMs / n - pausesMs) / pausesMs * 100.0 : 0;
    state.counters["overhead_pct"] = minimumMs > 0 ? (meanMs - minimumMs) / minimumMs * 100.0 : 0;
    // Device time is taken off too: a mean of 180 ms with 4 ms in the device, against 164.23 ms,
    // gives about 7.2 percent, where overhead_pct shows 9.6.
    state.counters["ours_pct"] = minimumMs > 0 ? (meanMs - meanDeviceMs - minimumMs) / minimumMs * 100.0 : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileSize));
}

// The same update with the frame pauses at zero: what our frame path itself costs per frame
// (building, writing through the transport function, progress and log line), device included.
void BM_Legacy4MiBFramePath(benchmark::State& state)
{
    const Model m = model(static_cast<int>(state.range(0)));
    const uint32_t frames = static_cast<uint32_t>((kFileSize + m.payload - 1) / m.payload);
    std::unique_ptr<hxemu::LegacyOtaDevice> device;
    std::chrono::steady_clock::time_point firstFrame{}, lastFrame{};
    HXOTAFlow flow(
        [&](const uint8_t* d, int n) {
            if (n > 6 && d[6] == 0x03) {
                lastFrame = std::chrono::steady_clock::now();
                if (firstFrame == std::chrono::steady_clock::time_point{})
                    firstFrame = lastFrame;
            }
            return device->write(d, n);
        },
        [&](uint8_t* b, int c, int t) { return device->read(b, c, t); }, 0x4B5D, m.pid);
    // The second factor, zero here, removes the frame pauses; the fixed waits stay at a
    // thousandth.
    flow.setTiming({kWaitScale, 0.0});
    firmwarePath();
    double perFrameUs = 0;
    for (auto _ : state) {
        hxemu::LegacyOtaDevice::Config config;
        config.flow = m.flow;
        device = std::make_unique<hxemu::LegacyOtaDevice>(config);
        firstFrame = lastFrame = {};
        flow.setUpgradVersion("1.2.3", "1.2.4", "");
        std::promise<int> result;
        auto done = result.get_future();
        bool ok = flow.start(firmwarePath(), [](int) {}, [&](int code, const std::string&) {
            if (code != HXOTA::kResultLogLine)
                result.set_value(code);
        });
        // The future is read only after a successful start, as otherwise get() could block for
        // good.
        if (!ok || done.get() != HXOTA::kResultSuccess) {
            state.SkipWithError("update did not succeed");
            break;
        }
        flow.stop();
        double us = std::chrono::duration<double, std::micro>(lastFrame - firstFrame).count();
        // N frames have N - 1 gaps between them, so the 1028 frames of 0x5120 divide by 1027.
        perFrameUs += us / (frames - 1);
        // Covers just the data frames; what precedes the first and follows the last is left out.
        state.SetIterationTime(us / 1e6);
    }
    state.counters["frames"] = frames;
    state.counters["per_frame_us"] = state.iterations() ? perFrameUs / static_cast<double>(state.iterations()) : 0;
    // Shown beside per_frame_us so that the cost of a frame can be held against the pause it
    // normally waits.
    state.counters["pause_us"] = m.pauseUs;
}

// Manual time makes the library use the values from SetIterationTime, and the fixed count of 8
// keeps it from searching for an iteration number.
BENCHMARK(BM_Legacy4MiBFramePath)
    ->Arg(0x5120)
    ->Arg(0x5244)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

BENCHMARK(BM_Legacy4MiBUpdate)
    ->Arg(0x5120)
    ->Arg(0x5244)
    ->Arg(0x5240)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

} // namespace

BENCHMARK_MAIN();
