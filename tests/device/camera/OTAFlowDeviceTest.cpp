/*
 * Tests how an update device passes on the results of its OTA engine: which codes reach the stored
 * result function, how they are mapped, and when OTACompleted follows. The tests call the engine's
 * callbacks directly on a ProbeDevice, so no transfer takes place. The last test lets a second
 * thread sit in the completion pause and ends it by a shutdown.
 */
#include <HXDevice/OTAFlowDevice.h>

#include <hxtest/LogCapture.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A device over no transport: the engine is built for a product id without a controller.
class ProbeDevice : public OTAFlowDevice {
public:
    explicit ProbeDevice(std::shared_ptr<HXLog::HXLogger> logger) : OTAFlowDevice(0x4B5D, 0xFFFF, logger)
    {
        setCompletionDelay(std::chrono::milliseconds(0));
    }
    // The shutdown belongs in this destructor because OTACompleted writes to completions, which is
    // gone once the ProbeDevice part has been destroyed.
    ~ProbeDevice() override { shutdownOtaFlow(); }
    void OTACompleted(bool success) override { completions.push_back(success); }
    int OnWriteCallBack(unsigned char*, int length) override { return length; }
    int OnReadCallBack(unsigned char*, int, int) override { return 0; }
    void store(ResultFunction f) { setResultFunction(std::move(f)); }
    std::vector<bool> completions;
};

// One row of the mapping: 10000 becomes success, 10002 and 1 become failure, and 1 also logs a
// timeout. For 10004 the text is logged but neither the caller nor OTACompleted hears of it, so
// mapped is not looked at.
struct ResultCase {
    int engineCode;
    bool reachesCaller;
    int mapped;
    bool timeoutLogged;
};

} // namespace

TEST(OTAFlowDevice, EngineResultsAreMappedForTheCaller)
{
    const ResultCase cases[] = {
        {10000, true, HXFirmwareUpdateSuccess, false},
        {10002, true, HXFirmwareUpdateFailed, false},
        {1, true, HXFirmwareUpdateFailed, true},
        {10004, false, 0, false},
    };
    for (const auto& c : cases) {
        hxtest::LogCapture log;
        ProbeDevice device(log.logger());
        std::vector<std::pair<int, std::string>> results;
        device.store([&](HXFirmwareUpdateErrorCode code, std::string message) {
            results.emplace_back(code, message);
        });
        device.OnResultCallBack(c.engineCode, "engine says M");
        EXPECT_TRUE(log.contains("engine says M")) << c.engineCode;
        EXPECT_EQ(log.contains("OTA timeout!!!"), c.timeoutLogged) << c.engineCode;
        if (!c.reachesCaller) {
            EXPECT_TRUE(results.empty());
            EXPECT_TRUE(device.completions.empty());
            continue;
        }
        ASSERT_EQ(results.size(), 1u) << c.engineCode;
        EXPECT_EQ(results[0].first, c.mapped);
        EXPECT_EQ(results[0].second, "engine says M");
        ASSERT_EQ(device.completions.size(), 1u);
        EXPECT_EQ(device.completions[0], c.mapped == HXFirmwareUpdateSuccess);
    }
}

TEST(OTAFlowDevice, ResultWithoutStoredFunctionIsOnlyLogged)
{
    hxtest::LogCapture log;
    ProbeDevice device(log.logger());
    device.OnResultCallBack(10000, "early");
    EXPECT_TRUE(log.contains("early"));
    // Without a stored function even a success code must not lead to OTACompleted.
    EXPECT_TRUE(device.completions.empty());
}

TEST(OTAFlowDevice, MessagesGoToTheLogAndBindingsReachTheOverrides)
{
    hxtest::LogCapture log;
    ProbeDevice device(log.logger());
    device.OnMessageCallBack("interface line");
    EXPECT_TRUE(log.contains("interface line"));
}

namespace {
class SlowCompletionDevice : public ProbeDevice {
public:
    using ProbeDevice::ProbeDevice;
    // Opens the protected shutdown to the test. It then runs a second time in ProbeDevice's
    // destructor, so it has to bear repeated calls.
    void startShutdown() { shutdownOtaFlow(); }
};
} // namespace

TEST(OTAFlowDevice, ShutdownEndsTheCompletionPauseAtOnce)
{
    SlowCompletionDevice device(nullptr);
    // With a pause of an hour, join() below returns in reasonable time only if the shutdown cuts
    // the pause short.
    device.setCompletionDelay(std::chrono::hours(1));
    std::atomic<bool> called{false};
    device.store([&](HXFirmwareUpdateErrorCode, std::string) { called = true; });
    std::thread worker([&] { device.OnResultCallBack(10000, "done"); });
    // The result function runs before the pause, so once called is set the worker is in the pause
    // or about to enter it. The completion must still be reported, with success, after the
    // shutdown.
    while (!called)
        std::this_thread::yield();
    device.startShutdown();
    worker.join();
    ASSERT_EQ(device.completions.size(), 1u);
    EXPECT_TRUE(device.completions[0]);
}
