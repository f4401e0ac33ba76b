// The composite over both transports: the cable side on the emulated HID node, the Bluetooth
// side through a loopback dongle, both in front of one headset state.

#include <hxtest/Collector.h>
#include "FakeHidDfu.h"

#include <hxemu/Headset6154BtEmulator.h>
#include <hxemu/Headset6154Rig.h>
#include <hxemu/LoopbackDongle.h>

#include <HXDevice/BtDevice6154.h>
#include <HXDevice/Headphone6154.h>
#include <HXDevice/HidDevice6154.h>
#include <HXTransfer/HXHidApiEx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

using hxemu::LoopbackDongle;
using Event = IHXMutilTransferDevice::TransferChangedEvent;

// Opens both parts but leaves the composite empty, so each test attaches what it needs and in the
// order it needs. The rig and the Bluetooth emulator are built on the same model, which is why a
// setting written over one transport can be checked in one place.
class Headphone6154Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig = std::make_unique<hxemu::Headset6154Rig>(model);
        // A fatal failure here skips the test body but not TearDown, which therefore has to cope
        // with pointers that were not filled yet; reset() on an empty pointer does nothing.
        ASSERT_TRUE(hxtest::UMockdevBed::underWrapper());
        hid = std::make_shared<HidDevice6154>(rig->Open(), nullptr);
        ASSERT_TRUE(hid->Open());
        dongle = std::make_shared<LoopbackDongle>(btHeadset, LoopbackDongle::Delivery::Threaded);
        dongle->SetConnectName("Helmix E33 Mono");
        bt = std::make_shared<BtDevice6154>(dongle, "A6154", nullptr);
        ASSERT_TRUE(bt->Open());
        // Subscribed before a test attaches a part, so the first SetDevice is already recorded.
        changes = composite->TransferChangedObservable().subscribe([this](const Event& e) { transfers.Add(e); });
    }
    // The transfer handler captures the fixture, so it is cut off first. The composite then lets
    // go of its parts, and the parts go before the dongle and the rig they work on.
    void TearDown() override
    {
        changes.unsubscribe();
        composite.reset();
        hid.reset();
        bt.reset();
        dongle.reset();
        rig.reset();
    }
    size_t HidReports() { return rig->Emulator().Received().size(); }

    std::shared_ptr<hxemu::Headset6154Model> model = std::make_shared<hxemu::Headset6154Model>();
    std::shared_ptr<hxemu::Headset6154BtEmulator> btHeadset = std::make_shared<hxemu::Headset6154BtEmulator>(model);
    std::unique_ptr<hxemu::Headset6154Rig> rig;
    std::shared_ptr<HidDevice6154> hid;
    std::shared_ptr<LoopbackDongle> dongle;
    std::shared_ptr<BtDevice6154> bt;
    std::shared_ptr<Headphone6154> composite = std::make_shared<Headphone6154>();
    Collector<Event> transfers;
    hxrx::subscription changes;
};

} // namespace

// With no part attached the getters fall back to 0, an empty string or an empty list, and the
// setter reports false. Update is refused without calling the progress callback, whereas product
// code and device type are still answered.
TEST_F(Headphone6154Test, WithoutPartsNothingIsServed)
{
    EXPECT_EQ(composite->GetBatteryLevel(), 0);
    EXPECT_FALSE(composite->SetMuteLight(true));
    EXPECT_EQ(composite->TransferType(), HXDeviceType::NoTransfer);
    EXPECT_TRUE(composite->TransferTypes().empty());
    EXPECT_EQ(composite->Name(), "");
    EXPECT_FALSE(composite->Open());
    EXPECT_EQ(composite->Update("fw.bin", nullptr, [](int) { ADD_FAILURE(); }), HXFirmwareUpdateNotOpenOrInvalid);
    EXPECT_EQ(composite->ProductCode(), "A6154");
    EXPECT_EQ(composite->DeviceType(), HXDeviceType::Headset6154);
}

