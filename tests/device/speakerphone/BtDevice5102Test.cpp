/*
 * Runs the Bluetooth speakerphone device against an emulated speakerphone behind a loopback
 * dongle. A request goes from the device through the dongle to the emulator, and the reply comes
 * back the same way on the dongle's own thread. Mute frames can also be injected without a
 * request, and they surface through the microphone state observable. The remaining tests cover a
 * device without a dongle and devices destroyed while frames are still arriving.
 */
#include <HXDevice/BtDevice5102.h>
#include <hxemu/LoopbackDongle.h>
#include <hxemu/Speaker5102Emulator.h>
#include <hxtest/LogCapture.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace std::chrono_literals;
using hxemu::LoopbackDongle;

namespace {

struct Bt5102 : ::testing::Test {
    void SetUp() override
    {
        speaker = std::make_shared<hxemu::Speaker5102Emulator>("1.0.2", "SN5102ABCDEFGHIJ");
        dongle = std::make_shared<LoopbackDongle>(speaker, LoopbackDongle::Delivery::Threaded);
        dongle->SetConnectName("Helmix 5102");
        device = std::make_shared<BtDevice5102>(dongle, "A5102", log.logger("BtDevice5102"));
        // The dongle is told about the device before Open, so the link between the two is complete
        // when the first request is sent.
        dongle->SetConnectDevice(device);
        ASSERT_TRUE(device->Open());
    }
    void TearDown() override
    {
        device->Close();
        device.reset();
    }

    hxtest::LogCapture log;
    std::shared_ptr<hxemu::Speaker5102Emulator> speaker;
    std::shared_ptr<LoopbackDongle> dongle;
    std::shared_ptr<BtDevice5102> device;
};

// Collects microphone-state emissions.
struct MicStates {
    // The subscription is made in the initialiser list and may emit at once from the dongle's
    // thread. That works because sub is declared last, so the mutex, the condition variable and
    // the vector already exist.
    explicit MicStates(const IBtDevice& device)
        : sub(device.MicrophoneStateChangledObservable().subscribe([this](const bool& v) {
              std::lock_guard<std::mutex> lock(m);
              values.push_back(v);
              cv.notify_all();
          }))
    {
    }
    // Ends the subscription before the members that its callback writes to are destroyed.
    ~MicStates() { sub.unsubscribe(); }
    // Returns as soon as n values are there, or false after 5 s. More values may follow, so a test
    // for an exact list must also let late frames arrive.
    bool WaitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, 5s, [&] { return values.size() >= n; });
    }
    std::vector<bool> Values()
    {
        std::lock_guard<std::mutex> lock(m);
        return values;
    }
    std::mutex m;
    std::condition_variable cv;
    std::vector<bool> values;
    hxrx::subscription sub;
};

} // namespace

TEST_F(Bt5102, IdentityAndInformationComeFromTheSpeakerphoneAndAreCached)
{
    EXPECT_EQ(device->DeviceType(), HXDeviceType::Speakerphone5102);
    EXPECT_EQ(device->TransferType(), HXDeviceType::Bluetooth);
    EXPECT_EQ(device->ProductCode(), "A5102");
    BtDevice5102Info info;
    ASSERT_TRUE(device->GetSpeakerphoneInfo(info));
    EXPECT_EQ(info.firmwareVersion, "1.0.2");
    EXPECT_EQ(info.serialNumber, "SN5102ABCDEFGHIJ");
    EXPECT_EQ(info.name, "Helmix 5102");
    EXPECT_EQ(device->FirmwareVersion(), "1.0.2");
    EXPECT_EQ(device->SN(), "SN5102ABCDEFGHIJ");
    // The count is taken after both texts have been read once. Reading them again must leave it
    // unchanged, which shows that the answers come from the cache.
    const int exchanges = speaker->CommandCount();
    EXPECT_EQ(device->FirmwareVersion(), "1.0.2");
    EXPECT_EQ(device->SN(), "SN5102ABCDEFGHIJ");
    EXPECT_EQ(speaker->CommandCount(), exchanges);
    ASSERT_FALSE(speaker->Commands().empty());
    EXPECT_EQ(speaker->Commands()[0].id, 0x101u);
    EXPECT_EQ(speaker->RefusedFrameCount(), 0);
}

TEST_F(Bt5102, ShortInformationPayloadGivesEmptyTextsThatAreAskedAgain)
{
    // The boundary lies between 20 and 21 bytes: with 20 the version is empty, with 21 it can be
    // read.
    speaker->infoPayloadSize = 20;
    EXPECT_EQ(device->FirmwareVersion(), "");
    EXPECT_EQ(device->FirmwareVersion(), "");
    // One command for each call, so an empty text is not cached and Open adds no command of its
    // own.
    EXPECT_EQ(speaker->CommandCount(), 2);
    speaker->infoPayloadSize = 21;
    EXPECT_EQ(device->FirmwareVersion(), "1.0.2");
}

TEST_F(Bt5102, SilentSpeakerphoneTimesOutAndLeavesInfoUntouched)
{
    speaker->silent = true;
    BtDevice5102Info info;
    // A marker value that shows whether a failed query writes into the caller's structure.
    info.firmwareVersion = "keep";
    EXPECT_FALSE(device->GetSpeakerphoneInfo(info));
    EXPECT_EQ(info.firmwareVersion, "keep");
    EXPECT_TRUE(log.contains("Timeout"));
    EXPECT_EQ(device->SN(), "");
}

