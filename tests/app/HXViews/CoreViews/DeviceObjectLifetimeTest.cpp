// Plugging and unplugging each composite device many times over the real device manager and the
// device emulators frees every device object it made (a weak pointer to each expires) and leaves
// no emulated hidraw node open: no handler or subscription keeps a gone device's object graph.
#include "ShellDeviceBed.h"
#include "ShellDeviceFactory.h"

#include <HXDevice/HXDeviceManager.h>
#include <HXDevice/HotplugMonitor.h>
#include <HXDevice/IBtDevice.h>
#include <HXDevice/IBtDeviceFactory.h>
#include <hxemu/BtSpeakerEmulator.h>
#include <hxemu/Headset6150Emulator.h>
#include <hxemu/Headset6154BtEmulator.h>
#include <hxemu/Speaker5102Emulator.h>
#include <hxemu/Speaker5110Emulator.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Each test builds a Rig, posts Arrived and Removed events for emulated devices into a
// HotplugMonitor, and blocks until Announcements has counted the events the manager sends in
// reply. RecordingFactory and RecordingBtFactory sit where the manager gets its devices and leave
// a weak pointer to each one in MadeObjects. The counts run on over all rounds, so a wait names
// the total expected by then, not the number within the round. After the last round the test asks
// Survivors for objects still alive and then the bed for open node handles.
constexpr int kRounds = 50;
// An upper bound for a wait, not a delay: a wait ends as soon as its condition holds, so only a
// failing run spends the full time.
constexpr auto kWait = 20s;

// Every device object the manager had made, held weakly.
class MadeObjects {
public:
    // Only a weak pointer is stored, so recording does not prolong a device's life. The label is
    // text taken now, because an expired entry can no longer be asked what it was.
    void Add(const std::string& what, const std::shared_ptr<IHXDevice>& device)
    {
        // A null result would leave an entry that looks like a freed object and would raise
        // Size(), which the tests compare with a minimum.
        if (!device)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_objects.emplace_back(what, device);
    }
    size_t Size()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_objects.size();
    }
    // Those still alive, by kind.
    std::map<std::string, int> Alive()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::map<std::string, int> alive;
        // Entries are not removed when their object goes, so a device left over from an early
        // round still shows up after the last one. An empty map means that nothing is left.
        for (const auto& object : m_objects)
            if (!object.second.expired())
                ++alive[object.first];
        return alive;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<std::string, std::weak_ptr<IHXDevice>>> m_objects;
};

// Stands in for the factory handed to a HID device, so that the Bluetooth parts created through it
// are noted as well as the objects RecordingFactory creates itself.
class RecordingBtFactory : public IBtDeviceFactory {
public:
    RecordingBtFactory(std::shared_ptr<IBtDeviceFactory> inner, MadeObjects& made) : m_inner(std::move(inner)), m_made(made) {}
    std::shared_ptr<IBtDevice> Create(std::weak_ptr<IDongle> dongle) override
    {
        // Without an inner factory the result is null; Add then ignores it and the caller receives
        // the null.
        std::shared_ptr<IBtDevice> device = m_inner ? m_inner->Create(std::move(dongle)) : nullptr;
        m_made.Add("Bluetooth part " + (device ? device->ProductCode() : std::string()), device);
        return device;
    }

private:
    std::shared_ptr<IBtDeviceFactory> m_inner;
    MadeObjects& m_made;
};

// The shell's device objects, each one noted as it is made.
class RecordingFactory : public shelltest::ShellDeviceFactory {
public:
    explicit RecordingFactory(MadeObjects& made) : m_made(made) {}
    std::shared_ptr<IHXDevice> CreateHidDevice(const DeviceTables::HidModelInfo& model, const UsbInfo& info,
                                               std::shared_ptr<IBtDeviceFactory> btFactory,
                                               std::shared_ptr<HXLog::HXLogger> logger) override
    {
        // The wrapper takes over btFactory and goes to the base class in its place. It is passed
        // even when btFactory is null, which Create allows for.
        auto recording = std::make_shared<RecordingBtFactory>(std::move(btFactory), m_made);
        auto device = ShellDeviceFactory::CreateHidDevice(model, info, recording, std::move(logger));
        // The product code goes into the label so that Alive() tallies different HID devices apart
        // and a failure text tells which one stayed.
        m_made.Add("HID device " + (device ? device->ProductCode() : std::string()), device);
        return device;
    }
    std::shared_ptr<IHXDevice> CreateWirelessMic(const std::string& path, int reportId, int deviceType,
                                                 const std::string& name, std::shared_ptr<HXLog::HXLogger> logger,
                                                 const std::string& locationPath) override
    {
        auto device = ShellDeviceFactory::CreateWirelessMic(path, reportId, deviceType, name, std::move(logger),
                                                            locationPath);
        m_made.Add("microphone unit", device);
        return device;
    }
    std::shared_ptr<IHXDevice> CreateComposite(int deviceType) override
    {
        // The label carries the number of the device type, so composites of different types are
        // counted separately.
        auto device = ShellDeviceFactory::CreateComposite(deviceType);
        m_made.Add("composite " + std::to_string(deviceType), device);
        return device;
    }

private:
    // A plain reference, so the MadeObjects must outlive the factory and whatever holds it. Rig
    // sees to this by the order of its members.
    MadeObjects& m_made;
};

