/*
 * Checks the byte layouts and checksums on plain buffers, with no camera involved. Packets and
 * file records are compared with literal bytes, so a change of field order, width or byte order
 * shows up directly. Each bounded field or buffer is also tried at its limit, since the decoders
 * must not read past it.
 */
#include "Checksum.h"
#include "DeviceAttributes.h"
#include "FileRecord.h"
#include "UvcPacket.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace xuflash;

TEST(UvcPacketTest, BuildLaysOutTheHeaderLittleEndianAndFillsTheControl)
{
    const uint8_t payload[] = {0xAA, 0xBB, 0xCC};
    // The header takes 13 bytes: one for the type, then four each for offset, total and payload
    // length, low byte first. Three payload bytes follow, and zeros fill the rest up to the
    // control size of 20.
    const auto wire = UvcPacket::build(1, 0x01020304, 0x0A0B0C0D, payload, 3, 20);
    const std::vector<uint8_t> expected = {0x01, 0x04, 0x03, 0x02, 0x01, 0x0D, 0x0C, 0x0B, 0x0A,
                                           0x03, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC, 0, 0, 0, 0};
    EXPECT_EQ(wire, expected);
}

TEST(UvcPacketTest, BuildRefusesPayloadBeyondTheControl)
{
    const std::vector<uint8_t> payload(8, 1);
    // 13 header bytes and 8 payload bytes fit a control of 21 exactly. A control of 20 is one byte
    // short, and 12 cannot hold even the header, so both give an empty result.
    EXPECT_TRUE(UvcPacket::build(0, 0, 8, payload.data(), 8, 21).size() == 21);
    EXPECT_TRUE(UvcPacket::build(0, 0, 8, payload.data(), 8, 20).empty());
    EXPECT_TRUE(UvcPacket::build(0, 0, 0, nullptr, 0, 12).empty());
}

TEST(UvcPacketTest, ParseReadsFieldsAndRejectsLengthsPastTheBuffer)
{
    // The length field says 2, so the final 0x33 lies outside the payload and must be left out of
    // it.
    std::vector<uint8_t> wire = {0x05, 0x10, 0, 0, 0, 0x20, 0, 0, 0, 0x02, 0, 0, 0, 0x11, 0x22, 0x33};
    UvcPacket packet;
    ASSERT_TRUE(UvcPacket::parse(wire.data(), wire.size(), packet));
    EXPECT_EQ(packet.type, 5);
    EXPECT_EQ(packet.offset, 0x10u);
    EXPECT_EQ(packet.total, 0x20u);
    EXPECT_EQ(packet.payload, (std::vector<uint8_t>{0x11, 0x22}));

    wire[9] = 4;   // 13 + 4 > 16
    EXPECT_FALSE(UvcPacket::parse(wire.data(), wire.size(), packet));
    wire[9] = 0xFF;
    wire[12] = 0xFF;  // huge length must not wrap
    EXPECT_FALSE(UvcPacket::parse(wire.data(), wire.size(), packet));
    // One byte less than the header, so it is refused whatever the length field says.
    EXPECT_FALSE(UvcPacket::parse(wire.data(), 12, packet));
}

