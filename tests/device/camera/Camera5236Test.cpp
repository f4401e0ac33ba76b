/*
 * Runs a CameraDevice5236 against an emulated camera and checks its start values, firmware update,
 * log reading and the updater's search for a returned camera. The device tests build a fresh bed,
 * open the device, and compare stored settings, the modes the emulated unit received and the
 * device state. Where the serial link is needed, the location path is set and the link attached
 * before the operation starts. Results arrive through callbacks, which a mutex-guarded recorder
 * collects so that the test thread can wait for them.
 */
#include <HXDevice/CameraDevice5236.h>

#include "CameraTestBed.h"
#include "SerialTestSupport.h"

#include <gtest/gtest.h>

#include <condition_variable>

using Fault = hxemu::CameraFeatureUnit::Fault;
using Bed5236 = CameraTestBed<CameraDevice5236>;

namespace {

// Records callback results that may come from another thread. The call count lets a test tell a
// callback that ran inside the call (already 1 without waiting) from one it has to wait for.
struct Done {
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    int value = -100;
    bool hasText = false;
    // Notifying while the lock is held keeps the recorder alive during the notify: a waiter needs
    // the same mutex before it can return and let the recorder go out of scope.
    void set(int v, bool text = false)
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++calls;
        value = v;
        hasText = text;
        cv.notify_all();
    }
    bool wait(int count = 1)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate is tested before sleeping, so a callback that has already run returns at
        // once. False means that 20 seconds passed without enough calls.
        return cv.wait_for(lock, std::chrono::seconds(20), [&] { return calls >= count; });
    }
};

} // namespace

TEST(CameraDevice5236, DefaultsFollowTheUsbProtocolVersion)
{
    struct Case {
        int version; // -1: the read fails
        const char* w;
        const char* h;
        const char* fps;
    } cases[] = {{1, "3840", "2160", "20"}, {2, "1920", "1080", "30"}, {-1, "1920", "1080", "30"}};
    for (const auto& c : cases) {
        Bed5236 bed(0x5236);
        auto state = bed.unit().state();
        // The third case also puts version 1 into the unit, so only the refused read sets it apart
        // from the first case: 3840x2160 at 20 becomes 1920x1080 at 30.
        state.usbProtocolVersion = static_cast<uint8_t>(c.version < 0 ? 1 : c.version);
        bed.unit().setState(state);
        if (c.version < 0)
            bed.unit().setFault(26, Fault::Refuse);
        ASSERT_TRUE(bed.device->Open());
        bed.device->restoreConfigFile();
        EXPECT_EQ(bed.stored("resolutionW"), c.w) << c.version;
        EXPECT_EQ(bed.stored("resolutionH"), c.h) << c.version;
        EXPECT_EQ(bed.stored("fps"), c.fps) << c.version;
        EXPECT_EQ(bed.stored("whiteBalanceR"), "80");
        EXPECT_EQ(bed.stored("degreeIndex"), "2");
        EXPECT_EQ(bed.device->ProductCode(), "A5236");
        EXPECT_EQ(bed.device->DeviceType(), HXDeviceType::Camera5236);
    }
}

TEST(CameraDevice5236, RefusedUpdateModeReports1004AndNormalState)
{
    Bed5236 bed(0x5236);
    ASSERT_TRUE(bed.device->Open());
    // Refused only after Open has succeeded, so the failure falls on the mode switch of Update.
    bed.unit().setFault(13, Fault::Refuse);
    Done done;
    std::string version = "9.9.9";
    bed.device->Update("fw.img", &version, [&](HXFirmwareUpdateErrorCode c, std::string) { done.set(c); }, nullptr);
    // Checked without a wait: on this path the callback has to run before Update returns.
    ASSERT_EQ(done.calls, 1);
    EXPECT_EQ(done.value, HXFirmwareUpdateDeviceClosed);
    EXPECT_EQ(bed.device->GetDeviceState(), IHXDevice::Normal);
    std::lock_guard<std::mutex> lock(bed.pauseMutex);
    EXPECT_EQ(std::count(bed.pauses.begin(), bed.pauses.end(), 500), 2);
}

