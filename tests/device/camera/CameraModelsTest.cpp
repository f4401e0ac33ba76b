/*
 * Checks how the camera models identify themselves and how their firmware updates end when they
 * are refused, when the recovery port does not turn up, or when the package name or file is wrong.
 * The update tests pass a callback that stores each result in an Outcome, then compare the code,
 * the text and the device state afterwards. Tests on a CameraTestBed read the result straight
 * after Update returns, while the 5248 engine runs on and has to be polled. The last test installs
 * its own video system with two cameras, and the camera object has to be gone before that system
 * is removed.
 */
#include <HXDevice/CameraDevice5230.h>
#include <HXDevice/CameraDevice5232.h>
#include <HXDevice/CameraDevice5238.h>
#include <HXDevice/CameraDevice5240.h>
#include <HXDevice/CameraDevice5244.h>
#include <HXDevice/CameraDevice5248.h>

#include "CameraTestBed.h"

#include <hxemu/EmulatedCameraSystem.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using Fault = hxemu::CameraFeatureUnit::Fault;

namespace {

struct Identity {
    std::string name;
    std::string code;
    int type;
};

// The camera is built on the given product id without a logger and is never opened, so the three
// values can come only from the class and its constructor arguments, not from a device.
template <typename Camera>
Identity identityOf(int pid)
{
    Camera camera(0x4B5D, pid, "/dev/video0", "cam", nullptr);
    return {camera.Name(), camera.ProductCode(), camera.DeviceType()};
}

// Results may arrive on another thread than the one that checks them, so both accessors take the
// mutex. get() returns a copy, which lets a test look at the entries without holding the lock.
struct Outcome {
    std::mutex mutex;
    std::vector<std::pair<int, std::string>> results;
    void add(HXFirmwareUpdateErrorCode code, std::string text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        results.emplace_back(code, std::move(text));
    }
    std::vector<std::pair<int, std::string>> get()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return results;
    }
};

} // namespace

TEST(CameraModels, IdentityBeforeOpen)
{
    struct Case {
        Identity got;
        Identity expected;
    } cases[] = {
        {identityOf<CameraDevice5230>(0x5230), {"Helmix 5230", "A5230", 12}},
        {identityOf<CameraDevice5232>(0x5232), {"Helmix 5232", "A5232", 13}},
        {identityOf<CameraDevice5238>(0x5238), {"Tolvar Parleo V24", "A5238", 14}},
        {identityOf<CameraDevice5240>(0x5240), {"Tolvar Parleo V21", "A5240", 15}},
        {identityOf<CameraDevice5244>(0x5244), {"Helmix L70 Video Bar", "A5244", 11}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.name, c.expected.name);
        EXPECT_EQ(c.got.code, c.expected.code);
        EXPECT_EQ(c.got.type, c.expected.type);
    }
    // Unlike the five models in the table, which report a fixed product name, the 5248 gives back
    // the name passed to its constructor, here "cam". That is why it is checked apart from the
    // loop.
    CameraDevice5248 camera(0x4B5D, 0x5248, "/dev/video0", "cam", nullptr);
    EXPECT_EQ(camera.DeviceType(), HXDeviceType::Camera5248);
    EXPECT_EQ(camera.Name(), "cam");
    EXPECT_EQ(camera.TransferType(), HXDeviceType::UsbVideo);
}

TEST(CameraFirmwareUpdate, RefusedRecoverySwitchReports1004AndNormalState)
{
    CameraTestBed<CameraDevice5238> bed(0x5238);
    ASSERT_TRUE(bed.device->Open());
    // The fault is set after Open() has succeeded, so it can only affect what Update does later.
    bed.unit().setFault(13, Fault::Refuse);
    Outcome outcome;
    std::vector<int> states;
    auto sub = bed.device->DeviceStateChangedObservable().subscribe(
        [&](IHXDevice::DeviceState s) { states.push_back(s); });
    std::string version = "2.0.0";
    bed.device->Update("fw.bin", &version, [&](HXFirmwareUpdateErrorCode c, std::string t) { outcome.add(c, t); },
                       nullptr);
    // There is no wait before this check, so the refusal has to reach the callback before Update
    // returns.
    ASSERT_EQ(outcome.get().size(), 1u);
    EXPECT_EQ(outcome.get()[0].first, HXFirmwareUpdateDeviceClosed);
    EXPECT_EQ(outcome.get()[0].second, "");
    EXPECT_EQ(bed.device->GetDeviceState(), IHXDevice::Normal);
    // The observer must see exactly one change to 1 and one back to 0. A missing return to normal,
    // or a state reported twice, would fail here even if the final state were right.
    EXPECT_EQ(states, (std::vector<int>{1, 0}));
}

