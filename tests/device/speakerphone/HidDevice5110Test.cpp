/*
 * Runs the 5110 HID device against an emulated unit, and the composite speakerphone that joins a
 * HID part with a Bluetooth part. A umockdev bed describes the USB tree, the fake bus supplies the
 * hidraw node, and the emulator answers on that node whatever the device writes there. Tests
 * therefore look at both ends: the value the device returns, and the node's list of writes, which
 * shows how often it asked. The last two tests pass a null transport instead, so they need neither
 * bed nor wrapper.
 */
#include <HXDevice/BtDevice5110.h>
#include <HXDevice/HidDevice5110.h>
#include <HXDevice/Speakerphone5110.h>
#include <HXTransfer/HXHidApiEx.h>
#include <hxemu/FakeHidBus.h>
#include <hxemu/Hid5110Emulator.h>
#include <hxemu/LoopbackDongle.h>
#include <hxemu/Speaker5110Emulator.h>
#include <hxtest/LogCapture.h>
#include <hxtest/UMockdevBed.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// One 5110 on bus 1, root-hub port 2: one vendor collection with input reports 1 (data) and 2
// (frame) and output report 4.
const char* kBed =
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:4B5D:5110.0001/hidraw/hidraw0\n"
    "N: hidraw0\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/hidraw0\nL: device=../../../0003:4B5D:5110.0001\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:4B5D:5110.0001\n"
    "E: SUBSYSTEM=hid\nE: HID_ID=0003:00004B5D:00005110\nE: HID_NAME=Helmix 5110\nE: HID_UNIQ=5110SN\n"
    "H: report_descriptor=0600FF0901A101150026FF007508850195018102850295018102850495029102C0\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0\n"
    "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-2\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n"
    "A: idVendor=4b5d\nA: idProduct=5110\nA: bcdDevice=0105\nA: manufacturer=Helmix\nA: product=Speakerphone 5110\n"
    "A: serial=5110SN\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=2\nA: devpath=2\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n"
    "A: idVendor=1d6b\nA: idProduct=0002\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=1\n";

// The order in SetUp matters: the bed and the node must exist before the transport is created by
// vendor and product id, and the emulator must be on the node before the device talks to it.
// Members are destroyed in reverse, so device and transport go before the bus and the bed they
// rely on.
struct Hid5110 : ::testing::Test {
    void SetUp() override
    {
        // Skipping returns from SetUp here and the test body does not run, but TearDown still
        // does, with every pointer below null.
        if (!hxtest::UMockdevBed::underWrapper())
            GTEST_SKIP() << "needs umockdev-wrapper";
        ASSERT_TRUE(bed.addFromString(kBed));
        // This path has to match DEVNAME in kBed, since the transport learns the node's name from
        // the bed and then looks for it on the fake bus.
        node = bus->Add("/dev/hidraw0");
        emulator = std::make_unique<hxemu::Hid5110Emulator>(node, 1, 5, "5110SERIAL000001", 87);
        hid = HXHidApiEx::Create("VID_4B5D&PID_5110");
        ASSERT_NE(hid, nullptr);
        device = std::make_shared<HidDevice5110>(hid, log.logger("HidDevice5110"));
        device->SetExchangeTiming(200, 1);
        ASSERT_TRUE(device->Open());
    }
    void TearDown() override
    {
        // Null when SetUp was skipped or stopped at an assertion before the device was made.
        if (device)
            device->Close();
    }

    hxtest::UMockdevBed bed;
    hxemu::ScopedFakeHidBus bus;
    hxtest::LogCapture log;
    std::shared_ptr<hxemu::FakeHidDevice> node;
    std::unique_ptr<hxemu::Hid5110Emulator> emulator;
    std::shared_ptr<HXHidApiEx> hid;
    std::shared_ptr<HidDevice5110> device;
};

} // namespace

TEST_F(Hid5110, IdentityFromTheHidInterface)
{
    EXPECT_EQ(device->ProductCode(), "A5110");
    EXPECT_EQ(device->DeviceType(), HXDeviceType::Speakerphone5110);
    EXPECT_EQ(device->TransferType(), HXDeviceType::UsbHid);
    EXPECT_EQ(device->Vid(), 0x4B5D);
    EXPECT_EQ(device->Pid(), 0x5110);
    EXPECT_FALSE(device->DeviceId().empty());
    std::string upper = hid->Path();
    // The detour through unsigned char is needed because toupper is undefined for negative values
    // other than EOF.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(device->DeviceId(), upper);
    EXPECT_EQ(device->ParentDevice(), nullptr);
}

