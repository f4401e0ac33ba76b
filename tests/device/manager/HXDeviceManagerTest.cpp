// The device manager over a monitor fed by the test, with scripted device objects.
#include "FakeDevices.h"
#include "ManagerEvents.h"

#include <HXDevice/HotplugMonitor.h>
#include <HXDevice/HXDeviceManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <map>
#include <memory>

using namespace hxtest;

namespace {

const char* kDongleMatch = "VID_4B5D&PID_6160&MI_00&COL03";
// Receiver and transmitter have the same product id; the MI and COL parts of the match string tell
// their interfaces apart.
const char* kRxMatch = "VID_4B5D&PID_5126&MI_00&COL03";
const char* kTxMatch = "VID_4B5D&PID_5126&MI_01";
const char* k6154Match = "VID_4B5D&PID_6154&MI_03&COL04";

// A second sink on the test's monitor that notices which events have been delivered. It records
// the path of each event, whatever its type, and wakes whoever waits for one; the device hooks
// below do nothing.
class MarkerSink : public IDeviceNotification {
public:
    void OnDeviceChanged(HotplugEventType, UsbInfo info) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(info.Path);
        m_cv.notify_all();
    }
    // The predicate is tested before waiting, so a path that has already been seen returns true at
    // once. After 30 seconds without it the result is false, and a lost event fails the test
    // instead of hanging it.
    bool waitFor(const std::string& path)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(30),
                             [&] { return std::find(m_seen.begin(), m_seen.end(), path) != m_seen.end(); });
    }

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
    // Nothing is removed from this list, so a path that is used twice would satisfy the second
    // wait too early.
    std::vector<std::string> m_seen;
};

// Joins a monitor fed by the test, the fake factory, the manager and a recorder of its events. A
// test sets its scripts, calls Init itself, posts events, calls drain() and then inspects the
// lists. Init is not part of SetUp, so that serials and make functions can be changed before the
// manager runs.
class Manager : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default HID maker builds a dongle whose id is the path in upper case. Its serial
        // comes from the serials map, or is "SN-" plus the path when there is no entry, so
        // different paths get different serials.
        factory->makeHid = [this](const UsbInfo& info) -> std::shared_ptr<FakeDevice> {
            auto sn = serials.find(info.Path);
            auto device = std::make_shared<FakeDevice>(HXDeviceType::Dongle6160, ToUpperString(info.Path),
                                                       sn == serials.end() ? "SN-" + info.Path : sn->second,
                                                       "Bluetooth Dongle", "Dongle-A6150");
            std::lock_guard<std::mutex> lock(madeMutex);
            made.push_back(device);
            return device;
        };
        manager.reset(new HXDeviceManager(monitor, factory));
        events.reset(new ManagerEvents(*manager));
        monitor.AddSink(&m_marker);
    }
    void TearDown() override
    {
        // The monitor was given a raw pointer to the marker sink, which is destroyed before the
        // monitor, so it is taken off first. The recorder was built on the manager and goes before
        // it. A test may have reset both already; resetting an empty pointer does nothing.
        monitor.RemoveSink(&m_marker);
        events.reset();
        manager.reset();
    }

    void post(HotplugEventType type, const UsbInfo& info) { monitor.PostHotplugEvent(type, info); }

    // Returns once the worker has handled everything posted before: the sinks get one event at a
    // time, so when the marker sink sees the marker, the manager is done with what came before it.
    void drain()
    {
        UsbInfo marker;
        marker.Type = 2;
        // A vendor id that the manager does not accept, together with a new path each time: the
        // marker creates no device, and an earlier marker cannot end the wait.
        marker.VID = 0x1234;
        marker.Path = "/dev/marker" + std::to_string(m_markers++);
        post(Arrived, marker);
        ASSERT_TRUE(m_marker.waitFor(marker.Path));
    }

    // Copies the list under the recorder's lock, so the caller can compare entries while the
    // worker goes on adding events. The two getters below do the same and also filter.
    std::vector<DeviceChangedEvent> changed()
    {
        std::lock_guard<std::mutex> lock(events->mutex);
        return events->changed;
    }

    std::vector<DeviceStateEvent> states()
    {
        std::lock_guard<std::mutex> lock(events->mutex);
        std::vector<DeviceStateEvent> out;
        // States with product code "a0" are left out, so the counts in the tests do not include
        // them.
        for (const auto& s : events->states)
            if (s.ProductCode != "a0")
                out.push_back(s);
        return out;
    }

    std::vector<DeviceConnectedEvent> connected()
    {
        std::lock_guard<std::mutex> lock(events->mutex);
        std::vector<DeviceConnectedEvent> out;
        // Announcements with product id 0x5114 are skipped for the same reason.
        for (const auto& c : events->connected)
            if (c.Pid != 0x5114)
                out.push_back(c);
        return out;
    }

    // The index follows the order of creation, so a device that is plugged in again gets a new
    // one. An index past the end gives null, which the tests also use to show that no HID object
    // was made.
    std::shared_ptr<FakeDevice> madeAt(size_t i)
    {
        std::lock_guard<std::mutex> lock(madeMutex);
        return i < made.size() ? made[i] : nullptr;
    }

    // Declared before the manager and the marker sink, so it outlives both: members are destroyed
    // in reverse order.
    HotplugMonitor monitor{false};
    std::shared_ptr<FakeFactory> factory = std::make_shared<FakeFactory>();
    std::unique_ptr<HXDeviceManager> manager;
    std::unique_ptr<ManagerEvents> events;
    std::map<std::string, std::string> serials;
    std::mutex madeMutex;
    // Strong references keep the devices alive after the manager has dropped them, so their
    // counters can still be read. A test about lifetimes has to clear this list first.
    std::vector<std::shared_ptr<FakeDevice>> made;

