// The 6150 behind the emulated dongle 6160: the real dongle object builds the headset through
// the Bluetooth device factory and carries its frames in fragments.

#include <hxtest/Collector.h>

#include <hxemu/DonglePeerAdapter.h>
#include <hxemu/Dongle6160Rig.h>
#include <hxemu/Headset6150Emulator.h>

#include <HXDevice/BtDevice6150.h>
#include <HXDevice/BtDeviceFactory.h>
#include <HXDevice/Dongle6160.h>
#include <HXDevice/DongleNameTables.h>

#include <gtest/gtest.h>

namespace {

// Joins the two emulators through the peer adapter and leaves the dongle closed, so that a test
// can put the headset in place before opening it.
class BtDevice6150DongleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig = std::make_unique<hxemu::Dongle6160Rig>();
        ASSERT_TRUE(hxtest::UMockdevBed::underWrapper());
        peer = std::make_unique<hxemu::DonglePeerAdapter>(headset, rig->Emulator());
        dongle = Dongle6160::Create(rig->OpenCommandCollection(), std::make_shared<BtDeviceFactory>(), nullptr);
        ASSERT_TRUE(dongle);
        // Pauses between fragments are skipped, since the emulated dongle does not need them.
        dongle->SetSleeper([](unsigned int) {});
        changes = dongle->ConnectDeviceChangedObservable().subscribe(
            [this](const BtDeviceChangedEvent& e) { events.Add(e); });
    }
    void TearDown() override
    {
        // Ends the subscription before the dongle is released, so no late event is recorded, and
        // keeps the rig until the dongle is gone.
        changes.unsubscribe();
        dongle.reset();
        rig.reset();
    }

    std::unique_ptr<hxemu::Dongle6160Rig> rig;
    std::shared_ptr<hxemu::Headset6150Emulator> headset = std::make_shared<hxemu::Headset6150Emulator>();
    std::unique_ptr<hxemu::DonglePeerAdapter> peer;
    std::shared_ptr<Dongle6160> dongle;
    Collector<BtDeviceChangedEvent> events;
    hxrx::subscription changes;
};

} // namespace

TEST_F(BtDevice6150DongleTest, HeadsetIsBuiltOpenedAndServedThroughTheDongle)
{
    hxemu::Dongle6160BtDevice bt;
    bt.name = "Parleo E33";
    // The emulated device offers the same UUID that the name table gives for its name, so the two
    // agree on the service.
    bt.sppUuid = GetSppUuidByName(bt.name);
    headset->SetIdentity("3.1.4", "E33-SERIAL-0042", {1, 2, 3, 4, 5, 6});
    // The headset is connected before Open and without a notification, so the dongle has to find
    // it by asking while it opens.
    rig->Emulator().ConnectDevice(bt, peer.get(), false);
    ASSERT_TRUE(dongle->Open());
    ASSERT_TRUE(events.WaitForCount(1));
    // The cast fails if the factory chose another class for this headset.
    auto device = std::dynamic_pointer_cast<BtDevice6150>(events.Values()[0].device);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->SN(), "E33-SERIAL-0042"); // read by the dongle while building it
    EXPECT_EQ(device->FirmwareVersion(), "3.1.4");
    EXPECT_EQ(device->ProductCode(), "A6150");

    EXPECT_TRUE(device->SetSidetone(1));
    EXPECT_EQ(headset->Setting(0x199), 1);
    // Eight bands show that a longer request also passes through the dongle unchanged.
    const std::vector<uint8_t> bands(8, 0x42);
    EXPECT_TRUE(device->SwitchEqualizer(0x0203, bands));
    EXPECT_EQ(headset->EqBands(), bands);

    Collector<int> battery;
    auto s = device->BatteryLevelChangedObservable().subscribe([&](const int& v) { battery.Add(v); });
    // This message starts at the headset and travels the other way, through the dongle to the
    // device's observable.
    peer->Notify(headset->BatteryNotification(57));
    ASSERT_TRUE(battery.WaitForCount(1));
    EXPECT_EQ(battery.Values()[0], 57);
    // The collector is local, so the subscription that writes to it ends here.
    s.unsubscribe();

    // The headset leaves: the link is down and requests fail at once.
    rig->Emulator().DisconnectDevice(true);
    // Waits until the dongle has published the loss, so that the timing below measures a request
    // on a link already known to be down.
    ASSERT_TRUE(events.WaitForCount(2));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(device->SetSidetone(0));
    // The limit separates a request refused at once from one that sits waiting for a reply.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
}
