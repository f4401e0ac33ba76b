/*
 * Feeds short hand-written report descriptors to ParseReportDescriptor and checks the top-level
 * collections it returns, with their usage page, usage and input report ids. The tests share no
 * state; each passes its own bytes and reads the result directly or, for the id bitmap, through
 * hasId. Between them they cover nesting, the scope of usage pages, long items and input that ends
 * in the middle of an item.
 */
#include "HidDescriptor.h"

#include <gtest/gtest.h>

namespace {

using HXHid::ParseReportDescriptor;

// Reads the bitmap low bit first, so id 5 is bit 5 of byte 0. The id is not range-checked.
bool hasId(const HXHid::TopLevelCollection& c, int id)
{
    return (c.inputReportIds[id / 8] >> (id % 8)) & 1;
}

TEST(HidReportDescriptor, TopLevelCollectionsWithTheirInputReportIds)
{
    // Item data is little-endian: 06 00 FF sets usage page 0xFF00. Report size and count are set
    // once and stay in effect for the second collection.
    const std::vector<uint8_t> d = {
        0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x75, 0x08, 0x95, 0x01, 0x81, 0x02, 0xC0,
        0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01,
        0xA1, 0x02, 0x85, 0x03, 0x81, 0x02, 0xC0,  // nested collection: not top level
        0x85, 0x04, 0x81, 0x02, 0x85, 0x05, 0x91, 0x02, 0xC0,
    };
    auto parsed = ParseReportDescriptor(d.data(), d.size());
    ASSERT_EQ(parsed.collections.size(), 2u);
    EXPECT_TRUE(parsed.usesReportIds);
    EXPECT_EQ(parsed.collections[0].usagePage, 0x0C);
    EXPECT_EQ(parsed.collections[0].usage, 0x01);
    EXPECT_TRUE(hasId(parsed.collections[0], 1));
    EXPECT_EQ(parsed.collections[1].usagePage, 0xFF00);
    // Id 3 is declared inside the nested collection and counts for the top-level one around it.
    EXPECT_TRUE(hasId(parsed.collections[1], 3));
    EXPECT_TRUE(hasId(parsed.collections[1], 4));
    EXPECT_FALSE(hasId(parsed.collections[1], 5));  // output only
    EXPECT_FALSE(hasId(parsed.collections[1], 1));
}

TEST(HidReportDescriptor, PushPopExtendedUsageAndLongItems)
{
    // The long item spans five bytes: prefix, data length 2, tag and two data bytes. Skipping
    // fewer would read its data as items of their own.
    const std::vector<uint8_t> d = {
        0x05, 0x01, 0xA4, 0x05, 0x0B, 0xB4,              // push, change page, pop: page 1 again
        0xFE, 0x02, 0x10, 0xAA, 0xBB,                    // long item, skipped
        0x09, 0x06, 0xA1, 0x01, 0xC0,
        0x0B, 0x05, 0x00, 0x0B, 0x00, 0xA1, 0x01, 0xC0,  // 4-byte usage 0x000B:0005
    };
    auto parsed = ParseReportDescriptor(d.data(), d.size());
    ASSERT_EQ(parsed.collections.size(), 2u);
    EXPECT_EQ(parsed.collections[0].usagePage, 0x01);
    EXPECT_EQ(parsed.collections[0].usage, 0x06);
    // The current page is still 1 here, so 0x0B can come only from the upper half of the 4-byte
    // usage.
    EXPECT_EQ(parsed.collections[1].usagePage, 0x0B);
    EXPECT_EQ(parsed.collections[1].usage, 0x05);
    EXPECT_FALSE(parsed.usesReportIds);
}

TEST(HidReportDescriptor, UsagePageInEffectAtTheCollectionItemApplies)
{
    const std::vector<uint8_t> d = {
        0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0xC0,              // consumer control
        0x09, 0x80, 0x05, 0x01, 0xA1, 0x01, 0xC0,              // usage before its page: 0x0001:0080
        0x0B, 0x01, 0x00, 0x00, 0xFF, 0x05, 0x0B, 0xA1, 0x01, 0xC0,  // a 4-byte usage keeps its page
    };
    auto parsed = ParseReportDescriptor(d.data(), d.size());
    ASSERT_EQ(parsed.collections.size(), 3u);
    // The usage 0x80 was read while page 0x0C was still in effect from the first collection.
    // Pairing them at once would give 0x000C:0080.
    EXPECT_EQ(parsed.collections[1].usagePage, 0x01);
    EXPECT_EQ(parsed.collections[1].usage, 0x80);
    EXPECT_EQ(parsed.collections[2].usagePage, 0xFF00);
    EXPECT_EQ(parsed.collections[2].usage, 0x01);
}

TEST(HidReportDescriptor, TruncatedItemsEndTheWalkSafely)
{
    // The last item announces two data bytes and has one. The collection is kept although its end
    // item is missing too.
    const std::vector<uint8_t> d = {0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x02, 0x81, 0x02, 0x06, 0x00};
    auto parsed = ParseReportDescriptor(d.data(), d.size());
    ASSERT_EQ(parsed.collections.size(), 1u);
    EXPECT_TRUE(hasId(parsed.collections[0], 2));
    // A long item that claims 127 data bytes with none following.
    const std::vector<uint8_t> longCut = {0xFE, 0x7F, 0x00};
    EXPECT_TRUE(ParseReportDescriptor(longCut.data(), longCut.size()).collections.empty());
    EXPECT_TRUE(ParseReportDescriptor(nullptr, 0).collections.empty());
}

} // namespace
