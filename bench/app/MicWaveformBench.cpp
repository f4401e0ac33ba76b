// The transmitter recording's waveform, on a 2-hour 48 kHz 24-bit mono recording:
//  - BM_WaveformPaint: rendering a TimelineWaveformPage of 1280 x 300 (a marker every minute)
//    into an image at positions over the whole recording, against the same page on a 1-minute
//    recording at positions over its minute (goal: at most 1.2 times).
//  - BM_ComputePeaks: the playback bar's peaks of every second of the recording (ComputePeaks
//    precomputes the first minute, a second call resumes to the end, as playing does), against a
//    plain sequential read of the recording's data chunk in 1 MiB blocks (goal: at most 1.5
//    times). The file stays in the page cache, so both measure reading, not the disk.
// Each iteration times both sides back to back, so that the load of the machine falls on both;
// the counters give their medians and the ratio of the medians, in wall time and in the thread's
// CPU time (on a loaded machine the wall time is mostly waiting for a core).

#include "Controls/TimelineControl.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/TimelineWaveformPage.h"
#include "HXViews/CoreViews/DeviceViews/WirelessMicViews/WirelessMic5126Views/WirelessMic5126TxAudioCtrlView.h"
#include "ListBenchSupport.h"
#include "WidgetBenchMain.h"
#include "utils/WaveBenchRecording.h"

#include <HXUtils/WaveData.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using listbench::Clock;

constexpr int kPageWidth = 1280;
constexpr int kPageHeight = 300;
constexpr int kPositions = 96;
constexpr int kMarkEverySeconds = 60;

using listbench::Measure;
using listbench::Median;
using listbench::Times;

// The medians of both sides (wall and CPU, scaled to the unit of the names) and their ratios.
void Report(benchmark::State& state, const std::vector<Times>& subject, const std::vector<Times>& anchor,
            const std::string& subjectName, const std::string& anchorName, double scale)
{
    std::vector<double> subjectWall, subjectCpu, anchorWall, anchorCpu;
    for (const Times& t : subject) {
        subjectWall.push_back(t.wall);
        subjectCpu.push_back(t.cpu);
    }
    for (const Times& t : anchor) {
        anchorWall.push_back(t.wall);
        anchorCpu.push_back(t.cpu);
    }
    const double sw = Median(subjectWall), sc = Median(subjectCpu);
    const double aw = Median(anchorWall), ac = Median(anchorCpu);
    state.counters[subjectName] = sw * scale;
    state.counters[anchorName] = aw * scale;
    state.counters[subjectName + "_cpu"] = sc * scale;
    state.counters[anchorName + "_cpu"] = ac * scale;
    state.counters["ratio"] = aw > 0 ? sw / aw : 0;
    state.counters["cpu_ratio"] = ac > 0 ? sc / ac : 0;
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

    // Rendering the page at the position; the rulers' ticks arrive queued first.
    Times PaintAt(qint64 positionMs)
    {
        m_page.SetCurrentPosition(positionMs);
        QCoreApplication::processEvents();
        const Times times = Measure([&] { m_page.render(&m_image); });
        benchmark::DoNotOptimize(m_image.constBits());
        return times;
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
    std::vector<Times> longTimes;
    std::vector<Times> shortTimes;
    int step = 0;
    for (auto _ : state) {
        Times longTime;
        Times shortTime;
        if (step % 2) {
            shortTime = oneMinute.PaintAt(oneMinute.Position(step));
            longTime = twoHours.PaintAt(twoHours.Position(step));
        } else {
            longTime = twoHours.PaintAt(twoHours.Position(step));
            shortTime = oneMinute.PaintAt(oneMinute.Position(step));
        }
        longTimes.push_back(longTime);
        shortTimes.push_back(shortTime);
        state.SetIterationTime(longTime.wall);
        ++step;
    }
    Report(state, longTimes, shortTimes, "two_hour_us", "one_minute_us", 1e6);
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
    std::vector<Times> peakTimes;
    std::vector<Times> readTimes;
    int step = 0;
    for (auto _ : state) {
        // A fresh view holds no peaks of the recording yet.
        auto view = std::make_unique<WirelessMic5126TxAudioCtrlView>();
        auto computeAll = [&] {
            return Measure([&] {
                view->ComputePeaks(&wave);
                view->ComputePeaks(&wave);
            });
        };
        auto readAll = [&] { return Measure([&] { benchmark::DoNotOptimize(ReadDataChunk(fd, dataBytes)); }); };
        Times peakTime;
        Times readTime;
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
        state.SetIterationTime(peakTime.wall);
        ++step;
    }
    ::close(fd);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dataBytes));
    Report(state, peakTimes, readTimes, "peaks_ms", "read_ms", 1e3);
    state.SetLabel("ComputePeaks / sequential read, goal <= 1.5");
}
BENCHMARK(BM_ComputePeaks)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