TEST_F(Hid5110, VersionIsReadAfterDrainingStaleReportsAndCached)
{
    // These reports are already queued when the request goes out; taken for the answer, they would
    // spoil the version.
    emulator->PushStaleReports(3);
    EXPECT_EQ(device->FirmwareVersion(), "1.5");
    // The count is taken after the first read. If it has not grown after the second, the answer
    // came from the cached string and not from the device.
    const size_t writes = node->Writes().size();
    EXPECT_EQ(device->FirmwareVersion(), "1.5");
    EXPECT_EQ(node->Writes().size(), writes);
    ASSERT_FALSE(node->Writes().empty());
    // The very first write is already the version request, so draining sends nothing. Byte 0 is
    // the output report id 4 that kBed's descriptor declares.
    EXPECT_EQ(node->Writes()[0][0], 0x04);
    EXPECT_EQ(node->Writes()[0][1], 0x03);
    EXPECT_TRUE(log.contains("固件版本为：1.5"));
}

TEST_F(Hid5110, MinorZeroFailsEveryAttempt)
{
    // A minor number of 0 counts as a failed read, so 1.0 is asked for six times and then given up
    // with an empty string. The failure is not cached: once the emulator reports 2.3, the same
    // device object returns it.
    emulator->SetVersion(1, 0);
    EXPECT_EQ(device->FirmwareVersion(), "");
    EXPECT_EQ(node->Writes().size(), 6u);
    emulator->SetVersion(2, 3);
    EXPECT_EQ(device->FirmwareVersion(), "2.3");
}

TEST_F(Hid5110, SilentAnswersAreRetriedAndThenGiveUp)
{
    // Two useless answers and then a good one make three writes, one per attempt.
    emulator->answersBeforeGood = 2;
    EXPECT_EQ(device->SN(), "5110SERIAL000001");
    EXPECT_EQ(node->Writes().size(), 3u);
    EXPECT_TRUE(log.contains("GetSN USB读取失败"));
    emulator->silent = true;
    EXPECT_EQ(device->FirmwareVersion(), "");
    EXPECT_TRUE(log.contains("GetVersion USB读取失败"));
}

TEST_F(Hid5110, SerialNumberEndsAtItsFirstZeroByte)
{
    // The first emulator is released before the second is built. A plain assignment would
    // construct the new one first, leaving two on the same node for a moment.
    emulator = nullptr;
    emulator = std::make_unique<hxemu::Hid5110Emulator>(node, 1, 5, "SHORTSN", 10);
    EXPECT_EQ(device->SN(), "SHORTSN");
}

// An answer whose closing frame report is missing is not a serial number: it is asked again.
TEST_F(Hid5110, SerialNumberWithoutClosingFrameIsRetried)
{
    // As with the version, a failed serial number costs six writes and is not remembered, so the
    // next call succeeds as soon as the closing frame is back.
    emulator->badLastFrame = true;
    EXPECT_EQ(device->SN(), "");
    EXPECT_EQ(node->Writes().size(), 6u);
    emulator->badLastFrame = false;
    EXPECT_EQ(device->SN(), "5110SERIAL000001");
}

TEST_F(Hid5110, BatteryLevelAndSwitchToCdc)
{
    int level = 0;
    EXPECT_TRUE(device->GetBatteryLevel(level));
    EXPECT_EQ(level, 87);
    EXPECT_EQ(node->Writes().back(), (std::vector<uint8_t>{0x04, 0x05, 0x00}));
    // The two failures differ in what they leave behind: an answer with a bad closing frame sets
    // the level to -1, while no answer at all leaves the caller's value, here 5, as it was.
    emulator->badLastFrame = true;
    EXPECT_FALSE(device->GetBatteryLevel(level));
    EXPECT_EQ(level, -1);
    emulator->silent = true;
    level = 5;
    EXPECT_FALSE(device->GetBatteryLevel(level));
    EXPECT_EQ(level, 5);
    // The emulator is still silent, so the switch reports success without depending on a reply.
    EXPECT_TRUE(device->ToCDC());
    ASSERT_TRUE(node->WaitForWrites(node->Writes().size(), 100));
    EXPECT_EQ(emulator->cdcSwitches.load(), 1);
    EXPECT_TRUE(log.contains("hid_write cdc... true"));
}

