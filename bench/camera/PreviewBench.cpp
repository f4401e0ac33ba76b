// The camera home's preview path on the same kind of MJPEG clips as the engine's benchmark
// (testsrc2, yuvj422p, 150 frames, made by ffmpeg at start):
// - the preview conversion: the engine delivering source YUV and the preview scaler turning each
//   picture into a 1280x720 image, CPU per frame (getrusage of this process) against ffmpeg
//   decoding and scaling the clip to 1280x720 rgb24 with the filter the scaler picks (the
//   two-tap one down to half size, the widening bilinear one below), and with ffmpeg's default;
// - the whole worker: the camera-settings worker's preview loop over the capture kit, fed by a
//   pipe paced at 30 fps, for lost pictures and the latency from a picture's write to its
//   s_frameAvailable.
//
// Aims: the conversion <= 0.8x ffmpeg doing the same scale; paced at 30 fps no picture lost in
// 300 and a median latency below one frame interval.

#include "Camera/Camera.h"
#include "Camera/CameraDeviceList.h"
#include "Camera/CaptureKit.h"
#include "Camera/PreviewScaler.h"
#include "Camera/QCameraSettingSyn.h"

#include <Vexlen/IVideoSystem.h>

#include "CameraBenchSupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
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
const QSize kPane(1280, 720);

struct Clip {
    std::string path;
    double ffmpegSameFilterMsPerFrame = 0;
    double ffmpegDefaultMsPerFrame = 0;
};

double ffmpegScaleMsPerFrame(const std::string& path, const std::string& filter)
{
    std::vector<double> runs;
    for (int i = 0; i < 3; ++i)
        runs.push_back(childCpuSeconds({"ffmpeg", "-nostdin", "-v", "error", "-f", "mjpeg", "-i", path, "-vf", filter,
                                        "-pix_fmt", "rgb24", "-f", "null", "-"})
                       * 1000.0 / kClipFrames);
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
    made.path = clipPath("hx-preview-bench", height);
    if (makeClip(made.path, height, kClipFrames)) {
        // 1080 to 720 lines is above half size: the two-tap filter; 2160 to 720 below it.
        const char* same = 720 * 2 >= height ? "fast_bilinear" : "bilinear";
        made.ffmpegSameFilterMsPerFrame = ffmpegScaleMsPerFrame(made.path, std::string("scale=1280:720:flags=") + same);
        made.ffmpegDefaultMsPerFrame = ffmpegScaleMsPerFrame(made.path, "scale=1280:720");
    }
    return clips.emplace(height, made).first->second;
}

// Scales every delivered picture as the preview loop does.
class ScalingReceiver : public IFrameSubscriber {
public:
    void onFrame(std::shared_ptr<Frame> frame) override
    {
        const QImage image = m_scaler.scale(*frame, kPane, true);
        benchmark::DoNotOptimize(image.constBits());
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_frames;
    }
    void onStateChanged(int state) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (state == static_cast<int>(CameraState::Closed))
            m_closed = true;
        m_changed.notify_all();
    }
    void onError(CameraErrorCode, std::string) override {}
    size_t waitClosed()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_closed; });
        return m_frames;
    }

private:
    PreviewScaler m_scaler;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
    size_t m_frames = 0;
};

void BM_PreviewConversion(benchmark::State& state)
{
    const Clip& source = clip(static_cast<int>(state.range(0)));
    if (source.ffmpegSameFilterMsPerFrame <= 0) {
        state.SkipWithError("ffmpeg could not make or decode the clip");
        return;
    }
    double cpu = 0;
    size_t frames = 0;
    for (auto _ : state) {
        Camera camera;
        camera.setInputFormat("mjpeg");
        ScalingReceiver receiver;
        camera.subscribe(&receiver);
        const double before = processCpuSeconds();
        camera.start(source.path, 0, 0, 0, FramePixelSource, "mjpeg", nullptr);
        frames += receiver.waitClosed();
        cpu += processCpuSeconds() - before;
        camera.close();
        camera.unsubscribe(&receiver);
    }
    if (frames != static_cast<size_t>(kClipFrames) * state.iterations())
        state.SkipWithError("pictures lost");
    const double previewMs = cpu * 1000.0 / static_cast<double>(frames ? frames : 1);
    state.counters["preview_cpu_ms_per_frame"] = previewMs;
    state.counters["ffmpeg_same_filter_cpu_ms_per_frame"] = source.ffmpegSameFilterMsPerFrame;
    state.counters["ratio"] = previewMs / source.ffmpegSameFilterMsPerFrame;
    state.counters["ffmpeg_default_cpu_ms_per_frame"] = source.ffmpegDefaultMsPerFrame;
    state.counters["ratio_to_default"] = previewMs / source.ffmpegDefaultMsPerFrame;
}

