/*
 * Covers the 6154 headset in two layers: the codec on hand-built frames and payloads, then
 * BtDevice6154 talking to an emulated headset through a loopback dongle. The emulator answers from
 * a Headset6154Model that tests can edit, and its switches for silence, fixed flags and shifted
 * numbers produce the failures. Results are checked both in what a call returns or publishes and
 * in which commands reached the headset. Several tests compare command counts before and after a
 * call, because that is how a cached answer is told from a fresh request.
 */
#include <hxtest/Collector.h>

#include <hxemu/Headset6154BtEmulator.h>
#include <hxemu/LoopbackDongle.h>

#include <HXDevice/BtDevice6154.h>
#include <HXDevice/BtDevice6154Praser.h>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

using hxemu::Headset6154BtEmulator;
using hxemu::LoopbackDongle;
using Headphone6154Types::PartnerInfo;

// Builds an answer frame: 09 FF, a free byte, the id high byte first, the total length low byte
// first, the payload and a checksum. Id 0x10103 with payload {200} makes 11 bytes, so the length
// is 0B 00, and the sum 0x1E0 leaves E0 as the last byte.
std::vector<uint8_t> Reply(uint32_t id, const std::vector<uint8_t>& payload, int lengthDelta = 0)
{
    const size_t total = payload.size() + 10;
    std::vector<uint8_t> f;
    f.reserve(total);
    // A nonzero lengthDelta changes the declared length but not the size of the frame, which is
    // how a length mismatch is made.
    for (uint8_t b : {uint8_t(0x09), uint8_t(0xFF), uint8_t(0x00), uint8_t(id >> 24), uint8_t(id >> 16),
                      uint8_t(id >> 8), uint8_t(id), uint8_t((total + lengthDelta) & 0xFF), uint8_t((total + lengthDelta) >> 8)})
        f.push_back(b);
    for (uint8_t b : payload)
        f.push_back(b);
    f.push_back(static_cast<uint8_t>(std::accumulate(f.begin(), f.end(), 0u)));
    return f;
}

// Gives each test an open device on inline delivery. The headset and its model survive a second
// Build, so earlier changes to them stay in force.
class BtDevice6154Test : public ::testing::Test {
protected:
    void SetUp() override { Build(LoopbackDongle::Delivery::Inline); }
    void Build(LoopbackDongle::Delivery delivery)
    {
        // Releases the old device before its dongle is replaced.
        device.reset();
        dongle = std::make_shared<LoopbackDongle>(headset, delivery);
        dongle->SetConnectName("Helmix E33 Mono");
        device = std::make_shared<BtDevice6154>(dongle, "A6154", nullptr);
        ASSERT_TRUE(device->Open());
    }
    // Valid once a command has reached the headset, because back() needs a non-empty list.
    hxemu::BtCommand Last() { return headset->Commands().back(); }
    // Returns a reference, so edits made through it change what the headset answers next.
    hxemu::Headset6154Model& Model() { return headset->Model(); }

    std::shared_ptr<Headset6154BtEmulator> headset =
        std::make_shared<Headset6154BtEmulator>(std::make_shared<hxemu::Headset6154Model>());
    std::shared_ptr<LoopbackDongle> dongle;
    std::shared_ptr<BtDevice6154> device;
};

} // namespace

