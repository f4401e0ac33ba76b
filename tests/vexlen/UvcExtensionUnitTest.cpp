/*
 * Checks the access to one extension unit through a video node: finding its number from the
 * descriptors, sending raw requests, and reading or writing blocks whose size differs from the
 * control's. Bed registers a fake node under the camera facts and attaches an in-memory unit to
 * it, so a call on UvcExtensionUnit passes through the node to PlainUnit's maps. The tests then
 * look at those maps, at the node's request record and at the errno values returned.
 */
#include <Vexlen/UvcExtensionUnit.h>

#include "FakeVideoSystem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>

using namespace vexlen;
using hxemu::FakeVideoNode;
using hxemu::FakeVideoSystem;

namespace {

// A unit whose controls have the lengths given and answer with their stored bytes.
class PlainUnit : public hxemu::IFakeExtensionUnit {
public:
    // Maps a selector to its stored bytes; the size of the vector is also the length of the
    // control.
    std::map<uint8_t, std::vector<uint8_t>> values;
    // Holds the errno for a selector, returned by both get and set. The length answer ignores it,
    // so a block call can learn the length and still fail on the transfer.
    std::map<uint8_t, int> errors;
    uint16_t controlLength(uint8_t selector) override
    {
        auto it = values.find(selector);
        return it == values.end() ? 0 : static_cast<uint16_t>(it->second.size());
    }
    int getCurrent(uint8_t selector, uint8_t* data, uint16_t size) override
    {
        if (errors.count(selector))
            return errors[selector];
        // The stored vector is copied whole without consulting size, so data needs room for that
        // many bytes.
        std::copy(values[selector].begin(), values[selector].end(), data);
        return 0;
    }
    int setCurrent(uint8_t selector, const uint8_t* data, uint16_t size) override
    {
        if (errors.count(selector))
            return errors[selector];
        // The stored vector takes the size of the write, which lets a test read from it how many
        // bytes were sent.
        values[selector].assign(data, data + size);
        return 0;
    }
};

// The same facts register the node and later locate its unit; a changed devNode no longer leads to
// the stored descriptors.
VideoNodeFacts cameraFacts()
{
    VideoNodeFacts facts;
    facts.devNode = "/dev/video0";
    facts.sysName = "video0";
    facts.usbDeviceSysPath = "/sys/devices/pci0000:00/usb1/1-4";
    facts.interfaceNumber = 0;
    return facts;
}

// The unit is attached under number 5, the number that webcam_5236.bin gives for the kFeatures
// GUID. A unit located from the descriptors therefore reaches this PlainUnit.
struct Bed {
    FakeVideoSystem system;
    std::shared_ptr<FakeVideoNode> node = std::make_shared<FakeVideoNode>();
    std::shared_ptr<PlainUnit> unit = std::make_shared<PlainUnit>();
    Bed()
    {
        node->attachUnit(5, unit);
        system.addNode(cameraFacts(), hxemu::readTestData("camera/webcam_5236.bin"), node);
    }
};

const UvcGuid kFeatures = *UvcGuid::parse("{08805FF6-13FF-F485-2F7F-D5294BCA845C}");
const UvcGuid kModule = *UvcGuid::parse("{1B7FDAAF-9F57-4F6F-AD21-3BD92341BB54}");

} // namespace

TEST(UvcExtensionUnit, LocatesTheUnitFromTheDescriptors)
{
    Bed bed;
    std::string why;
    auto xu = UvcExtensionUnit::locate(bed.system, cameraFacts(), bed.node, kFeatures, &why);
    ASSERT_TRUE(xu) << why;
    EXPECT_EQ(xu->unitId(), 5);

    // The dump has no unit with this GUID, so the lookup fails after reading the descriptors and
    // names the GUID in why.
    EXPECT_FALSE(UvcExtensionUnit::locate(bed.system, cameraFacts(), bed.node, kModule, &why));
    EXPECT_NE(why.find("no extension unit {1B7FDAAF"), std::string::npos) << why;

    // No node was added under /dev/video9, so this fails earlier, at reading the descriptors.
    VideoNodeFacts other = cameraFacts();
    other.devNode = "/dev/video9";
    EXPECT_FALSE(UvcExtensionUnit::locate(bed.system, other, bed.node, kFeatures, &why));
    EXPECT_NE(why.find("cannot read the USB descriptors"), std::string::npos) << why;
}

TEST(UvcExtensionUnit, RawRequestsCarryTheDriverSizes)
{
    Bed bed;
    bed.unit->values[14] = std::vector<uint8_t>(100, 0x41);
    UvcExtensionUnit xu(bed.node, 5);
    uint16_t length = 0;
    ASSERT_EQ(xu.getLength(14, length), 0);
    EXPECT_EQ(length, 100);
    uint8_t info = 0;
    EXPECT_EQ(xu.getInfo(14, info), 0);
    EXPECT_EQ(info, 0x03);
    std::vector<uint8_t> buffer(100);
    EXPECT_EQ(xu.getCurrent(14, buffer.data(), 100), 0);
    EXPECT_EQ(buffer[99], 0x41);
    // The driver refuses a size that is not the control's.
    EXPECT_EQ(xu.getCurrent(14, buffer.data(), 64), ENOBUFS);
    // Selector 15 has no entry in the map, and unit 6 below is not attached; both come back as
    // ENOENT.
    EXPECT_EQ(xu.getCurrent(15, buffer.data(), 100), ENOENT);
    UvcExtensionUnit wrongUnit(bed.node, 6);
    EXPECT_EQ(wrongUnit.getLength(14, length), ENOENT);

    auto requests = bed.node->xuRequests();
    ASSERT_GE(requests.size(), 3u);
    // Requests are recorded in call order. A length query carries 2 bytes and an info query 1,
    // whatever the size of the control.
    EXPECT_EQ(requests[0].query, UvcQuery::GetLen);
    EXPECT_EQ(requests[0].size, 2);
    EXPECT_EQ(requests[1].query, UvcQuery::GetInfo);
    EXPECT_EQ(requests[1].size, 1);
    EXPECT_EQ(requests[2].query, UvcQuery::GetCur);
    EXPECT_EQ(requests[2].unit, 5);
    EXPECT_EQ(requests[2].selector, 14);
}

