// A camera switch on the camera home: two cameras of the selected model behind the video-system
// fake, the preview of the current one running on the camera-settings worker with FFmpeg's test
// source (lavfi testsrc2, 1280x720 at 30 fps, paced to real time as a camera delivers it) in place
// of the capture node. Unpaced, the engine rewrites its shared picture as fast as it can and the
// worker's every conversion waits for that picture's lock, which no camera causes. The current camera
// is unplugged; the watcher stops its preview and, once the worker reported the end, the next
// check sees the other camera. Timed: from the watcher seeing that camera (it asks for its
// preview, sigCameraStart) to its first frame shown on the pane. Reported beside it: the whole
// check, which first refreshes the catalogue (serial ports included).
//
// Anchor, in the same run: the capture engine alone opening the same source and delivering its
// first picture as the pane shows it, RGB at the pane's size (Camera::start to the first
// onFrame).
//
// Aim: the switch takes at most 1.2 times the anchor (median against median).

#include "Camera/Camera.h"
#include "Camera/CaptureKit.h"
#include "Camera/HXHomeCaptureView.h"
#include "Camera/QCameraSettingSyn.h"
#include "Camera/QtCamera.h"
#include "Camera/multiDevInf.h"

#include "CameraBenchSupport.h"
#include "CameraEmulator.h"
#include "FakeVideoSystem.h"
#include "hxtest/FakeMainWindowServices.h"

#include <Vexlen/VideoSystem.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kSource = "testsrc2=size=1280x720:rate=30,realtime";
const QSize kPane(1280, 720);

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the event loop until done() holds or the limit passes; false on the limit.
bool runUntil(const std::function<bool()>& done, int limitMs = 20000)
{
    const auto start = Clock::now();
    while (!done()) {
        if (msSince(start) > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// The engine's own open-to-first-frame of the same source.
class FirstFrame : public IFrameSubscriber {
public:
    void onFrame(std::shared_ptr<Frame>) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_seen) {
            m_seen = true;
            m_at = Clock::now();
            m_changed.notify_all();
        }
    }
    void onStateChanged(int) override {}
    void onError(CameraErrorCode, std::string) override {}
    bool wait(Clock::time_point& at)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_seen; }))
            return false;
        at = m_at;
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_seen = false;
    Clock::time_point m_at;
};

bool engineOpenToFirstFrameMs(double& ms)
{
    Camera camera;
    camera.setInputFormat("lavfi");
    // The picture the pane shows: RGB at the pane's size.
    camera.setOutputSize(kPane.width(), kPane.height());
    FirstFrame receiver;
    camera.subscribe(&receiver);
    const auto start = Clock::now();
    camera.start(kSource, kPane.width(), kPane.height(), 30, FramePixelRGB24, "", nullptr);
    Clock::time_point at;
    const bool seen = receiver.wait(at);
    camera.close();
    camera.unsubscribe(&receiver);
    ms = std::chrono::duration<double, std::milli>(at - start).count();
    return seen;
}

