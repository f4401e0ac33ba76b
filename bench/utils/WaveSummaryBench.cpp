// Waveform summary of a long recording: per-second amplitudes and the overall peaks of a 2-hour
// 48 kHz 24-bit mono file, which the benchmark generates once in $TMPDIR.
//
//   WaveSummaryBench                      Google Benchmark runs
//   WaveSummaryBench --make FILE [SEC]    write the test recording (default 7200 s)
//   WaveSummaryBench --summary FILE       one synchronous summary, as a whole process
//   WaveSummaryBench --async FILE         one asynchronous (multi-threaded) summary
#include "WaveBenchRecording.h"

#include <HXUtils/WaveData.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using hxbench::kWaveDefaultSeconds;
using hxbench::makeRecording;

// Times three ways of reducing a long recording to amplitudes: one synchronous call for all
// seconds, an asynchronous request that is polled until ready, and a separate call for each
// second. The benchmarks open the cached recording before their timed loops, so opening and
// generating are not measured. The command-line modes run the same summary helpers once in a
// process of their own, without the benchmark library.
std::string benchFile() { return hxbench::benchRecording(); }

// Linux gives ru_maxrss in KiB. It is the high-water mark of the whole process, so a later
// benchmark also shows the peak of those before it.
double peakRssMiB()
{
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Per-second amplitudes (scaled to 10000 against the overall range) of the whole recording.
int summarise(WaveData& wave, std::vector<int>& seconds)
{
    // One zeroed entry per second; on repeated calls the vector keeps its storage.
    seconds.assign(wave.getDurationSec(), 0);
    return wave.readSampleData(seconds.data(), static_cast<int>(seconds.size()),
                               wave.getSampleRate(), 10000);
}

bool summariseAsync(WaveData& wave)
{
    wave.readSampleAsynch(1, 10000);
    // Polls without a time limit, and the sleep means completion may be noticed a millisecond or
    // more late.
    while (!wave.isSampleBuffReady())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // An empty buffer after completion counts as failure.
    return wave.getSampleBuffSize() > 0;
}

void BM_WaveformSummary(benchmark::State& state)
{
    WaveData wave(benchFile().c_str(), nullptr);
    std::vector<int> seconds;
    for (auto _ : state) {
        benchmark::DoNotOptimize(summarise(wave, seconds));
        benchmark::ClobberMemory();
    }
    // Each iteration covers the whole recording, so the rate is audio data per second of wall
    // time.
    state.SetBytesProcessed(int64_t(state.iterations()) * wave.getDataLength());
    state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_WaveformSummary)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WaveformSummaryAsync(benchmark::State& state)
{
    WaveData wave(benchFile().c_str(), nullptr);
    std::fflush(stdout);
    for (auto _ : state)
        benchmark::DoNotOptimize(summariseAsync(wave));
    state.SetBytesProcessed(int64_t(state.iterations()) * wave.getDataLength());
    state.counters["peak_rss_MiB"] = peakRssMiB();
}
// Wall time is needed here, as the main thread mostly sleeps and its CPU time would hide the work
// of other threads.
BENCHMARK(BM_WaveformSummaryAsync)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SecondBySecondAmplitudes(benchmark::State& state)
{
    WaveData wave(benchFile().c_str(), nullptr);
    const int seconds = static_cast<int>(wave.getDurationSec());
    for (auto _ : state) {
        int64_t sum = 0;
        // One call per second of audio, 7200 for the default recording, against the single call in
        // BM_WaveformSummary.
        for (int s = 0; s < seconds; ++s)
            sum += wave.readSampleMaxRange(s, 1, 10000);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * wave.getDataLength());
}
BENCHMARK(BM_SecondBySecondAmplitudes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Returns the process exit code: 1 when the file cannot be used or the summary yields nothing,
// else 0.
int runOnce(const std::string& mode, const std::string& path)
{
    WaveData wave(path.c_str(), nullptr);
    if (wave.existError())
        return 1;
    if (mode == "--async") {
        if (!summariseAsync(wave))
            return 1;
    } else {
        std::vector<int> seconds;
        // Zero from the summary is treated as failure.
        if (summarise(wave, seconds) == 0)
            return 1;
        // With one summary per process, the peak belongs to this run alone.
        std::printf("seconds %zu, first %d, peak rss %.1f MiB\n", seconds.size(),
                    seconds.empty() ? 0 : seconds[0], peakRssMiB());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--make") == 0) {
        // atoi turns text that is no number into 0, which writes a recording without samples.
        const uint32_t seconds = argc >= 4 ? static_cast<uint32_t>(std::atoi(argv[3])) : kWaveDefaultSeconds;
        return makeRecording(argv[2], seconds) ? 0 : 1;
    }
    // Handled before the library sees the arguments, which it would reject as unrecognized.
    if (argc >= 3 && (std::strcmp(argv[1], "--summary") == 0 || std::strcmp(argv[1], "--async") == 0))
        return runOnce(argv[1], argv[2]);
    benchmark::Initialize(&argc, argv);
    // A mode given without its file name also ends up here and exits with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
