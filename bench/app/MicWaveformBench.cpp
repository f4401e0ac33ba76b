// The transmitter recording's waveform, on a 2-hour 48 kHz 24-bit mono recording:
//  - BM_WaveformPaint: rendering a TimelineWaveformPage of 1280 x 300 (a marker every minute)
//    into an image at positions over the whole recording, against the same page on a 1-minute
//    recording at positions over its minute (goal: at most 1.2 times).
//  - BM_ComputePeaks: the playback bar's peaks of every second of the recording (ComputePeaks
//    precomputes the first minute, a second call resumes to the end, as playing does), against a
//    plain sequential read of the recording's data chunk in 1 MiB blocks (goal: at most 1.5
//    times). The file stays in the page cache, so both measure reading, not the disk.
// Each iteration times both sides back to back, so that the load of the machine falls on both;
// the counters give their medians and the ratio of the medians.

#include "Controls/TimelineControl.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TimelineWaveformPage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxAudioCtrlView.h"
#include "WidgetBenchMain.h"
#include "utils/WaveBenchRecording.h"

#include <HXUtils/WaveData.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPageWidth = 1280;
constexpr int kPageHeight = 300;
constexpr int kPositions = 96;
constexpr int kMarkEverySeconds = 60;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A waveform page over one generated recording: its peaks read from the file, a marker in the
// middle of every minute, and an image to render into.
class WaveformRig {
public:
    explicit WaveformRig(uint32_t seconds) : m_image(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied)
    {
        const std::string path = hxbench::benchRecording(seconds);
        WaveData wave(path.c_str(), nullptr);
        if (wave.existError() || wave.getDurationSec() == 0)
            return;
        const int count = int(wave.getDurationSec());
        m_peaks = std::vector<std::atomic<int>>(size_t(count));
        for (int s = 0; s < count; ++s)
            m_peaks[size_t(s)].store(wave.readSampleMaxRange(s, 1, 10000));
        m_readIndex = count;
        m_durationMs = wave.getDurationMsec();
        const int divisor = wave.getBytePerSample() * wave.getSampleRate();
        std::vector<int> marks;
        for (int s = kMarkEverySeconds / 2; s < count; s += kMarkEverySeconds)
            marks.push_back(s * divisor);
        m_markCount = int(marks.size());
        m_page.resize(kPageWidth, kPageHeight);
        m_page.SetTotalDuration(m_durationMs);
        m_page.SetPeaks(&m_peaks, &m_readIndex);
        m_page.SetMarks(marks, divisor);
        // Lays the hidden page and its rulers out.
        m_page.grab();
        PaintAt(0);
        m_ready = m_page.BottomRuler()->TickCount() == kPageWidth / 80 + 4 && !m_page.ScalePoints().isEmpty();
    }

    bool Ready() const { return m_ready; }
    int MarkCount() const { return m_markCount; }
    qint64 Position(int step) const { return m_durationMs * (step % kPositions) / (kPositions - 1); }

    // Seconds for rendering the page at the position; the rulers' ticks arrive queued first.
    double PaintAt(qint64 positionMs)
    {
        m_page.SetCurrentPosition(positionMs);
        QCoreApplication::processEvents();
        const Clock::time_point start = Clock::now();
        m_page.render(&m_image);
        const Clock::time_point end = Clock::now();
        benchmark::DoNotOptimize(m_image.constBits());
        return Seconds(start, end);
    }

private:
    TimelineWaveformPage m_page;
    QImage m_image;
    std::vector<std::atomic<int>> m_peaks;
    std::atomic<int> m_readIndex{0};
    qint64 m_durationMs = 0;
    int m_markCount = 0;
    bool m_ready = false;
};

