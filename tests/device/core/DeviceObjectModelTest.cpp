/*
 * Covers the base classes a device is assembled from: state notification, the peer map, default
 * answers, the firmware update base and the microphone subjects. Small subclasses fill in the
 * required overrides, so the tests exercise inherited behaviour. State and microphone values are
 * observed through subscriptions that collect them in vectors, while the peer tests look at
 * counts, ownership and access from two threads.
 */
#include <HXDevice/IDeviceFirmwareUpdate.h>
#include <HXDevice/IHXDevice.h>
#include <HXDevice/IHXHidDevice.h>
#include <HXDevice/MicrophoneEventSubject.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Has no transport and no children, so state, peers, ids and network calls are answered by the
// base class.
class TestDevice : public IHXDevice {
public:
    std::string Name() override { return "test"; }
    std::string ProductCode() override { return "T"; }
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::UsbHid; }
    HXDeviceType::DeviceType DeviceType() override { return HXDeviceType::Speakerphone5120; }
    std::string FirmwareVersion() override { return ""; }
    std::string SN() override { return ""; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    std::shared_ptr<IHXDevice> ParentDevice() override { return nullptr; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }
};

class TestUpdatable : public IDeviceFirmwareUpdate {
public:
    // The value 0 merely satisfies the signature; no test looks at it.
    HXDeviceStatus DeviceStatus() override { return static_cast<HXDeviceStatus>(0); }
};

// Gives the tests a public way to push values into the subjects held by the base class.
class TestMicrophone : public MicrophoneEventSubject {
public:
    void EmitState(bool on) { MicrophoneStateChangledSubscriber().on_next(on); }
    void EmitAvailable(bool on) { MicrophoneAvailableChangedSubscriber().on_next(on); }
};

class TestHidDevice : public IHXHidDevice {
public:
    // Passes a null transport, which is the condition the last test here examines.
    TestHidDevice() : IHXHidDevice(nullptr) {}
    std::string ProductCode() override { return "H"; }
    HXDeviceType::DeviceType DeviceType() override { return HXDeviceType::Speakerphone5110; }
    std::string FirmwareVersion() override { return ""; }
    std::string SN() override { return ""; }
    bool Open() override { return false; }
    bool Close() override { return false; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }
};

} // namespace

TEST(DeviceState, EmitsOnlyOnChangeAndOnlyToPresentSubscribers)
{
    TestDevice device;
    std::vector<IHXDevice::DeviceState> seen;
    auto sub = device.DeviceStateChangedObservable().subscribe([&](const IHXDevice::DeviceState& s) { seen.push_back(s); });
    // A new device is already Normal, so this call emits nothing and the first recorded value is
    // Upgrading.
    device.SetDeviceState(IHXDevice::Normal); // unchanged on a new device
    device.SetDeviceState(IHXDevice::Upgrading);
    device.SetDeviceState(IHXDevice::Upgrading);
    EXPECT_EQ(device.GetDeviceState(), IHXDevice::Upgrading);
    std::vector<IHXDevice::DeviceState> late;
    // Subscribes while the state is Upgrading and must not be told so: nothing is replayed, and
    // its first value is the next change.
    auto lateSub = device.DeviceStateChangedObservable().subscribe([&](const IHXDevice::DeviceState& s) { late.push_back(s); });
    device.SetDeviceState(IHXDevice::Normal);
    EXPECT_EQ(seen, (std::vector<IHXDevice::DeviceState>{IHXDevice::Upgrading, IHXDevice::Normal}));
    EXPECT_EQ(late, (std::vector<IHXDevice::DeviceState>{IHXDevice::Normal}));
}

TEST(PeerDevices, AddReplacesRemoveOfUnknownKeyChangesNothingAndKeysAreOrdered)
{
    TestDevice device;
    auto a = std::make_shared<TestDevice>();
    auto b = std::make_shared<TestDevice>();
    device.AddPeerDevice("b-key", a);
    device.AddPeerDevice("a-key", a);
    // Same key as the first add, so b takes the place of a. Three adds leave two entries.
    device.AddPeerDevice("b-key", b);
    EXPECT_EQ(device.PeerDeviceNum(), 2);
    device.RemovePeerDevice("unknown");
    EXPECT_EQ(device.PeerDeviceNum(), 2);
    // The returned map is a snapshot with its own shared pointers, so it still holds b after the
    // removal below.
    auto peers = device.PeerDevice();
    ASSERT_EQ(peers.size(), 2u);
    // Iteration follows the key order, not the order of adding: "a-key" was added second.
    EXPECT_EQ(peers.begin()->first, "a-key");
    EXPECT_EQ(peers["b-key"], b);
    device.RemovePeerDevice("b-key");
    EXPECT_EQ(device.PeerDeviceNum(), 1);
    EXPECT_EQ(b.use_count(), 2); // the test's and the snapshot's
}

TEST(PeerDevices, PeersAreKeptAliveUntilRemoved)
{
    TestDevice device;
    std::weak_ptr<IHXDevice> weak;
    {
        auto peer = std::make_shared<TestDevice>();
        weak = peer;
        device.AddPeerDevice("k", peer);
    }
    // The local pointer is gone, so the device's map is now the sole owner. Removing the entry
    // must destroy the peer.
    EXPECT_FALSE(weak.expired());
    device.RemovePeerDevice("k");
    EXPECT_TRUE(weak.expired());
}