TEST(CameraFirmwareUpdate, SerialDeviceNeverListedEndsAfterTenAttempts)
{
    CameraTestBed<CameraDevice5230> bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    int listings = 0;
    // Neither port may match: /dev/ttyACM7 has the right vendor id but product 0x5231 instead of
    // 0x5230, and /dev/ttyS0 has no ids. The search therefore uses up its attempts, and each
    // attempt asks for a new listing.
    bed.device->setSerialPortLister([&] {
        ++listings;
        return std::vector<CameraDevice::SerialPortInfo>{{"/dev/ttyACM7", 0x4B5D, 0x5231}, {"/dev/ttyS0", 0, 0}};
    });
    Outcome outcome;
    std::string version = "2.0.0";
    bed.device->Update("fw.bin", &version, [&](HXFirmwareUpdateErrorCode c, std::string t) { outcome.add(c, t); },
                       nullptr);
    EXPECT_EQ(listings, 10);
    ASSERT_EQ(outcome.get().size(), 1u);
    EXPECT_EQ(outcome.get()[0].first, HXFirmwareUpdateDeviceClosed);
    EXPECT_EQ(bed.device->GetDeviceState(), IHXDevice::Normal);
    EXPECT_EQ(bed.unit().modes().back(), 0x106);
    // One pause after the switch, one after each of the ten misses.
    EXPECT_EQ(std::count(bed.pauses.begin(), bed.pauses.end(), 1000), 11);
    EXPECT_TRUE(bed.log.contains("switch device to recovery mode"));
    EXPECT_TRUE(bed.log.contains("portName:/dev/ttyACM7,vid:4b5d,pid:5231"));
}

TEST(CameraFirmwareUpdate, PortFoundAtTheThirdAttemptEndsTheSearch)
{
    CameraTestBed<CameraDevice5230> bed(0x5230);
    ASSERT_TRUE(bed.device->Open());
    int listings = 0;
    bed.device->setSerialPortLister([&] {
        ++listings;
        std::vector<CameraDevice::SerialPortInfo> ports;
        // The first two listings are empty and the third holds a port with both matching ids, so a
        // search that went on after a match would push the count above 3.
        if (listings >= 3)
            ports.push_back({"/dev/nonexistent-cdc", 0x4B5D, 0x5230});
        return ports;
    });
    // The port cannot be opened here, so the update ends with 1004 after the search.
    EXPECT_FALSE(bed.device->startOtaPreProcess());
    EXPECT_EQ(listings, 3);
    EXPECT_TRUE(bed.log.contains("openSerial /dev/nonexistent-cdc: false"));
}

TEST(CameraFirmwareUpdate, PackageNamesOfThe5248)
{
    struct Case {
        const char* path;
        // The name must end in ".pkg" in lower case. "fw.PKG" fails on case, "fw.pkg.bak" on its
        // ending and "pkg" for want of the dot, while "a/b/c.pkg" shows that directories in front
        // do not matter.
        bool starts;
    } cases[] = {{"fw.PKG", false}, {"fw.pkg.bak", false}, {"pkg", false}, {"fw.pkg", true}, {"a/b/c.pkg", true}};
    for (const auto& c : cases) {
        hxtest::LogCapture log;
        CameraDevice5248 camera(0x4B5D, 0x5248, "/dev/video0", "cam", log.logger());
        camera.setCompletionDelay(std::chrono::milliseconds(0));
        camera.setOtaTiming(0.001, 0.001);
        Outcome outcome;
        camera.Update(c.path, nullptr, [&](HXFirmwareUpdateErrorCode code, std::string t) { outcome.add(code, t); },
                      nullptr);
        if (!c.starts) {
            // A refused name is answered before Update returns, so this branch needs no polling,
            // and the state must already be normal.
            ASSERT_EQ(outcome.get().size(), 1u) << c.path;
            EXPECT_EQ(outcome.get()[0].first, HXFirmwareUpdateFailed);
            EXPECT_EQ(outcome.get()[0].second, "not pkg file");
            EXPECT_EQ(camera.GetDeviceState(), IHXDevice::Normal);
            continue;
        }
        // A package that does not exist: the engine's failure still ends in state 0.
        for (int i = 0; i < 5000 && outcome.get().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(outcome.get().size(), 1u) << c.path;
        EXPECT_EQ(outcome.get()[0].first, HXFirmwareUpdateFailed) << c.path;
        // The callback can run before the device has gone back to normal, so the state gets a wait
        // of its own after the result has arrived.
        for (int i = 0; i < 2000 && camera.GetDeviceState() != IHXDevice::Normal; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(camera.GetDeviceState(), IHXDevice::Normal) << c.path;
    }
}

// The device manager names a 5248 by its capture node and interface instance; the camera is the
// one on that node, not the first 5248 listed.
TEST(CameraModels, The5248OfAnInterfaceRecordIsTheOneOnItsNode)
{
    // Both cameras are 5248s, and the serial number given to the second one is what tells them
    // apart. Opening the first camera listed would return a different SN and fail the check below.
    auto system = std::make_shared<hxemu::EmulatedCameraSystem>();
    system->addCamera("1-5");
    auto second = system->addCamera("1-6");
    hxemu::CameraModuleEmulator::Identity identity = second->identity();
    identity.serialNumber = "SN52480002";
    second->setIdentity(identity);
    vexlen::VideoSystem::install(system);
    {
        CameraDevice5248 camera(0x4B5D, 0x5248,
                                "/dev/video2#vid_4b5d&pid_5248&mi_00#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global",
                                "cam", nullptr);
        ASSERT_TRUE(camera.Open());
        EXPECT_EQ(camera.SN(), "SN52480002");
        EXPECT_FALSE(camera.FirmwareVersion().empty());
        camera.Close();
    }
    vexlen::VideoSystem::install(nullptr);
}
