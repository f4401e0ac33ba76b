/*
 * Checks the cable side of the headset at three levels: the 64-byte report codec alone, the device
 * against an emulated HID node, and the firmware update against a scripted DFU library. The device
 * tests share a fixture in which calls become reports that the emulator records and answers from
 * its model, so a test can look at the bytes sent, the value returned and the model. Update tests
 * replace the pause between polls, which makes the polling loop countable and lets one test hold
 * it still.
 */
#include <hxtest/Collector.h>
#include "FakeHidDfu.h"

#include <hxemu/Headset6154Rig.h>

#include <HXDevice/HidDevice6154.h>
#include <HXDevice/HidDevice6154Praser.h>
#include <HXTransfer/HXHidApiEx.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using hxemu::Headset6154HidEmulator;
using hxemu::Headset6154Rig;

// Starts each test with an opened device on the emulated node. The DFU library and the sleeper are
// replaced here too, so an update started by a test touches neither the real library nor the
// clock.
class HidDevice6154Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig = std::make_unique<Headset6154Rig>();
        ASSERT_TRUE(hxtest::UMockdevBed::underWrapper());
        auto hid = rig->Open();
        ASSERT_TRUE(hid);
        device = std::make_shared<HidDevice6154>(hid, nullptr);
        ASSERT_TRUE(device->Open());
        dfu = std::make_shared<FakeHidDfu>();
        device->SetHidDfu(dfu);
        // Records the requested pause and returns at once; the update tests count these entries to
        // see how often the loop waited.
        device->SetSleeper([this](unsigned int ms) { pauses.push_back(ms); });
    }
    // The device uses the node that the rig provides, so it goes first.
    void TearDown() override
    {
        device.reset();
        rig.reset();
    }
    Headset6154HidEmulator& Emulator() { return rig->Emulator(); }
    hxemu::Headset6154Model& Model() { return Emulator().Model(); }
    // Valid only after the emulator has received a report, since back() needs a non-empty list.
    std::vector<uint8_t> LastReport() { return Emulator().Received().back(); }

    std::unique_ptr<Headset6154Rig> rig;
    std::shared_ptr<HidDevice6154> device;
    std::shared_ptr<FakeHidDfu> dfu;
    std::vector<unsigned int> pauses;
};

// One on/off setting with the command ids of its setter and getter, so that a single loop covers
// the settings that behave alike.
struct FlagCase {
    const char* name;
    uint16_t setId, getId;
    std::function<bool(HidDevice6154&, bool)> set;
    std::function<bool(HidDevice6154&)> get;
};

} // namespace