private:
    int m_markers = 0;
    MarkerSink m_marker;
};

// Keeps the path's case in the device id, unlike the HID maker, which turns it to upper case.
std::shared_ptr<FakeDevice> camera5236(const UsbInfo& info, const std::string& name, const std::string& sn)
{
    return std::make_shared<FakeDevice>(HXDeviceType::Camera5236, info.Path, sn, name, "A5236");
}

} // namespace

TEST_F(Manager, NothingHappensBeforeInit)
{
    post(Arrived, hidInfo(0x6160, "/dev/hidraw2", kDongleMatch, 2));
    EXPECT_TRUE(manager->Devices().empty());
    EXPECT_TRUE(changed().empty());
    EXPECT_EQ(madeAt(0), nullptr);
}

TEST_F(Manager, InterfacePresentAtStartBecomesOneObject)
{
    UsbInfo dongle = hidInfo(0x6160, "/dev/hidraw2", kDongleMatch, 2);
    post(Arrived, dongle); // present at start: in the snapshot and queued as an arrival
    manager->Init();
    // The second call must have no effect: the device may be neither listed nor announced again.
    manager->Init();
    drain();
    ASSERT_TRUE(events->waitFor([&] { return events->changed.size() >= 1; }));
    // The wait above ends with the first change. Draining once more gives a duplicate, from the
    // snapshot or from the queue, time to show up before the counts are compared.
    drain();
    ASSERT_EQ(manager->Devices().size(), 1u);
    EXPECT_EQ(changed().size(), 1u);
    EXPECT_EQ(manager->Devices(HXDeviceType::Dongle6160).size(), 1u);
    EXPECT_TRUE(manager->Devices(HXDeviceType::Camera5248).empty());
}