TEST_F(Bt5102, MicrophoneStateReadsTheMuteByte)
{
    // The returned state is the inverse of the mute byte: unmuted gives true, muted gives false.
    speaker->SetMuted(false);
    bool on = false;
    EXPECT_TRUE(device->GetMicrophoneState(on));
    EXPECT_TRUE(on);
    EXPECT_TRUE(device->MicrophoneState());
    speaker->SetMuted(true);
    EXPECT_FALSE(device->MicrophoneState());
    // The log holds the mute byte and not the returned state, so it shows 1 where the getter gave
    // false.
    EXPECT_TRUE(log.contains("获取成功，value:1"));
}

// A failed query is a failure, not "not muted".
TEST_F(Bt5102, FailedMicrophoneQueryIsReportedAsFailure)
{
    dongle->SetSppConnected(false);
    bool on = true;
    EXPECT_FALSE(device->GetMicrophoneState(on));
    // This getter returns false both for a muted microphone and for a failed query;
    // GetMicrophoneState is the one that separates the two.
    EXPECT_FALSE(device->MicrophoneState());
    EXPECT_TRUE(log.contains("获取失败，原因:DeviceError"));
    dongle->SetSppConnected(true);
    // The link works again and a reply arrives, but without a state byte, so the failure is logged
    // with a different reason.
    speaker->emptyMuteReply = true; // no byte in the payload
    EXPECT_FALSE(device->GetMicrophoneState(on));
    EXPECT_TRUE(log.contains("获取失败，原因:unknow"));
}

TEST_F(Bt5102, UnsolicitedMuteFramesReachTheMicrophoneStateObservable)
{
    MicStates states(*device);
    dongle->Inject(speaker->MuteEvent(1));
    dongle->Inject(speaker->MuteEvent(0));
    dongle->Inject(hxemu::BtSpeakerEmulator::ReplyFrame(0x01010A, {})); // emits nothing
    ASSERT_TRUE(states.WaitFor(2));
    // WaitFor returns at the second value, while the empty frame may still be on its way. Flushing
    // and pausing give it time to cause a wrong third value.
    dongle->Flush();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(states.Values(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(log.contains("麦克风静音状态变化 value:1"));
}

// Unsolicited mute frames arrive while an information query waits; the query still gets its
// reply and the events reach the observable.
TEST_F(Bt5102, EventsDuringAQueryDoNotDisturbIt)
{
    MicStates states(*device);
    // The reply is held back for 30 ms and the two events come at 5 and 10 ms, so both fall inside
    // the query's wait.
    dongle->SetReplyDelay(30ms);
    dongle->Inject(speaker->MuteEvent(1), 5ms);
    dongle->Inject(speaker->MuteEvent(0), 10ms);
    BtDevice5102Info info;
    ASSERT_TRUE(device->GetSpeakerphoneInfo(info));
    EXPECT_EQ(info.serialNumber, "SN5102ABCDEFGHIJ");
    ASSERT_TRUE(states.WaitFor(2));
    EXPECT_EQ(states.Values(), (std::vector<bool>{false, true}));
}

// The mute id is a reply and an event at once: a change sent by the speakerphone while a
// query waits answers the query with the newest state.
TEST_F(Bt5102, MuteChangeDuringAMuteQueryAnswersIt)
{
    // The regular reply would come after 100 ms and report unmuted, giving true. The event at 30
    // ms says muted, so a result of false proves that the event answered the query.
    dongle->SetReplyDelay(100ms);
    dongle->Inject(speaker->MuteEvent(1), 30ms);
    speaker->SetMuted(false);
    bool on = true;
    EXPECT_TRUE(device->GetMicrophoneState(on));
    EXPECT_FALSE(on);
}

TEST(BtDevice5102Orphan, WithoutDongleOpenFailsAndRequestsAreUninitialized)
{
    hxtest::LogCapture log;
    BtDevice5102 device{std::weak_ptr<IDongle>(), "A5104", log.logger()};
    EXPECT_FALSE(device.Open());
    EXPECT_EQ(device.FirmwareVersion(), "");
    EXPECT_TRUE(log.contains("Uninitialized"));
    // Close succeeds even though Open failed and no dongle exists.
    EXPECT_TRUE(device.Close());
}

TEST(BtDevice5102Lifetime, DestroyedWhileEventsArriveOpenedOrNot)
{
    auto speaker = std::make_shared<hxemu::Speaker5102Emulator>("1.0", "S");
    auto dongle = std::make_shared<LoopbackDongle>(speaker, LoopbackDongle::Delivery::Threaded);
    for (int round = 0; round < 20; ++round) {
        hxtest::LogCapture log;
        auto device = std::make_shared<BtDevice5102>(dongle, "A5102", log.logger());
        if (round % 2)
            device->Open(); // the others are destroyed without ever being opened
        // The frames are queued on the dongle's thread and the device is dropped right after, so
        // some may be delivered during or after its destruction.
        for (int i = 0; i < 20; ++i)
            dongle->Inject(speaker->MuteEvent(uint8_t(i & 1)));
        device.reset();
    }
    // Drains what is left once the last device is gone, while the dongle and the emulator still
    // exist.
    dongle->Flush();
}
