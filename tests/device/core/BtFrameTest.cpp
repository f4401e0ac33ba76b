/*
 * Pins the byte layout of the Bluetooth frames and the decoding built on it. The build tests
 * compare finished commands byte for byte, the parse test feeds accepted and rejected replies, and
 * the two codec tests go from a whole reply frame to a typed message. Commands start with 08 EE
 * and replies with 09 FF, so a command cannot pass as a reply.
 */
#include <HXDevice/BtDevice5102Praser.h>
#include <HXDevice/BtDevice5110Praser.h>
#include <HXDevice/BtFrame.h>

#include <gtest/gtest.h>

#include <any>

using Bytes = std::vector<uint8_t>;

namespace {

// A reply frame written out by hand from the layout: 09 FF xx id(BE) len(LE) payload checksum.
Bytes Reply(uint32_t id, const Bytes& payload, uint8_t checksum = 0x00, uint8_t byte2 = 0x00)
{
    // Nine header bytes plus the checksum. Two payload bytes give a total of 12, stored as 0C 00,
    // so the length counts the whole frame.
    const size_t total = payload.size() + 10;
    Bytes frame = {0x09, 0xFF, byte2, uint8_t(id >> 24), uint8_t(id >> 16), uint8_t(id >> 8), uint8_t(id),
                   uint8_t(total), uint8_t(total >> 8)};
    frame.reserve(total);
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(checksum);
    return frame;
}

} // namespace

struct BuildCase {
    uint32_t id;
    Bytes parameters;
    Bytes expected;
};

TEST(BtFrameBuild, MatchesTheDocumentedFrames)
{
    // The last byte is the low byte of the sum of those before it. For id 0x101: 08 + EE + 01 + 01
    // + 0A = 0x102, which leaves 02. With one parameter byte the length grows to 0B and the sum
    // for 0x189 is 0x18C, which leaves 8C.
    const BuildCase cases[] = {
        {0x101, {}, {0x08, 0xEE, 0x00, 0x00, 0x00, 0x01, 0x01, 0x0A, 0x00, 0x02}},
        {0x10A, {}, {0x08, 0xEE, 0x00, 0x00, 0x00, 0x01, 0x0A, 0x0A, 0x00, 0x0B}},
        {0x189, {0x01}, {0x08, 0xEE, 0x00, 0x00, 0x00, 0x01, 0x89, 0x0B, 0x00, 0x01, 0x8C}},
        // Big-endian id across all four bytes, checksum wrapping past 0xFF.
        {0x01020304, {0xFF, 0xFF}, {0x08, 0xEE, 0x00, 0x01, 0x02, 0x03, 0x04, 0x0C, 0x00, 0xFF, 0xFF, 0x0A}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BtFrame::Build(c.id, c.parameters), c.expected) << std::hex << c.id;
}

TEST(BtFrameBuild, ThreeParametersGiveThirteenBytesWithLengthField)
{
    Bytes frame = BtFrame::Build(0x10, {1, 2, 3});
    // Must stop the test on failure, because the next lines index into the frame.
    ASSERT_EQ(frame.size(), 13u);
    EXPECT_EQ(frame[7], 0x0D);
    EXPECT_EQ(frame[8], 0x00);
}

TEST(BtFrameParse, AcceptsAndRejectsByTheFrameChecks)
{
    uint32_t id = 0;
    // Starts non-empty so that the empty result below proves Parse replaces old content.
    Bytes payload = {9, 9};
    // Empty payload, correct length.
    EXPECT_TRUE(BtFrame::Parse(Reply(0x010101, {}), id, payload));
    EXPECT_EQ(id, 0x010101u);
    EXPECT_TRUE(payload.empty());
    // Wrong checksum and any byte 2 are accepted.
    EXPECT_TRUE(BtFrame::Parse(Reply(0x01010A, {0x01}, 0x77, 0xAB), id, payload));
    EXPECT_EQ(payload, Bytes{0x01});

    Bytes lengthSays11 = Reply(0x1, {1, 2});
    lengthSays11[7] = 11; // 12 bytes arrived
    // A command coming back from the far side has the wrong first two bytes and is refused.
    Bytes echo = BtFrame::Build(0x101, {});
    Bytes wrongSecond = Reply(0x1, {});
    wrongSecond[1] = 0xFE;
    // The length field agrees with the nine bytes here, but a frame needs at least ten.
    Bytes shortFrame = {0x09, 0xFF, 0, 0, 0, 0, 1, 9, 0};
    for (const Bytes& bad : {lengthSays11, echo, wrongSecond, shortFrame, Bytes{}}) {
        // A marker value: a rejected frame must leave the caller's id untouched.
        id = 0x55;
        EXPECT_FALSE(BtFrame::Parse(bad, id, payload));
        EXPECT_EQ(id, 0x55u);
    }
}

TEST(BtDevice5102Praser, DecodesInformationMuteAndOtherIds)
{
    BtDevice5102Praser codec;
    // Five version characters and sixteen serial characters make the 21 bytes this record needs.
    Bytes info = {'1', '.', '0', '.', '2'};
    const std::string serial = "ABCDEFGH12345678";
    info.insert(info.end(), serial.begin(), serial.end());
    HardwareType::DeviceMessage<Event5102Speakerphone> message;
    ASSERT_TRUE(codec.Parse(Reply(0x010101, info), message));
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the test
    // can report it.
    auto* record = std::any_cast<BtDevice5102Info>(&message.payload);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->firmwareVersion, "1.0.2");
    EXPECT_EQ(record->serialNumber, serial);
    EXPECT_EQ(record->flag, 0);
    EXPECT_FALSE(message.isEvent);
    EXPECT_TRUE(message.isResponse);

    // Both fields end at their first zero byte: "1.5" fills three of five version bytes and "SN"
    // two of sixteen serial bytes.
    Bytes shortVersion = {'1', '.', '5', 0, 0, 'S', 'N', 0};
    shortVersion.resize(21, 0);
    message = {};
    ASSERT_TRUE(codec.Parse(Reply(0x010101, shortVersion), message));
    record = std::any_cast<BtDevice5102Info>(&message.payload);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->firmwareVersion, "1.5");
    EXPECT_EQ(record->serialNumber, "SN");

    // One byte short: parsing still succeeds and delivers a record, but with both strings empty.
    info.pop_back(); // 20 bytes
    message = {};
    ASSERT_TRUE(codec.Parse(Reply(0x010101, info), message));
    record = std::any_cast<BtDevice5102Info>(&message.payload);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->firmwareVersion.empty());
    EXPECT_TRUE(record->serialNumber.empty());

    message = {};
    // This id is an event and a response at once, and just the first payload byte, 0x01, is kept.
    ASSERT_TRUE(codec.Parse(Reply(0x01010A, {0x01, 0x07}), message));
    EXPECT_TRUE(message.isEvent);
    EXPECT_TRUE(message.isResponse);
    ASSERT_NE(std::any_cast<uint8_t>(&message.payload), nullptr);
    EXPECT_EQ(std::any_cast<uint8_t>(message.payload), 0x01);

    message = {};
    // Without a payload byte there is no state to report, so the frame parses but raises no event.
    ASSERT_TRUE(codec.Parse(Reply(0x01010A, {}), message));
    EXPECT_FALSE(message.isEvent);
    EXPECT_EQ(std::any_cast<uint8_t>(&message.payload), nullptr);

    message = {};
    // An id without its own decoding hands over the raw payload.
    ASSERT_TRUE(codec.Parse(Reply(0x020202, {5, 6}), message));
    EXPECT_FALSE(message.isEvent);
    EXPECT_EQ(std::any_cast<Bytes>(message.payload), (Bytes{5, 6}));
}

