// Byte fixtures of the legacy frames.
#include "legacy/LegacyFrame.h"

#include <gtest/gtest.h>

using namespace HXOTA;

namespace {

// Checks the building and parsing of legacy frames byte by byte, without a device or a flow.
// Expected frames are written out as literals and closed by a helper that adds the checksum: the
// sum of all bytes before it, cut to its low eight bits. Replies are built the same way, then
// damaged in one place each to show which check refuses them. Two forms of parsing are covered:
// the single form wants a read that holds exactly one reply, while the scanning form first finds a
// reply of the wanted kind among other bytes.
std::vector<uint8_t> withChecksum(std::vector<uint8_t> bytes)
{
    unsigned sum = 0;
    for (uint8_t b : bytes)
        sum += b;
    bytes.push_back(static_cast<uint8_t>(sum));
    return bytes;
}

TEST(LegacyFrame, ControlFrameCarriesSizesCountAndVersionField)
{
    // 10000 bytes at 4082 per frame: 3 frames; version 1.23.4 gives 23.
    auto frame = LegacyFrame::buildControl(4082, 10000, 3, LegacyFrame::versionField("1.23.4"));
    // Numbers are stored low byte first: F2 0F is 4082, 10 27 00 00 is 10000, 17 00 is 23. The
    // length 1A 00 is 26: the 25 bytes listed here and the checksum.
    auto expected = withChecksum({0x08, 0xEE, 0x00, 0x00, 0x00, 0x07, 0x01, 0x1A, 0x00, 0x00, 0x05, 0xF2, 0x0F,
                                  0x10, 0x27, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x17, 0x00, 0xD0, 0x07});
    EXPECT_EQ(frame, expected);
}

// A missing or non-numeric second field gives 0, and so does 70000, which exceeds the 65535 that
// the two bytes in the control frame can hold.
TEST(LegacyFrame, VersionFieldIsTheSecondDecimalField)
{
    EXPECT_EQ(LegacyFrame::versionField("1.23.4"), 23);
    EXPECT_EQ(LegacyFrame::versionField("7"), 0);
    EXPECT_EQ(LegacyFrame::versionField("1.x.3"), 0);
    EXPECT_EQ(LegacyFrame::versionField("1.70000.3"), 0);
    EXPECT_EQ(LegacyFrame::versionField("2.5"), 5);
}

TEST(LegacyFrame, DataFrameHasIndexPayloadAndChecksum)
{
    const uint8_t payload[] = {0xAA, 0xBB, 0xCC};
    auto frame = LegacyFrame::buildData(0x01020304, payload, 3);
    auto expected = withChecksum({0x08, 0xEE, 0x00, 0x00, 0x00, 0x07, 0x03, 0x11, 0x00, 0x04, 0x03, 0x02, 0x01,
                                  0xAA, 0xBB, 0xCC});
    EXPECT_EQ(frame, expected);
    std::vector<uint8_t> big(4082, 0x11);
    // The frame adds 14 bytes to its payload, 13 in front and the checksum behind. 4082 thus fills
    // 4096 exactly, and 1836 gives 1850.
    EXPECT_EQ(LegacyFrame::buildData(0, big.data(), 4082).size(), 4096u);
    EXPECT_EQ(LegacyFrame::buildData(2, big.data(), 1836).size(), 1850u);
}

// Builds a valid reply of 14 bytes, 0x0E in its length field, with the value stored low byte
// first.
std::vector<uint8_t> reply(uint8_t kind, uint32_t value)
{
    return withChecksum({0x09, 0xFF, 0x00, 0x00, 0x01, 0x07, kind, 0x0E, 0x00, static_cast<uint8_t>(value),
                         static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                         static_cast<uint8_t>(value >> 24)});
}

TEST(LegacyFrame, ReplyParsesWhole)
{
    auto r = reply(2, 1200);
    uint8_t body[512] = {};
    LegacyFrame::ReplyError error;
    // The body leaves out the two head bytes and the checksum: 14 - 3 = 11. The kind, at offset 6
    // of the frame, is therefore body[4], and the value starts at body[7].
    ASSERT_EQ(LegacyFrame::parseReply(r.data(), static_cast<int>(r.size()), body, sizeof body, &error), 11);
    EXPECT_EQ(error, LegacyFrame::ReplyError::None);
    EXPECT_EQ(body[3], 0x07);
    EXPECT_EQ(body[4], 2);
    EXPECT_EQ(body[7] | (body[8] << 8), 1200);
}

TEST(LegacyFrame, SingleFormRefusesWrongLengthHeadOrChecksum)
{
    uint8_t body[512];
    LegacyFrame::ReplyError error;
    auto longer = reply(4, 1);
    longer.push_back(0);
    // One surplus byte is enough for a refusal, even though the reply in front of it is intact.
    EXPECT_EQ(LegacyFrame::parseReply(longer.data(), static_cast<int>(longer.size()), body, 512, &error), 0);
    EXPECT_EQ(error, LegacyFrame::ReplyError::Length);

    auto bad = reply(4, 1);
    bad.back() ^= 1;
    EXPECT_EQ(LegacyFrame::parseReply(bad.data(), static_cast<int>(bad.size()), body, 512, &error), 0);
    EXPECT_EQ(error, LegacyFrame::ReplyError::Checksum);

    auto head = reply(4, 1);
    // This spoils the checksum too, yet the expected error is Head: the head is checked first.
    head[1] = 0xFE;
    EXPECT_EQ(LegacyFrame::parseReply(head.data(), static_cast<int>(head.size()), body, 512, &error), 0);
    EXPECT_EQ(error, LegacyFrame::ReplyError::Head);

    // A first byte 0x99 is taken as a head too.
    auto odd = reply(4, 1);
    odd[0] = 0x99;
    odd[1] = 0x00;
    odd.pop_back();
    // The old checksum was removed above and is computed anew, so that the changed head is the
    // only thing under test.
    odd = withChecksum(odd);
    EXPECT_GT(LegacyFrame::parseReply(odd.data(), static_cast<int>(odd.size()), body, 512, &error), 0);

    // Too short to hold a value.
    std::vector<uint8_t> tiny = withChecksum({0x09, 0xFF, 0x00, 0x00, 0x01, 0x07, 0x02, 0x0A, 0x00});
    // Its length field, 0x0A, fits its 10 bytes and its checksum is right, so the missing value is
    // what gets it refused.
    EXPECT_EQ(LegacyFrame::parseReply(tiny.data(), static_cast<int>(tiny.size()), body, 512, &error), 0);
}

TEST(LegacyFrame, ScanningFindsTheWantedKindAfterNoiseAndOtherReplies)
{
    // The 0x09 is half a head: the search must not stop at it, as 0x33 follows and not 0xFF.
    std::vector<uint8_t> read = {0x01, 0x09, 0x33};
    auto other = reply(4, 1);
    auto wanted = reply(2, 2000);
    read.insert(read.end(), other.begin(), other.end());
    read.insert(read.end(), wanted.begin(), wanted.end());
    read.push_back(0x77);
    int at = LegacyFrame::findReply(read.data(), static_cast<int>(read.size()), 2);
    // Three noise bytes and the 14-byte reply of kind 4 are passed over, so the wanted reply
    // starts at 17.
    ASSERT_EQ(at, 3 + static_cast<int>(other.size()));
    uint8_t body[512] = {};
    // Unlike the single form, this one accepts the surplus byte after the reply. The error pointer
    // may be null.
    EXPECT_EQ(LegacyFrame::parseReplyAt(read.data() + at, static_cast<int>(read.size()) - at, body, 512, nullptr), 11);
    EXPECT_EQ(body[7] | (body[8] << 8), 2000);
    EXPECT_EQ(LegacyFrame::findReply(read.data(), static_cast<int>(read.size()), 7), -1);
}

TEST(LegacyFrame, ScanningRefusesAFrameRunningPastTheRead)
{
    auto r = reply(2, 5);
    uint8_t body[512];
    LegacyFrame::ReplyError error;
    // The reply is 14 bytes long but 13 are offered, as when a read ends in the middle of a frame.
    EXPECT_EQ(LegacyFrame::parseReplyAt(r.data(), static_cast<int>(r.size()) - 1, body, 512, &error), 0);
    EXPECT_EQ(error, LegacyFrame::ReplyError::Length);
}

} // namespace