TEST_F(Hid5110, OpenOnAnOpenTransportKeepsEventMode)
{
    EXPECT_TRUE(device->Open());
    std::vector<uint8_t> report;
    // Only -3 is ruled out; with no report waiting, other results are acceptable.
    EXPECT_NE(hid->ReadEvent(report, 1), -3);
    EXPECT_EQ(device->FirmwareVersion(), "1.5");
}

TEST_F(Hid5110, CompositeAcrossBothTransportsPrefersTheHidPart)
{
    auto speaker = std::make_shared<hxemu::Speaker5110Emulator>(4, 2, "BTSERIAL00000001");
    auto dongle = std::make_shared<hxemu::LoopbackDongle>(speaker, hxemu::LoopbackDongle::Delivery::Threaded);
    auto bt = std::make_shared<BtDevice5110>(dongle, "A5110", nullptr);
    Speakerphone5110 composite;
    // Bluetooth is added first on purpose: the HID part must take over although it comes second,
    // and it also leads the lists of transfer types and ids.
    composite.SetDevice(bt);
    EXPECT_EQ(composite.SN(), "BTSERIAL00000001");
    composite.SetDevice(device);
    EXPECT_TRUE(composite.IsConnectByHID());
    EXPECT_EQ(composite.TransferTypes(),
              (std::vector<HXDeviceType::TransferType>{HXDeviceType::UsbHid, HXDeviceType::Bluetooth}));
    EXPECT_EQ(composite.TransferType(), HXDeviceType::UsbHid);
    EXPECT_EQ(composite.SN(), "5110SERIAL000001");
    EXPECT_EQ(composite.FirmwareVersion(), "1.5");
    EXPECT_EQ(composite.Name(), device->Name());
    EXPECT_EQ(composite.DeviceIds(), (std::vector<std::string>{device->DeviceId(), bt->DeviceId()}));
    EXPECT_TRUE(composite.Open());

    composite.RemoveDevice(HXDeviceType::UsbHid);
    EXPECT_FALSE(hid->IsOpen()); // the removed part was closed
    EXPECT_EQ(composite.TransferTypes(), std::vector<HXDeviceType::TransferType>{HXDeviceType::Bluetooth});
    EXPECT_EQ(composite.TransferType(), HXDeviceType::Bluetooth);
    // The serial number and version follow the part now in charge. Had the composite kept the HID
    // values read above, 5110SERIAL000001 and 1.5 would still appear here.
    EXPECT_EQ(composite.SN(), "BTSERIAL00000001");
    EXPECT_EQ(composite.FirmwareVersion(), "4.2");
    EXPECT_TRUE(composite.IsConnect());
    EXPECT_FALSE(composite.IsConnectByHID());
}

TEST(Speakerphone5110NoHidTransport, OpenSucceedsWhenOnlyTheBluetoothPartOpens)
{
    // A HID part without a transport still counts as the preferred part. The composite does not
    // fall back to Bluetooth for the serial number, so it is empty and not "X", yet Open succeeds
    // because one part opening is enough.
    auto hidPart = std::make_shared<HidDevice5110>(nullptr, nullptr);
    hidPart->SetExchangeTiming(1, 0);
    auto dongle = std::make_shared<hxemu::LoopbackDongle>(std::make_shared<hxemu::Speaker5110Emulator>(1, 1, "X"),
                                                          hxemu::LoopbackDongle::Delivery::Inline);
    Speakerphone5110 composite;
    composite.SetDevice(hidPart);
    composite.SetDevice(std::make_shared<BtDevice5110>(dongle, "A5110", nullptr));
    EXPECT_EQ(composite.TransferType(), HXDeviceType::UsbHid);
    EXPECT_EQ(composite.SN(), ""); // the HID part answers, and cannot
    EXPECT_TRUE(composite.Open());
}

TEST(HidDevice5110NoTransport, EverythingFailsWithoutWriting)
{
    HidDevice5110 device(nullptr, nullptr);
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(device.Close());
    EXPECT_FALSE(device.ToCDC());
    // The level keeps its 3, as in the silent case: without any answer the out value is not
    // written.
    int level = 3;
    EXPECT_FALSE(device.GetBatteryLevel(level));
    EXPECT_EQ(level, 3);
    device.SetExchangeTiming(1, 0);
    EXPECT_EQ(device.FirmwareVersion(), "");
    EXPECT_EQ(device.SN(), "");
    EXPECT_EQ(device.Name(), "");
}
