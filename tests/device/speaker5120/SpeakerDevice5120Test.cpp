// The 5120 speakerphone device over a pty pair with the emulated speakerphone on its far end.
#include "Speaker5120Emulator.h"

#include <hxemu/LegacyOtaDevice.h>
#include <hxtest/TempDir.h>

#include <HXDevice/SpeakerDevice5120.h>
#include <hxtest/LogCapture.h>
#include <hxtest/PtyPair.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The emulator serves the master end of the pty and the device opens the slave end by name. The
// pty is declared before both, so it is destroyed after them.
class SpeakerDevice5120Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        emulator = std::make_unique<hxemu::Speaker5120Emulator>(pty.masterFd());
        speaker = std::make_unique<SpeakerDevice5120>(0x4B5D, 0x5120, pty.slaveName(), "Speaker 5120",
                                                      logs.logger());
        speaker->setSubUnitRetryPause(20ms);
        speaker->setCompletionDelay(20ms);
    }
    void TearDown() override
    {
        // The device goes first, so the emulator is still there to answer while the device shuts
        // down.
        speaker.reset();
        emulator.reset();
    }
    // Copies the emulator's state, changes one flag and writes it back. The tests call it before
    // Open, so that no sub-unit reports arrive during opening.
    void withoutSubUnitFrames()
    {
        auto state = emulator->state();
        state.sendSubUnitFrames = false;
        emulator->setState(state);
    }

    hxtest::LogCapture logs;
    hxtest::PtyPair pty;
    std::unique_ptr<hxemu::Speaker5120Emulator> emulator;
    std::unique_ptr<SpeakerDevice5120> speaker;
};

TEST_F(SpeakerDevice5120Test, IdentityComesFromTheSpeakerphone)
{
    EXPECT_EQ(speaker->DeviceId(), pty.slaveName());
    EXPECT_EQ(speaker->TransferType(), 3);
    EXPECT_EQ(speaker->DeviceType(), 10);
    // The status is 1 while the port is closed and 0 while it is open, and Close brings it back to
    // 1.
    EXPECT_EQ(static_cast<int>(speaker->DeviceStatus()), 1); // not open yet
    ASSERT_TRUE(speaker->Open());
    EXPECT_EQ(speaker->Name(), "Speaker 5120");
    EXPECT_EQ(speaker->SN(), "SP5120000042");
    EXPECT_EQ(speaker->FirmwareVersion(), "2.0.7");
    EXPECT_EQ(speaker->ProductCode(), "A5120");
    EXPECT_EQ(static_cast<int>(speaker->DeviceStatus()), 0);
    EXPECT_TRUE(speaker->BatteryOver20Pct().empty());
    EXPECT_FALSE(speaker->RestoreDevice());
    EXPECT_TRUE(speaker->Close());
    EXPECT_EQ(static_cast<int>(speaker->DeviceStatus()), 1);
}

TEST_F(SpeakerDevice5120Test, EmptyProductCodeIsPresentedAsA5120)
{
    auto state = emulator->state();
    state.productCode = "";
    emulator->setState(state);
    ASSERT_TRUE(speaker->Open());
    EXPECT_EQ(speaker->ProductCode(), "A5120");
}

TEST_F(SpeakerDevice5120Test, SubUnitVersionsFromReportsAndFromOneRequest)
{
    ASSERT_TRUE(speaker->Open());
    // Argument 0 reads what the sub-units have reported, and argument 1 makes a request of its
    // own. Both must give the same map from serial number to version.
    auto reported = speaker->GetSubDeviceVersions(0);
    std::map<std::string, std::string> expected{{"SUB0001", "1.2.10"}, {"SUB0002", "1.2.11"}, {"SUB0003", "3.0.1"}};
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(speaker->GetSubDeviceVersions(1), expected);
}

