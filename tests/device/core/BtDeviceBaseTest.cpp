/*
 * Checks what a Bluetooth device object takes from its dongle, what it caches and what it still
 * answers once the dongle is gone. The tests first set what a loopback dongle will report, then
 * build a minimal device on it. Because first answers are kept, the order of setting and asking
 * decides the result. The dongle counts the name and MAC queries it receives, which shows whether
 * a cache was used.
 */
#include <HXDevice/IBtDevice.h>
#include <hxemu/LoopbackDongle.h>

#include <gtest/gtest.h>

namespace {

// Overrides just enough to be instantiable, with fixed answers, so what the tests observe comes
// from the base class and the dongle.
class TestBtDevice : public IBtDevice {
public:
    TestBtDevice(std::weak_ptr<IDongle> dongle) : IBtDevice(std::move(dongle), "A5102") {}
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::Bluetooth; }
    HXDeviceType::DeviceType DeviceType() override { return HXDeviceType::Speakerphone5102; }
    std::string FirmwareVersion() override { return ""; }
    std::string SN() override { return ""; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    bool MicrophoneState() override { return true; }
};

std::shared_ptr<hxemu::LoopbackDongle> MakeDongle()
{
    // The tests check results straight after an emit without waiting, so they depend on inline
    // delivery.
    return std::make_shared<hxemu::LoopbackDongle>(nullptr, hxemu::LoopbackDongle::Delivery::Inline);
}

} // namespace

TEST(BtDeviceBase, IdentityComesFromTheDongleAndIsCached)
{
    auto dongle = MakeDongle();
    dongle->SetDeviceId("abc");
    dongle->SetConnectName("Desk Speaker");
    auto device = std::make_shared<TestBtDevice>(dongle);
    // The device id joins dongle id and connect name with an underscore in upper case, while Name
    // keeps its case.
    EXPECT_EQ(device->DeviceId(), "ABC_DESK SPEAKER");
    EXPECT_EQ(device->Name(), "Desk Speaker");
    EXPECT_EQ(device->ProductCode(), "A5102");
    dongle->SetConnectName("Other");
    // Neither a renamed dongle nor an explicitly set id displaces the identity already taken.
    device->SetDeviceId("ignored");
    EXPECT_EQ(device->Name(), "Desk Speaker");
    EXPECT_EQ(device->DeviceId(), "ABC_DESK SPEAKER");
    EXPECT_EQ(dongle->NameQueries(), 1);
    EXPECT_EQ(device->ParentDevice().get(), static_cast<IHXDevice*>(dongle.get()));
    EXPECT_TRUE(device->ChildrenDevice().empty());
}

TEST(BtDeviceBase, MacAddressIsCachedAndWrittenWithColons)
{
    auto dongle = MakeDongle();
    dongle->SetConnectMac({0x01, 0x02, 0xA0, 0x0B, 0x00, 0xFF});
    TestBtDevice device(dongle);
    EXPECT_EQ(device.MacAddressString(), "01:02:A0:0B:00:FF");
    dongle->SetConnectMac({9, 9, 9, 9, 9, 9});
    // Still the first address, not the nines set since, and one query served both calls.
    EXPECT_EQ(device.MacAddress(), (std::vector<uint8_t>{0x01, 0x02, 0xA0, 0x0B, 0x00, 0xFF}));
    EXPECT_EQ(dongle->MacQueries(), 1);

    auto empty = MakeDongle();
    empty->SetConnectMac({});
    TestBtDevice unknown(empty);
    EXPECT_EQ(unknown.MacAddressString(), "");
    EXPECT_TRUE(unknown.MacAddress().empty());
    EXPECT_EQ(empty->MacQueries(), 2); // an empty answer is asked again
}

TEST(BtDeviceBase, ConnectedOnlyWhileTheDongleReportsThisObject)
{
    auto dongle = MakeDongle();
    auto device = std::make_shared<TestBtDevice>(dongle);
    auto other = std::make_shared<TestBtDevice>(dongle);
    EXPECT_FALSE(device->IsConnected());
    dongle->SetConnectDevice(device);
    EXPECT_TRUE(device->IsConnected());
    EXPECT_FALSE(other->IsConnected());
    // Being the dongle's connected device is not enough: the SPP link must be up as well.
    dongle->SetSppConnected(false);
    EXPECT_FALSE(device->IsConnected());
    dongle->SetSppConnected(true);
    dongle->SetConnectDevice(other);
    EXPECT_FALSE(device->IsConnected());
}

TEST(BtDeviceBase, ForwardsMicrophoneAvailabilityUntilDestroyed)
{
    auto dongle = MakeDongle();
    std::vector<bool> seen;
    hxrx::subscription sub;
    {
        TestBtDevice device(dongle);
        // The subscription is declared outside this scope, so it outlives the device and would
        // record a value forwarded too late.
        sub = device.MicrophoneAvailableChangedObservable().subscribe([&](const bool& v) { seen.push_back(v); });
        dongle->EmitMicrophoneAvailable(true);
        EXPECT_TRUE(device.MicrophoneAvailable());
        dongle->EmitMicrophoneAvailable(false);
        EXPECT_FALSE(device.MicrophoneAvailable());
    }
    dongle->EmitMicrophoneAvailable(true); // the device is gone: nothing reaches its subject
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(BtDeviceBase, WithoutTheDongleAnswersFromItsCachesOrEmpty)
{
    auto dongle = MakeDongle();
    dongle->SetConnectName("Room");
    auto device = std::make_shared<TestBtDevice>(dongle);
    EXPECT_FALSE(device->IsDongleCrashed());
    dongle->SetCrashed(true);
    EXPECT_TRUE(device->IsDongleCrashed());
    dongle.reset();
    // The name was not asked for while the dongle lived, so the device must have stored it before
    // the reset.
    EXPECT_EQ(device->Name(), "Room");
    EXPECT_TRUE(device->MacAddress().empty());
    EXPECT_FALSE(device->MicrophoneAvailable());
    EXPECT_FALSE(device->IsConnected());
    EXPECT_TRUE(device->IsDongleCrashed());
    EXPECT_EQ(device->ParentDevice(), nullptr);

    // Braces are needed here: with parentheses this line would declare a function.
    TestBtDevice orphan{std::weak_ptr<IDongle>()};
    EXPECT_EQ(orphan.Name(), "");
    EXPECT_EQ(orphan.DeviceId(), "");
}
