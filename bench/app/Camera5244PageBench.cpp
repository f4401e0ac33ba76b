// Building the video bar's page: a Camera5244View with its Video, Image and Light tabs and its
// firmware page, over the camera emulator behind a node that holds every control transfer for
// 2 ms, until the page's device calls have all replied. Anchor: the page's distinct device reads
// (V4L2 control queries and reads, extension-unit queries; each control and query kind once)
// times 2 ms. Goal: at most 1.2 times the anchor, each value read once per build.
//
// Counters: transfers (all control transfers of one build), distinct_reads, repeated_reads (reads
// of a control already read in the same build), writes (the video tab writes the stored flip
// back on load), anchor_ms, build_median_ms and ratio (median build against the anchor). With
// HX_BENCH_LIST_READS set, the reads of the last build, each with how often it was read.

#include "WidgetBenchMain.h"

#include "CameraEmulator.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DataPath.h"
#include "HXViews/CoreViews/DeviceCommandQueue.h"
#include "HXViews/CoreViews/DeviceViews/CameraViews/Camera5244Views/Camera5244View.h"
#include "WebApi/FirmwareWebApi.h"

#include <HXDevice/CameraDevice5244.h>
#include <Vexlen/VideoSystem.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTransferDelay = std::chrono::milliseconds(2);

// What one build sent to the camera.
class TransferLog {
public:
    // (operation, control or unit << 8 | selector, query) of a read.
    using Key = std::tuple<int, uint32_t, int>;

    void SetActive(bool active) { m_active = active; }
    void SetDelay(std::chrono::milliseconds delay) { m_delay = delay; }
    std::chrono::milliseconds Delay() const { return m_delay; }
    bool Active() const { return m_active; }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reads.clear();
        m_transfers = 0;
        m_writes = 0;
    }
    void Read(const Key& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reads.push_back(key);
        ++m_transfers;

    }
    void Write()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_transfers;
        ++m_writes;
    }
    int Transfers() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_transfers;
    }
    int Writes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_writes;
    }
    std::vector<Key> Reads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reads;
    }

private:
    std::atomic<bool> m_active{false};
    std::chrono::milliseconds m_delay = kTransferDelay;

    mutable std::mutex m_mutex;
    std::vector<Key> m_reads;
    int m_transfers = 0;
    int m_writes = 0;
};

enum Operation { QueryControl, GetControl, ExtensionUnit };

// The emulator's node, each control transfer held for 2 ms while the log is active.
class DelayingNode : public vexlen::IVideoNode {
public:
    DelayingNode(std::shared_ptr<vexlen::IVideoNode> inner, TransferLog& log) : m_inner(std::move(inner)), m_log(log) {}

    int queryControl(uint32_t id, vexlen::ControlInfo& info) override
    {
        Read({QueryControl, id, 0});
        return m_inner->queryControl(id, info);
    }
    int getControl(uint32_t id, int32_t& value) override
    {
        Read({GetControl, id, 0});
        return m_inner->getControl(id, value);
    }
    int setControl(uint32_t id, int32_t value) override
    {
        Write();
        return m_inner->setControl(id, value);
    }
    int queryExtensionUnit(uint8_t unit, uint8_t selector, vexlen::UvcQuery query, uint8_t* data,
                           uint16_t size) override
    {
        if (query == vexlen::UvcQuery::SetCur)
            Write();
        else
            Read({ExtensionUnit, uint32_t(unit) << 8 | selector, int(query)});
        return m_inner->queryExtensionUnit(unit, selector, query, data, size);
    }

private:
    void Read(const TransferLog::Key& key)
    {
        if (!m_log.Active())
            return;
        m_log.Read(key);
        std::this_thread::sleep_for(m_log.Delay());
    }
    void Write()
    {
        if (!m_log.Active())
            return;
        m_log.Write();
        std::this_thread::sleep_for(m_log.Delay());
    }

    std::shared_ptr<vexlen::IVideoNode> m_inner;
    TransferLog& m_log;
};

class DelayingSystem : public vexlen::IVideoSystem {
public:
    DelayingSystem(std::shared_ptr<vexlen::IVideoSystem> inner, TransferLog& log) : m_inner(std::move(inner)), m_log(log) {}