void BM_WaveformPaint(benchmark::State& state)
{
    WaveformRig twoHours(hxbench::kWaveDefaultSeconds);
    WaveformRig oneMinute(60);
    if (!twoHours.Ready() || !oneMinute.Ready()) {
        state.SkipWithError("the waveform page was not laid out");
        return;
    }
    std::vector<double> longTimes;
    std::vector<double> shortTimes;
    int step = 0;
    for (auto _ : state) {
        double longTime = 0;
        double shortTime = 0;
        if (step % 2) {
            shortTime = oneMinute.PaintAt(oneMinute.Position(step));
            longTime = twoHours.PaintAt(twoHours.Position(step));
        } else {
            longTime = twoHours.PaintAt(twoHours.Position(step));
            shortTime = oneMinute.PaintAt(oneMinute.Position(step));
        }
        longTimes.push_back(longTime);
        shortTimes.push_back(shortTime);
        state.SetIterationTime(longTime);
        ++step;
    }
    const double longMedian = Median(longTimes);
    const double shortMedian = Median(shortTimes);
    state.counters["two_hour_us"] = longMedian * 1e6;
    state.counters["one_minute_us"] = shortMedian * 1e6;
    state.counters["ratio"] = shortMedian > 0 ? longMedian / shortMedian : 0;
    state.counters["markers"] = twoHours.MarkCount();
    state.SetLabel("2-h paint / 1-min paint, goal <= 1.2");
}
BENCHMARK(BM_WaveformPaint)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(5 * kPositions);

// Reads the data chunk front to back in 1 MiB blocks; the bytes read.
uint64_t ReadDataChunk(int fd, uint64_t dataBytes)
{
    static std::vector<char> block(1 << 20);
    uint64_t done = 0;
    while (done < dataBytes) {
        const size_t want = size_t(std::min<uint64_t>(block.size(), dataBytes - done));
        const ssize_t got = ::pread(fd, block.data(), want, off_t(hxbench::kWaveDataOffset + done));
        if (got <= 0)
            break;
        done += uint64_t(got);
        benchmark::DoNotOptimize(block.data());
    }
    return done;
}

void BM_ComputePeaks(benchmark::State& state)
{
    const std::string path = hxbench::benchRecording();
    WaveData wave(path.c_str(), nullptr);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const uint64_t dataBytes = wave.getDataLength();
    const int seconds = int(wave.getDurationSec());
    if (wave.existError() || fd < 0 || ReadDataChunk(fd, dataBytes) != dataBytes) {
        if (fd >= 0)
            ::close(fd);
        state.SkipWithError("cannot read the recording");
        return;
    }
    std::vector<double> peakTimes;
    std::vector<double> readTimes;
    int step = 0;
    for (auto _ : state) {
        // A fresh view holds no peaks of the recording yet.
        auto view = std::make_unique<WirelessMic5126TxAudioCtrlView>();
        auto computeAll = [&] {
            const Clock::time_point start = Clock::now();
            view->ComputePeaks(&wave);
            view->ComputePeaks(&wave);
            const Clock::time_point end = Clock::now();
            return Seconds(start, end);
        };
        auto readAll = [&] {
            const Clock::time_point start = Clock::now();
            const uint64_t read = ReadDataChunk(fd, dataBytes);
            const Clock::time_point end = Clock::now();
            benchmark::DoNotOptimize(read);
            return Seconds(start, end);
        };
        double peakTime = 0;
        double readTime = 0;
        if (step % 2) {
            readTime = readAll();
            peakTime = computeAll();
        } else {
            peakTime = computeAll();
            readTime = readAll();
        }
        if (view->ComputedUpTo(&wave) != seconds - 1) {
            state.SkipWithError("the peaks did not reach the end");
            break;
        }
        peakTimes.push_back(peakTime);
        readTimes.push_back(readTime);
        state.SetIterationTime(peakTime);
        ++step;
    }
    ::close(fd);
    const double peakMedian = Median(peakTimes);
    const double readMedian = Median(readTimes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dataBytes));
    state.counters["peaks_ms"] = peakMedian * 1e3;
    state.counters["read_ms"] = readMedian * 1e3;
    state.counters["ratio"] = readMedian > 0 ? peakMedian / readMedian : 0;
    state.SetLabel("ComputePeaks / sequential read, goal <= 1.5");
}
BENCHMARK(BM_ComputePeaks)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