TEST_F(Manager, HidArrivalAndRemovalWhileRunning)
{
    manager->Init();
    UsbInfo dongle = hidInfo(0x6160, "/dev/hidraw2", kDongleMatch, 2);
    post(Arrived, dongle);
    drain();
    auto c = connected();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].ProductCode, "Dongle-A6150");
    EXPECT_EQ(c[0].Name, "Bluetooth Dongle");
    EXPECT_EQ(c[0].Path, dongle.Path);
    // One arrival gives two states: first one for the bare interface, with code "A6160" and no
    // object, then one for the created device with the code that the object itself reports.
    auto s = states();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].State, 0);
    EXPECT_EQ(s[0].ProductCode, "A6160");
    EXPECT_EQ(s[0].SN, "");
    EXPECT_EQ(s[0].Device, nullptr);
    EXPECT_EQ(s[1].ProductCode, "Dongle-A6150");
    EXPECT_EQ(s[1].Device, madeAt(0));
    ASSERT_EQ(changed().size(), 1u);
    EXPECT_EQ(changed()[0].Type, HXType::Connected);
    EXPECT_TRUE(manager->hasDeviceConnectedChanged());

    // The removal has to publish the very object that was listed, close it once and empty the
    // list. State is 1 for a departure, where an arrival has 0.
    post(Removed, dongle);
    drain();
    ASSERT_EQ(changed().size(), 2u);
    EXPECT_EQ(changed()[1].Type, HXType::Disconnected);
    EXPECT_EQ(changed()[1].Device, madeAt(0));
    EXPECT_EQ(madeAt(0)->closes.load(), 1);
    EXPECT_EQ(states().back().State, 1);
    EXPECT_TRUE(manager->Devices().empty());
}

TEST_F(Manager, DongleWithoutSerialIsReportedAndTheEventHoldsIt)
{
    UsbInfo dongle = hidInfo(0x6160, "/dev/hidraw2", kDongleMatch, 2);
    // An entry in the map takes the place of the default serial that the maker would otherwise
    // build from the path.
    serials[dongle.Path] = "";
    manager->Init();
    post(Arrived, dongle);
    drain();
    EXPECT_TRUE(manager->Devices().empty());
    std::vector<OpenFailedEvent> failed;
    {
        std::lock_guard<std::mutex> lock(events->mutex);
        failed = events->openFailed;
    }
    // At least one report is required; how often the failure is repeated is left open.
    ASSERT_GE(failed.size(), 1u);
    EXPECT_EQ(failed[0].Type, 0);
    EXPECT_EQ(failed[0].ProductCode, "Dongle-A6150");
    auto s = states();
    ASSERT_EQ(s.size(), 2u);
    // A weak pointer, so that the test does not keep the device alive itself. Once made is
    // cleared, lock() gives an object only if some other owner, such as the recorded event, still
    // holds it.
    std::weak_ptr<FakeDevice> released = madeAt(0);
    {
        std::lock_guard<std::mutex> lock(madeMutex);
        made.clear();
    }
    // The manager has dropped the object; the event still holds a live one.
    ASSERT_NE(s[1].Device, nullptr);
    EXPECT_EQ(s[1].Device.get(), released.lock().get());
    EXPECT_EQ(s[1].Device->Name(), "Bluetooth Dongle");
    // A device that was refused is closed once as well, even though it was never listed.
    EXPECT_EQ(static_cast<FakeDevice*>(s[1].Device.get())->closes.load(), 1);
}

