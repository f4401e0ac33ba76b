// The capture engine against the ffmpeg program on the same MJPEG clips (testsrc2, yuvj422p,
// 150 frames, made by ffmpeg at start): CPU per frame of the engine's run (getrusage of this
// process) against ffmpeg decoding each clip into the null muxer (getrusage of the child), and
// a pipe paced at 30 fps for frame loss and latency.
//
// Aims: source-YUV delivery <= 0.8x ffmpeg's rgb24 decode; RGB24 <= 1.0x; the camera-home path
// (decode plus one conversion to 1280x720 RGB) <= 0.8x ffmpeg doing the same scale; paced at
// 30 fps no frame lost in 300 and a median latency below one frame interval.

#include "Camera/Camera.h"

#include "CameraBenchSupport.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace camerabench;
using Clock = std::chrono::steady_clock;
constexpr int kClipFrames = 150;
constexpr int kPacedFrames = 300;

struct Clip {
    std::string path;
    double ffmpegRgbMsPerFrame = 0;   // decode to rgb24 into the null muxer
    double ffmpegScaleMsPerFrame = 0; // decode, scale to 1280x720 rgb24
};

double ffmpegMsPerFrame(const std::string& path, const std::string& filter)
{
    std::vector<std::string> arguments = {"ffmpeg", "-nostdin", "-v", "error", "-f", "mjpeg", "-i", path};
    if (!filter.empty()) {
        arguments.push_back("-vf");
        arguments.push_back(filter);
    }
    for (const char* tail : {"-pix_fmt", "rgb24", "-f", "null", "-"})
        arguments.push_back(tail);
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i)
        runs.push_back(childCpuSeconds(arguments) * 1000.0 / kClipFrames);
    return medianOf(runs);
}

const Clip& clip(int height)
{
    static std::map<int, Clip> clips;
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = clips.find(height);
    if (found != clips.end())
        return found->second;
    Clip made;
    made.path = clipPath("hx-camera-bench", height);
    if (makeClip(made.path, height, kClipFrames)) {
        made.ffmpegRgbMsPerFrame = ffmpegMsPerFrame(made.path, "");
        made.ffmpegScaleMsPerFrame = ffmpegMsPerFrame(made.path, "scale=1280:720");
    }
    return clips.emplace(height, made).first->second;
}

// Counts pictures and remembers when each arrived; touches each picture under its lock.
class Receiver : public IFrameSubscriber {
public:
    void onFrame(std::shared_ptr<Frame> frame) override
    {
        const auto now = Clock::now();
        {
            std::lock_guard<std::mutex> lock(frame->mutex);
            benchmark::DoNotOptimize(frame->plane[0] ? frame->plane[0][0] : 0);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_arrivals.push_back(now);
    }
    void onStateChanged(int state) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (state == static_cast<int>(CameraState::Closed))
            m_closed = true;
        m_changed.notify_all();
    }
    void onError(CameraErrorCode, std::string) override {}

    void waitClosed()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_closed; });
    }
    std::vector<Clock::time_point> arrivals()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_arrivals;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
    std::vector<Clock::time_point> m_arrivals;
};

struct EngineRun {
    double cpuSeconds = 0;
    size_t frames = 0;
};

EngineRun runClip(const std::string& path, int pixelFormat, bool fastJpeg, int outputWidth, int outputHeight)
{
    Camera camera;
    camera.setInputFormat("mjpeg");
    camera.setFastJpegDecoding(fastJpeg);
    camera.setOutputSize(outputWidth, outputHeight);
    Receiver receiver;
    camera.subscribe(&receiver);
    const double before = processCpuSeconds();
    camera.start(path, 0, 0, 0, pixelFormat, "mjpeg", nullptr);
    receiver.waitClosed();
    const double after = processCpuSeconds();
    camera.close();
    camera.unsubscribe(&receiver);
    return {after - before, receiver.arrivals().size()};
}

enum class Path { SourceYuv, Rgb24, CameraHome };

