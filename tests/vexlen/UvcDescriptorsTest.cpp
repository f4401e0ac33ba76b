/*
 * Checks how the USB descriptor bytes of a UVC camera are walked to list its extension units and
 * to find one by GUID. Descriptor dumps are read from test data and GUIDs are parsed from text;
 * the parameterized cases hand both to the lookup, and the later tests list the units directly,
 * from whole, cut and damaged dumps. An interface number of -1 leaves the lookup unrestricted, and
 * a missing unit is an empty optional.
 */
#include <Vexlen/UvcDescriptors.h>

#include "FakeVideoSystem.h"

#include <gtest/gtest.h>

using vexlen::UvcDescriptors;
using vexlen::UvcGuid;

namespace {

const char* kFeatures = "{08805FF6-13FF-F485-2F7F-D5294BCA845C}";
const char* kModule = "{1B7FDAAF-9F57-4F6F-AD21-3BD92341BB54}";

// Malformed text is recorded as a test failure, and a default GUID is returned so that the caller
// can go on without touching an empty optional.
UvcGuid guid(const char* text)
{
    auto parsed = UvcGuid::parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(UvcGuid{});
}

// An unreadable dump has to fail here, because the cases that expect no unit would otherwise pass
// on empty input.
std::vector<uint8_t> fixture(const char* name)
{
    std::vector<uint8_t> bytes = hxemu::readTestData(std::string("camera/") + name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

} // namespace

TEST(UvcGuid, ParsesIntoDescriptorByteOrder)
{
    UvcGuid g = guid(kFeatures);
    // The first three groups are stored with their low byte first and the rest in text order:
    // 08805FF6 becomes F6 5F 80 08, 13FF becomes FF 13, and 2F7F stays 2F 7F.
    const uint8_t expected[16] = {0xF6, 0x5F, 0x80, 0x08, 0xFF, 0x13, 0x85, 0xF4,
                                  0x2F, 0x7F, 0xD5, 0x29, 0x4B, 0xCA, 0x84, 0x5C};
    EXPECT_TRUE(std::equal(g.bytes.begin(), g.bytes.end(), expected));
    EXPECT_EQ(g.toString(), kFeatures);
    // Lower-case digits without braces parse too; printing gives upper case with braces.
    EXPECT_EQ(guid("1b7fdaaf-9f57-4f6f-ad21-3bd92341bb54").toString(), kModule);
}

TEST(UvcGuid, RefusesMalformedText)
{
    for (const char* text : {"", "{}", "08805FF6-13FF-F485-2F7F-D5294BCA845", "08805FF6-13FF-F485-2F7F-D5294BCA845CX",
                             "08805FF6_13FF-F485-2F7F-D5294BCA845C", "G8805FF6-13FF-F485-2F7F-D5294BCA845C",
                             "{08805FF6-13FF-F485-2F7F-D5294BCA845C"})
        EXPECT_FALSE(UvcGuid::parse(text).has_value()) << text;
}

struct FixtureCase {
    const char* file;
    const char* guid;
    int interfaceNumber;
    int expectedUnit; // -1: not found
};

class UvcDescriptorsFixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(UvcDescriptorsFixtures, FindsTheUnitByGuid)
{
    const FixtureCase& c = GetParam();
    auto unit = UvcDescriptors::findExtensionUnit(fixture(c.file), guid(c.guid), c.interfaceNumber);
    if (c.expectedUnit < 0)
        EXPECT_FALSE(unit.has_value());
    else {
        // Stops the test before the empty optional would be dereferenced.
        ASSERT_TRUE(unit.has_value());
        EXPECT_EQ(*unit, c.expectedUnit);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, UvcDescriptorsFixtures,
    ::testing::Values(
        // The feature unit sits between two other vendors' units.
        FixtureCase{"webcam_5236.bin", kFeatures, -1, 5}, FixtureCase{"webcam_5236.bin", kFeatures, 0, 5},
        FixtureCase{"webcam_5236.bin", kModule, -1, -1},
        // Another interface than the video-control one holds no unit.
        FixtureCase{"webcam_5236.bin", kFeatures, 2, -1},
        FixtureCase{"camera_5248.bin", kModule, 0, 3}, FixtureCase{"camera_5248.bin", kFeatures, 0, 10},
        // Two video functions: the node's own interface decides.
        FixtureCase{"two_video_functions.bin", kFeatures, 0, 7},
        FixtureCase{"two_video_functions.bin", kFeatures, 2, 8},
        FixtureCase{"two_video_functions.bin", kFeatures, -1, 7},
        // Audio feature units and MJPEG formats share subtype 0x06 and must not count.
        FixtureCase{"no_feature_unit.bin", kFeatures, -1, -1},
        FixtureCase{"truncated_feature_unit.bin", kFeatures, -1, -1}));

TEST(UvcDescriptors, ListsOnlyVideoControlExtensionUnits)
{
    auto units = UvcDescriptors::extensionUnits(fixture("webcam_5236.bin"));
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].unitId, 4);
    EXPECT_EQ(units[1].unitId, 5);
    EXPECT_EQ(units[1].guid.toString(), kFeatures);
    EXPECT_EQ(units[1].numControls, 24);
    EXPECT_EQ(units[2].unitId, 6);
    for (const auto& unit : units)
        EXPECT_EQ(unit.interfaceNumber, 0);
}

TEST(UvcDescriptors, TruncatedInputKeepsWhatCameBefore)
{
    std::vector<uint8_t> bytes = fixture("truncated_feature_unit.bin");
    auto units = UvcDescriptors::extensionUnits(bytes);
    // Damage later in the dump must not discard the unit that was already read.
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].unitId, 4);
    // Every prefix is walked without reading past its end.
    for (size_t n = 0; n <= bytes.size(); ++n)
        EXPECT_LE(UvcDescriptors::extensionUnits(bytes.data(), n).size(), 1u);
    // A null pointer gives an empty list even with a non-zero length.
    EXPECT_TRUE(UvcDescriptors::extensionUnits(nullptr, 10).empty());
}

TEST(UvcDescriptors, ZeroLengthDescriptorEndsTheWalk)
{
    std::vector<uint8_t> bytes = fixture("webcam_5236.bin");
    // Device descriptor (18), configuration (9), IAD (8): the video-control interface follows.
    std::vector<uint8_t> broken(bytes.begin(), bytes.begin() + 35);
    // The offsets add up to 35 (18 + 9 + 8), so these two bytes become a descriptor header with
    // length 0. Stepping forward by that length would never leave the spot, so the walk has to
    // stop, and the units behind it are not reported.
    broken.push_back(0);
    broken.push_back(0x04);
    broken.insert(broken.end(), bytes.begin() + 35, bytes.end());
    EXPECT_TRUE(UvcDescriptors::extensionUnits(broken).empty());
}