// One capture node with no controls: the preview works, the control side does not open.
class BenchVideoSystem : public vexlen::IVideoSystem {
public:
    static vexlen::VideoNodeFacts node()
    {
        vexlen::VideoNodeFacts facts;
        facts.devNode = "/dev/video-bench";
        facts.sysName = "video-bench";
        facts.card = "Tolvar Parleo V31";
        facts.driver = "uvcvideo";
        facts.deviceCaps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        facts.usbDeviceSysPath = "/sys/devices/bench/1-1";
        facts.interfaceNumber = 0;
        facts.vendorId = 0x4B5D;
        facts.productId = 0x5230;
        return facts;
    }
    std::vector<vexlen::VideoNodeFacts> listNodes() override { return {node()}; }
    bool isPresent(const vexlen::VideoNodeFacts&) override { return true; }
    bool readUsbDescriptors(const vexlen::VideoNodeFacts&, std::vector<uint8_t>&) override { return false; }
    std::shared_ptr<vexlen::IVideoNode> open(const std::string&, int& error) override
    {
        error = ENODEV;
        return nullptr;
    }
};

void BM_WorkerPaced30(benchmark::State& state)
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
        const std::string url = "pipe:" + std::to_string(fds[0]);
        auto system = std::make_shared<BenchVideoSystem>();
        QCameraSettingSyn worker([system, url] {
            CaptureKit::Options options;
            options.system = system;
            options.source = [url](const vexlen::VideoNodeFacts&, int, int, int) {
                return CaptureKit::Source{"mpjpeg", url, ""};
            };
            return std::make_unique<CaptureKit>(options);
        });
        std::mutex mutex;
        std::vector<Clock::time_point> arrivals;
        QObject::connect(&worker, &QCameraSettingSyn::s_frameAvailable, &worker, [&](QImage image) {
            benchmark::DoNotOptimize(image.constBits());
            std::lock_guard<std::mutex> lock(mutex);
            arrivals.push_back(Clock::now());
        }, Qt::DirectConnection);
        worker.setPixSize(kPane);
        worker.startObtain(CameraDeviceList::entryOf(BenchVideoSystem::node()).deviceName, QString(), 0, 0);
        std::vector<Clock::time_point> writes;
        const auto first = Clock::now();
        for (int i = 0; i < kPacedFrames; ++i) {
            std::this_thread::sleep_until(first + i * interval);
            writes.push_back(Clock::now());
            if (!writeAll(fds[1], parts[static_cast<size_t>(i) % parts.size()]))
                break;
        }
        // The stream stays open as a camera's does: a picture that arrives together with the end
        // of its stream is cleared by the engine before the loop can take it.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::close(fds[1]);
        emit worker.s_stopVideo(true);
        std::vector<Clock::time_point> seen;
        {
            std::lock_guard<std::mutex> lock(mutex);
            seen = arrivals;
        }
        lost += writes.size() - std::min(writes.size(), seen.size());
        for (size_t i = 0; i < std::min(writes.size(), seen.size()); ++i)
            latenciesMs.push_back(std::chrono::duration<double, std::milli>(seen[i] - writes[i]).count());
        QObject::disconnect(&worker, &QCameraSettingSyn::s_frameAvailable, nullptr, nullptr);
        ::close(fds[0]);
    }
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["median_latency_ms"] = medianOf(latenciesMs);
    state.counters["interval_ms"] = 1000.0 / 30.0;
}

BENCHMARK(BM_PreviewConversion)->Arg(1080)->Arg(2160)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorkerPaced30)->Arg(1080)->Arg(2160)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setCameraLogCallback([](int, const char*) {});
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    removeClips("hx-preview-bench");
    return 0;
}