TEST_F(SpeakerDevice5120Test, OneRequestKeepsTheLaterRecordOfASerialNumber)
{
    auto state = emulator->state();
    // The version text holds three groups of three digits, shown without leading zeros: 002 000
    // 003 becomes 2.0.3. Both records carry the serial number U1, so the map keeps one entry, and
    // the second record's 2.0.3 replaces the first one's 1.0.0.
    state.subUnits = {{11, "A5121", "001000000", "U1", {1, 2, 3, 4, 5, 6}},
                      {12, "A5122", "002000003", "U1", {1, 2, 3, 4, 5, 7}}};
    emulator->setState(state);
    ASSERT_TRUE(speaker->Open());
    auto versions = speaker->GetSubDeviceVersions(1);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions["U1"], "2.0.3");
}

TEST_F(SpeakerDevice5120Test, NoReportsAskForTheDeviceInformationAndReadAgain)
{
    withoutSubUnitFrames();
    ASSERT_TRUE(speaker->Open());
    // The identity request makes the speakerphone send its sub-unit reports again.
    auto state = emulator->state();
    // Switched on only after Open, so the first look finds no reports and the three units can come
    // only from the second one.
    state.sendSubUnitFrames = true;
    emulator->setState(state);
    auto versions = speaker->GetSubDeviceVersions(0);
    EXPECT_EQ(versions.size(), 3u);
}

TEST_F(SpeakerDevice5120Test, NoReportsAndNoDeviceInformationGiveAnEmptyMap)
{
    withoutSubUnitFrames();
    ASSERT_TRUE(speaker->Open());
    // Set after Open, which has already succeeded, so it is the later requests that go unanswered.
    // Both ways of reading then end in an empty map rather than an error.
    emulator->setFault(hxemu::Fault::Silence, true);
    EXPECT_TRUE(speaker->GetSubDeviceVersions(0).empty());
    EXPECT_TRUE(speaker->GetSubDeviceVersions(1).empty());
}

TEST_F(SpeakerDevice5120Test, NetworkConfigurationIsForwarded)
{
    ASSERT_TRUE(speaker->Open());
    EXPECT_TRUE(speaker->configServer("mqtt.example.org", 8883, "user", "secret"));
    // This is a snapshot, so the clock check below has to fetch the state again after synchTime.
    // Neither check waits, so both calls must return after the speakerphone has taken the values.
    auto state = emulator->state();
    EXPECT_EQ(state.host, "mqtt.example.org");
    EXPECT_EQ(state.port, 8883);
    EXPECT_EQ(state.user, "user");
    EXPECT_TRUE(speaker->synchTime(1700000000));
    EXPECT_EQ(emulator->state().clock, 1700000000u);
}

// A failed update still ends: one final result, and the device state is back at 0.
TEST_F(SpeakerDevice5120Test, FailedUpdateEndsWithAResultAndStateBackAtZero)
{
    ASSERT_TRUE(speaker->Open());
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<int> results;
    std::vector<int> states;
    // States and results are collected under one mutex and signal one condition variable, so a
    // single wait can cover both.
    auto subscription = speaker->DeviceStateChangedObservable().subscribe([&](IHXDevice::DeviceState s) {
        std::lock_guard<std::mutex> lock(mutex);
        states.push_back(s);
        cv.notify_all();
    });
    std::string target = "2.1.0";
    speaker->Update(
        "/nonexistent/package.bin", &target,
        [&](HXFirmwareUpdateErrorCode code, std::string) {
            std::lock_guard<std::mutex> lock(mutex);
            results.push_back(code);
            cv.notify_all();
        },
        [](int) {});
    std::unique_lock<std::mutex> lock(mutex);
    // The result and the return to Normal are separate events. Waiting for the result alone could
    // find just one state in the list, so the wait also asks for two states.
    ASSERT_TRUE(cv.wait_for(lock, 20s, [&] { return !results.empty() && states.size() >= 2; }));
    EXPECT_EQ(results, std::vector<int>{HXFirmwareUpdateFailed});
    EXPECT_EQ(states, (std::vector<int>{IHXDevice::Upgrading, IHXDevice::Normal}));
    EXPECT_EQ(speaker->GetDeviceState(), IHXDevice::Normal);
    // Released before unsubscribing, so a callback that is still running can take the mutex and
    // finish.
    lock.unlock();
    subscription.unsubscribe();
    // The clock was set before the engine began.
    EXPECT_NE(emulator->state().clock, 0u);
}