TEST(HidDevice6154PraserTest, ReportsBothWays)
{
    HidDevice6154Praser codec;
    // The id fills the first two bytes, high byte first: 0x6025 becomes 0x60, 0x25. The payload
    // starts at byte 2 and the rest is zero up to 64 bytes.
    auto report = codec.Build({HidDevice6154Types::SetAutoPowerOff, {30}});
    ASSERT_EQ(report.size(), 64u);
    EXPECT_EQ(report[0], 0x60);
    EXPECT_EQ(report[1], 0x25);
    EXPECT_EQ(report[2], 30);
    EXPECT_EQ(report[3], 0);
    // Two id bytes leave room for 62, so a payload of 63 gives an empty report instead of a cut
    // one.
    EXPECT_TRUE(codec.Build({HidDevice6154Types::SwitchEQ, std::vector<uint8_t>(63, 1)}).empty());

    HardwareType::DeviceMessage<HidDevice6154Types::ResponseCmd> message;
    // Parse wants the full 64 bytes; one byte short is refused.
    EXPECT_FALSE(codec.Parse(std::vector<uint8_t>(63, 0x60), message));
    std::vector<uint8_t> partner = Headset6154HidEmulator::Report(0x601E, {});
    // Layout of a partner report: byte 2 is the connected flag, bytes 3 to 8 the address, bytes 9
    // to 40 the name.
    partner[2] = 1;
    for (int i = 0; i < 6; ++i)
        partner[3 + i] = static_cast<uint8_t>(i);
    // Fills the whole name field with no terminating zero; the parser has to stop at 32 characters
    // by itself.
    for (int i = 0; i < 32; ++i)
        partner[9 + i] = static_cast<uint8_t>('a' + i % 26);
    ASSERT_TRUE(codec.Parse(partner, message));
    EXPECT_TRUE(message.isEvent);
    auto info = std::any_cast<Headphone6154Types::PartnerInfo>(message.payload);
    EXPECT_EQ(info.Name.size(), 32u);
    EXPECT_TRUE(info.Connected);
    struct Case {
        uint16_t id;
        bool isEvent;
        const char* type;
    };
    // Pairs each id with whether it counts as an event and with the type its payload is decoded
    // to. any_cast matches types exactly, so an int delivered where a bool is expected would fail
    // here.
    const Case cases[] = {{0x6011, true, "int"},   {0x601D, false, "int"},   {0x6026, false, "int"},
                          {0x601B, false, "int"},  {0x6012, true, "bool"},   {0x6024, true, "bool"},
                          {0x6013, false, "bool"}, {0x6022, false, "bool"},  {0x6025, false, "bool"},
                          {0x6023, false, "bytes"}, {0x600F, false, "bytes"}, {0x6027, false, "bytes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(codec.Parse(Headset6154HidEmulator::Report(c.id, {1, 2}), message));
        EXPECT_EQ(message.isEvent, c.isEvent);
        const std::string type = c.type;
        if (type == "int")
            EXPECT_NE(std::any_cast<int>(&message.payload), nullptr);
        else if (type == "bool")
            EXPECT_NE(std::any_cast<bool>(&message.payload), nullptr);
        else
            EXPECT_EQ(std::any_cast<std::vector<uint8_t>>(message.payload).size(), 62u);
    }
}

TEST_F(HidDevice6154Test, SettersSucceedOnATrueFlagAndGettersReadTheSetting)
{
    const FlagCase cases[] = {
        {"MuteVoicePrompt", 0x6013, 0x6014, [](HidDevice6154& d, bool v) { return d.SetMuteVoicePrompt(v); },
         [](HidDevice6154& d) { return d.GetMuteVoicePrompt(); }},
        {"PowerOnLight", 0x6015, 0x6016, [](HidDevice6154& d, bool v) { return d.SetPowerOnLight(v); },
         [](HidDevice6154& d) { return d.GetPowerOnLight(); }},
        {"MuteLight", 0x6017, 0x6018, [](HidDevice6154& d, bool v) { return d.SetMuteLight(v); },
         [](HidDevice6154& d) { return d.GetMuteLight(); }},
        {"BusyLight", 0x6019, 0x601A, [](HidDevice6154& d, bool v) { return d.SetBusyLight(v); },
         [](HidDevice6154& d) { return d.GetBusyLight(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each round, because the round before ended with the reply forced to 0.
        Emulator().flagReply = -1;
        EXPECT_TRUE(c.set(*device, true));
        auto report = LastReport();
        ASSERT_EQ(report.size(), 64u);
        // Joins the two id bytes again: 0x60 and 0x13 give 0x6013.
        EXPECT_EQ(report[0] << 8 | report[1], c.setId);
        EXPECT_EQ(report[2], 1);
        EXPECT_TRUE(c.get(*device));
        EXPECT_EQ(LastReport()[1], c.getId & 0xFF);
        EXPECT_TRUE(c.set(*device, false)); // a true flag is success whatever was sent
        EXPECT_FALSE(c.get(*device));
        // A false flag in the reply makes the setter fail, even though the report was sent as
        // before.
        Emulator().flagReply = 0;
        EXPECT_FALSE(c.set(*device, false));
    }
}

TEST_F(HidDevice6154Test, NumbersAndAutoPowerOff)
{
    EXPECT_EQ(device->GetBatteryLevel(), 70);
    EXPECT_EQ(device->GetConnectedCount(), 1);
    EXPECT_TRUE(device->MicrophoneState());
    EXPECT_TRUE(device->SetAutoPowerOff(30));
    EXPECT_EQ(LastReport()[1], 0x25);
    EXPECT_EQ(LastReport()[2], 30);
    // The value travels in one byte, so 300 and -5 can't be sent. They must be refused before a
    // report goes out, which the unchanged count shows.
    const size_t sent = Emulator().Received().size();
    EXPECT_FALSE(device->SetAutoPowerOff(300));
    EXPECT_FALSE(device->SetAutoPowerOff(-5));
    EXPECT_EQ(Emulator().Received().size(), sent);
    EXPECT_TRUE(device->GetAutoPowerOff());
    Model().autoPowerOff = 0;
    EXPECT_FALSE(device->GetAutoPowerOff());
}

TEST_F(HidDevice6154Test, InformationAndCaches)
{
    Headphone6154Types::DeviceInfo info;
    ASSERT_TRUE(device->GetDeviceInfo(info));
    EXPECT_EQ(info.SN, "6154SN0000000007");
    EXPECT_EQ(info.AutoPowerOff, 30);
    // GetDeviceInfo has filled the cache by now. Serial number, version and address must come from
    // it, so the report count stays the same across the three getters.
    const size_t sent = Emulator().Received().size();
    EXPECT_EQ(device->SN(), "6154SN0000000007");
    EXPECT_EQ(device->FirmwareVersion(), "1.0.9");
    EXPECT_EQ(device->MacAddressString(), "C1:C2:C3:C4:C5:C6");
    EXPECT_EQ(Emulator().Received().size(), sent);
    EXPECT_EQ(device->Name(), "Helmix E33 Mono");
    EXPECT_EQ(device->TransferType(), HXDeviceType::UsbHid);
    EXPECT_EQ(device->ProductCode(), "A6154");
}

TEST_F(HidDevice6154Test, EqualizerEcho)
{
    const std::vector<uint8_t> bands = {8, 7, 6, 5, 4, 3, 2, 1};
    // The 16-bit number is sent low byte first, 0x0102 as 0x02, 0x01, unlike the command id in
    // front of it. The eight bands follow in the order given.
    EXPECT_TRUE(device->SwitchEQ(0x0102, bands));
    auto report = LastReport();
    EXPECT_EQ(report[1], 0x1C);
    EXPECT_EQ(std::vector<uint8_t>(report.begin() + 2, report.begin() + 12),
              (std::vector<uint8_t>{0x02, 0x01, 8, 7, 6, 5, 4, 3, 2, 1}));
    // The same call now has to fail, so success depends on the headset's answer and not just on
    // the report having been sent.
    Emulator().eqDelta = 1;
    EXPECT_FALSE(device->SwitchEQ(0x0102, bands));
}

TEST_F(HidDevice6154Test, NotificationsArePublished)
{
    Collector<int> battery;
    Collector<bool> charging, microphone;
    auto s1 = device->BatteryLevelChangedObservable().subscribe([&](const int& v) { battery.Add(v); });
    auto s2 = device->ChargeStatusChangedObservable().subscribe([&](const bool& v) { charging.Add(v); });
    auto s3 = device->MicrophoneStateChangledObservable().subscribe([&](const bool& v) { microphone.Add(v); });
    Emulator().Send(0x6011, {42});
    Emulator().Send(0x6012, {1});
    Emulator().Send(0x6024, {0});
    Emulator().Send(0x601E, {1, 1, 2, 3, 4, 5, 6, 'x'}); // ignored by this side
    // Reports arrive asynchronously, so the values are read only after each collector has its
    // first entry.
    ASSERT_TRUE(battery.WaitForCount(1));
    ASSERT_TRUE(charging.WaitForCount(1));
    ASSERT_TRUE(microphone.WaitForCount(1));
    EXPECT_EQ(battery.Values()[0], 42);
    EXPECT_TRUE(charging.Values()[0]);
    EXPECT_FALSE(microphone.Values()[0]);
    for (auto* s : {&s1, &s2, &s3})
        s->unsubscribe();
}

// Covers two ways of getting no answer. A silent headset leaves the getters at 0 and an empty
// string; with the node gone, a call has to fail in under 400 ms, and closing still succeeds.
TEST_F(HidDevice6154Test, SilenceAndUnplug)
{
    Emulator().silent = true;
    EXPECT_EQ(device->GetBatteryLevel(), 0);
    EXPECT_EQ(device->SN(), "");
    Emulator().silent = false;
    rig->Unplug();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(device->SetMuteLight(true));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_TRUE(device->Close());
    EXPECT_FALSE(device->GetChargeStatus());
}

// --- firmware update ---------------------------------------------------------------------------

TEST_F(HidDevice6154Test, UpdateReportsEachNewProgressAndEndsInState0)
{
    // Six polls, the last of which ends with result 0. The callback gets a value only when it
    // differs from the one before, starting from 0: the two zeros and the second 5 are dropped,
    // leaving 5, 40, 100.
    dfu->progress = {0, 0, 5, 5, 40, 100};
    dfu->results = {1, 1, 1, 1, 1, 0};
    std::vector<int> states;
    auto s = device->DeviceStateChangedObservable().subscribe([&](const IHXDevice::DeviceState& st) { states.push_back(st); });
    std::vector<int> seen;
    EXPECT_EQ(device->Update("/tmp/fw.bin", nullptr, [&](int p) { seen.push_back(p); }), HXFirmwareUpdateSuccess);
    EXPECT_EQ(seen, (std::vector<int>{5, 40, 100}));
    // Five pauses for six polls: the loop does not wait after the final result.
    EXPECT_EQ(pauses, std::vector<unsigned int>(5, 1000u));
    // The fake logs its numbers in decimal: 19293 is 0x4B5D, 24916 is 0x6154 and 65280 is 0xFF00,
    // followed by the upgrade and a closing Disconnect.
    EXPECT_EQ(dfu->Calls(), (std::vector<std::string>{"Connect:19293:24916:0:65280", "UpgradeBin:/tmp/fw.bin", "Disconnect"}));
    // The list is read without waiting, so both state changes must be delivered before Update
    // returns.
    EXPECT_EQ(states, (std::vector<int>{1, 0}));
    EXPECT_EQ(device->GetDeviceState(), IHXDevice::Normal);
    EXPECT_FALSE(device->IsUpdating());
    s.unsubscribe();
}

struct UpdateFailure {
    const char* name;
    std::function<void(FakeHidDfu&)> script;
    // Whether Disconnect must be the last call. It is false only where Connect itself failed, as
    // there is no connection to close.
    bool disconnects;
};

// Whatever step fails, the state goes to 1 and back to 0, and the device no longer counts as
// updating. A failing Disconnect spoils an update that had otherwise finished, and a progress of
// 100 does not help when the result is negative.
TEST_F(HidDevice6154Test, EveryFailedUpdateReturns0AndEndsInState0)
{
    const UpdateFailure cases[] = {
        {"connect fails", [](FakeHidDfu& f) { f.connectResult = -1; }, false},
        {"upgrade refused", [](FakeHidDfu& f) { f.upgradeResult = 2; }, true},
        {"result fails", [](FakeHidDfu& f) { f.results = {1, 1, -3}; f.progress = {10, 50, 100}; }, true},
        {"library fails midway", [](FakeHidDfu& f) { f.progress = {10, 20}; f.results = {1, -5}; }, true},
        {"headset gone", [](FakeHidDfu& f) { f.progress = {30}; f.results = {1, 1, -19}; }, true},
        {"no end in time", [](FakeHidDfu& f) { f.progress = {30}; f.results = {1}; }, true},
        {"disconnect fails", [](FakeHidDfu& f) { f.disconnectResult = -1; }, true},
    };
    // In the "no end in time" case result 1 repeats forever, so this limit alone ends the loop.
    device->SetMaxProgressPolls(20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fake for each case, so list positions, read count and call log start from nothing.
        auto fresh = std::make_shared<FakeHidDfu>();
        c.script(*fresh);
        device->SetHidDfu(fresh);
        std::vector<int> states;
        auto s = device->DeviceStateChangedObservable().subscribe(
            [&](const IHXDevice::DeviceState& st) { states.push_back(st); });
        EXPECT_EQ(device->Update("fw.bin", nullptr, nullptr), HXFirmwareUpdateFailed);
        s.unsubscribe();
        EXPECT_EQ(states, (std::vector<int>{1, 0}));
        EXPECT_FALSE(device->IsUpdating());
        const auto calls = fresh->Calls();
        EXPECT_EQ(!calls.empty() && calls.back() == "Disconnect", c.disconnects);
        EXPECT_LE(fresh->progressReads, 20);
    }
}

// Freezes the first update in its pause after the first poll, tries other calls meanwhile, then
// lets it finish.
TEST_F(HidDevice6154Test, SecondUpdateWhileOneRunsIsRefusedAndInformationWaits)
{
    std::mutex gate;
    std::condition_variable changed;
    bool polling = false, release = false;
    dfu->progress = {10, 100};
    dfu->results = {1, 0};
    // Runs on the updating thread: reports that the loop has been reached, then blocks until
    // release is set. Both flags are guarded by gate, and waiting on a predicate means that a
    // notification sent early is not lost.
    device->SetSleeper([&](unsigned int) {
        std::unique_lock<std::mutex> lock(gate);
        polling = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
    });
    HXFirmwareUpdateErrorCode first = HXFirmwareUpdateFailed;
    std::thread runner([&] { first = device->Update("fw.bin", nullptr, nullptr); });
    {
        std::unique_lock<std::mutex> lock(gate);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return polling; }));
    }
    EXPECT_EQ(device->GetDeviceState(), IHXDevice::Upgrading);
    EXPECT_EQ(static_cast<int>(device->DeviceStatus()), 3);
    const size_t sent = Emulator().Received().size();
    int progressCalls = 0;
    // Refused while the first is running, and without touching its own progress callback.
    EXPECT_EQ(device->Update("other.bin", nullptr, [&](int) { ++progressCalls; }), HXFirmwareUpdateNotOpenOrInvalid);
    Headphone6154Types::DeviceInfo info;
    // Information requests are turned down during the update without sending a report; the serial
    // number is empty because nothing has been cached yet.
    EXPECT_FALSE(device->GetDeviceInfo(info));
    EXPECT_EQ(device->SN(), "");
    EXPECT_EQ(Emulator().Received().size(), sent);
    {
        std::lock_guard<std::mutex> lock(gate);
        release = true;
    }
    changed.notify_all();
    // Only after the join may first be read, since the other thread writes it.
    runner.join();
    EXPECT_EQ(first, HXFirmwareUpdateSuccess);
    EXPECT_EQ(progressCalls, 0);
    // The refusal was not remembered: once the update is over, the serial number is fetched
    // normally.
    EXPECT_EQ(device->SN(), "6154SN0000000007");
    EXPECT_EQ(static_cast<int>(device->DeviceStatus()), 0);
}