TEST(ChecksumTest, Crc32AndMd5MatchTheStandardCheckValues)
{
    const char* text = "123456789";
    EXPECT_EQ(Checksum::crc32(reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
    Md5Digest digest{};
    ASSERT_TRUE(Checksum::md5(reinterpret_cast<const uint8_t*>("abc"), 3, digest));
    EXPECT_EQ(Checksum::hex(digest), "900150983cd24fb0d6963f7d28e17f72");
    // A null pointer is accepted together with a length of zero and gives the digest of empty
    // input.
    ASSERT_TRUE(Checksum::md5(nullptr, 0, digest));
    EXPECT_EQ(Checksum::hex(digest), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_FALSE(Checksum::md5File("/nonexistent/file", digest));
}

TEST(FileRecordTest, BuildAndParseTheRecordLayout)
{
    FileRecord record;
    record.name = "L50_fw.pkg";
    record.size = 0x00012345;
    for (size_t i = 0; i < 16; ++i)
        record.md5[i] = uint8_t(0xF0 + i);
    // The name fills bytes 0 to 127, the size 128 to 131 with the low byte first, and the digest
    // 132 to 147; the remaining bytes up to 164 are zero. The size 0x00012345 is therefore stored
    // as 45 23 01 00.
    std::array<uint8_t, FileRecord::kBytes> bytes;
    ASSERT_TRUE(record.build(bytes));
    EXPECT_EQ(std::memcmp(bytes.data(), "L50_fw.pkg\0", 11), 0);
    EXPECT_EQ(bytes[127], 0);
    EXPECT_EQ(bytes[128], 0x45);
    EXPECT_EQ(bytes[129], 0x23);
    EXPECT_EQ(bytes[130], 0x01);
    EXPECT_EQ(bytes[131], 0x00);
    EXPECT_EQ(bytes[132], 0xF0);
    EXPECT_EQ(bytes[147], 0xFF);
    for (size_t i = 148; i < 165; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    const FileRecord back = FileRecord::parse(bytes);
    EXPECT_EQ(back.name, record.name);
    EXPECT_EQ(back.size, record.size);
    EXPECT_EQ(back.md5, record.md5);

    // The name field has 128 bytes and build() keeps one for the terminator, so 127 characters fit
    // and 128 are refused.
    record.name = std::string(127, 'n');
    EXPECT_TRUE(record.build(bytes));
    record.name = std::string(128, 'n');
    EXPECT_FALSE(record.build(bytes));
}

TEST(FileRecordTest, ParseStopsAtTheFieldEvenWithoutATerminator)
{
    std::array<uint8_t, FileRecord::kBytes> bytes;
    bytes.fill('x');
    EXPECT_EQ(FileRecord::parse(bytes).name.size(), 128u);
}

TEST(DeviceAttributesTest, FieldsAndNames)
{
    DeviceAttributes a;
    // The minor number comes first, so these bytes mean version 1.03.
    a.version = {0x03, 0x01, 0};
    // The ids are stored low byte first: 5d 4b reads as 0x4b5d.
    a.usb[0] = 0x5d; a.usb[1] = 0x4b; a.usb[2] = 0x48; a.usb[3] = 0x52; a.usb[6] = 0x02; a.usb[7] = 0x01;
    std::memset(&a.usb[8], 'S', 128);      // no terminator: bounded by the field
    // Four bytes are copied so that the terminator goes along with the three letters.
    std::memcpy(&a.usb[136], "Cam", 4);
    // Byte 15 is the highest of the four size bytes, so 01 there means 0x01000000 bytes, and
    // shifting right by 20 gives 16.
    a.hardware[12] = 0; a.hardware[14] = 0; a.hardware[15] = 0x01;  // 16 MiB
    EXPECT_EQ(a.versionMajor(), 1u);
    EXPECT_EQ(a.versionMinor(), 3u);
    EXPECT_EQ(a.vendorId(), 0x4b5du);
    EXPECT_EQ(a.productId(), 0x5248u);
    EXPECT_EQ(a.releaseNumber(), 0x0102u);
    EXPECT_EQ(a.serialNumber(), std::string(128, 'S'));
    EXPECT_EQ(a.productText(), "Cam");
    EXPECT_EQ(a.flashBytes() >> 20, 16u);
    EXPECT_STREQ(DeviceAttributes::speedName(3), "high-speed");
    EXPECT_STREQ(DeviceAttributes::speedName(6), "unknown");
    EXPECT_STREQ(DeviceAttributes::errorName(7), "ERROR_STATUS_VERIFY");
    // 20 is the last code with a name; codes beyond it must give "unknown" and not index past the
    // names.
    EXPECT_STREQ(DeviceAttributes::errorName(20), "ERROR_STATUS_SIZE");
    EXPECT_STREQ(DeviceAttributes::errorName(21), "unknown");
}
