/*
 * Runs the host-side dongle class against an emulated HID dongle and checks both what its methods
 * return and which reports reach the emulator. The fixture creates the rig first, opens the dongle
 * on the rig's command collection and subscribes collectors to its events. A test usually sets up
 * the emulator, calls Open and waits for an event, because the child device for a connected
 * headset is built by a task that runs beside the test. Report ids such as 0x5561 are the first
 * two bytes of a report. Checks that something did not happen need a short sleep first, since an
 * unwanted event could still be on its way.
 */
#include "DongleTestSupport.h"

#include <hxemu/Dongle6160Rig.h>
#include <hxtest/TempDir.h>

#include <HXDevice/Dongle6160.h>
#include <HXDevice/Dongle6160HIDTransfer.h>
#include <HXDevice/DongleNameTables.h>
#include <HXTransfer/HXHidApiEx.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// umockdev's test bed works with glib threads that ThreadSanitizer cannot see into.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_suppressions()
{
    // ThreadSanitizer finds this function by its exact name, so it needs C linkage and default
    // visibility. The string holds one suppression per line, and "race:" is followed by the
    // pattern to match.
    return "race:libumockdev.so.0\nrace:libglib-2.0.so.0\n";
}

namespace {

const std::vector<uint8_t> kHeadsetMac = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};

// Takes the UUID from the same name lookup the tests use for the expected UUID. A test that wants
// a headset answering to a different UUID overwrites sppUuid afterwards.
hxemu::Dongle6160BtDevice Headset(const std::string& name)
{
    hxemu::Dongle6160BtDevice device;
    device.name = name;
    device.mac = kHeadsetMac;
    device.sppUuid = GetSppUuidByName(name);
    return device;
}

class Dongle6160Test : public ::testing::Test {
protected:
    // The collectors are subscribed before a test can call Open, so even the first event is
    // caught. If an ASSERT here fails, googletest skips the test body but still runs TearDown.
    void SetUp() override
    {
        rig = std::make_unique<hxemu::Dongle6160Rig>();
        ASSERT_TRUE(hxtest::UMockdevBed::underWrapper());
        echo = std::make_unique<EchoHeadset>(rig->Emulator());
        dongle = Dongle6160::Create(rig->OpenCommandCollection(), factory, nullptr);
        ASSERT_TRUE(dongle);
        // Replaces the dongle's pauses with nothing, so retries cost no time. Tests that need to
        // see or hold a pause install their own sleeper.
        dongle->SetSleeper([](unsigned int) {});
        connections = dongle->ConnectDeviceChangedObservable().subscribe(
            [this](const BtDeviceChangedEvent& e) { changes.Add(e); });
        failures = dongle->BtDeviceConnectFailedObservable().subscribe(
            [this](const BtDeviceConnectFailedEvent& e) { failed.Add(e); });
        microphone = dongle->MicrophoneAvailableChangedObservable().subscribe([this](const bool& on) { mic.Add(on); });
    }
    // Unsubscribes first, so that events raised while the dongle goes away no longer reach the
    // collectors, then releases the dongle before the rig it talks to.
    void TearDown() override
    {
        connections.unsubscribe();
        failures.unsubscribe();
        microphone.unsubscribe();
        dongle.reset();
        rig.reset();
    }

    hxemu::Dongle6160Emulator& Emulator() { return rig->Emulator(); }
    // Counts from the emulator's last ClearReceived. Tests that want an exact number for one
    // action clear the record just before it.
    size_t Sent(uint16_t id) { return Emulator().ReceivedWithId(id).size(); }

    // Opens the dongle with a headset already connected and waits until its object is published.
    std::shared_ptr<FakeBtDevice> OpenWithHeadset(const std::string& name = "Parleo E33")
    {
        // The last argument is false, so the emulator sends no connect notification and the task
        // started by Open has to find the headset itself.
        Emulator().ConnectDevice(Headset(name), echo.get(), false);
        // EXPECT is used because the ASSERT macros return without a value and cannot be used in a
        // function that returns a pointer. Callers must therefore check the returned device before
        // using it.
        EXPECT_TRUE(dongle->Open());
        EXPECT_TRUE(changes.WaitForCount(1));
        return factory->Last();
    }