// Counts what the manager announces per device type; holds no device.
class Announcements {
public:
    // The handler captures this, so the object must stay in place while subscribed. Events without
    // a device are dropped because the counts are keyed by device type.
    explicit Announcements(HXDeviceManager& manager)
        : m_subscription(manager.DeviceConnectedChangedObservable().subscribe([this](const DeviceChangedEvent& e) {
              if (!e.Device)
                  return;
              // The device is used only inside the handler. Keeping e.Device would hold the object
              // alive, and Survivors would then report the test's own reference.
              const int type = e.Device->DeviceType();
              {
                  std::lock_guard<std::mutex> lock(m_mutex);
                  if (e.Type == HXType::Connected)
                      ++m_connected[type];
                  else if (e.Type == HXType::Disconnected)
                      ++m_disconnected[type];
                  else if (e.Type == HXType::TransferChanged)
                      ++m_transferChanged[type];
              }
              // Notified after the inner block has released the mutex, so a woken waiter can take
              // it at once.
              m_changed.notify_all();
          }))
    {
    }
    // Ends the subscription before the members go, since the handler uses the mutex, the maps and
    // the condition variable.
    ~Announcements() { m_subscription.unsubscribe(); }

    // Waits until the type was announced as connected (or disconnected) that many times.
    bool WaitConnected(int type, int count) { return Wait(m_connected, type, count); }
    bool WaitDisconnected(int type, int count) { return Wait(m_disconnected, type, count); }
    bool WaitTransferChanged(int type, int count) { return Wait(m_transferChanged, type, count); }

private:
    bool Wait(std::map<int, int>& counts, int type, int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is tested before sleeping, so events that came before the call count too:
        // with count 3 the wait returns true at once if three were seen, and false after kWait if
        // only two were. A type not yet announced reads as 0, because the map creates its entry
        // here.
        return m_changed.wait_for(lock, kWait, [&] { return counts[type] >= count; });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<int, int> m_connected;
    std::map<int, int> m_disconnected;
    std::map<int, int> m_transferChanged;
    // Declared last so that it is initialized last: the handler may run as soon as subscribe is
    // called and needs the members above to exist.
    hxrx::subscription m_subscription;
};

// Members are destroyed in reverse order, so made, bed and monitor outlive the manager, which is
// built on the monitor and holds a factory that refers to made.
struct Rig {
    MadeObjects made;
    shelltest::ShellDeviceBed bed;
    HotplugMonitor monitor{false};
    std::shared_ptr<HXDeviceManager> manager;
    std::unique_ptr<Announcements> announced;

