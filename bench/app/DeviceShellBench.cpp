// The device shell's costs.
//
// BM_ArrivalToPageShown: a scripted arrival of the 5120 speakerphone (the library's class over a
// pty, the emulator at its far end) at a hot-plug monitor that does not watch the system, through
// the real device manager, the view manager and the container, until the container shows the
// page. Anchor, same run: the device manager's own time from the arrival to its change event.
// Goal: the shell adds at most 20 ms to the anchor's median.
//
// BM_ArrowSwitch against BM_StackedSwitch: an arrow click between two pages of one group in the
// container, against a bare QStackedWidget switching between two pages of the same kind.
// Goal: at most 1.5 times the bare switch.

#include "WidgetBenchMain.h"

#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "HXViews/CoreViews/BaseDeviceContentView.h"
#include "HXViews/CoreViews/DeviceUsageTracking.h"
#include "HXViews/CoreViews/HXDeviceContainerView.h"
#include "HXViews/CoreViews/HXDeviceViewManager.h"
#include "HXViews/CoreViews/IHXDeviceView.h"

#include "Speaker5120Emulator.h"

#include <hxtest/PtyPair.h>

#include <HXDevice/DeviceObjectFactory.h>
#include <HXDevice/HXDeviceManager.h>
#include <HXDevice/HotplugMonitor.h>
#include <HXDevice/SpeakerDevice5120.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The library's speakerphone with the test's short waits.
class SpeakerFactory : public DeviceObjectFactory {
public:
    std::shared_ptr<IHXDevice> CreateSpeaker(const DeviceTables::SpeakerModelInfo& model, const UsbInfo& info,
                                             std::shared_ptr<HXLog::HXLogger> logger) override
    {
        auto device = DeviceObjectFactory::CreateSpeaker(model, info, std::move(logger));
        if (auto speaker = std::dynamic_pointer_cast<SpeakerDevice5120>(device)) {
            speaker->setSubUnitRetryPause(std::chrono::milliseconds(1));
            speaker->setCompletionDelay(std::chrono::milliseconds(1));
        }
        return device;
    }
    void Sleep(std::chrono::milliseconds) override {}
};

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Usage events stay here: the benchmark measures the shell, not the event post.
class SilentTracker : public IEventTrack {
public:
    void SetProductCode(QString) override {}
    void SetSn(QString) override {}
    void SetDeviceId(QString) override {}
    void SetMac(QString) override {}
    void Track(int, int, QVariant) override {}
};

void PrepareConfiguration()
{
    DeviceUsageTracking::Source silent;
    silent.createTracker = [] { return std::make_shared<SilentTracker>(); };
    silent.trackEvent = [](int, int, const QVariant&) {};
    DeviceUsageTracking::Install(silent);
    static QTemporaryDir home;
    DataPath::SetAppDataPath(home.path());
    QDir(DataPath::GetConfigsPath()).removeRecursively();
    AppConfig::Init();
    // No guided tour: nothing holds the device back.
    AppConfig::SetDontShowNoDevConGuidview(true);
    AppConfig::SetDontShowDevConGuidview(true);
    AppConfig::SetDontShowMiniModeGuidview(true);
}