    std::unique_ptr<hxemu::Dongle6160Rig> rig; // destroyed after the dongle
    std::shared_ptr<FakeBtDeviceFactory> factory = std::make_shared<FakeBtDeviceFactory>();
    std::shared_ptr<Dongle6160> dongle;
    std::unique_ptr<EchoHeadset> echo;
    Collector<BtDeviceChangedEvent> changes;
    Collector<BtDeviceConnectFailedEvent> failed;
    Collector<bool> mic;
    hxrx::subscription connections, failures, microphone;
};

} // namespace

TEST_F(Dongle6160Test, IdentityAndOpenClose)
{
    EXPECT_EQ(dongle->Name(), "Bluetooth Dongle");
    EXPECT_EQ(dongle->ProductCode(), "Dongle-A6150");
    EXPECT_EQ(dongle->DeviceType(), HXDeviceType::Dongle6160);
    EXPECT_EQ(dongle->TransferType(), HXDeviceType::UsbHid);
    EXPECT_EQ(dongle->SN(), hxemu::Dongle6160Rig::kSerialNumber);
    // The status reads 1 while the dongle is closed and 0 once it is open, as the second check
    // below shows.
    EXPECT_EQ(static_cast<int>(dongle->DeviceStatus()), 1);
    EXPECT_TRUE(dongle->Close()); // not open: nothing to do
    ASSERT_TRUE(dongle->Open());
    EXPECT_TRUE(dongle->IsOpen());
    EXPECT_EQ(static_cast<int>(dongle->DeviceStatus()), 0);
    EXPECT_FALSE(Emulator().AudioForwarding()); // switched off on open
    // Opening an open dongle succeeds, just as closing a closed one does, so callers need not
    // track the state themselves.
    EXPECT_TRUE(dongle->Open());
    EXPECT_TRUE(dongle->Close());
    EXPECT_FALSE(dongle->IsOpen());
    EXPECT_TRUE(dongle->Close());
    EXPECT_TRUE(dongle->Open()); // opens again
}

TEST_F(Dongle6160Test, CommandsAndDataReportsGoToTheirCollections)
{
    auto first = rig->OpenCommandCollection();
    const std::string second = Dongle6160HIDTransfer::SecondCollectionPath(first->Path());
    EXPECT_NE(second, first->Path());
    // The second path differs from the first in the collection number and in the instance number
    // after it.
    EXPECT_NE(second.find("&col04&0003#{"), std::string::npos) << second;
    auto transfer = Dongle6160HIDTransfer::Create(first);
    ASSERT_TRUE(transfer);
    EXPECT_FALSE(transfer->SharesOneHandle());
    ASSERT_TRUE(transfer->OpenTransfer());
    // Keeps the emulator from answering the command written below, so that no reply mixes with the
    // reports counted later.
    Emulator().SetSilent(0x5559);
    // The first byte picks the collection: 0x55 is a command and 0x41 is data. A report starting
    // with 0x60 belongs to neither, so Write returns 0 for it, as it does for an empty report.
    std::vector<uint8_t> command(64, 0), data(64, 0xAB), other(64, 0);
    command[0] = 0x55;
    command[1] = 0x59;
    data[0] = 0x41;
    other[0] = 0x60;
    EXPECT_EQ(transfer->Write(command), 64);
    EXPECT_EQ(transfer->Write(data), 64);
    EXPECT_EQ(transfer->Write(other), 0);
    EXPECT_EQ(transfer->Write({}), 0);
    const auto writes = rig->Device().Writes();
    // Four writes were tried, but just the two accepted ones reached the device, unchanged and in
    // order.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0], command);
    EXPECT_EQ(writes[1], data);
    // Reports of both collections reach the handlers once each, although one handle serves both.
    struct Handler : IDataReceivedEventHandler {
        void HandleDataReceived(const std::vector<uint8_t>& data) override { reports.Add(data); }
        Collector<std::vector<uint8_t>> reports;
    } handler;
    transfer->AddDataReceivedEventHandler(&handler);
    std::vector<uint8_t> event(64, 0), firmware(64, 0);
    event[0] = 0x55;
    event[1] = 0x60;
    firmware[0] = 0x41;
    rig->Device().PushInputReport(event);
    rig->Device().PushInputReport(firmware);
    rig->Device().PushInputReport(event);
    ASSERT_TRUE(handler.reports.WaitForCount(3));
    // Leaves time for a duplicate delivery to arrive. Without the pause the count could be read as
    // 3 before a fourth report came in.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(handler.reports.Count(), 3u);
    // The handler is a local object registered by pointer, so it has to be removed before it goes
    // out of scope.
    transfer->RemoveDataReceivedEventHandler(&handler);
    EXPECT_TRUE(transfer->CloseTransfer());
}

