// The 5236 camera page's preview path against the ffmpeg program on the same MJPEG clips
// (testsrc2, yuvj422p, 150 frames, made by ffmpeg at start). The page's own capture engine reads
// multipart JPEG from a pipe paced at 30 fps (the page's capture-input seam) and hands each RGB24
// picture to the page's onFrame, the displayed view and the renderer's SetFrame; the renderer is
// never shown, so no GL upload; the grey-level histogram is on (one each second). CPU per frame
// of this whole process (getrusage) against ffmpeg decoding the clip to rgb24 into the null muxer
// (getrusage of the child), the anchor of bench_camera.
//
// Aim: at most 0.8x at 1080p30 and 4K, with no picture lost in 300.

#include "Camera/Camera.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5236Views/Camera5236ContentView.h"

#include "CameraBenchSupport.h"
#include "CameraEmulator.h"
#include "FakeVideoSystem.h"

#include <HXDevice/CameraDevice5236.h>
#include <Vexlen/VideoSystem.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace camerabench;
using Clock = std::chrono::steady_clock;
constexpr int kClipFrames = 150;
constexpr int kPacedFrames = 300;
constexpr int kRunDeadlineMs = 120000;

struct Clip {
    std::string path;
    double ffmpegRgbMsPerFrame = 0;
};

const Clip& clip(int height)
{
    static std::map<int, Clip> clips;
    auto found = clips.find(height);
    if (found != clips.end())
        return found->second;
    Clip made;
    made.path = clipPath("hx-camera5236-bench", height);
    if (makeClip(made.path, height, kClipFrames)) {
        std::vector<double> runs;
        for (int i = 0; i < 3; ++i)
            runs.push_back(childCpuSeconds({"ffmpeg", "-nostdin", "-v", "error", "-f", "mjpeg", "-i", made.path,
                                            "-pix_fmt", "rgb24", "-f", "null", "-"})
                           * 1000.0 / kClipFrames);
        made.ffmpegRgbMsPerFrame = medianOf(runs);
    }
    return clips.emplace(height, made).first->second;
}

// Counts the pictures the page's engine delivers and ends the event loop when the engine closes.
class Counter : public IFrameSubscriber {
public:
    explicit Counter(QEventLoop& loop) : m_loop(loop) {}
    void onFrame(std::shared_ptr<Frame>) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_frames;
    }
    void onStateChanged(int state) override
    {
        if (state != static_cast<int>(CameraState::Closed))
            return;
        QMetaObject::invokeMethod(&m_loop, "quit", Qt::QueuedConnection);
    }
    void onError(CameraErrorCode, std::string) override {}
    size_t frames()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }

private:
    QEventLoop& m_loop;
    std::mutex m_mutex;
    size_t m_frames = 0;
};

// The 5236 camera behind the page: its emulator on a video-system fake, the library's device.
struct EmulatedCamera {
    EmulatedCamera() : emulator(hxemu::CameraEmulator::identityFor(0x5236))
    {
        emulator.plugInto(*system);
        vexlen::VideoSystem::install(system);
        device = std::make_shared<CameraDevice5236>(0x4B5D, 0x5236, emulator.identity().captureNode,
                                                    emulator.identity().product, nullptr);
        device->setSleepFunction([](std::chrono::milliseconds) {});
        device->setCompletionDelay(std::chrono::milliseconds(0));
        opened = device->Open();
    }
    ~EmulatedCamera()
    {
        const std::string settings = device->configFilePath();
        device.reset();
        std::remove(settings.c_str());
        vexlen::VideoSystem::install(nullptr);
    }
    std::shared_ptr<hxemu::FakeVideoSystem> system = std::make_shared<hxemu::FakeVideoSystem>();
    hxemu::CameraEmulator emulator;
    std::shared_ptr<CameraDevice5236> device;
    bool opened = false;
};

struct PageRun {
    double cpuSeconds = 0;
    size_t written = 0;
    size_t delivered = 0;
    bool finished = false;
};

PageRun runPage(const std::shared_ptr<CameraDevice>& device, const std::vector<std::string>& parts)
{
    PageRun run;
    int fds[2];
    if (pipe(fds) != 0)
        return run;
    fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
    {
        auto page = std::make_unique<Camera5236ContentView>(device);
        Camera5236ContentView::CaptureInput input;
        input.inputFormat = "mpjpeg";
        const std::string url = "pipe:" + std::to_string(fds[0]);
        input.url = [url](const std::string&) { return url; };
        page->SetCaptureInput(input);
        page->resize(1280, 720);
        page->setGrayHistogramState(true);
        QEventLoop loop;
        Counter counter(loop);
        page->CaptureEngine()->subscribe(&counter);
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);

        const double before = processCpuSeconds();
        page->startStreaming();
        std::thread writer([&] {
            const auto interval = std::chrono::microseconds(1000000 / 30);
            const auto first = Clock::now();
            for (int i = 0; i < kPacedFrames; ++i) {
                std::this_thread::sleep_until(first + i * interval);
                if (!writeAll(fds[1], parts[static_cast<size_t>(i) % parts.size()]))
                    break;
                ++run.written;
            }
            ::close(fds[1]);
        });
        deadline.start(kRunDeadlineMs);
        loop.exec();
        run.finished = deadline.isActive();
        writer.join();
        run.cpuSeconds = processCpuSeconds() - before;
        run.delivered = counter.frames();
        page->CaptureEngine()->unsubscribe(&counter);
    }
    ::close(fds[0]);
    return run;
}

void BM_PagePaced30(benchmark::State& state)
{
    static EmulatedCamera camera;
    const Clip& source = clip(static_cast<int>(state.range(0)));
    const std::vector<std::string> parts = jpegParts(source.path);
    if (!camera.opened || source.ffmpegRgbMsPerFrame <= 0 || parts.size() != static_cast<size_t>(kClipFrames)) {
        state.SkipWithError("no camera or no clip");
        return;
    }
    double cpu = 0;
    size_t delivered = 0, lost = 0;
    for (auto _ : state) {
        const PageRun run = runPage(camera.device, parts);
        if (!run.finished) {
            state.SkipWithError("the stream did not end");
            return;
        }
        cpu += run.cpuSeconds;
        delivered += run.delivered;
        lost += static_cast<size_t>(kPacedFrames) - std::min<size_t>(kPacedFrames, run.delivered);
    }
    const double pageMs = cpu * 1000.0 / static_cast<double>(delivered ? delivered : 1);
    state.counters["page_cpu_ms_per_frame"] = pageMs;
    state.counters["ffmpeg_cpu_ms_per_frame"] = source.ffmpegRgbMsPerFrame;
    state.counters["ratio"] = pageMs / source.ffmpegRgbMsPerFrame;
    state.counters["lost"] = static_cast<double>(lost);
}

BENCHMARK(BM_PagePaced30)->Arg(1080)->Arg(2160)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    setCameraLogCallback([](int, const char*) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The clips are made per run.
    removeClips("hx-camera5236-bench");
    return 0;
}