void BM_Clip(benchmark::State& state, Path path, bool fastJpeg)
{
    const Clip& source = clip(static_cast<int>(state.range(0)));
    if (source.ffmpegRgbMsPerFrame <= 0) {
        state.SkipWithError("ffmpeg could not make or decode the clip");
        return;
    }
    const int pixelFormat = path == Path::SourceYuv ? FramePixelSource : FramePixelRGB24;
    const bool home = path == Path::CameraHome;
    double cpu = 0;
    size_t frames = 0;
    for (auto _ : state) {
        const EngineRun run = runClip(source.path, pixelFormat, fastJpeg, home ? 1280 : 0, home ? 720 : 0);
        cpu += run.cpuSeconds;
        frames += run.frames;
    }
    if (frames != static_cast<size_t>(kClipFrames) * state.iterations())
        state.SkipWithError("pictures lost");
    const double engineMs = cpu * 1000.0 / static_cast<double>(frames ? frames : 1);
    const double ffmpegMs = home ? source.ffmpegScaleMsPerFrame : source.ffmpegRgbMsPerFrame;
    state.counters["engine_cpu_ms_per_frame"] = engineMs;
    state.counters["ffmpeg_cpu_ms_per_frame"] = ffmpegMs;
    state.counters["ratio"] = engineMs / ffmpegMs;
}

// Multipart JPEG through a pipe, one part every 1/30 s: the time from the start of a part's
// write to the delivery of its picture.
void BM_Paced30(benchmark::State& state)
{
    const Clip& source = clip(static_cast<int>(state.range(0)));
    const std::vector<std::string> parts = jpegParts(source.path);
    if (parts.size() != static_cast<size_t>(kClipFrames)) {
        state.SkipWithError("no clip");
        return;
    }
    const auto interval = std::chrono::microseconds(1000000 / 30);
    std::vector<double> latenciesMs;
    size_t lost = 0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
        Camera camera;
        camera.setInputFormat("mpjpeg");
        Receiver receiver;
        camera.subscribe(&receiver);
        camera.start("pipe:" + std::to_string(fds[0]), 0, 0, 30, FramePixelRGB24, "mjpeg", nullptr);
        std::vector<Clock::time_point> writes;
        const auto first = Clock::now();
        for (int i = 0; i < kPacedFrames; ++i) {
            std::this_thread::sleep_until(first + i * interval);
            writes.push_back(Clock::now());
            if (!writeAll(fds[1], parts[static_cast<size_t>(i) % parts.size()]))
                break;
        }
        ::close(fds[1]);
        receiver.waitClosed();
        camera.close();
        ::close(fds[0]);
        const std::vector<Clock::time_point> arrivals = receiver.arrivals();
        lost += writes.size() - std::min(writes.size(), arrivals.size());
        for (size_t i = 0; i < std::min(writes.size(), arrivals.size()); ++i)
            latenciesMs.push_back(std::chrono::duration<double, std::milli>(arrivals[i] - writes[i]).count());
    }
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["median_latency_ms"] = medianOf(latenciesMs);
    state.counters["interval_ms"] = 1000.0 / 30.0;
}

void clipSizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1080)->Arg(2160)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(BM_Clip, SourceYuv, Path::SourceYuv, true)->Apply(clipSizes);
BENCHMARK_CAPTURE(BM_Clip, Rgb24, Path::Rgb24, true)->Apply(clipSizes);
BENCHMARK_CAPTURE(BM_Clip, CameraHome, Path::CameraHome, true)->Apply(clipSizes);
// FFmpeg's own MJPEG decoder on the same paths, for comparison.
BENCHMARK_CAPTURE(BM_Clip, SourceYuvFfmpegDecoder, Path::SourceYuv, false)->Apply(clipSizes);
BENCHMARK_CAPTURE(BM_Clip, Rgb24FfmpegDecoder, Path::Rgb24, false)->Apply(clipSizes);
BENCHMARK_CAPTURE(BM_Clip, CameraHomeFfmpegDecoder, Path::CameraHome, false)->Apply(clipSizes);
BENCHMARK(BM_Paced30)->Arg(1080)->Arg(2160)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setCameraLogCallback([](int, const char*) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The clips are made per run.
    removeClips("hx-camera-bench");
    return 0;
}