TEST(Dongle6160HIDTransferPath, RewritesTheCollectionAndLeavesEverythingElse)
{
    // Both numbers go up by one, col03 to col04 and 0002 to 0003, while the vendor, product and
    // interface parts stay as they are.
    EXPECT_EQ(Dongle6160HIDTransfer::SecondCollectionPath("\\\\?\\hid#vid_4b5d&pid_6160&col03#7&1&0002#{4d1e}"),
              "\\\\?\\hid#vid_4b5d&pid_6160&col04#7&1&0003#{4d1e}");
    // A path without a collection number comes back unchanged.
    EXPECT_EQ(Dongle6160HIDTransfer::SecondCollectionPath("/dev/hidraw2"), "/dev/hidraw2");
}

TEST_F(Dongle6160Test, SecondCollectionIsRetriedElevenTimes)
{
    auto first = rig->OpenCommandCollection();
    int opens = 0;
    std::vector<unsigned int> pauses;
    auto failing = [&](const std::string&) {
        ++opens;
        // An empty pointer stands for a handle that could not be opened, which makes Create try
        // again.
        return std::shared_ptr<HXHidApiEx>();
    };
    EXPECT_FALSE(Dongle6160HIDTransfer::Create(first, failing, [&](unsigned int ms) { pauses.push_back(ms); }));
    EXPECT_EQ(opens, 11);
    // A pause of 50 ms follows each failed attempt, the last one included, so eleven opens give
    // eleven pauses and not ten.
    EXPECT_EQ(pauses, std::vector<unsigned int>(11, 50u));

    opens = 0;
    pauses.clear();
    auto fourthWorks = [&](const std::string& path) {
        // Attempts 1 to 3 fail and the fourth opens the real path, so there are four opens but
        // three pauses: success is not followed by a wait.
        return ++opens < 4 ? std::shared_ptr<HXHidApiEx>() : HXHidApiEx::Create(path.c_str());
    };
    auto transfer = Dongle6160HIDTransfer::Create(first, fourthWorks, [&](unsigned int ms) { pauses.push_back(ms); });
    EXPECT_TRUE(transfer);
    EXPECT_EQ(opens, 4);
    EXPECT_EQ(pauses.size(), 3u);
    EXPECT_FALSE(Dongle6160HIDTransfer::Create(nullptr));
}

