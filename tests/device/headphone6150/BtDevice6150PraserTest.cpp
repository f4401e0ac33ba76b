/*
 * Checks the 6150 codec on bytes alone, with no device or dongle involved. Reply wraps a payload
 * in an answer frame and can falsify its length or checksum, InfoPayload fills an information
 * record, and the shared codec turns frames into messages whose std::any payload type depends on
 * the reply id. The values and offsets set in InfoPayload come back as expectations in the
 * information tests, so the two must change together.
 */
#include <HXDevice/BtDevice6150Praser.h>

#include <gtest/gtest.h>

#include <any>
#include <numeric>

namespace {

// A reply frame laid out by hand: 09 FF, a free byte, id big-endian, total length little-endian,
// payload, checksum.
std::vector<uint8_t> Reply(uint32_t id, const std::vector<uint8_t>& payload, int lengthDelta = 0, uint8_t checksumDelta = 0)
{
    // Nine header bytes and one checksum byte surround the payload. The delta touches the declared
    // length alone: payload {5} with -1 gives an 11-byte frame that claims 10.
    const size_t total = payload.size() + 10;
    std::vector<uint8_t> f;
    f.reserve(total);
    for (uint8_t b : {uint8_t(0x09), uint8_t(0xFF), uint8_t(0x5A), uint8_t(id >> 24), uint8_t(id >> 16), uint8_t(id >> 8),
                      uint8_t(id), uint8_t((total + lengthDelta) & 0xFF), uint8_t((total + lengthDelta) >> 8)})
        f.push_back(b);
    for (uint8_t b : payload)
        f.push_back(b);
    // The sum is taken after the length was altered, so a frame with a wrong length still carries
    // a matching checksum and can't be refused for that instead.
    f.push_back(static_cast<uint8_t>(std::accumulate(f.begin(), f.end(), 0u) + checksumDelta));
    return f;
}

// size must be at least 45, because the bytes up to index 44 are written unconditionally. The
// later fields are added as far as they fit.
std::vector<uint8_t> InfoPayload(size_t size)
{
    std::vector<uint8_t> p(size, 0);
    p[0] = 77;   // battery
    p[1] = 1;    // charging
    p[2] = 0x34; // eq index 0x1234
    p[3] = 0x12;
    for (int i = 0; i < 8; ++i)
        p[4 + i] = static_cast<uint8_t>(0xE0 + i);
    for (int i = 0; i < 6; ++i)
        p[12 + i] = static_cast<uint8_t>(i + 1);
    p[18] = '1';
    p[19] = '.';
    p[20] = '7'; // then zero bytes
    for (int i = 0; i < 16; ++i)
        p[23 + i] = static_cast<uint8_t>('A' + i); // no terminating zero
    for (int i = 0; i < 6; ++i)
        p[39 + i] = static_cast<uint8_t>(0x10 * (i + 1)); // 10 20 30 40 50 60
    if (size >= 49) {
        p[45] = 1;
        p[46] = 0x25;
        p[47] = 1;
        p[48] = 0;
    }
    if (size >= 50)
        p[49] = 3;
    if (size >= 51)
        p[50] = 1;
    return p;
}

BtDevice6150Praser codec;

} // namespace

TEST(BtDevice6150PraserTest, BuildsTheRequestFrame)
{
    // One parameter makes 11 bytes, hence length 0x0B. The bytes before the checksum add up to
    // 0x18C, of which 0x8C is kept.
    EXPECT_EQ(codec.Build({Cmd6150Headphone::SetSidetone, {0x01}}),
              (std::vector<uint8_t>{0x08, 0xEE, 0x00, 0x00, 0x00, 0x01, 0x89, 0x0B, 0x00, 0x01, 0x8C}));
    EXPECT_EQ(codec.Build({Cmd6150Headphone::GetHeadphoneInfo, {}}),
              (std::vector<uint8_t>{0x08, 0xEE, 0x00, 0x00, 0x00, 0x01, 0x01, 0x0A, 0x00, 0x02}));
}

struct ValueCase {
    uint32_t id;
    bool isEvent;
};