TEST(CameraDevice5236, UpdateOverTheSerialLinkEndsInNormalState)
{
    Bed5236 bed(0x5236);
    SerialBed serial;
    ASSERT_TRUE(bed.device->Open());
    // The serial port is looked up by this path, so it has to be set before Update starts.
    bed.device->setLocationPath(serial.locationPath);
    serial.attach(bed.device->updater().link());
    bed.device->updater().setReturnCheck([] { return true; });
    const std::string image = bed.home.write("fw.img", std::string(1500, '\x5A'));
    Done done;
    std::string version = "2.0.0";
    bed.device->Update(image, &version, [&](HXFirmwareUpdateErrorCode c, std::string) { done.set(c); }, nullptr);
    // The unit is already in this mode when Update returns, while the result still has to be
    // waited for.
    EXPECT_EQ(bed.unit().modes().back(), 0x106);
    ASSERT_TRUE(done.wait());
    EXPECT_EQ(done.value, HXFirmwareUpdateSuccess);
    for (int i = 0; i < 1000 && bed.device->GetDeviceState() != IHXDevice::Normal; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(bed.device->GetDeviceState(), IHXDevice::Normal);
}

TEST(CameraDevice5236, ReadLogSwitchesModesAroundTheReader)
{
    Bed5236 bed(0x5236);
    SerialBed serial;
    ASSERT_TRUE(bed.device->Open());
    bed.device->setLocationPath(serial.locationPath);
    serial.attach(bed.device->logReader().link());
    Done first, second;
    bed.device->readLog([&](int s, const char* t) { first.set(s, t != nullptr); });
    bed.device->readLog([&](int s, const char* t) { second.set(s, t != nullptr); });
    // The second read is refused at once, and the camera is switched back to normal mode.
    ASSERT_EQ(second.calls, 1);
    EXPECT_EQ(second.value, 1);
    EXPECT_FALSE(second.hasText);
    EXPECT_EQ(bed.unit().modes().back(), 0x120);
    ASSERT_TRUE(first.wait());
    EXPECT_EQ(first.value, 0);
    EXPECT_TRUE(first.hasText);
    const auto modes = bed.unit().modes();
    // Two entries, because the refused read also switched the camera to log mode before it was
    // turned away.
    EXPECT_EQ(std::count(modes.begin(), modes.end(), 0x110), 2);
    EXPECT_EQ(modes.back(), 0x120);
}

TEST(CameraDevice5236, ReadLogWithoutLogModeGivesStatusOne)
{
    Bed5236 bed(0x5236);
    ASSERT_TRUE(bed.device->Open());
    bed.unit().setFault(13, Fault::Refuse);
    Done done;
    bed.device->readLog([&](int s, const char* t) { done.set(s, t != nullptr); });
    // No serial link is attached here: without log mode the read ends inside the call, with a null
    // text.
    ASSERT_EQ(done.calls, 1);
    EXPECT_EQ(done.value, 1);
    EXPECT_FALSE(done.hasText);
}

TEST(UpdaterA5236, CameraIsBackByLocationPathOrDevicePath)
{
    Bed5236 bed(0x5236); // its capture node /dev/video0 on USB device 1-4
    EXPECT_TRUE(UpdaterA5236::uvcCameraPresent(0x4B5D, 0x5236, "4", ""));
    EXPECT_FALSE(UpdaterA5236::uvcCameraPresent(0x4B5D, 0x5236, "4.1", ""));
    EXPECT_FALSE(UpdaterA5236::uvcCameraPresent(0x4B5D, 0x5236, "", ""));
    EXPECT_FALSE(UpdaterA5236::uvcCameraPresent(0x4B5D, 0x5230, "4", ""));
    // The device path is enough by itself: product 0x5230 does not match the plugged camera, yet
    // /dev/video0 exists.
    EXPECT_TRUE(UpdaterA5236::uvcCameraPresent(0x4B5D, 0x5230, "", "/dev/video0"));
    bed.camera.unplugFrom(*bed.system);
    EXPECT_FALSE(UpdaterA5236::uvcCameraPresent(0x4B5D, 0x5236, "4", "/dev/video0"));
}

TEST(CameraDevice5236, RefusedSecondUpdateLeavesTheStateToTheRunningOne)
{
    Bed5236 bed(0x5236);
    SerialBed serial;
    hxemu::Camera5236SerialEmulator::Script script;
    script.verification = -1; // the first update waits for a verdict that never comes
    serial.emulator.setScript(script);
    ASSERT_TRUE(bed.device->Open());
    bed.device->setLocationPath(serial.locationPath);
    serial.attach(bed.device->updater().link());
    const std::string image = bed.home.write("fw.img", std::string(600, '\x11'));
    Done first, second;
    std::string version = "2.0.0";
    bed.device->Update(image, &version, [&](HXFirmwareUpdateErrorCode c, std::string) { first.set(c); }, nullptr);
    bed.device->Update(image, &version, [&](HXFirmwareUpdateErrorCode c, std::string) { second.set(c); }, nullptr);
    ASSERT_EQ(second.calls, 1);
    EXPECT_EQ(second.value, HXFirmwareUpdateFailed);
    // The refused call must not set the state back to Normal, since the first update is still
    // running.
    EXPECT_EQ(bed.device->GetDeviceState(), IHXDevice::Upgrading);
    ASSERT_TRUE(first.wait());
    EXPECT_EQ(first.value, HXFirmwareUpdateFailed);
    // The state returns right after the result.
    for (int i = 0; i < 1000 && bed.device->GetDeviceState() != IHXDevice::Normal; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(bed.device->GetDeviceState(), IHXDevice::Normal);
}
