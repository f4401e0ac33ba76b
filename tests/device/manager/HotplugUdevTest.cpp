// Enumeration and hot-plug through libudev over a umockdev tree, as in production.
#include "FakeDevices.h"
#include "ManagerEvents.h"
#include "ManagerTestBed.h"

#include <HXDevice/HotplugMonitor.h>
#include <HXDevice/HXDeviceManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

using namespace hxtest;

namespace {

// Collects each event with its whole UsbInfo. Deliveries come in while the test goes on, so tests
// wait with waitFor() and read through taken().
class Sink : public IDeviceNotification {
public:
    void OnDeviceChanged(HotplugEventType type, UsbInfo info) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        events.emplace_back(type, info);
        m_cv.notify_all();
    }
    // Counts the events of all devices since the sink was added, not just those of the device
    // under test. False means that ten seconds passed first.
    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(10), [&] { return events.size() >= count; });
    }
    std::vector<std::pair<HotplugEventType, UsbInfo>> taken()
    {
        // Hands out a copy, so that the caller can scan it without the lock while more events
        // arrive.
        std::lock_guard<std::mutex> lock(m_mutex);
        return events;
    }
    std::vector<std::pair<HotplugEventType, UsbInfo>> events;

protected:
    void AddCameraDevice(const UsbInfo&, int) override {}
    void RemoveCameraDevice(const UsbInfo&) override {}
    bool AddWirelessMicDevice(const UsbInfo&, int, bool) override { return false; }
    bool RemoveWirelessMicDevice(const UsbInfo&) override { return false; }
    bool AddSpeakerDevice(const UsbInfo&, int) override { return false; }
    bool RemoveSpeakerDevice(const UsbInfo&) override { return false; }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
};

std::vector<UsbInfo> ofType(const std::vector<UsbInfo>& all, int type)
{
    std::vector<UsbInfo> out;
    // Keeps the order of the input, which the checks on hid[2] and hid[3] below depend on.
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](const UsbInfo& i) { return i.Type == type; });
    return out;
}

} // namespace

