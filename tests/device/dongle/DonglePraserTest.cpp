/*
 * Checks both directions of the 64-byte report format: Build and BuildReport put a two-byte id,
 * high byte first, before up to 62 payload bytes, and Parse turns a report back into a message.
 * The id selects the C++ type held in the message's std::any, so each any_cast below also fixes
 * that type and throws if it changes. The helpers compose a report and parse it, so a test states
 * only the id and the payload.
 */
#include <HXDevice/DonglePraser.h>

#include <gtest/gtest.h>

#include <string>

using DongleTypes::Event6150Dongle;
using Message = HardwareType::DeviceMessage<Event6150Dongle>;

namespace {

// Bytes behind the payload stay zero, as in a short real report. The payload may have at most 62
// bytes, since the copy does not check for the end.
std::vector<uint8_t> Report(uint16_t id, std::vector<uint8_t> payload)
{
    std::vector<uint8_t> r(64, 0);
    r[0] = static_cast<uint8_t>(id >> 8);
    r[1] = static_cast<uint8_t>(id);
    for (size_t i = 0; i < payload.size(); ++i)
        r[2 + i] = payload[i];
    return r;
}

Message Parsed(const std::vector<uint8_t>& bytes)
{
    Message m;
    EXPECT_TRUE(DonglePraser().Parse(bytes, m));
    return m;
}

} // namespace

TEST(DonglePraser, BuildPutsIdHighByteFirstAndZeroFills)
{
    const auto report = DonglePraser().Build({DongleTypes::Cmd6150Dongle::OnoffTransRec, {0x01}});
    std::vector<uint8_t> expected(64, 0);
    expected[0] = 0x55;
    expected[1] = 0x57;
    expected[2] = 0x01;
    EXPECT_EQ(report, expected);
}

// Two id bytes and 62 payload bytes fill the report, so the last payload value, 62, lands at index
// 63. With 63 bytes the result is empty, which a caller can tell from a valid report.
TEST(DonglePraser, BuildCarriesA62BytePayloadAndRefusesALongerOne)
{
    std::vector<uint8_t> payload(62);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<uint8_t>(i + 1);
    const auto full = DonglePraser::BuildReport(0x5561, payload);
    ASSERT_EQ(full.size(), 64u);
    EXPECT_EQ(full[63], 62);
    payload.push_back(63);
    // Never a report that carries the id alone.
    EXPECT_TRUE(DonglePraser::BuildReport(0x5561, payload).empty());
}

// The length must match exactly. Even two bytes, enough for an id, are refused, and so is a report
// with one byte too many.
TEST(DonglePraser, RefusesReportsThatAreNot64Bytes)
{
    for (size_t size : {0u, 2u, 63u, 65u}) {
        Message m;
        EXPECT_FALSE(DonglePraser().Parse(std::vector<uint8_t>(size, 0x55), m)) << size;
    }
}

// An id can be an event, a response or both, as 0x555F is. The unknown 0x1234 still parses and
// counts as a response.
TEST(DonglePraser, SetsEventAndResponseFlagsById)
{
    struct Case {
        uint16_t id;
        bool isEvent;
        bool isResponse;
    };
    const Case cases[] = {{0x5542, true, false}, {0x5556, true, false}, {0x5562, true, false},
                          {0x555F, true, true},  {0x5541, false, true}, {0x5560, false, true},
                          {0x5501, false, true}, {0x1234, false, true}};
    for (const auto& c : cases) {
        const Message m = Parsed(Report(c.id, {}));
        EXPECT_EQ(static_cast<uint16_t>(m.id), c.id);
        EXPECT_EQ(m.isEvent, c.isEvent) << std::hex << c.id;
        EXPECT_EQ(m.isResponse, c.isResponse) << std::hex << c.id;
    }
}