void BM_ArrivalToPageShown(benchmark::State& state)
{
    PrepareConfiguration();
    hxtest::PtyPair pty;
    hxemu::Speaker5120Emulator emulator(pty.masterFd());
    UsbInfo speaker;
    speaker.Type = 4;
    speaker.VID = 0x4B5D;
    speaker.PID = 0x5120;
    speaker.PortName = pty.slaveName();
    speaker.Path = pty.slaveName() + "#vid_4b5d&pid_5120&mi_00#{86e0d1e0-8089-11d0-9ce4-08003e301f73}";

    HotplugMonitor monitor(false);
    auto devices = std::make_shared<HXDeviceManager>(monitor, std::make_shared<SpeakerFactory>());
    std::mutex mutex;
    Clock::time_point eventAt;
    // Subscribed before the view manager: called first, so it sees the manager's own latency.
    auto anchor = devices->DeviceConnectedChangedObservable().subscribe([&](const DeviceChangedEvent& event) {
        if (event.Type != HXType::Connected)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        eventAt = Clock::now();
    });
    HXDeviceContainerView container(nullptr);
    container.resize(1280, 760);
    container.show();
    auto views = std::make_unique<HXDeviceViewManager>(devices);
    QObject::connect(views.get(), &HXDeviceViewManager::DeviceViewChanged, &container,
                     &HXDeviceContainerView::DeviceViewChanged);
    std::atomic<bool> shown{false};
    Clock::time_point shownAt;
    // Connected after the container: runs once the container has handled the report.
    QObject::connect(views.get(), &HXDeviceViewManager::DeviceViewChanged, &container,
                     [&](HXType::ConnectEventType type, std::shared_ptr<IHXDeviceView>) {
                         if (type == HXType::Connected && container.GetCurrentDeviceView()) {
                             shownAt = Clock::now();
                             shown = true;
                         }
                     });
    views->InitDeviceViews();

    std::vector<double> anchorUs;
    std::vector<double> shellUs;
    for (auto _ : state) {
        shown = false;
        const Clock::time_point postedAt = Clock::now();
        monitor.PostHotplugEvent(Arrived, speaker);
        while (!shown)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        {
            std::lock_guard<std::mutex> lock(mutex);
            anchorUs.push_back(std::chrono::duration<double, std::micro>(eventAt - postedAt).count());
            shellUs.push_back(std::chrono::duration<double, std::micro>(shownAt - eventAt).count());
        }
        state.PauseTiming();
        monitor.PostHotplugEvent(Removed, speaker);
        while (container.GetCurrentDeviceView())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.ResumeTiming();
    }
    anchor.unsubscribe();
    views.reset();
    devices.reset();
    state.counters["anchor_median_us"] = Median(anchorUs);
    state.counters["shell_added_median_us"] = Median(shellUs);
}
BENCHMARK(BM_ArrivalToPageShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

// A device page with the common content page, as the family pages look.
class BenchPage : public IHXDeviceView {
public:
    BenchPage() : IHXDeviceView(nullptr, 0)
    {
        auto* content = new BaseDeviceContentView;
        content->SetTitle("Helmix E33 Mono");
        SetContentView(content);
    }
    QPixmap GetDeviceMiniImage() override { return QPixmap(); }
    QPixmap GetDeviceImage() override { return QPixmap(); }
    QString GetDeviceImagePath() override { return QString(); }
};

void BM_ArrowSwitch(benchmark::State& state)
{
    PrepareConfiguration();
    HXDeviceContainerView container(nullptr);
    container.resize(1280, 760);
    auto first = IHXDeviceView::Create<BenchPage>();
    auto second = IHXDeviceView::Create<BenchPage>();
    first->AddPeerView(second);
    second->AddPeerView(first);
    container.SetCurrentDeviceView(first);
    container.show();
    Settle();
    bool right = true;
    for (auto _ : state) {
        const auto page = container.GetCurrentDeviceView();
        if (right)
            emit page->rightArrowButtonClick();
        else
            emit page->leftArrowButtonClick();
        right = !right;
        Settle();
    }
    container.SetCurrentDeviceView(nullptr);
}
BENCHMARK(BM_ArrowSwitch)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StackedSwitch(benchmark::State& state)
{
    QStackedWidget stack;
    stack.resize(1280, 760);
    auto first = IHXDeviceView::Create<BenchPage>();
    auto second = IHXDeviceView::Create<BenchPage>();
    stack.addWidget(first.get());
    stack.addWidget(second.get());
    stack.show();
    Settle();
    int index = 0;
    for (auto _ : state) {
        index = 1 - index;
        stack.setCurrentIndex(index);
        Settle();
    }
    stack.removeWidget(first.get());
    stack.removeWidget(second.get());
    first->setParent(nullptr);
    second->setParent(nullptr);
}
BENCHMARK(BM_StackedSwitch)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