TEST_F(Manager, AcceptanceByTablesKindAndPath)
{
    factory->makeSpeaker = [](const UsbInfo& info) {
        return std::make_shared<FakeDevice>(HXDeviceType::Speakerphone5120, info.PortName, "S1", "Helmix R18", "A5120");
    };
    manager->Init();
    struct Case {
        UsbInfo info;
        bool created;
    };
    // The four interfaces up to serial5110 must be ignored. The first has COL01 where the dongle's
    // entry has COL03, the second has the right match string but a foreign vendor id, and the last
    // two offer product 0x5110 once as HID and once as serial.
    UsbInfo otherCollection = hidInfo(0x6160, "/dev/hidraw5", "VID_4B5D&PID_6160&MI_00&COL01", 0);
    UsbInfo otherVendor = hidInfo(0x6160, "/dev/hidraw6", kDongleMatch, 2);
    otherVendor.VID = 0x1234;
    UsbInfo hid5110 = hidInfo(0x5110, "/dev/hidraw7", "VID_4B5D&PID_5110&MI_00&COL02", 1);
    UsbInfo serial5110;
    serial5110.Type = 4;
    serial5110.VID = 0x4B5D;
    serial5110.PID = 0x5110;
    serial5110.Path = "/dev/ttyACM1#x";
    UsbInfo speaker;
    speaker.Type = 4;
    speaker.VID = 0x4B5D;
    speaker.PID = 0x5120;
    speaker.Path = "/dev/ttyACM0#anything";
    speaker.PortName = "/dev/ttyACM0";
    for (const UsbInfo& info : {otherCollection, otherVendor, hid5110, serial5110})
        post(Arrived, info);
    drain();
    EXPECT_TRUE(manager->Devices().empty());
    EXPECT_TRUE(connected().empty());
    EXPECT_TRUE(states().empty());
    // Unlisted is not enough: the empty list shows that the HID interfaces were turned away before
    // the factory was asked, not created and then dropped.
    EXPECT_EQ(madeAt(0), nullptr);

    post(Arrived, speaker);
    drain();
    auto devices = manager->Devices();
    ASSERT_EQ(devices.size(), 1u);
    // The maker gave this device the port name as its id. The manager replaces that with the path
    // in upper case and keeps the port name as the parent info.
    EXPECT_EQ(devices[0]->DeviceId(), ToUpperString(speaker.Path));
    EXPECT_EQ(devices[0]->GetUsbParentInfo(), "/dev/ttyACM0");
    // The value of the factory's fixed Now(), so the device's clock was set from the factory's
    // time.
    EXPECT_EQ(static_cast<FakeDevice*>(devices[0].get())->syncedTime, 1234567u);
    EXPECT_TRUE(connected().empty()); // serial interfaces are not announced
    post(Removed, speaker);
    drain();
    EXPECT_TRUE(manager->Devices().empty());
}

TEST_F(Manager, SpeakerIsListedAfterItsLastFailedOpen)
{
    std::vector<std::shared_ptr<FakeDevice>> speakers;
    factory->makeSpeaker = [&](const UsbInfo& info) {
        auto s = std::make_shared<FakeDevice>(HXDeviceType::Speakerphone5120, info.PortName, "S1", "R18", "A5120");
        // One failure per object: a second Open on the same object would succeed. Four objects
        // therefore mean that each attempt built a new one.
        s->openResults = {false};
        speakers.push_back(s);
        return s;
    };
    manager->Init();
    UsbInfo speaker;
    speaker.Type = 4;
    speaker.VID = 0x4B5D;
    speaker.PID = 0x5120;
    speaker.Path = "/dev/ttyACM0#p";
    post(Arrived, speaker);
    drain();
    // Four attempts, and the first Open of each object fails, the last included. The speaker is
    // listed all the same, whereas a camera is dropped when its attempts run out.
    EXPECT_EQ(speakers.size(), 4u);
    EXPECT_EQ(manager->Devices().size(), 1u);
}

TEST_F(Manager, CamerasOfOneModelAreNumbered)
{
    int n = 0;
    factory->makeCamera = [&](const UsbInfo& info, const std::string& name) {
        // Each camera needs a serial of its own, because a second one with the same serial would
        // be dropped.
        return camera5236(info, name, "C" + std::to_string(n++));
    };
    manager->Init();
    for (const char* node : {"/dev/video0", "/dev/video2", "/dev/video4"})
        post(Arrived, cameraInfo(0x5236, node));
    drain();
    std::lock_guard<std::mutex> lock(factory->mutex);
    // The first camera of a model keeps the plain table name; the next ones get a suffix that
    // counts from 1 in the order of arrival.
    EXPECT_EQ(factory->cameraNames, (std::vector<std::string>{"Helmix V35 Webcam", "Helmix V35 Webcam(1)",
                                                              "Helmix V35 Webcam(2)"}));
    EXPECT_EQ(manager->Devices(HXDeviceType::Camera5236).size(), 3u);
}