TEST(BtDevice6150PraserTest, SingleByteRepliesAndWhichOnesAreAlsoNotifications)
{
    // Some ids use the top byte as well: 0x1010197 travels as 01 01 01 97, but 0x10103 as 00 01 01
    // 03.
    const ValueCase cases[] = {
        {0x10103, true},    {0x10104, true},    {0x10198, true},    {0x10201, true},    {0x1010197, true},
        {0x10181, false},   {0x10186, false},   {0x10188, false},   {0x10191, false},   {0x10196, false},
        {0x1010189, false}, {0x101018B, false}, {0x1010199, false}, {0x101019B, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        HardwareType::DeviceMessage<Event6150Headphone> message;
        ASSERT_TRUE(codec.Parse(Reply(c.id, {0xC3, 0x00}), message));
        EXPECT_EQ(static_cast<uint32_t>(message.id), c.id);
        EXPECT_TRUE(message.isResponse);
        EXPECT_EQ(message.isEvent, c.isEvent);
        // The pointer form of any_cast gives null on a wrong type, so the test stops here before
        // the by-value cast below could throw.
        ASSERT_NE(std::any_cast<uint8_t>(&message.payload), nullptr);
        EXPECT_EQ(std::any_cast<uint8_t>(message.payload), 0xC3);
        // Without the byte the frame is refused.
        EXPECT_FALSE(codec.Parse(Reply(c.id, {}), message));
    }
}

TEST(BtDevice6150PraserTest, OtherRepliesKeepTheirPayloadBytes)
{
    // For these ids an empty payload is valid and gives an empty vector, unlike the single-byte
    // replies, which are refused without their byte.
    for (uint32_t id : {0x10110u, 0x10281u, 0x10187u, 0x1010188u}) {
        HardwareType::DeviceMessage<Event6150Headphone> message;
        ASSERT_TRUE(codec.Parse(Reply(id, {1, 2, 3}), message));
        EXPECT_FALSE(message.isEvent);
        EXPECT_EQ(std::any_cast<std::vector<uint8_t>>(message.payload), (std::vector<uint8_t>{1, 2, 3}));
        ASSERT_TRUE(codec.Parse(Reply(id, {}), message));
        EXPECT_TRUE(std::any_cast<std::vector<uint8_t>>(message.payload).empty());
    }
}

TEST(BtDevice6150PraserTest, FrameChecks)
{
    HardwareType::DeviceMessage<Event6150Headphone> message;
    EXPECT_FALSE(codec.Parse(Reply(0x10103, {5}, -1), message)); // length one short
    EXPECT_FALSE(codec.Parse(Reply(0x10103, {5}, +1), message)); // length one long
    EXPECT_TRUE(codec.Parse(Reply(0x10103, {5}, 0, 0x33), message)); // checksum not examined
    auto frame = Reply(0x10103, {5});
    frame[0] = 0x08;
    EXPECT_FALSE(codec.Parse(frame, message));
    frame = Reply(0x10103, {5});
    frame[1] = 0xEE;
    EXPECT_FALSE(codec.Parse(frame, message));
    // The declared length is 9 and agrees with the real size, so it is the minimum size that
    // refuses this frame.
    EXPECT_FALSE(codec.Parse({0x09, 0xFF, 0, 0, 1, 1, 3, 9, 0}, message)); // under 10 bytes
}

TEST(BtDevice6150PraserTest, InformationRecord)
{
    HardwareType::DeviceMessage<Event6150Headphone> message;
    ASSERT_TRUE(codec.Parse(Reply(0x10101, InfoPayload(51)), message));
    EXPECT_FALSE(message.isEvent);
    const auto info = std::any_cast<BtDevice6150Info>(message.payload);
    EXPECT_EQ(info.Battery, 77);
    EXPECT_EQ(info.ChargingStatus, 1);
    EXPECT_EQ(info.EqIndex, 0x1234);
    EXPECT_EQ(info.EqBands, (std::vector<uint8_t>{0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7}));
    EXPECT_EQ(info.Autophonecallpickup, 1);
    EXPECT_EQ(info.SmartMute, 2);
    EXPECT_EQ(info.AutoaudioPause, 3);
    EXPECT_EQ(info.PromptVoiceMute, 4);
    EXPECT_EQ(info.MuteindicatorMute, 5);
    EXPECT_EQ(info.BusyShowLedMute, 6);
    EXPECT_EQ(info.FirmwareVersion, "1.7");
    // The serial number fills its 16 bytes without a terminator, so reading has to stop at the
    // field's end and not run on into the address.
    EXPECT_EQ(info.SN, "ABCDEFGHIJKLMNOP");
    // The address arrives last byte first: 10 20 30 40 50 60 in the payload reads as 60 50 40 30
    // 20 10.
    EXPECT_EQ(info.Mac, (std::vector<uint8_t>{0x60, 0x50, 0x40, 0x30, 0x20, 0x10}));
    EXPECT_EQ(info.MicMute, 1);
    EXPECT_EQ(info.Mode, 0x21);
    EXPECT_EQ(info.Sidetone, 1);
    EXPECT_EQ(info.AutoMusicPlayMute, 0);
    EXPECT_EQ(info.WearingSensitivity, 3);
    EXPECT_EQ(info.Color, 1);
    EXPECT_TRUE(info.Name.empty());
}

TEST(BtDevice6150PraserTest, InformationRecordLengths)
{
    HardwareType::DeviceMessage<Event6150Headphone> message;
    // The record needs 49 bytes. Byte 50 adds the wearing sensitivity and byte 51 the color, and
    // both stay 0 when absent.
    EXPECT_FALSE(codec.Parse(Reply(0x10101, InfoPayload(48)), message));
    ASSERT_TRUE(codec.Parse(Reply(0x10101, InfoPayload(49)), message));
    auto info = std::any_cast<BtDevice6150Info>(message.payload);
    EXPECT_EQ(info.WearingSensitivity, 0);
    EXPECT_EQ(info.Color, 0);
    EXPECT_EQ(info.Mode, 0x21);
    ASSERT_TRUE(codec.Parse(Reply(0x10101, InfoPayload(50)), message));
    info = std::any_cast<BtDevice6150Info>(message.payload);
    EXPECT_EQ(info.WearingSensitivity, 3);
    EXPECT_EQ(info.Color, 0);
}

TEST(BtDevice6150PraserTest, NoiseCancellingModeCodes)
{
    struct Case {
        uint8_t raw, mode, flags;
    };
    // In these rows the low two bits pick the upper digit (1 gives 0x20, 2 gives 0x10, 0 and 3
    // give 0x30) and bit 5 sets the lower digit, so 0x25 becomes 0x21. Flag 1 goes with both top
    // bits set and flag 2 with bits 2 and 3 both set, so 0xCC gives 3.
    const Case cases[] = {
        {0x25, 0x21, 0}, {0x06, 0x10, 0}, {0xCC, 0x30, 3}, {0x01, 0x20, 0}, {0x22, 0x11, 0},
        {0x03, 0x30, 0}, {0xC0, 0x30, 1}, {0x0D, 0x20, 2}, {0x12, 0x10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.raw));
        EXPECT_EQ(BtDevice6150Praser::DecodeMode(c.raw), c.mode);
        EXPECT_EQ(BtDevice6150Praser::DecodeModeFlags(c.raw), c.flags);
    }
}