// Readers of the peer map run while the device manager adds and removes peers.
TEST(PeerDevices, ReadsDuringChangesOnOtherThreadsAreSafe)
{
    TestDevice device;
    auto peer = std::make_shared<TestDevice>();
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        // Adds cycle through k0 to k6 while removals run three keys ahead: step 0 adds k0 and
        // removes k3, and k0 goes again at step 4. The map therefore keeps changing, and removals
        // may also hit absent keys.
        for (int i = 0; i < 2000; ++i) {
            device.AddPeerDevice("k" + std::to_string(i % 7), peer);
            device.RemovePeerDevice("k" + std::to_string((i + 3) % 7));
        }
        stop = true;
    });
    size_t seen = 0;
    // Reads the map and its count for as long as the writer runs, so iteration overlaps with
    // inserts and erases.
    while (!stop.load()) {
        for (const auto& item : device.PeerDevice())
            seen += item.second ? 1 : 0;
        seen += static_cast<size_t>(device.PeerDeviceNum());
    }
    // Joining first gives a settled map for the final check and ends the thread before the device
    // it refers to is destroyed.
    writer.join();
    // Seven distinct keys are in use, which bounds the count however the steps interleave.
    EXPECT_LE(device.PeerDeviceNum(), 7);
}

TEST(DeviceDefaults, NetworkTimeAndDebugOperationsAnswerTheirDefaults)
{
    TestDevice device;
    // A marker value that shows the refused query leaves its output argument alone.
    unsigned int out = 12345;
    EXPECT_FALSE(device.configServer("host", 80, "u", "p"));
    unsigned char data[2] = {1, 2};
    EXPECT_FALSE(device.configCertification(data, 2));
    EXPECT_FALSE(device.getNetworkConfigInfo(out));
    EXPECT_EQ(out, 12345u);
    EXPECT_FALSE(device.synchTime(1700000000UL));
    device.setDebugInfoEnable(true); // no command interface: nothing happens
    EXPECT_TRUE(device.Connect());
    // Empty until an id is set; afterwards the set text comes back unchanged.
    EXPECT_EQ(device.DeviceId(), "");
    device.SetDeviceId("ID-1");
    EXPECT_EQ(device.DeviceId(), "ID-1");
    EXPECT_EQ(device.GetUsbParentInfo(), "");
    device.SetUsbParentInfo("USB\\VID_1&PID_2\\3");
    EXPECT_EQ(device.GetUsbParentInfo(), "USB\\VID_1&PID_2\\3");
}

TEST(DeviceDefaults, FirmwareUpdateBaseAnswersItsFixedResults)
{
    TestUpdatable update;
    bool called = false;
    // The callbacks only raise a flag, which proves that the base class answers without reporting
    // progress or a result.
    update.Update(std::string("pkg"), nullptr, [&](HXFirmwareUpdateErrorCode, std::string) { called = true; },
                  [&](int) { called = true; });
    EXPECT_FALSE(called);
    // The overloads differ in their fixed answer: a byte vector gives 3 and a file name gives
    // 1005. Callers can see these numbers, so changing one changes behaviour.
    EXPECT_EQ(update.Update(std::vector<uint8_t>{1, 2}, nullptr, [&](int) { called = true; }), 3);
    EXPECT_EQ(update.Update("file.bin", nullptr, [&](int) { called = true; }), 1005);
    EXPECT_FALSE(called);
    EXPECT_TRUE(update.BatteryOver20Pct().empty());
    EXPECT_FALSE(update.RestoreDevice());
    EXPECT_EQ(update.GetPreUpgradeStatus(), 0);
}

TEST(MicrophoneEventSubject, CopySharesSubjectsAndMoveTakesThemOver)
{
    TestMicrophone source;
    std::vector<bool> states;
    std::vector<bool> available;
    auto s1 = source.MicrophoneStateChangledObservable().subscribe([&](const bool& v) { states.push_back(v); });
    auto s2 = source.MicrophoneAvailableChangedObservable().subscribe([&](const bool& v) { available.push_back(v); });
    // The copy emits into the same subjects, so subscribers that registered with the source
    // receive its values.
    TestMicrophone copy(source);
    copy.EmitState(false);
    copy.EmitAvailable(true);
    EXPECT_EQ(states, std::vector<bool>{false});
    EXPECT_EQ(available, std::vector<bool>{true});
    TestMicrophone moved(std::move(source));
    // This must reach nobody. Had the source kept its subjects, the list below would hold two true
    // values instead of one.
    source.EmitState(true); // NOLINT: moved-from has no subjects
    moved.EmitState(true);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

TEST(HidDeviceBase, WithoutTransportReportsEmptyIdentityAndHidTransfer)
{
    TestHidDevice device;
    // Identity is normally asked of the transport; without one the answers are empty strings and
    // zero ids, not a crash.
    EXPECT_EQ(device.Name(), "");
    EXPECT_EQ(device.DeviceId(), "");
    EXPECT_EQ(device.SerialNumber(), "");
    EXPECT_EQ(device.Manualfactor(), "");
    EXPECT_EQ(device.UsbParentInfo(), "");
    EXPECT_EQ(device.Vid(), 0);
    EXPECT_EQ(device.Pid(), 0);
    EXPECT_EQ(device.TransferType(), HXDeviceType::UsbHid);
    EXPECT_EQ(device.ParentDevice(), nullptr);
}