TEST_F(Manager, CameraThatOpensOnALaterAttempt)
{
    std::shared_ptr<FakeDevice> camera;
    factory->makeCamera = [&](const UsbInfo& info, const std::string& name) {
        camera = camera5236(info, name, "C1");
        camera->openResults = {false, false, true};
        return camera;
    };
    manager->Init();
    UsbInfo info = cameraInfo(0x5236, "/dev/video0");
    post(Arrived, info);
    drain();
    ASSERT_EQ(manager->Devices().size(), 1u);
    // A camera keeps its object from attempt to attempt. Two failures, each followed by a pause of
    // 1000 ms, and then a success make 3 opens, 2 sleeps and 2000 ms.
    EXPECT_EQ(camera->opens.load(), 3);
    EXPECT_EQ(factory->sleeps.load(), 2);
    EXPECT_EQ(factory->sleptMs.load(), 2000);
    // The camera's own path, reported in other case, is found by removal.
    UsbInfo upper = info;
    upper.Path = ToUpperString(info.Path);
    post(Removed, upper);
    drain();
    EXPECT_TRUE(manager->Devices().empty());
}

TEST_F(Manager, CameraThatNeverOpensIsDroppedAfterAllAttempts)
{
    std::shared_ptr<FakeDevice> camera;
    factory->makeCamera = [&](const UsbInfo& info, const std::string& name) {
        camera = camera5236(info, name, "C1");
        // More failures than the manager makes attempts, since an exhausted queue would turn into
        // success.
        camera->openResults = std::deque<bool>(30, false);
        return camera;
    };
    manager->Init();
    post(Arrived, cameraInfo(0x5236, "/dev/video0"));
    drain();
    EXPECT_TRUE(manager->Devices().empty());
    // The manager gives up after 21 opens, closes the camera once and publishes nothing about it.
    EXPECT_EQ(camera->opens.load(), 21);
    EXPECT_EQ(camera->closes.load(), 1);
    EXPECT_TRUE(changed().empty());
}

TEST_F(Manager, CameraRemovedDuringCreationIsDropped)
{
    UsbInfo info = cameraInfo(0x5248, "/dev/video0");
    std::shared_ptr<FakeDevice> camera;
    factory->makeCamera = [&](const UsbInfo& i, const std::string& name) {
        camera = std::make_shared<FakeDevice>(HXDeviceType::Camera5248, i.Path, "C1", name, "A5248");
        camera->openResults = std::deque<bool>(30, false);
        // Posts the removal from inside the first Open, while the camera is still being created.
        // The manager must notice it before it tries again: without that check, opens would climb
        // to 21 instead of staying at 1.
        camera->onOpen = [&] { monitor.PostHotplugEvent(Removed, info); };
        return camera;
    };
    manager->Init();
    post(Arrived, info);
    drain();
    EXPECT_EQ(camera->opens.load(), 1);
    EXPECT_EQ(camera->closes.load(), 1);
    EXPECT_TRUE(manager->Devices().empty());
    EXPECT_TRUE(changed().empty());
}

TEST_F(Manager, CameraWithTheSerialOfAListedDeviceIsDropped)
{
    // Both cameras report the same serial number, so the second counts as a duplicate and is
    // dropped although its path differs.
    factory->makeCamera = [&](const UsbInfo& info, const std::string& name) { return camera5236(info, name, ""); };
    manager->Init();
    post(Arrived, cameraInfo(0x5236, "/dev/video0"));
    post(Arrived, cameraInfo(0x5236, "/dev/video2"));
    drain();
    EXPECT_EQ(manager->Devices().size(), 1u);
}