TEST_F(Headphone6154Test, TheCableIsPreferredAndBluetoothTakesOverWhenItGoes)
{
    // Bluetooth is attached first on purpose: the cable must still come first in the lists below,
    // so preference does not hang on the order of attachment.
    composite->SetDevice(bt);
    EXPECT_EQ(composite->TransferType(), HXDeviceType::Bluetooth);
    composite->SetDevice(hid);
    EXPECT_EQ(composite->TransferTypes(), (std::vector<HXDeviceType::TransferType>{HXDeviceType::UsbHid, HXDeviceType::Bluetooth}));
    EXPECT_EQ(composite->Name(), "Helmix E33 Mono");
    EXPECT_EQ(composite->TransferType(), HXDeviceType::UsbHid);
    EXPECT_EQ(composite->DeviceIds(), (std::vector<std::string>{hid->DeviceId(), bt->DeviceId()}));
    EXPECT_TRUE(composite->IsConnectByHID() && composite->IsConnectByBluetooth());

    // Counting the traffic on both sides shows which transport carried a command, which the result
    // alone can't tell. The first call adds one HID report and no Bluetooth command; after the
    // cable part is removed, the second adds one Bluetooth command and no report.
    const int btBefore = btHeadset->CommandCount();
    const size_t hidBefore = HidReports();
    EXPECT_TRUE(composite->SetMuteLight(true));
    EXPECT_EQ(btHeadset->CommandCount(), btBefore);
    EXPECT_EQ(HidReports(), hidBefore + 1);
    EXPECT_EQ(model->muteLight, 1);

    composite->RemoveDevice(HXDeviceType::UsbHid);
    EXPECT_EQ(composite->TransferType(), HXDeviceType::Bluetooth);
    EXPECT_TRUE(composite->SetMuteLight(false));
    EXPECT_EQ(btHeadset->CommandCount(), btBefore + 1);
    EXPECT_EQ(HidReports(), hidBefore + 1);
    EXPECT_EQ(model->muteLight, 0);

    // Two attachments and one removal make three events, in the order of the calls above.
    ASSERT_TRUE(transfers.WaitForCount(3));
    const auto events = transfers.Values();
    EXPECT_TRUE(events[0].added && events[0].type == HXDeviceType::Bluetooth);
    EXPECT_TRUE(events[1].added && events[1].type == HXDeviceType::UsbHid);
    EXPECT_TRUE(!events[2].added && events[2].type == HXDeviceType::UsbHid);
    composite->RemoveDevice(HXDeviceType::UsbVideo); // not a transport of this headset
    // Still 3: removing a type that is not attached must not publish a removal.
    EXPECT_EQ(transfers.Values().size(), 3u);
}