TEST(HotplugUdev, PresentInterfacesOfTheFourKinds)
{
    ManagerTestBed tree;
    // Under umockdev's wrapper libudev sees the mock tree; without it the run would look at the
    // machine's own devices, so the test stops here.
    ASSERT_TRUE(UMockdevBed::underWrapper());
    HotplugMonitor monitor;
    monitor.Start();
    // Read straight after Start, so the first enumeration has to be complete when Start returns.
    std::vector<UsbInfo> all = monitor.CurrentDevices();
    monitor.Stop();

    // USB devices come first, then serial ports, HID collections and capture nodes.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().Type, 1);
    // Folds runs of equal types: 1,1,1,1,4,2,2,2,2,3 becomes 1,4,2,3. A type that came back after
    // another one would show up twice, so the check also proves that the entries of a type stand
    // together.
    std::vector<int> kinds;
    for (const UsbInfo& i : all)
        if (kinds.empty() || kinds.back() != i.Type)
            kinds.push_back(i.Type);
    EXPECT_EQ(kinds, (std::vector<int>{1, 4, 2, 3}));

    auto usb = ofType(all, 1);
    auto hub = std::find_if(usb.begin(), usb.end(), [](const UsbInfo& i) { return i.VID == 0x1A40; });
    ASSERT_NE(hub, usb.end());
    EXPECT_NE(ToUpperString(hub->Path).find("VID_1A40&PID_0101&REV_0111"), std::string::npos) << hub->Path;
    EXPECT_EQ(hub->LocationPath, "3");
    // The hub chip hangs directly on the root hub and so has no hub location, while the receiver
    // behind it at 3.1 reports 3.
    EXPECT_EQ(hub->HubLocationPath, "");
    // These are the hub chip, the receiver, the camera and the speakerphone.
    EXPECT_EQ(usb.size(), 4u); // the root hub is no device of its own

    auto hid = ofType(all, 2);
    ASSERT_EQ(hid.size(), 4u); // three collections of interface 0, one of interface 1
    for (const UsbInfo& i : hid) {
        EXPECT_EQ(i.VID, 0x4B5D);
        EXPECT_EQ(i.PID, 0x5126);
        EXPECT_EQ(i.LocationPath, "3.1");
        EXPECT_EQ(i.HubLocationPath, "3");
        EXPECT_EQ(i.SerialNumber, "RX123");
        EXPECT_EQ(i.Product, "W40 RX");
        EXPECT_EQ(i.BcdDevice, 0x0102);
    }
    // Entry 2 is the third collection of interface 0, hence COL03; entry 3 is the single one of
    // interface 1.
    EXPECT_NE(ToUpperString(hid[2].Path).find("VID_4B5D&PID_5126&MI_00&COL03"), std::string::npos) << hid[2].Path;
    EXPECT_NE(ToUpperString(hid[3].Path).find("VID_4B5D&PID_5126&MI_01"), std::string::npos) << hid[3].Path;

    auto capture = ofType(all, 3);
    ASSERT_EQ(capture.size(), 1u); // the metadata node is no camera
    // rfind limited to position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(capture[0].Path.rfind("/dev/video0#", 0), 0u) << capture[0].Path;
    EXPECT_NE(ToUpperString(capture[0].Path).find("VID_4B5D&PID_5248&MI_00"), std::string::npos);
    EXPECT_EQ(capture[0].LocationPath, "4");

    auto serial = ofType(all, 4);
    ASSERT_EQ(serial.size(), 1u);
    EXPECT_EQ(serial[0].PortName, "/dev/ttyACM0");
    EXPECT_EQ(serial[0].PID, 0x5120);
    EXPECT_EQ(serial[0].LocationPath, "5");
    for (const UsbInfo& i : all)
        EXPECT_EQ(i.Flags, 0u);
}

// Follows one dongle through nine events: five arrivals when its tree is added, then four removals
// when its hidraw node goes. The USB device stays listed, because no remove uevent is sent for it.
TEST(HotplugUdev, ArrivalAndRemovalUevents)
{
    ManagerTestBed tree;
    ASSERT_TRUE(UMockdevBed::underWrapper());
    HotplugMonitor monitor;
    Sink sink;
    monitor.Start();
    monitor.AddSink(&sink); // after the present ones were queued; some may reach it
    // Baseline for the later counts, so it has to be taken before the dongle is added.
    size_t present = monitor.CurrentDevices().size();

    std::string hidraw = tree.addDongle();
    // Filters by product id, because late arrivals of the devices already present may be mixed in.
    // The result is cumulative over the whole test.
    auto dongleEvents = [&] {
        std::vector<std::pair<HotplugEventType, UsbInfo>> out;
        for (const auto& e : sink.taken())
            if (e.second.PID == 0x6160)
                out.push_back(e);
        return out;
    };
    // Each pass waits for one more event than recorded so far, whichever device it belongs to, and
    // then counts the dongle's own again.
    for (int i = 0; i < 1000 && dongleEvents().size() < 5; ++i)
        sink.waitFor(sink.taken().size() + 1);
    auto arrivals = dongleEvents();
    ASSERT_EQ(arrivals.size(), 5u); // the USB device and four collections
    std::vector<UsbInfo> collections;
    for (const auto& e : arrivals) {
        EXPECT_EQ(e.first, Arrived);
        EXPECT_EQ(e.second.LocationPath, "6");
        EXPECT_EQ(e.second.SerialNumber, ""); // unreadable serial string
        if (e.second.Type == 2)
            collections.push_back(e.second);
    }
    ASSERT_EQ(collections.size(), 4u);
    EXPECT_NE(ToUpperString(collections[2].Path).find("VID_4B5D&PID_6160&MI_00&COL03"), std::string::npos);
    EXPECT_EQ(monitor.CurrentDevices().size(), present + 5);

    tree.bed.uevent(hidraw, "remove");
    for (int i = 0; i < 1000 && dongleEvents().size() < 9; ++i)
        sink.waitFor(sink.taken().size() + 1);
    auto all = dongleEvents();
    ASSERT_EQ(all.size(), 9u);
    // Entries 0 to 4 are the arrivals, so entry 5 is compared with collection 0 and entry 8 with
    // collection 3. The removals must therefore come in the order of the arrivals.
    for (size_t i = 5; i < 9; ++i) {
        EXPECT_EQ(all[i].first, Removed);
        EXPECT_EQ(all[i].second.Path, collections[i - 5].Path); // known from the arrival
    }
    EXPECT_EQ(monitor.CurrentDevices().size(), present + 1);
    // Detached and stopped by hand, since the sink is declared after the monitor and destroyed
    // before it.
    monitor.RemoveSink(&sink);
    monitor.Stop();
}

