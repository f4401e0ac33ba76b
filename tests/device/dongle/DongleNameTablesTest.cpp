/*
 * Checks the tables that turn a headset's Bluetooth name into its SPP UUID and product code, and
 * the conversion of UUID text to 16 bytes. Both lookups are case-sensitive and give an empty value
 * for a name they do not know.
 */
#include <HXDevice/DongleNameTables.h>

#include <gtest/gtest.h>

namespace {

// The UUIDs expected here share their first 14 bytes, so a case gives only the last two.
std::vector<uint8_t> Uuid(uint8_t b14, uint8_t b15)
{
    return {0x0C, 0xF1, 0x2D, 0x31, 0xFA, 0xC3, 0x45, 0x53, 0xBD, 0x80, 0xD6, 0x83, 0x2E, 0x7B, b14, b15};
}

} // namespace

TEST(DongleNameTables, SppUuidAndProductCodeByName)
{
    // The two columns can differ: a name may have a product code and still no UUID.
    struct Case {
        const char* name;
        std::vector<uint8_t> uuid;
        const char* productCode;
    };
    const Case cases[] = {
        {"Parleo E22", Uuid(0x61, 0x52), "A6152"},
        {"My Parleo E55 Pro", Uuid(0x61, 0x52), "A6152"},
        {"Parleo E33", Uuid(0x61, 0x50), "A6150"},
        {"Tolvar Parleo E77 X", Uuid(0x61, 0x50), "A6150"},
        {"Parleo R14", Uuid(0x51, 0x10), "A5110"},
        {"Helmix E33 Mono", Uuid(0x61, 0x54), "A6154"},
        {"Tolvar Parleo", Uuid(0x51, 0x02), "A5102"},
        {"Tolvar Parleo R10", Uuid(0x51, 0x04), "A5104"},
        // The UUID rule compares the whole name, the product-code rule looks for a part.
        {"Tolvar Parleo R10 Plus", {}, "A5104"},
        {"Tolvar Parleo Plus", {}, ""},
        {"parleo e22", {}, ""},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetSppUuidByName(c.name), c.uuid) << c.name;
        EXPECT_EQ(GetProductCodeByName(c.name), c.productCode) << c.name;
    }
}

TEST(DongleNameTables, UuidTextOfEitherCaseConvertsToTheSameBytes)
{
    EXPECT_EQ(UuidStringToBytes("0cf12d31-fac3-4553-bd80-d6832e7b5102"),
              UuidStringToBytes("0CF12D31-FAC3-4553-BD80-D6832E7B5102"));
    EXPECT_EQ(UuidStringToBytes(kSppUuid6150B), Uuid(0x61, 0x5D));
}

// After the hyphens exactly 32 hex digits must remain. One digit too few or too many, a G or a
// space gives an empty result and not a partial one.
TEST(DongleNameTables, MalformedUuidTextGivesNothing)
{
    EXPECT_TRUE(UuidStringToBytes("0CF12D31-FAC3-4553-BD80-D6832E7B510").empty());   // 31 digits
    EXPECT_TRUE(UuidStringToBytes("0CF12D31-FAC3-4553-BD80-D6832E7B51020").empty()); // 33 digits
    EXPECT_TRUE(UuidStringToBytes("0CF12D31-FAC3-4553-BD80-D6832E7B510G").empty());
    EXPECT_TRUE(UuidStringToBytes("0CF12D31-FAC3-4553-BD80-D6832E7B51 2").empty());
    EXPECT_TRUE(UuidStringToBytes("").empty());
}