// The partner calls, the dongle address and the parent device come from the Bluetooth part. With
// the cable alone they give false or empty values and must not cause Bluetooth traffic.
TEST_F(Headphone6154Test, PartnerOperationsNeedTheBluetoothPart)
{
    model->partners = {{true, {1, 1, 1, 1, 1, 1}, "Laptop"}};
    composite->SetDevice(hid);
    EXPECT_FALSE(composite->ConnectPartner({1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(composite->GetPartnerInfos().empty());
    EXPECT_TRUE(composite->DongleMacAddress().empty());
    EXPECT_FALSE(composite->ParentDevice());
    EXPECT_EQ(btHeadset->CommandCount(), 0);
    // The connected count works the other way round: it is 1 with the cable part attached and 0
    // once that part is removed, although Bluetooth remains.
    EXPECT_EQ(composite->GetConnectedCount(), 1);
    composite->SetDevice(bt);
    EXPECT_EQ(composite->GetPartnerInfos().size(), 1u);
    EXPECT_TRUE(composite->DisconnectPartner({1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(composite->ParentDevice(), std::static_pointer_cast<IHXHidDevice>(dongle));
    composite->RemoveDevice(HXDeviceType::UsbHid);
    EXPECT_EQ(composite->GetConnectedCount(), 0);
    // Bluetooth alone can't carry an update, so the call is refused before progress is reported.
    EXPECT_EQ(composite->Update("fw.bin", nullptr, [](int) { ADD_FAILURE(); }), HXFirmwareUpdateNotOpenOrInvalid);
}

TEST_F(Headphone6154Test, PartsEventsArePublishedAgain)
{
    composite->SetDevice(hid);
    composite->SetDevice(bt);
    Collector<int> battery;
    Collector<bool> microphone;
    Collector<Headphone6154Types::PartnerInfo> partners;
    auto s1 = composite->BatteryLevelChangedObservable().subscribe([&](const int& v) { battery.Add(v); });
    auto s2 = composite->MicrophoneStateChangledObservable().subscribe([&](const bool& v) { microphone.Add(v); });
    auto s3 = composite->ConnectParterChangledObservable().subscribe(
        [&](const Headphone6154Types::PartnerInfo& p) { partners.Add(p); });
    // One level comes over the cable and one over Bluetooth, so receiving both 41 and 42 shows
    // that the composite republishes from either part.
    rig->Emulator().Send(0x6011, {41});
    dongle->Inject(btHeadset->BatteryNotification(42));
    dongle->Inject(btHeadset->MicrophoneNotification(0));
    dongle->Inject(btHeadset->PartnerNotification({true, {5, 5, 5, 5, 5, 5}, "Phone"}));
    ASSERT_TRUE(battery.WaitForCount(2));
    ASSERT_TRUE(microphone.WaitForCount(1));
    ASSERT_TRUE(partners.WaitForCount(1));
    auto levels = battery.Values();
    // The two levels travel by separate transports, so their order of arrival is not fixed;
    // sorting makes the comparison independent of it.
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<int>{41, 42}));
    EXPECT_EQ(partners.Values()[0].Name, "Phone");
    // The handlers refer to collectors local to this test and have to be detached before those go
    // out of scope.
    for (auto* s : {&s1, &s2, &s3})
        s->unsubscribe();
}

TEST_F(Headphone6154Test, AReplacedPartIsNoLongerHeard)
{
    composite->SetDevice(hid);
    Collector<int> battery;
    auto s = composite->BatteryLevelChangedObservable().subscribe([&](const int& v) { battery.Add(v); });
    auto replacement = std::make_shared<HidDevice6154>(nullptr, nullptr);
    // Same transport type as the first part, so it takes that part's place instead of being added
    // beside it.
    composite->SetDevice(replacement);
    rig->Emulator().Send(0x6011, {77}); // from the first part only
    // The first part itself still hears it.
    Collector<int> direct;
    auto d = hid->BatteryLevelChangedObservable().subscribe([&](const int& v) { direct.Add(v); });
    rig->Emulator().Send(0x6011, {78});
    // Waiting until the first part has published something shows that its reports do get through.
    // Without this, an empty battery collector could just mean that nothing had arrived yet.
    ASSERT_TRUE(direct.WaitForCount(1));
    EXPECT_EQ(battery.Values().size(), 0u);
    EXPECT_FALSE(composite->SetBusyLight(true)); // goes to the replacement, which has no transport
    // The list names the attached parts, whether or not they have a working transport.
    EXPECT_EQ(composite->TransferTypes(), std::vector<HXDeviceType::TransferType>{HXDeviceType::UsbHid});
    s.unsubscribe();
    d.unsubscribe();
}

// Goes through the combinations in turn: a cable part without transport fails alone, succeeds
// together with a working Bluetooth part, and fails again once that is replaced by one whose
// dongle pointer is empty.
TEST_F(Headphone6154Test, OpenSucceedsWhenOnePartOpens)
{
    composite->SetDevice(std::make_shared<HidDevice6154>(nullptr, nullptr));
    EXPECT_FALSE(composite->Open());
    composite->SetDevice(bt);
    EXPECT_TRUE(composite->Open());
    composite->SetDevice(std::make_shared<BtDevice6154>(std::weak_ptr<IDongle>(), "A6154", nullptr));
    EXPECT_FALSE(composite->Open());
}

TEST_F(Headphone6154Test, UpdateRunsOnTheCableAndTheStateFollows)
{
    auto dfu = std::make_shared<FakeHidDfu>();
    dfu->progress = {50, 100};
    // Result 1 means still running and 0 means finished, so the update takes two polls: 50 with 1,
    // then 100 with 0.
    dfu->results = {1, 0};
    hid->SetHidDfu(dfu);
    // The pause between polls is replaced by nothing, which keeps the test from waiting in real
    // time.
    hid->SetSleeper([](unsigned int) {});
    composite->SetDevice(bt);
    composite->SetDevice(hid);
    Collector<int> states;
    auto s = composite->DeviceStateChangedObservable().subscribe([&](const IHXDevice::DeviceState& st) { states.Add(st); });
    std::vector<int> progress;
    EXPECT_EQ(composite->Update("fw.bin", nullptr, [&](int p) { progress.push_back(p); }), HXFirmwareUpdateSuccess);
    EXPECT_EQ(progress, (std::vector<int>{50, 100}));
    ASSERT_TRUE(states.WaitForCount(2));
    EXPECT_EQ(states.Values(), (std::vector<int>{1, 0}));
    EXPECT_EQ(composite->GetDeviceState(), IHXDevice::Normal);
    s.unsubscribe();
}

// Three threads keep calling the composite while the cable part is attached and removed 20 times.
// Their results are ignored, since a call may meet either set of parts; what counts is that
// nothing crashes or hangs and that Bluetooth alone is left.
TEST_F(Headphone6154Test, TransportsComeAndGoWhileCallersRun)
{
    composite->SetDevice(bt);
    std::atomic<bool> stop{false};
    std::vector<std::thread> callers;
    for (int t = 0; t < 3; ++t)
        callers.emplace_back([&] {
            while (!stop.load()) {
                composite->SetPowerOnLight(true);
                composite->GetBatteryLevel();
                composite->TransferTypes();
                composite->Name();
            }
        });
    for (int i = 0; i < 20; ++i) {
        composite->SetDevice(hid);
        rig->Emulator().Send(0x6011, {static_cast<uint8_t>(i)});
        composite->RemoveDevice(HXDeviceType::UsbHid);
        hid->Open();
    }
    stop = true;
    // The threads use stop by reference, so they must have ended before the test returns.
    for (auto& c : callers)
        c.join();
    EXPECT_EQ(composite->TransferTypes(), std::vector<HXDeviceType::TransferType>{HXDeviceType::Bluetooth});
}
