/*
 * Checks the Bluetooth side of the 5110 speakerphone at two levels. The first tests send requests
 * from the device through a loopback dongle to an emulator and look at decoding, caching and
 * rejected replies. The others put such a device as a part into a composite, which takes its
 * identity from the part it currently holds and has none without one. The last test swaps parts
 * while several threads read that identity.
 */
#include <HXDevice/BtDevice5110.h>
#include <HXDevice/Speakerphone5110.h>
#include <hxemu/LoopbackDongle.h>
#include <hxemu/Speaker5110Emulator.h>
#include <hxtest/LogCapture.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using hxemu::LoopbackDongle;

namespace {

// There is no TearDown: members are destroyed in reverse order, so the fixture lets go of the
// device first, then the dongle, the emulator and the log.
struct Bt5110 : ::testing::Test {
    void SetUp() override
    {
        speaker = std::make_shared<hxemu::Speaker5110Emulator>(1, 5, "5110SERIAL000001");
        dongle = std::make_shared<LoopbackDongle>(speaker, LoopbackDongle::Delivery::Threaded);
        dongle->SetConnectName("Helmix 5110");
        device = std::make_shared<BtDevice5110>(dongle, "A5110", log.logger("BtDevice5110"));
        ASSERT_TRUE(device->Open());
    }

    hxtest::LogCapture log;
    std::shared_ptr<hxemu::Speaker5110Emulator> speaker;
    std::shared_ptr<LoopbackDongle> dongle;
    std::shared_ptr<BtDevice5110> device;
};

// A device of type 2 that is neither 5110 part class.
class Foreign5110 : public IHXDevice {
public:
    // The type is chosen by the caller, so the same class can stand for a part of the wrong type
    // and for one of the right type but an unknown class.
    explicit Foreign5110(HXDeviceType::DeviceType type) : m_type(type) {}
    std::string Name() override { return "x"; }
    std::string ProductCode() override { return "x"; }
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::Bluetooth; }
    HXDeviceType::DeviceType DeviceType() override { return m_type; }
    std::string FirmwareVersion() override { return "9.9"; }
    std::string SN() override { return "FOREIGN"; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    std::shared_ptr<IHXDevice> ParentDevice() override { return nullptr; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }

private:
    HXDeviceType::DeviceType m_type;
};

} // namespace

TEST_F(Bt5110, InformationIsReadDecodedAndCached)
{
    EXPECT_EQ(device->DeviceType(), HXDeviceType::Speakerphone5110);
    EXPECT_EQ(device->TransferType(), HXDeviceType::Bluetooth);
    EXPECT_EQ(device->ProductCode(), "A5110");
    BtDevice5110Info info;
    ASSERT_TRUE(device->GetSpeakerphoneInfo(info));
    // The version is joined from the two numbers given to the emulator, so 1 and 5 become 1.5.
    EXPECT_EQ(info.firmwareVersion, "1.5");
    EXPECT_EQ(info.serialNumber, "5110SERIAL000001");
    EXPECT_EQ(info.name, "Helmix 5110");
    EXPECT_EQ(device->FirmwareVersion(), "1.5");
    EXPECT_EQ(device->SN(), "5110SERIAL000001");
    // The reads above cost three commands in all. The two repeated reads that follow add none,
    // because version and serial number are cached by then.
    EXPECT_EQ(speaker->CommandCount(), 3);
    device->FirmwareVersion();
    device->SN();
    EXPECT_EQ(speaker->CommandCount(), 3);
    EXPECT_TRUE(log.contains("获取5110设备信息成功"));
    EXPECT_TRUE(log.contains("固件版本:1.5"));
}

TEST_F(Bt5110, ShortReplyGivesEmptyUncachedTexts)
{
    // The boundary lies between 28 and 29 bytes. The empty text from the short reply is not kept,
    // so the next call asks again and succeeds.
    speaker->infoPayloadSize = 28;
    EXPECT_EQ(device->FirmwareVersion(), "");
    speaker->infoPayloadSize = 29;
    EXPECT_EQ(device->FirmwareVersion(), "1.5");
}

// The microphone getter fails as a getter: a failed query is logged, and GetMicrophoneState
// tells it apart from a state.
TEST_F(Bt5110, MicrophoneStateFailsWhenTheSpeakerphoneDoesNotAnswer)
{
    bool on = false;
    EXPECT_TRUE(device->GetMicrophoneState(on));
    EXPECT_TRUE(on);
    EXPECT_TRUE(device->MicrophoneState());
    speaker->silent = true;
    on = true;
    EXPECT_FALSE(device->GetMicrophoneState(on));
    // False here means no answer, although the microphone was reported as on a moment ago; callers
    // who need the difference use GetMicrophoneState.
    EXPECT_FALSE(device->MicrophoneState());
    EXPECT_TRUE(log.contains("获取5110设备信息 失败:Timeout"));
    EXPECT_TRUE(log.contains("获取麦克风状态失败"));
}

TEST_F(Bt5110, ReplyOfAnotherIdOrACommandEchoIsNotTaken)
{
    // The reply arrives under an id that was not asked for, so the query ends with an empty serial
    // number, which is not cached.
    speaker->replaceReplyId = 0x010102;
    EXPECT_EQ(device->SN(), "");
    speaker->replaceReplyId = 0;
    // Injected ahead of the next query, which must pass over this frame and wait for the real
    // reply.
    dongle->Inject(std::vector<uint8_t>{0x08, 0xEE, 0x00, 0x00, 0x01, 0x01, 0x01, 0x0A, 0x00, 0x02});
    EXPECT_EQ(device->SN(), "5110SERIAL000001");
}