TEST(BtDevice6154PraserTest, ValuesByReplyId)
{
    BtDevice6154Praser codec;
    // The check receives the std::any itself, because the type the codec chose is tested along
    // with the value.
    struct Case {
        uint32_t id;
        std::vector<uint8_t> payload;
        bool isEvent, isResponse;
        std::function<bool(const std::any&)> check;
    };
    // The pointer cast comes first: on a wrong type it gives null and the check is false, where
    // the by-value cast alone would throw.
    auto isInt = [](int v) { return [v](const std::any& a) { return std::any_cast<int>(&a) && std::any_cast<int>(a) == v; }; };
    auto isBool = [](bool v) { return [v](const std::any& a) { return std::any_cast<bool>(&a) && std::any_cast<bool>(a) == v; }; };
    auto isBytes = [](std::vector<uint8_t> v) {
        return [v](const std::any& a) { return std::any_cast<std::vector<uint8_t>>(&a) && std::any_cast<std::vector<uint8_t>>(a) == v; };
    };
    // The reply id picks the type. Numbers take one byte, or two with the low byte first, so 01 02
    // is 0x0201. Flags are true for any nonzero byte, as the 2 under 0x10104 shows. A payload too
    // short for its type is still accepted and handed over as bytes.
    const Case cases[] = {
        {0x10103, {200}, true, true, isInt(200)},
        {0x10186, {0x2C}, false, true, isInt(0x2C)},
        {0x10196, {5}, false, true, isInt(5)},
        {0x10104, {2}, true, true, isBool(true)},
        {0x10195, {0}, true, true, isBool(false)},
        {0x10181, {1}, false, true, isBool(true)},
        {0x10194, {0}, false, true, isBool(false)},
        {0x10B84, {1}, false, true, isBool(true)},
        {0x10281, {0xFE, 0xFE}, false, true, isInt(0xFEFE)},
        {0x10201, {0x01, 0x02}, false, true, isInt(0x0201)},
        {0x10185, {1, 2}, false, true, isBytes({1, 2})},
        {0x10B94, {7}, false, true, isBytes({7})},
        {0x10103, {}, true, true, isBytes({})},     // no byte: stays bytes
        {0x10281, {0xFE}, false, true, isBytes({0xFE})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        HardwareType::DeviceMessage<BtDevice6154Types::ResponseCmd> message;
        ASSERT_TRUE(codec.Parse(Reply(c.id, c.payload), message));
        EXPECT_EQ(message.isEvent, c.isEvent);
        EXPECT_EQ(message.isResponse, c.isResponse);
        EXPECT_TRUE(c.check(message.payload));
    }
    HardwareType::DeviceMessage<BtDevice6154Types::ResponseCmd> message;
    EXPECT_FALSE(codec.Parse(Reply(0x10103, {1}, -1), message));
    // A partner change is a notification and not a response, in contrast to 0x10103, which is
    // marked as both.
    ASSERT_TRUE(codec.Parse(Reply(0x10B97, {1, 1, 2, 3, 4, 5, 6, 'P', 'h'}), message));
    EXPECT_TRUE(message.isEvent);
    EXPECT_FALSE(message.isResponse);
}

TEST(BtDevice6154PraserTest, DeviceInformationPayload)
{
    hxemu::Headset6154Model model;
    // With no room for a terminating zero, the decoder has to stop at the field width.
    model.serialNumber = "ABCDEFGHIJKLMNOP"; // all 16 bytes
    model.firmwareVersion = "1.2";
    model.eqIndex = 0x0305;
    auto info = Headphone6154Types::DecodeDeviceInfo(model.InfoPayload());
    EXPECT_EQ(info.BatteryLevel, 70);
    EXPECT_EQ(info.EqIndex, 0x0305);
    EXPECT_EQ(info.SN, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(info.FirmwareVersion, "1.2");
    EXPECT_TRUE(info.PowerOnLight);
    EXPECT_TRUE(info.MicrophoneState);
    EXPECT_EQ(info.Mac, model.mac);
    EXPECT_EQ(info.AutoPowerOff, 30);
    auto shortPayload = model.InfoPayload();
    // One byte less makes the decoder give up on the whole record: even the battery, which would
    // still be readable, stays 0.
    shortPayload.pop_back();
    info = Headphone6154Types::DecodeDeviceInfo(shortPayload);
    EXPECT_TRUE(info.SN.empty());
    EXPECT_EQ(info.BatteryLevel, 0);
}

TEST(BtDevice6154PraserTest, PartnerPayloads)
{
    // N = 2, entries of 12 and 16 bytes: names of 4 and 8 bytes.
    std::vector<uint8_t> list = {2, 12, 1, 1, 2, 3, 4, 5, 6, 'A', 'b', 'c', 'd', 16, 0, 9, 8, 7, 6, 5, 4};
    for (char c : std::string("Phone 22"))
        list.push_back(static_cast<uint8_t>(c));
    // An entry's length byte counts itself: 1 for the length, 1 for the connected flag, 6 for the
    // address and the rest for the name. 12 therefore leaves 4 letters and 16 leaves 8.
    auto partners = BtDevice6154Praser::DecodePartnerList(list);
    ASSERT_EQ(partners.size(), 2u);
    EXPECT_EQ(partners[0].Name, "Abcd");
    EXPECT_TRUE(partners[0].Connected);
    EXPECT_EQ(partners[0].Mac, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(partners[1].Name, "Phone 22");
    EXPECT_FALSE(partners[1].Connected);
    // An entry running past the payload, or shorter than its header, ends the list there.
    auto cut = list;
    // The second entry claims 16 bytes but 15 are left, so it is dropped while the first one is
    // kept.
    cut.resize(cut.size() - 1);
    EXPECT_EQ(BtDevice6154Praser::DecodePartnerList(cut).size(), 1u);
    // Three entries are announced, but the first has length 0, below the 8-byte header. Going on
    // would not move the reading position forward.
    std::vector<uint8_t> zeroLength = {3, 0, 0, 0};
    EXPECT_TRUE(BtDevice6154Praser::DecodePartnerList(zeroLength).empty());
    EXPECT_TRUE(BtDevice6154Praser::DecodePartnerList({}).empty());
    EXPECT_TRUE(BtDevice6154Praser::DecodePartnerList({0}).empty());
    // Change payload: 8 bytes or fewer give a default record.
    auto change = BtDevice6154Praser::DecodePartnerChange({1, 1, 2, 3, 4, 5, 6, 'X'});
    EXPECT_FALSE(change.Connected);
    EXPECT_TRUE(change.Mac.empty());
    EXPECT_TRUE(change.Name.empty());
    // Eleven bytes: the flag, the address and four for the name. The name ends at the zero byte,
    // so the Z after it is ignored.
    change = BtDevice6154Praser::DecodePartnerChange({1, 1, 2, 3, 4, 5, 6, 'X', 'Y', 0, 'Z'});
    EXPECT_TRUE(change.Connected);
    EXPECT_EQ(change.Name, "XY");
}

// Pairs a setter with its getter. command is the setter's id, and the getter's id is 0x10 higher.
struct FlagCase {
    const char* name;
    uint32_t command;
    std::function<bool(BtDevice6154&, bool)> set;
    std::function<bool(BtDevice6154&)> get;
};

TEST_F(BtDevice6154Test, FlagSettersCompareTheEchoWithTheValueSent)
{
    const FlagCase cases[] = {
        {"MuteVoicePrompt", 0x181, [](BtDevice6154& d, bool v) { return d.SetMuteVoicePrompt(v); },
         [](BtDevice6154& d) { return d.GetMuteVoicePrompt(); }},
        {"PowerOnLight", 0x182, [](BtDevice6154& d, bool v) { return d.SetPowerOnLight(v); },
         [](BtDevice6154& d) { return d.GetPowerOnLight(); }},
        {"MuteLight", 0x183, [](BtDevice6154& d, bool v) { return d.SetMuteLight(v); },
         [](BtDevice6154& d) { return d.GetMuteLight(); }},
        {"BusyLight", 0x184, [](BtDevice6154& d, bool v) { return d.SetBusyLight(v); },
         [](BtDevice6154& d) { return d.GetBusyLight(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the headset back to echoing what it was sent, since the row before ended with a
        // fixed reply.
        headset->flagReply = -1;
        EXPECT_TRUE(c.set(*device, true));
        EXPECT_EQ(Last().id, c.command);
        EXPECT_EQ(Last().parameters, std::vector<uint8_t>{1});
        EXPECT_TRUE(c.get(*device));
        EXPECT_EQ(Last().id, c.command + 0x10);
        EXPECT_TRUE(c.set(*device, false));
        EXPECT_EQ(Last().parameters, std::vector<uint8_t>{0});
        EXPECT_FALSE(c.get(*device));
        headset->flagReply = 1; // the reply says on whatever was sent
        // False was sent and true came back, so the setter fails. The same reply confirms the next
        // call, which sends true.
        EXPECT_FALSE(c.set(*device, false));
        EXPECT_TRUE(c.set(*device, true));
    }
}

TEST_F(BtDevice6154Test, AutoPowerOffTakesOneByteOrNothing)
{
    EXPECT_TRUE(device->SetAutoPowerOff(60));
    EXPECT_EQ(Last().parameters, std::vector<uint8_t>{60});
    EXPECT_TRUE(device->GetAutoPowerOff());
    EXPECT_EQ(Last().id, 0x196u);
    // Taken before the refused calls, so that an unchanged count proves the range check runs
    // before anything is sent.
    const int sent = headset->CommandCount();
    EXPECT_FALSE(device->SetAutoPowerOff(300)); // would reach the headset as 0x2C
    EXPECT_FALSE(device->SetAutoPowerOff(-1));
    EXPECT_EQ(headset->CommandCount(), sent);
    // The model still holds the 60 from the first call, so neither refused value changed the
    // setting.
    EXPECT_EQ(Model().autoPowerOff, 60);
    // The headset now answers one higher than it was told: 0 goes out and 1 comes back, which the
    // setter must refuse.
    headset->numberDelta = 1;
    EXPECT_FALSE(device->SetAutoPowerOff(0));
}

TEST_F(BtDevice6154Test, InformationCachesAndBattery)
{
    Headphone6154Types::DeviceInfo info;
    // This single request fills the serial number, firmware and battery caches that the following
    // lines read.
    ASSERT_TRUE(device->GetDeviceInfo(info));
    EXPECT_EQ(info.SN, "6154SN0000000007");
    const int sent = headset->CommandCount();
    EXPECT_EQ(device->SN(), "6154SN0000000007");
    EXPECT_EQ(device->FirmwareVersion(), "1.0.9");
    EXPECT_EQ(device->GetBatteryLevel(), 70); // cached by the information request
    EXPECT_EQ(headset->CommandCount(), sent);
    EXPECT_EQ(device->ProductCode(), "A6154");
    EXPECT_EQ(device->DeviceType(), HXDeviceType::Headset6154);
    EXPECT_EQ(device->TransferType(), HXDeviceType::Bluetooth);
}

TEST_F(BtDevice6154Test, ShortInformationGivesADefaultRecordAndEmptyCaches)
{
    // One byte below what the decoder needs. The 6154 still treats the request as answered, so the
    // call succeeds and overwrites the caller's record with defaults.
    headset->infoPayloadSize = 44;
    Headphone6154Types::DeviceInfo info;
    info.SN = "old";
    ASSERT_TRUE(device->GetDeviceInfo(info));
    EXPECT_TRUE(info.SN.empty());
    EXPECT_EQ(device->FirmwareVersion(), "");
    const int sent = headset->CommandCount();
    EXPECT_EQ(device->FirmwareVersion(), "");
    // An empty firmware string counts as not cached, so each read sends a new request.
    EXPECT_EQ(headset->CommandCount(), sent + 1); // asked again
    // The battery cache works differently: the 0 from the default record counts as a known level
    // and is returned without asking.
    EXPECT_EQ(device->GetBatteryLevel(), 0);      // from the cache
    EXPECT_EQ(headset->CommandCount(), sent + 1);
}

TEST_F(BtDevice6154Test, BatteryFromTheHeadsetUntilANotificationFillsTheCache)
{
    Collector<int> levels;
    auto s = device->BatteryLevelChangedObservable().subscribe([&](const int& v) { levels.Add(v); });
    // Nothing is cached yet, so the level comes from the headset and is the model's 70.
    EXPECT_EQ(device->GetBatteryLevel(), 70);
    ASSERT_TRUE(levels.WaitForCount(1)); // the reply is also a notification
    dongle->Inject(headset->BatteryNotification(55));
    ASSERT_TRUE(levels.WaitForCount(2));
    const int sent = headset->CommandCount();
    // The notification replaced the level, so 55 comes back and the command count does not move.
    EXPECT_EQ(device->GetBatteryLevel(), 55);
    EXPECT_EQ(headset->CommandCount(), sent);
    s.unsubscribe();
}

TEST_F(BtDevice6154Test, EqualizerEcho)
{
    const std::vector<uint8_t> bands = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(device->SwitchEQ(0xFEFE, bands));
    // The two index bytes come first and the eight bands follow, ten parameters in all.
    std::vector<uint8_t> expected = {0xFE, 0xFE};
    expected.insert(expected.end(), bands.begin(), bands.end());
    EXPECT_EQ(Last().parameters, expected);
    // Index 4 is answered as 5, so the echo no longer matches and the switch counts as failed.
    headset->numberDelta = 1;
    EXPECT_FALSE(device->SwitchEQ(4, bands));
}

TEST_F(BtDevice6154Test, PartnersListAndCommands)
{
    // One partner starts connected and one not, so that the commands below have a visible effect
    // on each.
    Model().partners = {{true, {1, 1, 1, 1, 1, 1}, "Laptop"}, {false, {2, 2, 2, 2, 2, 2}, "Phone"}};
    auto partners = device->GetPartnerInfos();
    ASSERT_EQ(partners.size(), 2u);
    EXPECT_EQ(partners[0].Name, "Laptop");
    EXPECT_TRUE(partners[0].Connected);
    EXPECT_EQ(partners[1].Mac, (std::vector<uint8_t>{2, 2, 2, 2, 2, 2}));
    EXPECT_TRUE(device->ConnectPartner({2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(Last().id, 0xB82u);
    EXPECT_EQ(Last().parameters, (std::vector<uint8_t>{2, 2, 2, 2, 2, 2}));
    EXPECT_TRUE(device->DisconnectPartner({1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(device->DeletePartner({1, 1, 1, 1, 1, 1}));
    // No partner has this address. The headset answers with a false flag, which the call passes on
    // as its result.
    EXPECT_FALSE(device->DeletePartner({9, 9, 9, 9, 9, 9})); // unknown: flag false
    partners = device->GetPartnerInfos();
    ASSERT_EQ(partners.size(), 1u);
    // The laptop was deleted, so the remaining entry is the phone. It started unconnected and is
    // now connected through the ConnectPartner call above.
    EXPECT_TRUE(partners[0].Connected);
    // Multipoint: the setter succeeds on a true flag, whatever was sent.
    EXPECT_TRUE(device->SetMultiDeviceConnection(false));
    EXPECT_EQ(Last().parameters, std::vector<uint8_t>{0});
    EXPECT_FALSE(device->GetMultiDeviceConnection());
    // True is sent and a false flag comes back, so the call fails. With the case above this shows
    // that the flag alone decides, unlike the setters that compare the echo.
    headset->flagReply = 0;
    EXPECT_FALSE(device->SetMultiDeviceConnection(true));
}

TEST_F(BtDevice6154Test, NotificationsArePublished)
{
    Collector<bool> charging, microphone;
    Collector<PartnerInfo> partners;
    auto s1 = device->ChargeStatusChangedObservable().subscribe([&](const bool& v) { charging.Add(v); });
    auto s2 = device->MicrophoneStateChangledObservable().subscribe([&](const bool& v) { microphone.Add(v); });
    auto s3 = device->ConnectParterChangledObservable().subscribe([&](const PartnerInfo& p) { partners.Add(p); });
    dongle->Inject(headset->ChargeNotification(1));
    // The value is the microphone state itself: 0 is published as false, without the inversion a
    // mute value would need.
    dongle->Inject(headset->MicrophoneNotification(0));
    dongle->Inject(headset->PartnerNotification({true, {7, 7, 7, 7, 7, 7}, "Tablet"}));
    dongle->Inject(Reply(0x10B97, {1, 1, 2, 3, 4, 5, 6, 'X'})); // too short: a default record
    ASSERT_TRUE(charging.WaitForCount(1));
    ASSERT_TRUE(microphone.WaitForCount(1));
    // The change that was too short is published too, as a record with no address and not
    // connected, so subscribers have to cope with an empty one.
    ASSERT_TRUE(partners.WaitForCount(2));
    EXPECT_TRUE(charging.Values()[0]);
    EXPECT_FALSE(microphone.Values()[0]);
    EXPECT_EQ(partners.Values()[0].Name, "Tablet");
    EXPECT_TRUE(partners.Values()[0].Connected);
    EXPECT_FALSE(partners.Values()[1].Connected);
    EXPECT_TRUE(partners.Values()[1].Mac.empty());
    // The microphone query publishes too.
    EXPECT_TRUE(device->MicrophoneState());
    ASSERT_TRUE(microphone.WaitForCount(2));
    EXPECT_TRUE(microphone.Values()[1]);
    // The callbacks refer to collectors that end with this function, while the device lives on
    // until the fixture goes.
    for (auto* s : {&s1, &s2, &s3})
        s->unsubscribe();
}

TEST_F(BtDevice6154Test, SilenceAndRefusedWrites)
{
    headset->silent = true;
    // With no reply, a flag getter falls back to false and the partner list to empty, so neither
    // result can be told from a real answer.
    EXPECT_FALSE(device->GetMuteLight());
    EXPECT_TRUE(device->GetPartnerInfos().empty());
    headset->silent = false;
    dongle->SetSppConnected(false);
    // The clock starts after the silent part, whose calls wait for replies that never come.
    // Refused writes must return without such a wait.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(device->SetBusyLight(true));
    EXPECT_EQ(device->SN(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
}

TEST_F(BtDevice6154Test, DongleAddressAndParent)
{
    EXPECT_EQ(device->DongleMacAddress(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    // The parent is the very dongle object the device was built on, not a copy, as comparing
    // shared pointers compares addresses.
    EXPECT_EQ(device->ParentDevice(), std::static_pointer_cast<IHXHidDevice>(dongle));
    // An empty weak pointer stands for a dongle that is gone. The calls then give an empty address
    // and false.
    auto orphan = std::make_shared<BtDevice6154>(std::weak_ptr<IDongle>(), "A6154", nullptr);
    EXPECT_TRUE(orphan->DongleMacAddress().empty());
    EXPECT_FALSE(orphan->GetChargeStatus());
}

TEST_F(BtDevice6154Test, ManyCallersWithThreadedDelivery)
{
    Build(LoopbackDongle::Delivery::Threaded);
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10; ++i) {
                // The value alternates between true and false, so a thread that took an echo meant
                // for an opposite request would count a failure.
                if (device->SN() != "6154SN0000000007" || !device->SetMuteLight(i % 2 == 0))
                    ++failures;
                // Notifications are mixed in between the requests and must neither be taken for
                // their replies nor disturb them.
                dongle->Inject(headset->BatteryNotification(static_cast<uint8_t>(i)));
                // The result is ignored because other threads inject levels too, and which one
                // came last is open.
                device->GetBatteryLevel();
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
}