// Runs the manager on enumerated records but with fake device objects, covering the way from a
// udev record through the factory to the published event.
TEST(HotplugUdev, ManagerFindsPresentDevicesAndAnnouncesAPluggedOne)
{
    ManagerTestBed tree;
    ASSERT_TRUE(UMockdevBed::underWrapper());
    HotplugMonitor monitor;
    auto factory = std::make_shared<FakeFactory>();
    // Building the third argument from the path makes it differ from unit to unit.
    factory->makeMic = [](const std::string& path, int type, const std::string& name) {
        return std::make_shared<FakeDevice>(static_cast<HXDeviceType::DeviceType>(type), path, "M" + path, name, "A5126");
    };
    factory->makeCamera = [](const UsbInfo& info, const std::string& name) {
        return std::make_shared<FakeDevice>(HXDeviceType::Camera5248, info.Path, "CAM1", name, "A5248");
    };
    factory->makeHid = [](const UsbInfo& info) {
        return std::make_shared<FakeDevice>(HXDeviceType::Dongle6160, ToUpperString(info.Path), "D1", "Dongle",
                                            "Dongle-A6150");
    };
    {
        HXDeviceManager manager(monitor, factory);
        // Subscribed before Init, so that no announcement is missed, and declared after the
        // manager, so that it unsubscribes before the manager is destroyed.
        ManagerEvents events(manager);
        manager.Init();
        // The receiver, the transmitter and the camera; the 5120 has no class here.
        ASSERT_TRUE(events.waitFor([&] { return events.changed.size() >= 3; }));
        auto mics = manager.Devices(HXDeviceType::WirelessMicReceiver5126);
        ASSERT_EQ(mics.size(), 1u);
        // 3 is the location of the hub chip in front of the receiver. The transmitter shows up as
        // the receiver's one peer, not as a second receiver.
        EXPECT_EQ(mics[0]->GetUsbParentInfo(), "3");
        EXPECT_EQ(mics[0]->PeerDeviceNum(), 1);
        EXPECT_EQ(manager.Devices(HXDeviceType::Camera5248).size(), 1u);

        std::string hidraw = tree.addDongle();
        // Connected and changed events come through separate streams, so each is awaited by
        // itself. The counts of changed are cumulative: three at the start, a fourth for the
        // dongle, a fifth for its removal.
        ASSERT_TRUE(events.waitFor([&] {
            return std::any_of(events.connected.begin(), events.connected.end(),
                               [](const DeviceConnectedEvent& e) { return e.Pid == 0x6160; });
        }));
        ASSERT_TRUE(events.waitFor([&] { return events.changed.size() >= 4; }));
        EXPECT_EQ(manager.Devices(HXDeviceType::Dongle6160).size(), 1u);
        tree.bed.uevent(hidraw, "remove");
        ASSERT_TRUE(events.waitFor([&] { return events.changed.size() >= 5; }));
        EXPECT_TRUE(manager.Devices(HXDeviceType::Dongle6160).empty());
    }
}