struct CameraHome {
    CameraHome()
    {
        vexlen::VideoSystem::install(system);
        for (int index = 0; index < 2; ++index) {
            cameras.push_back(
                std::make_unique<hxemu::CameraEmulator>(hxemu::CameraEmulator::identityFor(0x5230, index)));
            cameras.back()->unit()->setLayout(hxemu::CameraFeatureUnit::Layout::CameraHome);
            cameras.back()->plugInto(*system);
        }
        mainWindow.answerInMainFrame(true);
        mainWindow.install();
        multiDevInf::GetInstance()->setDeviceType(DEVICE_5230);
        worker = std::make_unique<QCameraSettingSyn>([] {
            CaptureKit::Options options;
            options.source = [](const vexlen::VideoNodeFacts&, int, int, int) {
                return CaptureKit::Source{"lavfi", kSource, ""};
            };
            return std::make_unique<CaptureKit>(options);
        });
        pane = std::make_unique<HXHomeCaptureView>(nullptr, worker.get());
        pane->resize(kPane);
        pane->setViewSize(kPane.width(), kPane.height());
        pane->show();
        // Connected after the pane: it runs once the pane has taken the frame.
        QObject::connect(worker.get(), &QCameraSettingSyn::s_frameAvailable, pane.get(), [this](QImage) {
            if (!framed) {
                framed = true;
                framedAt = Clock::now();
            }
        });
        QObject::connect(pane->watcher(), &QtCamera::sigCameraStart, pane.get(),
                         [this](QString) { seenAt = Clock::now(); });
    }
    ~CameraHome()
    {
        pane.reset();
        worker.reset();
        multiDevInf::GetInstance()->setDeviceType(DEVICE_NONE);
        vexlen::VideoSystem::install(nullptr);
    }
    hxemu::CameraEmulator* current()
    {
        for (auto& camera : cameras)
            if (CameraDeviceList::entryOf(camera->captureFacts()).deviceName == pane->watcher()->currentCameraName())
                return camera.get();
        return nullptr;
    }
    // The first preview, not timed.
    bool start()
    {
        framed = false;
        pane->watcher()->checkDeviceList();
        return runUntil([this] { return framed; });
    }
    // One switch: the current camera leaves; timed from the check that sees the other one to
    // its first frame on the pane.
    bool switchCamera(double& ms, double& checkMs)
    {
        hxemu::CameraEmulator* leaving = current();
        if (!leaving)
            return false;
        leaving->unplugFrom(*system);
        pane->watcher()->checkDeviceList();
        if (!runUntil([this] { return !pane->watcher()->isWaitingForStop(); }))
            return false;
        framed = false;
        const auto check = Clock::now();
        seenAt = Clock::time_point();
        pane->watcher()->checkDeviceList();
        const bool shown = runUntil([this] { return framed; }) && seenAt != Clock::time_point();
        ms = std::chrono::duration<double, std::milli>(framedAt - seenAt).count();
        checkMs = std::chrono::duration<double, std::milli>(framedAt - check).count();
        leaving->replugInto(*system);
        return shown && current() && current() != leaving;
    }

    std::shared_ptr<hxemu::FakeVideoSystem> system = std::make_shared<hxemu::FakeVideoSystem>();
    std::vector<std::unique_ptr<hxemu::CameraEmulator>> cameras;
    hxtest::FakeMainWindowServices mainWindow;
    std::unique_ptr<QCameraSettingSyn> worker;
    std::unique_ptr<HXHomeCaptureView> pane;
    bool framed = false;
    Clock::time_point framedAt;
    Clock::time_point seenAt;
};

void BM_CameraSwitchToFirstFrame(benchmark::State& state)
{
    CameraHome home;
    if (!home.start()) {
        state.SkipWithError("the first preview did not start");
        return;
    }
    std::vector<double> switches;
    std::vector<double> checks;
    std::vector<double> anchors;
    for (auto _ : state) {
        double switchMs = 0;
        double checkMs = 0;
        double anchorMs = 0;
        if (!home.switchCamera(switchMs, checkMs) || !engineOpenToFirstFrameMs(anchorMs)) {
            state.SkipWithError("a switch or the engine's own open failed");
            return;
        }
        switches.push_back(switchMs);
        checks.push_back(checkMs);
        anchors.push_back(anchorMs);
        state.SetIterationTime(switchMs / 1000.0);
    }
    const double switchMedian = camerabench::medianOf(switches);
    const double anchorMedian = camerabench::medianOf(anchors);
    state.counters["switch_median_ms"] = switchMedian;
    state.counters["check_to_frame_median_ms"] = camerabench::medianOf(checks);
    state.counters["engine_open_to_frame_median_ms"] = anchorMedian;
    state.counters["ratio"] = switchMedian / anchorMedian;
}

} // namespace

BENCHMARK(BM_CameraSwitchToFirstFrame)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The catalogue stores its selection in the settings: keep them in a folder of this run.
    const std::string home = camerabench::folder("hx-camera-switch-bench");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