    Rig()
    {
        manager = std::make_shared<HXDeviceManager>(monitor, std::make_shared<RecordingFactory>(made));
        // Subscribed before Init, so whatever the manager announces from Init on is counted.
        announced = std::make_unique<Announcements>(*manager);
        manager->Init();
    }
    ~Rig()
    {
        // Taken down from the outside in: first the subscription to the manager, then this
        // reference to the manager, and last the monitor the manager was built on.
        announced.reset();
        manager.reset();
        monitor.Stop();
    }
    // Every object made so far is freed, within a bound (the last unplug's threads may still
    // be letting go).
    std::map<std::string, int> Survivors()
    {
        // Polls every 20 ms until nothing is alive or the bound has passed. On a timeout the
        // remaining objects are returned, so the caller's comparison fails with their labels.
        const auto until = std::chrono::steady_clock::now() + kWait;
        std::map<std::string, int> alive = made.Alive();
        while (!alive.empty() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(20ms);
            alive = made.Alive();
        }
        return alive;
    }
};

// An empty map gives an empty string, which is what the tests compare with. Two live objects
// labelled "microphone unit" read as "microphone unit x2; " in the failure text.
std::string Describe(const std::map<std::string, int>& alive)
{
    std::string text;
    for (const auto& kind : alive)
        text += kind.first + " x" + std::to_string(kind.second) + "; ";
    return text;
}

struct Peer {
    const char* label;
    const char* name; // the Bluetooth name that selects the device class
    int type;
    // Called once per round, so each connection gets a new emulator. The bed is passed in because
    // the 6154 emulator is built on the bed's own headset.
    std::function<std::shared_ptr<hxemu::BtSpeakerEmulator>(shelltest::ShellDeviceBed&)> make;
};

// Built on first use and then kept, so the test body, the parameter range and the generated test
// names all index the same rows.
const std::vector<Peer>& Peers()
{
    static const std::vector<Peer> peers = {
        {"Speakerphone5102", "Tolvar Parleo", HXDeviceType::Speakerphone5102,
         [](shelltest::ShellDeviceBed&) { return std::make_shared<hxemu::Speaker5102Emulator>("1.0.2", "SP5102000000001"); }},
        {"Speakerphone5110", "Parleo R14", HXDeviceType::Speakerphone5110,
         [](shelltest::ShellDeviceBed&) { return std::make_shared<hxemu::Speaker5110Emulator>(1, 7, "SP5110000000001"); }},
        {"Headset6150", "Parleo E33", HXDeviceType::Headset6150,
         [](shelltest::ShellDeviceBed&) {
             auto headset = std::make_shared<hxemu::Headset6150Emulator>();
             headset->SetIdentity("3.1.4", "E33-SERIAL-0042", {1, 2, 3, 4, 5, 6});
             return headset;
         }},
        {"Headset6154", "Helmix E33 Mono", HXDeviceType::Headset6154,
         [](shelltest::ShellDeviceBed& bed) { return std::make_shared<hxemu::Headset6154BtEmulator>(bed.Headset6154()); }},
    };
    return peers;
}

// The parameter is an index into Peers(). The range below ends at Peers().size(), so a new row
// becomes a new test without further changes.
class DongleWithPeer : public ::testing::TestWithParam<size_t> {};

// Even rounds end the peer's link first, odd ones unplug the dongle with the peer connected.
TEST_P(DongleWithPeer, FiftyRoundsLeaveNoDeviceObjectAndNoOpenNode)
{
    const Peer& peer = Peers()[GetParam()];
    Rig rig;
    rig.bed.AddDongle();
    const UsbInfo dongle = rig.bed.DongleRecord();
    // Counting from 1 makes the round number equal to the total of announcements expected for a
    // device that comes and goes once per round.
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        rig.monitor.PostHotplugEvent(Arrived, dongle);
        ASSERT_TRUE(rig.announced->WaitConnected(HXDeviceType::Dongle6160, round));
        // The peer is connected only after the dongle was announced, and is awaited in turn, so
        // each round tears down a complete set of objects.
        rig.bed.ConnectBluetooth(peer.name, peer.make(rig.bed));
        ASSERT_TRUE(rig.announced->WaitConnected(peer.type, round));
        if (round == 1) {
            EXPECT_GT(rig.bed.OpenNodeHandles(), 0); // the count sees the dongle's node
        }
        if (round % 2 == 0) {
            rig.bed.DisconnectBluetooth();
            // The total also covers odd rounds, where the peer's end is not awaited on its own: in
            // round 2 it must be 2, one for the peer that went with the dongle in round 1 and one
            // for this disconnect.
            ASSERT_TRUE(rig.announced->WaitDisconnected(peer.type, round));
        }
        rig.monitor.PostHotplugEvent(Removed, dongle);
        ASSERT_TRUE(rig.announced->WaitDisconnected(HXDeviceType::Dongle6160, round));
        if (round % 2 == 1)
            rig.bed.DisconnectBluetooth(); // the emulated dongle forgets the link it had
    }
    // At least 2 * 50 = 100 objects must have been recorded. Without this floor the next check
    // would also pass if the factories had noted nothing.
    EXPECT_GE(rig.made.Size(), static_cast<size_t>(2 * kRounds));
    EXPECT_EQ(Describe(rig.Survivors()), "");
    // Read once without waiting, so it has to follow Survivors, which gives late threads time to
    // let go.
    EXPECT_EQ(rig.bed.OpenNodeHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Peers, DongleWithPeer, ::testing::Range<size_t>(0, Peers().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return Peers()[info.param].label; });

// The 6154 by cable alone, then by cable and Bluetooth at once, each transport leaving in turn.
TEST(DeviceObjectLifetime, Headset6154OnCableAndBluetooth)
{
    Rig rig;
    rig.bed.AddHeadset6154Cable();
    rig.bed.AddDongle();
    const UsbInfo cable = rig.bed.Headset6154CableRecord();
    const UsbInfo dongle = rig.bed.DongleRecord();
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        rig.monitor.PostHotplugEvent(Arrived, cable);
        // The headset connects twice per round, first by cable alone and later over Bluetooth, so
        // the totals are 2 * round - 1 and 2 * round; in round 3 that is 5 and 6.
        ASSERT_TRUE(rig.announced->WaitConnected(HXDeviceType::Headset6154, 2 * round - 1));
        rig.monitor.PostHotplugEvent(Removed, cable);
        ASSERT_TRUE(rig.announced->WaitDisconnected(HXDeviceType::Headset6154, 2 * round - 1));

        rig.monitor.PostHotplugEvent(Arrived, dongle);
        ASSERT_TRUE(rig.announced->WaitConnected(HXDeviceType::Dongle6160, round));
        rig.bed.ConnectBluetooth("Helmix E33 Mono", std::make_shared<hxemu::Headset6154BtEmulator>(rig.bed.Headset6154()));
        ASSERT_TRUE(rig.announced->WaitConnected(HXDeviceType::Headset6154, 2 * round));
        rig.monitor.PostHotplugEvent(Arrived, cable); // joins the headset over Bluetooth
        // A second transport on a connected headset is announced as TransferChanged, not as
        // Connected. Joining and leaving make two per round, so round 1 expects 1 here and 2 after
        // the cable is pulled.
        ASSERT_TRUE(rig.announced->WaitTransferChanged(HXDeviceType::Headset6154, 2 * round - 1));
        rig.monitor.PostHotplugEvent(Removed, cable);
        ASSERT_TRUE(rig.announced->WaitTransferChanged(HXDeviceType::Headset6154, 2 * round));
        rig.bed.DisconnectBluetooth();
        // The cable has already left, so the end of the Bluetooth link takes the last transport
        // and is announced as the second disconnect of the round.
        ASSERT_TRUE(rig.announced->WaitDisconnected(HXDeviceType::Headset6154, 2 * round));
        rig.monitor.PostHotplugEvent(Removed, dongle);
        ASSERT_TRUE(rig.announced->WaitDisconnected(HXDeviceType::Dongle6160, round));
    }
    EXPECT_EQ(Describe(rig.Survivors()), "");
    EXPECT_EQ(rig.bed.OpenNodeHandles(), 0);
}