TEST_F(Manager, MicrophoneSetBehindItsHub)
{
    std::map<std::string, std::shared_ptr<FakeDevice>> mics;
    int attempts = 0;
    factory->makeMic = [&](const std::string& path, int type, const std::string& name) {
        auto mic = std::make_shared<FakeDevice>(static_cast<HXDeviceType::DeviceType>(type), path, "M" + path, name, "A5126");
        // The type is tested first, so a transmitter does not raise the counter. The first
        // receiver reports "0.0.0", and the manager has to pause and build another.
        if (type == HXDeviceType::WirelessMicReceiver5126 && attempts++ == 0)
            mic->m_firmware = "0.0.0"; // not ready on the first attempt
        // A later attempt overwrites the earlier one under the same path, so the map ends up with
        // the object that the manager kept.
        mics[path] = mic;
        return mic;
    };
    manager->Init();
    UsbInfo hub;
    hub.Type = 1;
    hub.VID = 0x1A40;
    hub.PID = 0x0101;
    hub.Path = "/dev/bus/usb/001/002#vid_1a40&pid_0101&rev_0111#1-3#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
    hub.LocationPath = "3";
    UsbInfo rx = hidInfo(0x5126, "/dev/hidraw0", kRxMatch, 2, "3.1", "3");
    UsbInfo tx = hidInfo(0x5126, "/dev/hidraw1", kTxMatch, 0, "3.2", "3");
    post(Arrived, hub);
    post(Arrived, rx);
    post(Arrived, tx);
    drain();
    auto devices = manager->Devices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(factory->sleptMs.load(), 500);
    // The manager passes the path to the factory in upper case, so the map is searched with
    // upper-case keys.
    auto receiver = mics[ToUpperString(rx.Path)];
    auto transmitter = mics[ToUpperString(tx.Path)];
    ASSERT_TRUE(receiver && transmitter);
    EXPECT_EQ(receiver->DeviceType(), HXDeviceType::WirelessMicReceiver5126);
    // The object's name lacks the "RX" of the table entry, while the announcement checked further
    // down keeps it.
    EXPECT_EQ(receiver->Name(), "Helmix W40");
    EXPECT_EQ(transmitter->DeviceType(), HXDeviceType::WirelessMicTransmitter5126);
    // "3" is the hub's LocationPath, which ties the receiver to the hub it is plugged into.
    EXPECT_EQ(receiver->GetUsbParentInfo(), "3");
    EXPECT_EQ(receiver->PeerDevice().count(transmitter->DeviceId()), 1u);
    EXPECT_EQ(transmitter->PeerDevice().count(receiver->DeviceId()), 1u);
    {
        std::lock_guard<std::mutex> lock(factory->mutex);
        // Three elements of value 3: two attempts for the receiver and one for the transmitter,
        // each with report id 3.
        EXPECT_EQ(factory->micReportIds, std::vector<int>(3, 3));
    }
    // The set announces itself: full names, no product code; the hub only reports its state.
    auto c = connected();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].Name, "Helmix W40 RX");
    EXPECT_EQ(c[0].ProductCode, "");
    EXPECT_EQ(c[1].Name, "Helmix W40 TX");

    // Removing one half must also clear it from the other half's peers, which would otherwise keep
    // pointing to a closed device.
    post(Removed, rx);
    drain();
    EXPECT_EQ(manager->Devices().size(), 1u);
    EXPECT_TRUE(transmitter->PeerDevice().empty());
    EXPECT_EQ(receiver->closes.load(), 1);

    // Plugged again and still attached when the manager goes: the pair holds each other as
    // peers, yet both are freed.
    post(Arrived, rx);
    drain();
    // Looked up again because the new arrival built a new receiver; the local variable still holds
    // the closed one. The attempt counter is past zero, so this receiver is ready at once.
    ASSERT_EQ(mics[ToUpperString(rx.Path)]->PeerDevice().count(transmitter->DeviceId()), 1u);
    std::weak_ptr<FakeDevice> receiverLeft = mics[ToUpperString(rx.Path)];
    std::weak_ptr<FakeDevice> transmitterLeft = transmitter;
    // Every strong reference the test holds, in locals, maps and recorded events, has to go before
    // the check. What is left could only be the two peers holding each other, and that is the
    // cycle the manager must break.
    receiver.reset();
    transmitter.reset();
    mics.clear();
    devices.clear();
    events.reset();
    manager.reset();
    EXPECT_TRUE(receiverLeft.expired());
    EXPECT_TRUE(transmitterLeft.expired());
}

