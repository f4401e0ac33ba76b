/*
 * Runs BtDevice6150 against an emulated headset through a loopback dongle. A call on the device
 * becomes a command that the headset records and answers, and the reply comes back through the
 * dongle to be decoded, matched with the request and returned or published. Tests steer the
 * outcome by changing the headset's stored values or its fault switches before the call, then look
 * at the result and at the recorded commands. The headset outlives a rebuilt dongle and device, so
 * its settings and command history carry over within a test.
 */
#include <hxtest/Collector.h>

#include <hxemu/Headset6150Emulator.h>
#include <hxemu/LoopbackDongle.h>

#include <HXDevice/BtDevice6150.h>
#include <HXDevice/BtDevice6150Praser.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using hxemu::BtCommand;
using hxemu::Headset6150Emulator;
using hxemu::LoopbackDongle;

// Starts each test with an open device on inline delivery. Tests that need threads or another
// product code call Build again.
class BtDevice6150Test : public ::testing::Test {
protected:
    void SetUp() override { Build(LoopbackDongle::Delivery::Inline); }
    void Build(LoopbackDongle::Delivery delivery, const std::string& code = "A6150")
    {
        // The old device goes first, while the dongle it was built on still exists. TearDown keeps
        // the same order.
        device.reset();
        dongle = std::make_shared<LoopbackDongle>(headset, delivery);
        dongle->SetConnectName("Parleo E33");
        device = std::make_shared<BtDevice6150>(dongle, code, nullptr);
        // GoogleTest's fatal assertions need a function returning void, which is why Build hands
        // its results over through the members.
        ASSERT_TRUE(device->Open());
    }
    void TearDown() override
    {
        device.reset();
        dongle.reset();
    }
    // Needs at least one recorded command, since back() on an empty list is undefined. Call it
    // after a request that reached the headset.
    BtCommand Last() { return headset->Commands().back(); }

    std::shared_ptr<Headset6150Emulator> headset = std::make_shared<Headset6150Emulator>();
    std::shared_ptr<LoopbackDongle> dongle;
    std::shared_ptr<BtDevice6150> device;
};

// One row for each getter: the command it must send, and how the byte held by the headset must
// come out.
struct GetterCase {
    const char* name;
    uint32_t command;
    // Returning int lets flag getters and number getters share one table, with true showing up as
    // 1.
    std::function<int(BtDevice6150&)> call;
    uint8_t stored;  // value the headset holds
    int expected;    // what the getter returns
};

} // namespace