TEST(Speakerphone5110Composite, BluetoothPartAnswersIdentityAndForeignPartsAreIgnored)
{
    auto speaker = std::make_shared<hxemu::Speaker5110Emulator>(2, 7, "COMPOSITE0000001");
    // Frames are delivered inline here, in contrast to the threaded delivery of the fixture, so
    // this test needs no waiting.
    auto dongle = std::make_shared<LoopbackDongle>(speaker, LoopbackDongle::Delivery::Inline);
    // The composite's id is built from this id in capitals, an underscore and the connect name:
    // dongle and 5110 give DONGLE_5110.
    dongle->SetDeviceId("dongle");
    dongle->SetConnectName("5110");
    dongle->SetConnectMac({0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6});
    // The part is created without a logger and has to work that way.
    auto part = std::make_shared<BtDevice5110>(dongle, "A5110", nullptr);
    Speakerphone5110 composite;
    int transferEvents = 0;
    auto sub = composite.TransferChangedObservable().subscribe(
        [&](const IHXMutilTransferDevice::TransferChangedEvent&) { ++transferEvents; });

    // Without a part the composite answers with neutral values, and Open fails.
    EXPECT_EQ(composite.TransferType(), HXDeviceType::NoTransfer);
    EXPECT_EQ(composite.SN(), "");
    EXPECT_FALSE(composite.Open());
    EXPECT_FALSE(composite.IsConnect());

    // Three parts that must be turned away: a wrong device type, the right type in an unknown
    // class, and null. The composite stays unconnected after them.
    composite.SetDevice(std::make_shared<Foreign5110>(HXDeviceType::Speakerphone5102));
    composite.SetDevice(std::make_shared<Foreign5110>(HXDeviceType::Speakerphone5110));
    composite.SetDevice(nullptr);
    EXPECT_FALSE(composite.IsConnect());

    composite.SetDevice(part);
    EXPECT_TRUE(composite.IsConnect());
    EXPECT_FALSE(composite.IsConnectByHID());
    EXPECT_TRUE(composite.Open());
    EXPECT_EQ(composite.TransferTypes(), std::vector<HXDeviceType::TransferType>{HXDeviceType::Bluetooth});
    EXPECT_EQ(composite.TransferType(), HXDeviceType::Bluetooth);
    EXPECT_EQ(composite.SN(), "COMPOSITE0000001");
    EXPECT_EQ(composite.FirmwareVersion(), "2.7");
    EXPECT_EQ(composite.DeviceId(), "DONGLE_5110");
    EXPECT_EQ(composite.DeviceIds(), std::vector<std::string>{"DONGLE_5110"});
    EXPECT_EQ(composite.MacAddressString(), "A1:B2:C3:D4:E5:F6");
    // The parent is the dongle behind the Bluetooth part, compared by address because the pointer
    // types differ.
    EXPECT_EQ(composite.ParentDevice().get(), static_cast<IHXDevice*>(dongle.get()));
    EXPECT_EQ(composite.ProductCode(), "A5110");
    EXPECT_EQ(composite.DeviceType(), HXDeviceType::Speakerphone5110);

    // The composite holds no part with this transfer type, so the Bluetooth part stays in place.
    composite.RemoveDevice(HXDeviceType::UsbVideo); // nothing
    EXPECT_TRUE(composite.IsConnect());
    composite.RemoveDevice(HXDeviceType::Bluetooth);
    EXPECT_FALSE(composite.IsConnect());
    EXPECT_EQ(composite.TransferType(), HXDeviceType::NoTransfer);
    EXPECT_EQ(composite.ParentDevice(), nullptr);
    EXPECT_EQ(composite.MacAddressString(), "");
    // Neither adding nor removing the single Bluetooth part raised a transfer change event.
    EXPECT_EQ(transferEvents, 0);
}

// The device manager swaps parts while pages read the identity.
TEST(Speakerphone5110Composite, PartsComeAndGoWhileOtherThreadsReadTheIdentity)
{
    auto speaker = std::make_shared<hxemu::Speaker5110Emulator>(3, 1, "RACE000000000001");
    auto dongle = std::make_shared<LoopbackDongle>(speaker, LoopbackDongle::Delivery::Threaded);
    Speakerphone5110 composite;
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t)
        readers.emplace_back([&] {
            while (!stop.load()) {
                // The results are dropped on purpose: what counts is that these calls run at the
                // same time as SetDevice and RemoveDevice.
                composite.DeviceIds();
                composite.MacAddressString();
                composite.ParentDevice();
                composite.TransferTypes();
                const std::string sn = composite.SN();
                // A reader may come between two parts and get an empty text, but it must not see a
                // partial or mixed one.
                EXPECT_TRUE(sn.empty() || sn == "RACE000000000001");
            }
        });
    for (int i = 0; i < 30; ++i) {
        auto part = std::make_shared<BtDevice5110>(dongle, "A5110", nullptr);
        // Opened before it is handed over, so a reader that meets the part at once can already
        // query it.
        part->Open();
        composite.SetDevice(part);
        std::this_thread::yield();
        // The loop's own reference ends with this round, so a reader may still be inside a call on
        // a part that has just been removed.
        composite.RemoveDevice(HXDeviceType::Bluetooth);
    }
    // Must come before the joins, since the readers loop until they see it. They are joined before
    // the composite they use goes out of scope.
    stop = true;
    for (auto& t : readers)
        t.join();
}