// Pairs the control's size with the caller's: equal, shorter, longer, and a control of only two
// bytes.
struct BlockCase {
    uint16_t controlLength;
    size_t callerLength;
};

class UvcExtensionUnitBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(UvcExtensionUnitBlocks, ReadAdaptsToTheControlLength)
{
    Bed bed;
    const BlockCase c = GetParam();
    std::vector<uint8_t> stored(c.controlLength);
    // The values start at 1 and reach at most 128, so none is zero and a zero read back can only
    // be padding.
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(i + 1);
    bed.unit->values[16] = stored;
    UvcExtensionUnit xu(bed.node, 5);
    // The 0xEE fill shows that the tail is really written: with a 64-byte control, bytes 64 to 99
    // must turn into 0. With 128 bytes, the first 100 arrive and the reported length is still 128.
    std::vector<uint8_t> buffer(c.callerLength, 0xEE);
    uint16_t controlLength = 0;
    ASSERT_EQ(xu.readBlock(16, buffer.data(), buffer.size(), &controlLength), 0);
    EXPECT_EQ(controlLength, c.controlLength);
    for (size_t i = 0; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], i < stored.size() ? stored[i] : 0) << i;
}

TEST_P(UvcExtensionUnitBlocks, WriteAdaptsToTheControlLength)
{
    Bed bed;
    const BlockCase c = GetParam();
    bed.unit->values[16] = std::vector<uint8_t>(c.controlLength, 0xEE);
    UvcExtensionUnit xu(bed.node, 5);
    std::vector<uint8_t> block(c.callerLength, 0);
    // Only the first two bytes are non-zero, so even the two-byte control can take the block by
    // dropping 98 zeros. The 128-byte control gets 28 zeros appended.
    block[0] = 2;
    block[1] = 1;
    ASSERT_EQ(xu.writeBlock(16, block.data(), block.size()), 0);
    const std::vector<uint8_t>& sent = bed.unit->values[16];
    ASSERT_EQ(sent.size(), c.controlLength);
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], i < block.size() ? block[i] : 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Lengths, UvcExtensionUnitBlocks,
                         ::testing::Values(BlockCase{100, 100}, BlockCase{64, 100}, BlockCase{128, 100},
                                           BlockCase{2, 100}));

TEST(UvcExtensionUnit, WriteRefusesToCutNonZeroBytes)
{
    Bed bed;
    bed.unit->values[24] = std::vector<uint8_t>(4, 0);
    UvcExtensionUnit xu(bed.node, 5);
    std::vector<uint8_t> block(100, 0);
    // Offset 8 lies beyond the 4-byte control, so cutting the block would lose the 7. The write is
    // refused and the stored bytes stay as they were.
    block[8] = 7; // a field the control cannot hold
    EXPECT_EQ(xu.writeBlock(24, block.data(), block.size()), EOVERFLOW);
    EXPECT_EQ(bed.unit->values[24], std::vector<uint8_t>(4, 0));
}

TEST(UvcExtensionUnit, LengthIsAskedOncePerSelectorAndErrorsPassThrough)
{
    Bed bed;
    bed.unit->values[12] = std::vector<uint8_t>(100, 0);
    UvcExtensionUnit xu(bed.node, 5);
    std::vector<uint8_t> buffer(100);
    EXPECT_EQ(xu.readBlock(12, buffer.data(), 100), 0);
    EXPECT_EQ(xu.readBlock(12, buffer.data(), 100), 0);
    int lengthQueries = 0;
    // The comparison adds 1 for a length query and 0 for other requests.
    for (const auto& r : bed.node->xuRequests())
        lengthQueries += r.query == UvcQuery::GetLen;
    EXPECT_EQ(lengthQueries, 1);

    bed.unit->errors[12] = EPIPE; // the camera stalls the request
    EXPECT_EQ(xu.readBlock(12, buffer.data(), 100), EPIPE);
    EXPECT_EQ(xu.writeBlock(12, buffer.data(), 100), EPIPE);

    bed.node->unplug();
    // Drops the remembered lengths, so the next read starts without one and meets the unplugged
    // node. A null node below gives the same ENODEV.
    xu.forgetLengths();
    EXPECT_EQ(xu.readBlock(12, buffer.data(), 100), ENODEV);
    EXPECT_EQ(UvcExtensionUnit(nullptr, 5).readBlock(12, buffer.data(), 100), ENODEV);
}