// The address arrives with its last byte first. The seventh byte, 0x99, shows that exactly six are
// taken before the order is turned.
TEST(DonglePraser, DecodesAddressesReversed)
{
    for (uint16_t id : {0x5541, 0x5550, 0x5553, 0x555A}) {
        const Message m = Parsed(Report(id, {0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x99}));
        EXPECT_EQ(std::any_cast<std::vector<uint8_t>>(m.payload),
                  (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));
    }
}

// Byte 0 is the state, bytes 1 to 6 are the reversed address and the name starts at byte 7. The
// zero fill of the report ends the name.
TEST(DonglePraser, DecodesConnectStateRecord)
{
    std::vector<uint8_t> payload = {0x00, 6, 5, 4, 3, 2, 1};
    const std::string name = "Parleo E77";
    payload.insert(payload.end(), name.begin(), name.end());
    const auto record = std::any_cast<DongleTypes::EVTBTConnectStateParam>(Parsed(Report(0x5542, payload)).payload);
    EXPECT_EQ(record.state, 0);
    EXPECT_EQ(record.mac, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(record.name, name);
}

// With all 62 bytes used there is no terminator, so the end of the payload has to stop the read.
TEST(DonglePraser, NameRunsToTheEndOfThePayloadWithoutAZeroByte)
{
    const std::vector<uint8_t> payload(62, 'A');
    EXPECT_EQ(std::any_cast<std::string>(Parsed(Report(0x555B, payload)).payload), std::string(62, 'A'));
}

TEST(DonglePraser, DecodesNumbersFlagsAndRecords)
{
    // The same byte 0xFF is signed for 0x5561 and gives -1, but unsigned for 0x5560 and gives 255.
    EXPECT_EQ(std::any_cast<int>(Parsed(Report(0x5561, {0xFF})).payload), -1);
    EXPECT_EQ(std::any_cast<int>(Parsed(Report(0x5557, {0x01})).payload), 1);
    EXPECT_EQ(std::any_cast<int>(Parsed(Report(0x5560, {0xFF})).payload), 255);
    EXPECT_EQ(std::any_cast<int>(Parsed(Report(0x555C, {0x02})).payload), 2);
    EXPECT_TRUE(std::any_cast<bool>(Parsed(Report(0x5502, {0x01})).payload));
    // A flag is true for 1, not for any value other than zero: 2 gives false.
    EXPECT_FALSE(std::any_cast<bool>(Parsed(Report(0x5501, {0x02})).payload));
    const auto channel = std::any_cast<DongleTypes::EVTBTAudioChannelParam>(Parsed(Report(0x555F, {3, 2})).payload);
    EXPECT_EQ(channel.channel, 3);
    EXPECT_EQ(channel.mode, 2);
    EXPECT_EQ(std::any_cast<std::vector<uint8_t>>(Parsed(Report(0x555E, {0, 1, 5, 0, 9})).payload),
              (std::vector<uint8_t>{0, 1, 5, 0}));
    // An id without a decoder leaves the payload empty, so has_value must be asked before a cast.
    EXPECT_FALSE(Parsed(Report(0x1234, {1})).payload.has_value());
}

// For 0x5556 the first two bytes are header and channel, and the data are the 57 bytes with values
// 2 to 58. The last three bytes, 59 to 61, are left out. For 0x5562 the whole payload is data.
TEST(DonglePraser, DecodesAudioDataRecord)
{
    std::vector<uint8_t> payload(62);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<uint8_t>(i);
    const auto audio = std::any_cast<DongleTypes::EVTAudioDataParam>(Parsed(Report(0x5556, payload)).payload);
    EXPECT_EQ(audio.headerByte, 0);
    EXPECT_EQ(audio.channel, 1);
    ASSERT_EQ(audio.data.size(), 57u);
    EXPECT_EQ(audio.data.front(), 2);
    EXPECT_EQ(audio.data.back(), 58);
    const auto data = std::any_cast<std::vector<uint8_t>>(Parsed(Report(0x5562, payload)).payload);
    EXPECT_EQ(data, payload);
}