TEST(BtDevice5110Praser, DecodesVersionAndSerialFromTheirOffsets)
{
    BtDevice5110Praser codec;
    // Nine unused bytes, two 16-bit version numbers and sixteen serial bytes make 29. The 0xEE
    // filler would show up if a field were read from the wrong offset.
    Bytes payload(29, 0xEE); // offsets 0-8 unused
    // Major and minor are little-endian: 01 00 is 1 and 05 00 is 5, giving "1.5".
    payload[9] = 0x01;
    payload[10] = 0x00;
    payload[11] = 0x05;
    payload[12] = 0x00;
    const std::string serial = "5110SERIAL000001"; // 16 characters, no terminating zero
    std::copy(serial.begin(), serial.end(), payload.begin() + 13);
    HardwareType::DeviceMessage<Event5110Speakerphone> message;
    ASSERT_TRUE(codec.Parse(Reply(0x010101, payload), message));
    auto* record = std::any_cast<BtDevice5110Info>(&message.payload);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->firmwareVersion, "1.5");
    EXPECT_EQ(record->serialNumber, serial);
    EXPECT_EQ(record->state, 0);
    EXPECT_FALSE(message.isEvent);

    payload[10] = 0x01; // major 0x0101 = 257
    payload[15] = 0;    // serial ends after two characters
    message = {};
    ASSERT_TRUE(codec.Parse(Reply(0x010101, payload), message));
    record = std::any_cast<BtDevice5110Info>(&message.payload);
    EXPECT_EQ(record->firmwareVersion, "257.5");
    EXPECT_EQ(record->serialNumber, "51");

    // One byte below the minimum again gives a record with empty strings, not a parse failure.
    payload.resize(28);
    message = {};
    ASSERT_TRUE(codec.Parse(Reply(0x010101, payload), message));
    record = std::any_cast<BtDevice5110Info>(&message.payload);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->firmwareVersion.empty());
    EXPECT_TRUE(record->serialNumber.empty());

    message = {};
    EXPECT_FALSE(codec.Parse(BtFrame::Build(0x0101, {}), message));
    EXPECT_EQ(codec.Build({Cmd5110Speakerphone::GetSpeakerphoneInfo, {}}),
              (Bytes{0x08, 0xEE, 0x00, 0x00, 0x00, 0x01, 0x01, 0x0A, 0x00, 0x02}));
}