TEST(DeviceObjectLifetime, MicrophoneSet5126)
{
    Rig rig;
    rig.bed.AddMicSet();
    const std::vector<UsbInfo> units = {rig.bed.ReceiverRecord(), rig.bed.TransmitterRecord(1),
                                        rig.bed.TransmitterRecord(2)};
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        for (const UsbInfo& unit : units)
            rig.monitor.PostHotplugEvent(Arrived, unit);
        // All three units are posted before the first wait. One receiver and two transmitters
        // arrive per round, so round 3 expects totals of 3 and 6.
        ASSERT_TRUE(rig.announced->WaitConnected(HXDeviceType::WirelessMicReceiver5126, round));
        ASSERT_TRUE(rig.announced->WaitConnected(HXDeviceType::WirelessMicTransmitter5126, 2 * round));
        for (const UsbInfo& unit : units)
            rig.monitor.PostHotplugEvent(Removed, unit);
        ASSERT_TRUE(rig.announced->WaitDisconnected(HXDeviceType::WirelessMicReceiver5126, round));
        // Waiting for all three to go keeps the next round from posting the same records while old
        // units are still being removed.
        ASSERT_TRUE(rig.announced->WaitDisconnected(HXDeviceType::WirelessMicTransmitter5126, 2 * round));
    }
    // One object for each of the three units per round, so at least 150 after 50 rounds.
    EXPECT_GE(rig.made.Size(), static_cast<size_t>(3 * kRounds));
    EXPECT_EQ(Describe(rig.Survivors()), "");
    EXPECT_EQ(rig.bed.OpenNodeHandles(), 0);
}

} // namespace
