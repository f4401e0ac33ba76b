// Waveform summary of a long recording: per-second amplitudes and the overall peaks of a 2-hour
// 48 kHz 24-bit mono file, which the benchmark generates once in $TMPDIR.
//
//   WaveSummaryBench                      Google Benchmark runs
//   WaveSummaryBench --make FILE [SEC]    write the test recording (default 7200 s)
//   WaveSummaryBench --summary FILE       one synchronous summary, as a whole process
//   WaveSummaryBench --async FILE         one asynchronous (multi-threaded) summary
#include <HXUtils/WaveData.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t Rate = 48000;
constexpr uint32_t Bytes = 3;
constexpr uint32_t DefaultSeconds = 7200;

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

uint64_t expectedSize(uint32_t seconds) { return 44ull + uint64_t(seconds) * Rate * Bytes + 12; }

// A 24-bit mono recording: a tone whose level changes every second, with some noise, plus the
// program's "maxi" chunk.
bool makeRecording(const std::string& path, uint32_t seconds)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const uint64_t dataBytes = uint64_t(seconds) * Rate * Bytes;
    std::vector<uint8_t> header;
    header.insert(header.end(), {'R', 'I', 'F', 'F'});
    put32(header, static_cast<uint32_t>(expectedSize(seconds) - 8));
    header.insert(header.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(header, 16);
    put16(header, 1);
    put16(header, 1);
    put32(header, Rate);
    put32(header, Rate * Bytes);
    put16(header, Bytes);
    put16(header, 24);
    header.insert(header.end(), {'d', 'a', 't', 'a'});
    put32(header, static_cast<uint32_t>(dataBytes));
    bool ok = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    std::vector<uint8_t> second(Rate * Bytes);
    uint32_t noise = 12345;
    for (uint32_t s = 0; ok && s < seconds; ++s) {
        const double level = 0.05 + 0.9 * std::fabs(std::sin(s * 0.013));
        for (uint32_t i = 0; i < Rate; ++i) {
            noise = noise * 1664525u + 1013904223u;
            const double tone = std::sin(2.0 * M_PI * 440.0 * i / Rate) * level;
            const double n = (static_cast<int32_t>(noise >> 8) % 20000) / 8388608.0;
            const auto v = static_cast<int32_t>(std::clamp(tone + n, -1.0, 1.0) * 8388607.0);
            std::memcpy(&second[i * Bytes], &v, Bytes); // little-endian low three bytes
        }
        ok = std::fwrite(second.data(), 1, second.size(), file) == second.size();
    }
    std::vector<uint8_t> maxi{'m', 'a', 'x', 'i'};
    put32(maxi, 4);
    put32(maxi, 8388607);
    ok = ok && std::fwrite(maxi.data(), 1, maxi.size(), file) == maxi.size();
    return (std::fclose(file) == 0) && ok;
}

std::string benchFile()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/hx-bench-wave-2h-48k-24bit.wav";
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || uint64_t(info.st_size) != expectedSize(DefaultSeconds)) {
        std::fprintf(stderr, "generating %s ...\n", path.c_str());
        if (!makeRecording(path, DefaultSeconds))
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
    }
    return path;
}

double peakRssMiB()
{
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Per-second amplitudes (scaled to 10000 against the overall range) of the whole recording.
int summarise(WaveData& wave, std::vector<int>& seconds)
{
    seconds.assign(wave.getDurationSec(), 0);
    return wave.readSampleData(seconds.data(), static_cast<int>(seconds.size()),
                               wave.getSampleRate(), 10000);
}

bool summariseAsync(WaveData& wave)
{
    wave.readSampleAsynch(1, 10000);
    while (!wave.isSampleBuffReady())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
BENCHMARK(BM_WaveformSummaryAsync)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SecondBySecondAmplitudes(benchmark::State& state)
{
    WaveData wave(benchFile().c_str(), nullptr);
    const int seconds = static_cast<int>(wave.getDurationSec());
    for (auto _ : state) {
        int64_t sum = 0;
        for (int s = 0; s < seconds; ++s)
            sum += wave.readSampleMaxRange(s, 1, 10000);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * wave.getDataLength());
}
BENCHMARK(BM_SecondBySecondAmplitudes)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        if (summarise(wave, seconds) == 0)
            return 1;
        std::printf("seconds %zu, first %d, peak rss %.1f MiB\n", seconds.size(),
                    seconds.empty() ? 0 : seconds[0], peakRssMiB());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--make") == 0) {
        const uint32_t seconds = argc >= 4 ? static_cast<uint32_t>(std::atoi(argv[3])) : DefaultSeconds;
        return makeRecording(argv[2], seconds) ? 0 : 1;
    }
    if (argc >= 3 && (std::strcmp(argv[1], "--summary") == 0 || std::strcmp(argv[1], "--async") == 0))
        return runOnce(argv[1], argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