TEST_F(Manager, EventsAreHeldWhileADeviceUpdatesAndReplayedInOrder)
{
    UsbInfo updating = hidInfo(0x6160, "/dev/hidraw2", kDongleMatch, 2);
    UsbInfo other = hidInfo(0x6160, "/dev/hidraw3", kDongleMatch, 2, "4");
    UsbInfo replug = hidInfo(0x6160, "/dev/hidraw4", kDongleMatch, 2, "4");
    UsbInfo transient = hidInfo(0x6160, "/dev/hidraw5", kDongleMatch, 2, "5");
    manager->Init();
    post(Arrived, updating);
    post(Arrived, other);
    drain();
    ASSERT_EQ(manager->Devices().size(), 2u);
    auto updatingDevice = madeAt(0);
    updatingDevice->SetDeviceState(IHXDevice::Upgrading);
    // Reporting the same state twice must count as one update, because a single Normal ends the
    // hold further down.
    updatingDevice->SetDeviceState(IHXDevice::Upgrading);
    size_t changedBefore = changed().size();
    size_t statesBefore = states().size();

    post(Removed, updating); // its interfaces leave and come back during the update
    post(Arrived, updating);
    post(Removed, other);
    post(Arrived, replug);
    post(Arrived, transient);
    drain(); // delivered, so that the cache, not the monitor's queue, cancels it
    post(Removed, transient);
    drain();
    EXPECT_EQ(changed().size(), changedBefore);
    EXPECT_EQ(states().size(), statesBefore);
    // While events are held the list stays as it was: it still shows the two old objects, although
    // one interface has gone for good.
    EXPECT_EQ(manager->Devices().size(), 2u);
    // A new interface is still announced at once; the updating device's own is not.
    auto c = connected();
    // Two announcements from the start, then replug and transient. The updating device came back
    // as well but does not add a fifth.
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[2].Path, replug.Path);
    EXPECT_EQ(c[3].Path, transient.Path);

    updatingDevice->SetDeviceState(IHXDevice::Normal);
    drain();
    auto after = changed();
    // Of the six events posted during the update four are replayed: updating leaves and returns,
    // other leaves, replug arrives. The arrival and removal of transient cancel each other out.
    ASSERT_EQ(after.size(), changedBefore + 4);
    EXPECT_EQ(after[changedBefore].Type, HXType::Disconnected);
    // The departure carries the old object; the arrival that follows belongs to a new one.
    EXPECT_EQ(after[changedBefore].Device, updatingDevice);
    EXPECT_EQ(after[changedBefore + 1].Type, HXType::Connected);
    EXPECT_EQ(after[changedBefore + 2].Type, HXType::Disconnected);
    EXPECT_EQ(after[changedBefore + 2].Device, madeAt(1));
    EXPECT_EQ(after[changedBefore + 3].Type, HXType::Connected);
    EXPECT_EQ(after[changedBefore + 3].Device->DeviceId(), ToUpperString(replug.Path));
    EXPECT_EQ(manager->Devices().size(), 2u);
    for (const auto& device : manager->Devices())
        EXPECT_NE(device->DeviceId(), ToUpperString(transient.Path));
}

TEST_F(Manager, TwoUpdatingDevicesReplayWhenTheLastEnds)
{
    UsbInfo a = hidInfo(0x6160, "/dev/hidraw2", kDongleMatch, 2);
    UsbInfo b = hidInfo(0x6160, "/dev/hidraw3", kDongleMatch, 2, "4");
    UsbInfo c = hidInfo(0x6160, "/dev/hidraw4", kDongleMatch, 2, "5");
    manager->Init();
    post(Arrived, a);
    post(Arrived, b);
    drain();
    madeAt(0)->SetDeviceState(IHXDevice::Upgrading);
    madeAt(1)->SetDeviceState(IHXDevice::Upgrading);
    size_t before = changed().size();
    post(Arrived, c);
    drain();
    // The second device is still updating, so the held arrival must stay held.
    madeAt(0)->SetDeviceState(IHXDevice::Normal);
    EXPECT_EQ(changed().size(), before);
    // Checked without a drain: the replay has to be complete when this call returns.
    madeAt(1)->SetDeviceState(IHXDevice::Normal);
    EXPECT_EQ(changed().size(), before + 1);
}