// The engine's frames go to an emulated update target instead of the serial port.
class RoutedSpeaker : public SpeakerDevice5120 {
public:
    // The target is held by reference and not owned, so it must outlive this object. The port is
    // still opened as usual; only the engine's reads and writes are redirected.
    RoutedSpeaker(const std::string& port, std::shared_ptr<HXLog::HXLogger> logger, hxemu::LegacyOtaDevice& target)
        : SpeakerDevice5120(0x4B5D, 0x5120, port, "Speaker 5120", std::move(logger))
        , m_target(target)
    {
    }
    // The engine calls the two overrides below. It has to be stopped here, because once this
    // destructor has finished, virtual calls reach the base versions and m_target no longer
    // exists.
    ~RoutedSpeaker() override { shutdownOtaFlow(); }
    int OnWriteCallBack(unsigned char* data, int length) override { return m_target.write(data, length); }
    int OnReadCallBack(unsigned char* data, int length, int timeoutMs) override
    {
        return m_target.read(data, length, timeoutMs);
    }

private:
    hxemu::LegacyOtaDevice& m_target;
};

TEST_F(SpeakerDevice5120Test, SuccessfulUpdateSendsTheImageAndReturnsToStateZero)
{
    hxemu::LegacyOtaDevice::Config config;
    config.flow = hxemu::LegacyOtaDevice::Flow::SinglePass;
    // Declared before the routed device, so it is destroyed after it.
    hxemu::LegacyOtaDevice target(config);
    // The fixture's device uses the same slave port, so it is released before another device opens
    // that port.
    speaker.reset();
    auto routed = std::make_unique<RoutedSpeaker>(pty.slaveName(), logs.logger(), target);
    routed->setOtaTiming(0.001, 0.01);
    routed->setCompletionDelay(20ms);
    ASSERT_TRUE(routed->Open());

    hxtest::TempDir dir;
    std::string image(10000, '\0');
    // The values run 3, 10, 17 and so on, wrapping at 256: index 36 gives 255 and index 37 gives
    // 6. The pattern repeats after 256 bytes, so neighbouring bytes differ and a shifted or
    // swapped piece shows in the comparison, unless it moved by a multiple of 256. The length
    // check inside the vector comparison catches lost data.
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7 + 3);
    std::string path = dir.write("fw.bin", image);

    std::mutex mutex;
    std::condition_variable cv;
    std::vector<int> results;
    std::string target5120 = "2.1.0";
    routed->Update(
        path, &target5120,
        [&](HXFirmwareUpdateErrorCode code, std::string) {
            std::lock_guard<std::mutex> lock(mutex);
            results.push_back(code);
            cv.notify_all();
        },
        [](int) {});
    // Checked straight after the call, so the state must change before Update returns and not
    // later on the engine's thread.
    EXPECT_EQ(routed->GetDeviceState(), IHXDevice::Upgrading);
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(cv.wait_for(lock, 20s, [&] { return !results.empty(); }));
        EXPECT_EQ(results, std::vector<int>{HXFirmwareUpdateSuccess});
    }
    // Success is reported before the state returns to Normal, so the state is polled for up to 400
    // times 5 ms, about 2 s. The mutex is no longer held here.
    for (int i = 0; i < 400 && routed->GetDeviceState() != IHXDevice::Normal; ++i)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(routed->GetDeviceState(), IHXDevice::Normal);
    EXPECT_TRUE(target.transferComplete());
    EXPECT_EQ(target.image(), std::vector<uint8_t>(image.begin(), image.end()));
    EXPECT_TRUE(target.errors().empty());
}

} // namespace