TEST_F(Dongle6160Test, AddressesAndPairing)
{
    ASSERT_TRUE(dongle->Open());
    EXPECT_EQ(dongle->MacAddress(), Emulator().MacAddress());
    EXPECT_EQ(dongle->GetPartMacAddress(), Emulator().PartMacAddress());

    Emulator().ClearReceived();
    EXPECT_TRUE(dongle->SetPartMacAddress({0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));
    const auto reports = Emulator().ReceivedWithId(0x5554);
    ASSERT_EQ(reports.size(), 1u);
    std::vector<uint8_t> expected(64, 0);
    expected[0] = 0x55;
    expected[1] = 0x54;
    // The address travels in reverse byte order. For i = 0 this gives 0x66 and for i = 5 it gives
    // 0x66 - 0x55 = 0x11, so bytes 2 to 7 hold the address backwards.
    for (int i = 0; i < 6; ++i)
        expected[2 + i] = static_cast<uint8_t>(0x66 - 0x11 * i);
    EXPECT_EQ(reports[0], expected);
    // The emulator turns the bytes round again, so it ends up with the address in the order the
    // caller gave.
    EXPECT_EQ(Emulator().PartMacAddress(), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));

    EXPECT_TRUE(dongle->SetDongleMacAddress({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Emulator().MacAddress(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));

    // Six 0xFF bytes count as no address, and the dongle returns an empty vector for them.
    Emulator().SetMacAddress(std::vector<uint8_t>(6, 0xFF));
    EXPECT_TRUE(dongle->MacAddress().empty());
    EXPECT_TRUE(dongle->ConnectBtMacAddress().empty()); // nothing connected

    Emulator().SetHistory({{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}});
    Emulator().ClearReceived();
    const auto history = dongle->BtHistory();
    EXPECT_EQ(history, Emulator().History());
    // The history is asked for entry by entry, 255 requests in all, even though three entries
    // exist. Entries without an address are left out of the result but do not end the loop.
    EXPECT_EQ(Sent(0x5550), 255u);
    EXPECT_TRUE(dongle->ClearBtHistory());
    EXPECT_TRUE(Emulator().History().empty());
}

TEST_F(Dongle6160Test, HistoryStopsAtTheFirstFailedRequest)
{
    ASSERT_TRUE(dongle->Open());
    Emulator().SetHistory({{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}});
    // An unanswered request is a failure, unlike an answered request for an entry that is not
    // there. The loop gives up after it, so one request is sent and the two stored entries are not
    // returned.
    Emulator().SetSilent(0x5550);
    Emulator().ClearReceived();
    EXPECT_TRUE(dongle->BtHistory().empty());
    EXPECT_EQ(Sent(0x5550), 1u);
}

TEST_F(Dongle6160Test, FirmwareVersionTextAndCache)
{
    struct Case {
        uint8_t b[4];
        const char* text;
    };
    // The first two bytes are joined as digits and a leading zero is dropped: 0, 1, 5, 0 becomes
    // "1.5.0" and 1, 2, 3, 4 becomes "12.3.4".
    const Case cases[] = {{{0, 1, 5, 0}, "1.5.0"}, {{1, 2, 3, 4}, "12.3.4"}};
    for (const auto& c : cases) {
        // Each case needs a new dongle object, because the version is cached and a reused object
        // would answer with the previous case's text.
        auto fresh = Dongle6160::Create(rig->OpenCommandCollection(), nullptr, nullptr);
        fresh->SetSleeper([](unsigned int) {});
        Emulator().SetFirmwareVersion(c.b[0], c.b[1], c.b[2], c.b[3]);
        ASSERT_TRUE(fresh->Open());
        Emulator().ClearReceived();
        EXPECT_EQ(fresh->FirmwareVersion(), c.text);
        EXPECT_EQ(fresh->FirmwareVersion(), c.text);
        EXPECT_EQ(Sent(0x555E), 1u); // the second answer comes from the cache
        fresh->Close();
    }
}

TEST_F(Dongle6160Test, ChannelsForwardingAndSppDisconnect)
{
    ASSERT_TRUE(dongle->Open());
    EXPECT_TRUE(dongle->OnoffTransRec(true));
    EXPECT_TRUE(Emulator().AudioForwarding());
    // No device takes the SPP channel: the dongle stays on channel 1.
    EXPECT_FALSE(dongle->SwBTChannel(2));
    // Unlike channel 2, channel 3 can be chosen with no headset connected.
    EXPECT_TRUE(dongle->SwBTChannel(3));
    EXPECT_EQ(Emulator().Channel(), 3);
    EXPECT_FALSE(dongle->DisconnectSPP(500)); // the link was not up
    EXPECT_EQ(dongle->ConnectBtDeviceCount(), 0);
    EXPECT_FALSE(dongle->MicrophoneAvailable());
}

TEST_F(Dongle6160Test, FailedWriteMakesTheDongleCrashedUntilARequestSucceeds)
{
    ASSERT_TRUE(dongle->Open());
    rig->Device().SetWriteFails(true);
    // A failed request returns 0, the same value as having no headset. IsCrashed is what tells the
    // two apart.
    EXPECT_EQ(dongle->ConnectBtDeviceCount(), 0);
    EXPECT_TRUE(dongle->IsCrashed());
    rig->Device().SetWriteFails(false);
    // The next request that gets through clears the crashed state; the dongle need not be
    // reopened.
    EXPECT_EQ(dongle->ConnectBtDeviceCount(), 0);
    EXPECT_FALSE(dongle->IsCrashed());
}

TEST_F(Dongle6160Test, ChildDeviceIsBuiltOverTheSppLink)
{
    auto device = OpenWithHeadset("Parleo E33");
    ASSERT_TRUE(device);
    const auto events = changes.Values();
    EXPECT_EQ(events[0].type, HXType::Connected);
    // The event, ConnectDevice and the factory all hand out the same object, so pointers can be
    // compared.
    EXPECT_EQ(events[0].device, device);
    EXPECT_EQ(dongle->ConnectDevice(), device);
    EXPECT_TRUE(dongle->IsConnectedSPP());
    EXPECT_EQ(dongle->CurrentConnectSPPUUID(), GetSppUuidByName("Parleo E33"));
    EXPECT_EQ(Emulator().SppUuid(), GetSppUuidByName("Parleo E33"));
    EXPECT_TRUE(device->opened);
    // A serial number on the first read ends the reading. An empty one is read again, up to five
    // times.
    EXPECT_EQ(device->snReads, 1);
    EXPECT_TRUE(device->IsConnected());
    EXPECT_EQ(device->MacAddress(), kHeadsetMac);
}

TEST_F(Dongle6160Test, FramesTravelBothWaysInFragments)
{
    auto device = OpenWithHeadset();
    ASSERT_TRUE(device);
    // 125 bytes need three fragments of 60, 60 and 5 bytes. The values 0 to 124 are all different,
    // so a lost or swapped fragment would change the result.
    std::vector<uint8_t> frame(125);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(device->Send(frame), 125);
    ASSERT_EQ(Emulator().FramesFromHost().size(), 1u);
    EXPECT_EQ(Emulator().FramesFromHost()[0], frame);
    ASSERT_TRUE(device->frames.WaitForCount(1));
    // The echo headset answers with the bytes reversed, which shows that this frame came from the
    // headset and is not the sent one handed back.
    EXPECT_EQ(device->frames.Values()[0], std::vector<uint8_t>(frame.rbegin(), frame.rend()));
}

TEST_F(Dongle6160Test, ReassemblyTakesAtMostSixtyBytesPerReport)
{
    auto device = OpenWithHeadset();
    ASSERT_TRUE(device);
    // The first argument is the number of fragments still to come, and 0 ends the frame. The
    // second is the announced length: 200 is cut to the 60 bytes a report can carry, and 5 takes
    // just five of the 60 bytes present. That gives 60 + 60 + 5 = 125 bytes.
    Emulator().SendBluetoothFragment(2, 60, std::vector<uint8_t>(60, 1));
    Emulator().SendBluetoothFragment(1, 200, std::vector<uint8_t>(60, 2));
    Emulator().SendBluetoothFragment(0, 5, std::vector<uint8_t>(60, 3));
    ASSERT_TRUE(device->frames.WaitForCount(1));
    auto frame = device->frames.Values()[0];
    ASSERT_EQ(frame.size(), 125u);
    EXPECT_EQ(frame[59], 1);
    EXPECT_EQ(frame[119], 2);
    EXPECT_EQ(frame[124], 3);
    // A last fragment without data delivers what was collected, here nothing.
    Emulator().SendBluetoothFragment(0, 0, {});
    ASSERT_TRUE(device->frames.WaitForCount(2));
    EXPECT_TRUE(device->frames.Values()[1].empty());
}

TEST_F(Dongle6160Test, WriteWithoutSppLinkSendsNothing)
{
    ASSERT_TRUE(dongle->Open());
    Emulator().ClearReceived();
    // The result is the number of bytes delivered, so 0 means that nothing went out. The check
    // below confirms that no frame report was sent.
    EXPECT_EQ(dongle->Write({1, 2, 3}), 0);
    EXPECT_EQ(Sent(0x5561), 0u);
}

TEST_F(Dongle6160Test, SecondUuidIsTriedForTheE77)
{
    auto headset = Headset("Tolvar Parleo E77 Plus");
    // The headset accepts just the second UUID, so the link made with the first one fails and the
    // dongle has to move on.
    headset.sppUuid = UuidStringToBytes(kSppUuid6150B);
    Emulator().ConnectDevice(headset, echo.get(), false);
    ASSERT_TRUE(dongle->Open());
    ASSERT_TRUE(changes.WaitForCount(1));
    EXPECT_EQ(dongle->CurrentConnectSPPUUID(), UuidStringToBytes(kSppUuid6150B));
    const auto uuids = Emulator().ReceivedWithId(0x5563);
    ASSERT_GE(uuids.size(), 2u);
    // The 16 bytes of the UUID start at offset 4 of the report, hence the range from 4 to 20. The
    // order matters: the UUID found by name goes first, the alternative second.
    EXPECT_EQ(std::vector<uint8_t>(uuids[0].begin() + 4, uuids[0].begin() + 20), GetSppUuidByName("Parleo E77"));
    EXPECT_EQ(std::vector<uint8_t>(uuids[1].begin() + 4, uuids[1].begin() + 20), UuidStringToBytes(kSppUuid6150B));
}

TEST_F(Dongle6160Test, OldestFirmwareGetsNoUuid)
{
    Emulator().SetFirmwareVersion(0, 1, 5, 0);
    auto device = OpenWithHeadset("Parleo E22");
    ASSERT_TRUE(device);
    // With version 1.5.0 the link still comes up, but the dongle is not sent a UUID beforehand.
    EXPECT_EQ(Sent(0x5563), 0u);
    EXPECT_TRUE(dongle->IsConnectedSPP());
}

TEST_F(Dongle6160Test, RefusedSppLinkIsReportedAfterThreeAttempts)
{
    Emulator().SetRefuseSpp(true);
    Emulator().ConnectDevice(Headset("Helmix E33 Mono"), echo.get(), false);
    ASSERT_TRUE(dongle->Open());
    ASSERT_TRUE(failed.WaitForCount(1));
    const auto failure = failed.Values()[0];
    // 1 means the link itself was never made. The next test gets 0, where the link worked but the
    // device was unusable.
    EXPECT_EQ(failure.sppNotConnected, 1);
    EXPECT_EQ(failure.name, "Helmix E33 Mono");
    EXPECT_EQ(failure.productCode, "A6154");
    // One link request is sent per attempt, so three attempts give three reports.
    EXPECT_EQ(Sent(0x555C), 3u);
    EXPECT_EQ(changes.Count(), 0u);
    EXPECT_FALSE(dongle->ConnectDevice());
}

TEST_F(Dongle6160Test, DeviceWithoutSerialNumberIsDroppedAndReported)
{
    factory->sn.clear();
    Emulator().ConnectDevice(Headset("Parleo E33"), echo.get(), false);
    ASSERT_TRUE(dongle->Open());
    ASSERT_TRUE(failed.WaitForCount(1));
    EXPECT_EQ(failed.Values()[0].sppNotConnected, 0);
    EXPECT_EQ(failed.Values()[0].productCode, "A6150");
    // Each of the three attempts builds a new device, reads its serial number five times and
    // closes it again, so a failed device is not reused.
    ASSERT_EQ(factory->created.size(), 3u);
    for (const auto& device : factory->created) {
        EXPECT_EQ(device->snReads, 5);
        EXPECT_EQ(device->closes, 1);
    }
}

TEST_F(Dongle6160Test, ConnectNotificationStartsTheChildTask)
{
    ASSERT_TRUE(dongle->Open());
    // The task of Open finds nobody: three attempts, then the name for the failure report.
    ASSERT_TRUE(Eventually([&] { return Sent(0x555B) >= 4; }));
    // The pause also lets the first task finish, because a notification that arrives while a task
    // is running does not start another.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(failed.Count(), 0u); // no name: no failure report
    Emulator().ConnectDevice(Headset("Parleo R14"), echo.get(), true);
    ASSERT_TRUE(changes.WaitForCount(1));
    EXPECT_EQ(dongle->CurrentConnectSPPUUID(), GetSppUuidByName("Parleo R14"));
}

TEST_F(Dongle6160Test, DisconnectNotificationTakesTheChildAway)
{
    auto device = OpenWithHeadset();
    ASSERT_TRUE(device);
    // Asking now means the name is known before the headset leaves. The later check shows that the
    // disconnect made the dongle forget it.
    EXPECT_EQ(dongle->ConnectBtName(), "Parleo E33");
    Emulator().DisconnectDevice(true);
    ASSERT_TRUE(changes.WaitForCount(2));
    EXPECT_EQ(changes.Values()[1].type, HXType::Disconnected);
    // The event carries the same object that was published on connect, so a subscriber can tell
    // which device left.
    EXPECT_EQ(changes.Values()[1].device, device);
    EXPECT_FALSE(dongle->IsConnectedSPP());
    EXPECT_FALSE(dongle->ConnectDevice());
    EXPECT_TRUE(dongle->CurrentConnectSPPUUID().empty());
    // Losing the headset also reports the microphone as unavailable, although nothing had switched
    // it on here.
    ASSERT_TRUE(mic.WaitForCount(1));
    EXPECT_FALSE(mic.Values().back());
    Emulator().ClearReceived();
    EXPECT_EQ(dongle->ConnectBtName(), ""); // asked again: nobody is connected
    EXPECT_EQ(Sent(0x555B), 1u);
}

TEST_F(Dongle6160Test, AudioChannelAndAudioData)
{
    Collector<DongleTypes::EVTBTAudioChannelParam> channels;
    Collector<DongleTypes::EVTAudioDataParam> audio;
    auto s1 = dongle->AudioChannelEventObservable().subscribe(
        [&](const DongleTypes::EVTBTAudioChannelParam& c) { channels.Add(c); });
    auto s2 = dongle->AudioDataEventObservable().subscribe([&](const DongleTypes::EVTAudioDataParam& a) { audio.Add(a); });
    auto device = OpenWithHeadset();
    ASSERT_TRUE(device);
    // The second argument is the mode. Mode 2 makes the microphone available and mode 1 takes it
    // away again.
    Emulator().SetAudioChannel(4, 2, true);
    ASSERT_TRUE(channels.WaitForCount(1));
    EXPECT_EQ(channels.Values()[0].channel, 4);
    ASSERT_TRUE(mic.WaitForCount(1));
    EXPECT_TRUE(mic.Values().back());
    EXPECT_TRUE(dongle->MicrophoneAvailable());
    Emulator().SetAudioChannel(4, 1, true);
    // The collector already holds a value from the first change, so waiting for a count of 1 would
    // return at once. The check polls the latest value instead.
    ASSERT_TRUE(Eventually([&] { return !mic.Values().back(); }));
    Emulator().SetAudioChannel(4, 9, true); // unknown mode: not published
    EXPECT_TRUE(dongle->OnoffTransRec(true));
    EXPECT_TRUE(Emulator().SendAudioData(0x7A, 1, std::vector<uint8_t>(57, 0x33)));
    ASSERT_TRUE(audio.WaitForCount(1));
    EXPECT_EQ(audio.Values()[0].headerByte, 0x7A);
    EXPECT_EQ(audio.Values()[0].data, std::vector<uint8_t>(57, 0x33));
    // Gives an event for the unknown mode time to show up before the collected ones are searched
    // for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const auto& c : channels.Values())
        EXPECT_NE(c.mode, 9);
    // The dongle lives until TearDown while the collectors are local, so the subscriptions must
    // end before the test returns.
    s1.unsubscribe();
    s2.unsubscribe();
}

TEST_F(Dongle6160Test, CloseDropsTheSppLinkUnlessTheDongleKeepsIt)
{
    struct Case {
        uint8_t version[4];
        uint8_t mode;
        bool disconnects;
    };
    // Close leaves the link up when both conditions hold, version 1.5.1 and audio mode 2. Changing
    // either one, to mode 1 or to version 1.6.0, makes it send the disconnect request.
    const Case cases[] = {{{0, 1, 5, 1}, 2, false}, {{0, 1, 5, 1}, 1, true}, {{0, 1, 6, 0}, 2, true}};
    for (const auto& c : cases) {
        auto emulated = Headset("Parleo E33");
        emulated.audioMode = c.mode;
        Emulator().SetFirmwareVersion(c.version[0], c.version[1], c.version[2], c.version[3]);
        Emulator().ConnectDevice(emulated, echo.get(), false);
        // A new dongle per case avoids a cached version from the case before, and its new
        // collector starts counting events at zero.
        auto fresh = Dongle6160::Create(rig->OpenCommandCollection(), factory, nullptr);
        fresh->SetSleeper([](unsigned int) {});
        Collector<BtDeviceChangedEvent> events;
        auto sub = fresh->ConnectDeviceChangedObservable().subscribe([&](const BtDeviceChangedEvent& e) { events.Add(e); });
        ASSERT_TRUE(fresh->Open());
        ASSERT_TRUE(events.WaitForCount(1));
        auto child = factory->Last();
        Emulator().ClearReceived();
        EXPECT_TRUE(fresh->Close());
        EXPECT_EQ(Sent(0x5564) == 1, c.disconnects) << int(c.version[3]) << " mode " << int(c.mode);
        // There is no wait here: Close has to publish the disconnect before it returns.
        ASSERT_EQ(events.Count(), 2u);
        EXPECT_EQ(events.Values()[1].type, HXType::Disconnected);
        EXPECT_EQ(child->closes, 1);
        EXPECT_FALSE(Emulator().AudioForwarding());
        sub.unsubscribe();
    }
}

TEST_F(Dongle6160Test, DeviceThatDisconnectsDuringAFrame)
{
    auto device = OpenWithHeadset();
    ASSERT_TRUE(device);
    // The emulator drops the headset on receiving the frame report, so Send is caught waiting for
    // an acknowledgement that will not come.
    Emulator().DisconnectDeviceOnCommand(0x5561);
    EXPECT_EQ(device->Send({1, 2, 3}), 0); // no acknowledgement: the device went away
    ASSERT_TRUE(changes.WaitForCount(2));
    EXPECT_EQ(changes.Values()[1].type, HXType::Disconnected);
    EXPECT_FALSE(dongle->IsConnectedSPP());
}

TEST_F(Dongle6160Test, EndlessFrameIsDroppedAndTheNextOneArrivesWhole)
{
    auto device = OpenWithHeadset();
    ASSERT_TRUE(device);
    // More than a frame's 16-bit length can describe, always announcing more fragments.
    for (int i = 0; i < 1100; ++i) {
        // 1100 fragments of 60 bytes make 66000, above the 65535 a 16-bit length can hold. The
        // limit is passed at fragment 1093, where the total would be 65580.
        Emulator().SendBluetoothFragment(1, 60, std::vector<uint8_t>(60, 0xEE));
        // The HID layer keeps a bounded queue per collection: let the receiver keep up.
        if (i % 8 == 7) {
            ASSERT_TRUE(Eventually([&] { return rig->Device().PendingInputReports() == 0; }));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Fragment number 0 ends the oversized frame. The frame sent after it must start from an empty
    // buffer and arrive as exactly 9, 8, 7.
    Emulator().SendBluetoothFragment(0, 10, std::vector<uint8_t>(10, 0xEE));
    Emulator().SendFrameToHost({9, 8, 7});
    const std::vector<uint8_t> next = {9, 8, 7};
    // Looks at the last frame and not at a count, since how many frames come before it is not
    // fixed.
    ASSERT_TRUE(Eventually([&] {
        auto frames = device->frames.Values();
        return !frames.empty() && frames.back() == next;
    }));
    // A slow receiver may lose reports in the HID queue, which shortens the endless frame; still
    // nothing longer than a frame can be is ever delivered.
    for (const auto& frame : device->frames.Values())
        EXPECT_LE(frame.size(), 65535u);
}

TEST_F(Dongle6160Test, ConnectNotificationWhileTheTaskWaitsStartsNoSecondTask)
{
    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool gateOpen = false;
    std::atomic<int> waits{0};
    // Holds the task inside its first pause until the gate opens, which makes the overlap with the
    // notification certain. The counter goes up before the wait, so a second task would be seen
    // even while blocked.
    dongle->SetSleeper([&](unsigned int) {
        ++waits;
        std::unique_lock<std::mutex> lock(gateMutex);
        gateChanged.wait(lock, [&] { return gateOpen; });
    });
    Emulator().ConnectDevice(Headset("Parleo E33"), echo.get(), false);
    ASSERT_TRUE(dongle->Open());
    ASSERT_TRUE(Eventually([&] { return waits.load() == 1; }));
    Emulator().ConnectDevice(Headset("Parleo E33"), echo.get(), true); // while the task waits
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(waits.load(), 1); // a second task would wait too
    {
        // The flag is set under the mutex the waiting task uses, so the change cannot slip in
        // between its check and its sleep.
        std::lock_guard<std::mutex> lock(gateMutex);
        gateOpen = true;
    }
    gateChanged.notify_all();
    ASSERT_TRUE(changes.WaitForCount(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // One device in total: the notification was neither handled beside the running task nor kept
    // for a second round after it.
    EXPECT_EQ(factory->created.size(), 1u);
}

TEST_F(Dongle6160Test, CloseEndsAWaitingChildTask)
{
    std::atomic<int> waits{0};
    dongle->SetSleeper([&](unsigned int) {
        // Here the pauses really take time, so the task is still waiting when Close is called.
        // Reaching two calls shows that it pauses repeatedly before building the device.
        ++waits;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    Emulator().ConnectDevice(Headset("Parleo E33"), echo.get(), false);
    ASSERT_TRUE(dongle->Open());
    ASSERT_TRUE(Eventually([&] { return waits.load() >= 2; }));
    EXPECT_TRUE(dongle->Close());
    // Read as soon as Close returns. The 30 ms that follow would fit about six more pauses, so a
    // task that outlived Close would raise the count.
    const int after = waits.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(waits.load(), after);
    EXPECT_EQ(changes.Count(), 0u);
    // The headset was there all along, so with no device and no event, Close must have ended the
    // task before it built the child.
    EXPECT_TRUE(factory->created.empty());
}