    std::vector<vexlen::VideoNodeFacts> listNodes() override { return m_inner->listNodes(); }
    bool isPresent(const vexlen::VideoNodeFacts& node) override { return m_inner->isPresent(node); }
    bool readUsbDescriptors(const vexlen::VideoNodeFacts& node, std::vector<uint8_t>& bytes) override
    {
        return m_inner->readUsbDescriptors(node, bytes);
    }
    std::shared_ptr<vexlen::IVideoNode> open(const std::string& devNode, int& error) override
    {
        auto node = m_inner->open(devNode, error);
        return node ? std::make_shared<DelayingNode>(node, m_log) : nullptr;
    }

private:
    std::shared_ptr<vexlen::IVideoSystem> m_inner;
    TransferLog& m_log;
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Until the page's queue has nothing queued or running and the replies have run (a reply may
// queue more calls).
void Settle(DeviceCommandQueue& queue)
{
    // Wakes the waiting loop at least every millisecond, without spinning.
    QTimer wake;
    wake.start(1);
    for (;;) {
        if (queue.IsIdle()) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (queue.IsIdle())
                return;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void BM_BuildCamera5244View(benchmark::State& state)
{
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    DataPath::SetAppDataPath(home.path());
    QDir(DataPath::GetConfigsPath()).removeRecursively();
    AppConfig::Init();
    // The firmware check finds nothing to reach at once.
    FirmwareWebApi::GetInstance()->SetBaseUrl(QStringLiteral("http://127.0.0.1:9/v1"));

    TransferLog log;
    log.SetDelay(std::chrono::milliseconds(state.range(0)));
    auto fake = std::make_shared<hxemu::FakeVideoSystem>();
    hxemu::CameraEmulator emulator(hxemu::CameraEmulator::identityFor(0x5244));
    emulator.unit()->setLayout(hxemu::CameraFeatureUnit::Layout::CameraHome);
    emulator.plugInto(*fake);
    vexlen::VideoSystem::install(std::make_shared<DelayingSystem>(fake, log));
    auto device = std::make_shared<CameraDevice5244>(0x4B5D, 0x5244, emulator.identity().captureNode,
                                                     emulator.identity().product, nullptr);
    device->setSleepFunction([](std::chrono::milliseconds) {});
    device->setCompletionDelay(std::chrono::milliseconds(0));

    std::vector<double> buildMs;
    std::set<TransferLog::Key> distinct;
    int transfers = 0;
    int writes = 0;
    int repeated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!device->IsOpen() && !device->Open()) {
            state.SkipWithError("the emulated camera does not open");
            break;
        }
        log.Clear();
        log.SetActive(true);
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        auto page = IHXDeviceView::Create<Camera5244View>(device);
        Settle(*page->Commands());
        buildMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

        state.PauseTiming();
        log.SetActive(false);
        const std::vector<TransferLog::Key> reads = log.Reads();
        distinct = std::set<TransferLog::Key>(reads.begin(), reads.end());
        repeated = int(reads.size() - distinct.size());
        transfers = log.Transfers();
        writes = log.Writes();
        page.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (qEnvironmentVariableIsSet("HX_BENCH_LIST_READS")) {
        std::map<TransferLog::Key, int> times;
        for (const auto& key : log.Reads())
            ++times[key];
        static const char* const kOperations[] = {"query control", "get control", "extension unit"};
        for (const auto& entry : times)
            std::fprintf(stderr, "%s %#x query %#x: %d\n", kOperations[std::get<0>(entry.first)],
                         std::get<1>(entry.first), std::get<2>(entry.first), entry.second);
    }
    device.reset();
    vexlen::VideoSystem::install(nullptr);

    const double anchorMs = double(distinct.size()) * std::chrono::duration<double, std::milli>(kTransferDelay).count();
    const double median = Median(buildMs);
    state.counters["transfers"] = transfers;
    state.counters["distinct_reads"] = double(distinct.size());
    state.counters["repeated_reads"] = repeated;
    state.counters["writes"] = writes;
    state.counters["anchor_ms"] = anchorMs;
    state.counters["build_median_ms"] = median;
    state.counters["ratio"] = anchorMs > 0 ? median / anchorMs : 0;
}
// 2 ms a transfer is the measure; without the delay, what the page costs by itself.
BENCHMARK(BM_BuildCamera5244View)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