TEST_F(BtDevice6150Test, GettersSendTheCommandAndDecodeTheReply)
{
    // Flags and numbers differ in what they keep: a stored 2 reads as 1 from Autophonecallpickup,
    // but a stored 7 stays 7 from PromptTone.
    const GetterCase cases[] = {
        {"Autophonecallpickup", 0x191, [](BtDevice6150& d) { return d.GetAutophonecallpickup(); }, 2, 1},
        {"SmartMute", 0x192, [](BtDevice6150& d) { return d.GetSmartMute(); }, 1, 1},
        {"Autoaudiopause", 0x193, [](BtDevice6150& d) { return d.GetAutoaudiopause(); }, 0, 0},
        {"PromptTone", 0x194, [](BtDevice6150& d) { return d.GetPromptTone(); }, 7, 7},
        {"Muteindicator", 0x195, [](BtDevice6150& d) { return d.GetMuteindicator(); }, 1, 1},
        {"Busylight", 0x196, [](BtDevice6150& d) { return d.GetBusylight(); }, 1, 1},
        {"Noiseleveladjustment", 0x198, [](BtDevice6150& d) { return d.GetNoiseleveladjustment(); }, 0x21, 0x21},
        {"Sidetone", 0x199, [](BtDevice6150& d) { return d.GetSidetone(); }, 1, 1},
        {"Autoaudioplay", 0x19A, [](BtDevice6150& d) { return d.GetAutoaudioplay(); }, 0, 0},
        {"WearingSensitivity", 0x19B, [](BtDevice6150& d) { return d.GetWearingSensitivity(); }, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The headset files its settings under the getter's command id, so the same number seeds
        // the value and checks the request.
        headset->SetSetting(c.command, c.stored);
        EXPECT_EQ(c.call(*device), c.expected);
        EXPECT_EQ(Last().id, c.command);
        EXPECT_TRUE(Last().parameters.empty());
    }
    headset->SetBattery(64, 1);
    EXPECT_EQ(device->GetBattatyLevel(), 64);
    EXPECT_EQ(Last().id, 0x103u);
    EXPECT_EQ(device->GetChargeStatus(), 1);
    EXPECT_EQ(Last().id, 0x104u);
    headset->SetMicMute(1);
    EXPECT_EQ(device->GetMicMuteStatus(), 1);
    EXPECT_EQ(Last().id, 0x197u);
    // The microphone state is the opposite of the mute value: mute 1 means the microphone is off.
    EXPECT_FALSE(device->MicrophoneState());
    headset->SetUsageStatistics({9, 8, 7, 6});
    EXPECT_EQ(device->GetHeadphoneEventInfo(), (std::vector<uint8_t>{9, 8, 7, 6}));
    EXPECT_EQ(Last().id, 0x110u);
}

// Setters take the raw byte and return whether the headset confirmed it.
struct SetterCase {
    const char* name;
    uint32_t command;
    std::function<bool(BtDevice6150&, uint8_t)> call;
};

TEST_F(BtDevice6150Test, SettersSendTheValueAndCheckTheEcho)
{
    const SetterCase cases[] = {
        {"Autophonecallpickup", 0x181, [](BtDevice6150& d, uint8_t v) { return d.SetAutophonecallpickup(v); }},
        {"SmartMute", 0x182, [](BtDevice6150& d, uint8_t v) { return d.SetSmartMute(v); }},
        {"Autoaudiopause", 0x183, [](BtDevice6150& d, uint8_t v) { return d.SetAutoaudiopause(v); }},
        {"PromptTone", 0x184, [](BtDevice6150& d, uint8_t v) { return d.SetPromptTone(v); }},
        {"Muteindicator", 0x185, [](BtDevice6150& d, uint8_t v) { return d.SetMuteindicator(v); }},
        {"Busylight", 0x186, [](BtDevice6150& d, uint8_t v) { return d.SetBusylight(v); }},
        {"Noiseleveladjustment", 0x188, [](BtDevice6150& d, uint8_t v) { return d.SetNoiseleveladjustment(v); }},
        {"Sidetone", 0x189, [](BtDevice6150& d, uint8_t v) { return d.SetSidetone(v); }},
        {"Autoaudioplay", 0x18A, [](BtDevice6150& d, uint8_t v) { return d.SetAutoaudioplay(v); }},
        {"WearingSensitivity", 0x18B, [](BtDevice6150& d, uint8_t v) { return d.SetWearingSensitivity(v); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row left the delta at 1, so it has to be cleared before the successful
        // case.
        headset->echoDelta = 0;
        EXPECT_TRUE(c.call(*device, 0x11));
        EXPECT_EQ(Last().id, c.command);
        EXPECT_EQ(Last().parameters, std::vector<uint8_t>{0x11});
        // A setter's id plus 0x10 is the id of its getter, for example 0x181 and 0x191, so this
        // reads what the headset really stored.
        EXPECT_EQ(headset->Setting(c.command + 0x10), 0x11);
        headset->echoDelta = 1; // the headset applied something else
        // The value sent is 0x01 and the echo is 0x02. A check for a nonzero echo would pass here,
        // so the setter must compare the two values.
        EXPECT_FALSE(c.call(*device, 0x01));
    }
}

TEST_F(BtDevice6150Test, SidetoneEchoOfZeroFails)
{
    // The echo of 1 becomes 0, which must count as a refusal even though a reply did arrive.
    headset->echoDelta = -1;
    EXPECT_FALSE(device->SetSidetone(1));
    // One command in the record shows that a wrong echo does not lead to a second attempt.
    ASSERT_EQ(headset->Commands().size(), 1u);
    EXPECT_EQ(BtDevice6150Praser().Build({Cmd6150Headphone::SetSidetone, {1}}),
              (std::vector<uint8_t>{0x08, 0xEE, 0x00, 0x00, 0x00, 0x01, 0x89, 0x0B, 0x00, 0x01, 0x8C}));
}

TEST_F(BtDevice6150Test, SilenceEndsGettersWithZeroAndSettersWithFalse)
{
    headset->silent = true;
    // The stored 5 differs from the failure value 0, so a getter that somehow got its answer would
    // be noticed.
    headset->SetSetting(0x194, 5);
    // The four calls wait 500, 1000, 1000 and 500 ms in turn: getters give up after half a second,
    // setters after a full one. The total of 3000 ms is a lower bound.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(device->GetPromptTone(), 0);
    EXPECT_FALSE(device->SetPromptTone(5));
    EXPECT_FALSE(device->SwitchEqualizer(1, {}));
    EXPECT_TRUE(device->GetHeadphoneEventInfo().empty());
    // Each request waited for its own time-out before giving up.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500 + 1000 + 1000 + 500));
    // Four calls and four commands: a time-out does not cause a resend.
    EXPECT_EQ(headset->CommandCount(), 4);
}

TEST_F(BtDevice6150Test, ValueReplyWithoutItsByteIsDropped)
{
    headset->emptyValueReplies = true;
    headset->SetSetting(0x196, 1);
    // The codec refuses a single-byte reply without its byte, so the request runs into its
    // time-out. The stored 1 would have given true.
    EXPECT_FALSE(device->GetBusylight());
    EXPECT_EQ(headset->CommandCount(), 1);
}

TEST_F(BtDevice6150Test, ReplyOfAnotherIdIsNotTaken)
{
    // The headset answers command 0x191 with the reply id that belongs to 0x192. The stored 1
    // would show as true if the device accepted a reply without comparing ids.
    headset->replaceReplyId = 0x10192;
    headset->SetSetting(0x191, 1);
    EXPECT_FALSE(device->GetAutophonecallpickup());
}

TEST_F(BtDevice6150Test, InformationFillsTheCachesAndTheVariant)
{
    headset->SetIdentity("2.0.1", "SN-6150-XYZ", {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(device->ProductCode(), "A6150");
    BtDevice6150Info info;
    // A value the headset does not report, so that the 80 checked below must come from the reply.
    info.Battery = 99;
    ASSERT_TRUE(device->GetHeadphoneInfo(info));
    // The name is the one given to the dongle in Build. The codec leaves this field empty.
    EXPECT_EQ(info.Name, "Parleo E33");
    EXPECT_EQ(info.SN, "SN-6150-XYZ");
    EXPECT_EQ(info.Mac, (std::vector<uint8_t>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(info.Battery, 80);
    // Counting from here shows that the two reads below send nothing.
    const int sent = headset->CommandCount();
    EXPECT_EQ(device->SN(), "SN-6150-XYZ");
    EXPECT_EQ(device->FirmwareVersion(), "2.0.1");
    EXPECT_EQ(headset->CommandCount(), sent); // from the caches

    headset->SetColor(1);
    ASSERT_TRUE(device->GetHeadphoneInfo(info));
    EXPECT_EQ(device->ProductCode(), "A6150B");
    // The color from the latest record selects the variant: 1 appends B to A6150, and 2, which has
    // no variant, gives an empty code.
    headset->SetColor(2);
    ASSERT_TRUE(device->GetHeadphoneInfo(info));
    EXPECT_EQ(device->ProductCode(), "");
}

TEST_F(BtDevice6150Test, ProductCodeOfThe6152IgnoresTheVariant)
{
    Build(LoopbackDongle::Delivery::Inline, "A6152");
    headset->SetColor(1);
    // Asking for the serial number fetches the information record, so color 1 is known before the
    // product code is read.
    EXPECT_FALSE(device->SN().empty());
    EXPECT_EQ(device->ProductCode(), "A6152");
}

TEST_F(BtDevice6150Test, ShortInformationTimesOutAndKeepsTheRecord)
{
    // One byte below the minimum of 49. The codec drops the reply, the request fails, and the
    // caller's record keeps its 12.
    headset->infoPayloadSize = 48;
    BtDevice6150Info info;
    info.Battery = 12;
    EXPECT_FALSE(device->GetHeadphoneInfo(info));
    EXPECT_EQ(info.Battery, 12);
    headset->infoPayloadSize = 49;
    ASSERT_TRUE(device->GetHeadphoneInfo(info));
    EXPECT_EQ(info.Color, 0);
    EXPECT_EQ(info.WearingSensitivity, 0);
}

TEST_F(BtDevice6150Test, SnStaysEmptyAndIsAskedAgainAfterAFailure)
{
    headset->silent = true;
    EXPECT_EQ(device->SN(), "");
    headset->silent = false;
    EXPECT_EQ(device->SN(), "6150SN0000000001");
    // One unanswered request and one answered one. An empty serial number is not kept as a cached
    // result, otherwise the second call would send nothing.
    EXPECT_EQ(headset->CommandCount(), 2);
}

TEST_F(BtDevice6150Test, EqualizerIndexAndBands)
{
    EXPECT_TRUE(device->SwitchEqualizer(0x0102, {}));
    EXPECT_EQ(Last().id, 0x281u);
    // The index goes out low byte first, so 0x0102 becomes 02 01. An empty band list adds no
    // bytes.
    EXPECT_EQ(Last().parameters, (std::vector<uint8_t>{0x02, 0x01}));
    const std::vector<uint8_t> bands = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(device->SwitchEqualizer(3, bands));
    EXPECT_EQ(headset->EqIndex(), 3);
    EXPECT_EQ(headset->EqBands(), bands);
    // Index 3 comes back as 0x0103, whose low byte still matches, so this fails only if both bytes
    // are compared.
    headset->eqEchoDelta = 0x100; // another index comes back
    EXPECT_FALSE(device->SwitchEqualizer(3, bands));
    // Clearing the delta leaves the short reply as the one reason for the next failure: a single
    // byte can't hold the 16-bit index.
    headset->eqEchoDelta = 0;
    headset->eqReplySize = 1;
    EXPECT_FALSE(device->SwitchEqualizer(3, bands));
}

TEST_F(BtDevice6150Test, NotificationsArePublished)
{
    Collector<int> battery, anc;
    Collector<bool> charging, microphone;
    auto s1 = device->BatteryLevelChangedObservable().subscribe([&](const int& v) { battery.Add(v); });
    auto s2 = device->ChargeStatusChangedObservable().subscribe([&](const bool& v) { charging.Add(v); });
    auto s3 = device->ANCModeChangledObservable().subscribe([&](const int& v) { anc.Add(v); });
    auto s4 = device->MicrophoneStateChangledObservable().subscribe([&](const bool& v) { microphone.Add(v); });
    dongle->Inject(headset->BatteryNotification(57));
    dongle->Inject(headset->ChargeNotification(1));
    dongle->Inject(headset->NoiseModeNotification(0x11));
    dongle->Inject(headset->MicMuteNotification(1));
    dongle->Inject(hxemu::BtSpeakerEmulator::ReplyFrame(0x10201, {4})); // decoded, not handled
    dongle->Inject(headset->MicMuteNotification(0));
    // Waiting for the counts keeps the checks independent of whether publishing has finished when
    // Inject returns.
    ASSERT_TRUE(battery.WaitForCount(1));
    ASSERT_TRUE(charging.WaitForCount(1));
    ASSERT_TRUE(anc.WaitForCount(1));
    ASSERT_TRUE(microphone.WaitForCount(2));
    EXPECT_EQ(battery.Values(), std::vector<int>{57});
    EXPECT_EQ(charging.Values(), std::vector<bool>{true});
    EXPECT_EQ(anc.Values(), std::vector<int>{0x11});
    // Mute 1 followed by mute 0 is published as false, then true, because the observable carries
    // the microphone state and not the mute value.
    EXPECT_EQ(microphone.Values(), (std::vector<bool>{false, true}));
    // A battery query publishes what it read too.
    headset->SetBattery(33, 0);
    EXPECT_EQ(device->GetBattatyLevel(), 33);
    ASSERT_TRUE(battery.WaitForCount(2));
    EXPECT_EQ(battery.Values().back(), 33);
    // The callbacks hold references to the local collectors, while the device lives until
    // TearDown, so they are detached before the collectors go.
    for (auto* s : {&s1, &s2, &s3, &s4})
        s->unsubscribe();
}

TEST_F(BtDevice6150Test, WithoutTheDongleEverythingFailsAtOnce)
{
    auto orphan = std::make_shared<BtDevice6150>(std::weak_ptr<IDongle>(), "A6150", nullptr);
    EXPECT_FALSE(orphan->Open());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(orphan->SN(), "");
    // A failed mute query reads as 0, meaning not muted, so the microphone counts as on.
    EXPECT_TRUE(orphan->MicrophoneState());
    EXPECT_FALSE(orphan->SetSidetone(1));
    // 400 ms is below the shortest reply time-out of 500 ms, so passing means that no call waited
    // for an answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_TRUE(orphan->Close());
}

TEST_F(BtDevice6150Test, RefusedWriteFailsWithoutWaiting)
{
    dongle->SetSppConnected(false);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(device->SetBusylight(1));
    EXPECT_EQ(device->GetBattatyLevel(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    // The refused write never reached the headset, which is why the two calls above can fail
    // without waiting for a reply.
    EXPECT_EQ(headset->CommandCount(), 0);
}

TEST_F(BtDevice6150Test, CallersOnManyThreadsAreSerialised)
{
    Build(LoopbackDongle::Delivery::Threaded);
    headset->SetColor(1);
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 10; ++i) {
                // Values run from 0 to 39 and no two calls share one, so a thread that received
                // another thread's echo would see a mismatch.
                const uint8_t v = static_cast<uint8_t>(t * 10 + i);
                if (!device->SetPromptTone(v))
                    ++failures;
                if (device->SN() != "6150SN0000000001" || device->ProductCode() != "A6150B")
                    ++failures;
                BtDevice6150Info info;
                if (!device->GetHeadphoneInfo(info))
                    ++failures;
            }
        });
    }
    for (auto& t : threads)
        t.join();
    // Threads just count their failures, and the check is made once after all have been joined.
    EXPECT_EQ(failures.load(), 0);
}

TEST_F(BtDevice6150Test, CloseWhileNotificationsFlow)
{
    Build(LoopbackDongle::Delivery::Threaded);
    // What arrives here is not checked. The test is about closing and destroying the device after
    // a burst of notifications on threaded delivery.
    Collector<int> battery;
    auto s = device->BatteryLevelChangedObservable().subscribe([&](const int& v) { battery.Add(v); });
    for (int i = 0; i < 50; ++i)
        dongle->Inject(headset->BatteryNotification(static_cast<uint8_t>(i)));
    dongle->Flush();
    EXPECT_TRUE(device->Close());
    s.unsubscribe();
    device.reset(); // no notification may reach the destroyed device
}