TEST_F(Manager, HeldEventsAreReplayedWhenAnUpdateNeverEnds)
{
    // Shortens the time limit, since no Normal state ever comes in this test and the limit alone
    // can release the events.
    manager->SetSuspendLimit(std::chrono::milliseconds(20));
    UsbInfo a = hidInfo(0x6160, "/dev/hidraw2", kDongleMatch, 2);
    UsbInfo b = hidInfo(0x6160, "/dev/hidraw3", kDongleMatch, 2, "4");
    manager->Init();
    post(Arrived, a);
    drain();
    madeAt(0)->SetDeviceState(IHXDevice::Upgrading);
    size_t before = changed().size();
    post(Arrived, b);
    // Waits for the change itself and does not drain: the limit starts the replay, not the
    // monitor's queue, so a marker could get through before it.
    ASSERT_TRUE(events->waitFor([&] { return events->changed.size() > before; }));
    EXPECT_EQ(manager->Devices().size(), 2u);
}

TEST_F(Manager, DestructionClosesEachListedDeviceOnce)
{
    manager->Init();
    post(Arrived, hidInfo(0x6160, "/dev/hidraw2", kDongleMatch, 2));
    post(Arrived, hidInfo(0x6160, "/dev/hidraw3", kDongleMatch, 2, "4"));
    drain();
    events.reset();
    manager.reset();
    // Each count must be exactly 1. The fixture's list keeps both objects alive, so they can be
    // read, and change state, after the manager has gone.
    EXPECT_EQ(madeAt(0)->closes.load(), 1);
    EXPECT_EQ(madeAt(1)->closes.load(), 1);
    // A state change after the manager has gone reaches nobody.
    madeAt(0)->SetDeviceState(IHXDevice::Upgrading);
}

// Subscribers (the device pages' view manager) read the device list while they handle a change:
// every change of a composite is published without the list lock held.
TEST_F(Manager, CompositeChangesArePublishedWithoutTheListLock)
{
    // Every part gets the same serial number, which is what makes the manager join the two
    // interfaces into one composite.
    factory->makeHid = [](const UsbInfo& info) {
        auto part = std::make_shared<FakeDevice>(HXDeviceType::Headset6154, ToUpperString(info.Path), "6154-SN",
                                                 "Helmix E33 Mono", "A6154");
        return part;
    };
    std::mutex seenMutex;
    std::vector<std::pair<HXType::ConnectEventType, bool>> seen; // type, list read in time
    auto subscription = manager->DeviceConnectedChangedObservable().subscribe([&](const DeviceChangedEvent& e) {
        // Reads the list from another thread while the publisher waits here. If the list lock were
        // held, the read would not finish within 10 seconds and the flag would be false; on the
        // same thread a recursive lock would let it pass unnoticed.
        auto read = std::async(std::launch::async, [&] { return manager->Devices().size(); });
        const bool inTime = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        std::lock_guard<std::mutex> lock(seenMutex);
        seen.emplace_back(e.Type, inTime);
    });
    manager->Init();
    UsbInfo first = hidInfo(0x6154, "/dev/hidraw4", k6154Match, 3);
    UsbInfo second = hidInfo(0x6154, "/dev/hidraw5", k6154Match, 3, "4");
    post(Arrived, first);
    post(Arrived, second); // same serial number: joins the composite
    drain();
    post(Removed, first);  // the composite keeps one part
    post(Removed, second); // the last part: the composite goes
    drain();
    // The handler refers to local variables, so it has to be detached before they go out of scope:
    // the manager lives on until TearDown.
    subscription.unsubscribe();
    std::lock_guard<std::mutex> lock(seenMutex);
    // The first part connects the composite, the second part's arrival and the first part's
    // departure each change its transfers, and the last departure disconnects it.
    const std::vector<std::pair<HXType::ConnectEventType, bool>> expected = {
        {HXType::Connected, true}, {HXType::TransferChanged, true}, {HXType::TransferChanged, true},
        {HXType::Disconnected, true}};
    EXPECT_EQ(seen, expected);
}
