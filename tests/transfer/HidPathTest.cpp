/*
 * Checks the functions that compose and take apart instance and interface paths, on plain strings
 * without any device. The instance text is built from ids, interface and collection; the interface
 * path then joins it with the node and a collection index. The last test combines both parts to
 * show that a path can be rewritten into that of a sibling collection.
 */
#include <HXTransfer/HidApiEx.h>

#include <gtest/gtest.h>

namespace {

// Here collection counts from 1, and collections is the total on the node.
struct InstanceCase {
    uint16_t vid, pid;
    int interfaceNumber;
    bool composite;
    int collection, collections;
    const char* expected;
};

TEST(HidInstancePath, ComposedAsTheDeviceTablesMatchIt)
{
    // The MI part needs a composite device and an interface number of at least 0, and is written
    // in hex: 12 gives MI_0C. The COL part appears only when there is more than one collection.
    const InstanceCase cases[] = {
        {0x4B5D, 0x5126, 0, true, 3, 3, "VID_4B5D&PID_5126&MI_00&COL03"},
        {0x4B5D, 0x5126, 1, true, 1, 1, "VID_4B5D&PID_5126&MI_01"},
        {0x4B5D, 0x5114, 4, true, 2, 2, "VID_4B5D&PID_5114&MI_04&COL02"},
        {0x4b5d, 0x6154, 3, true, 4, 4, "VID_4B5D&PID_6154&MI_03&COL04"},
        {0x1234, 0x00ab, 0, false, 1, 1, "VID_1234&PID_00AB"},
        {0x1234, 0x0001, 0, false, 2, 3, "VID_1234&PID_0001&COL02"},
        {0x1234, 0x0001, 12, true, 1, 1, "VID_1234&PID_0001&MI_0C"},
        {0x1234, 0x0001, -1, true, 1, 1, "VID_1234&PID_0001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HXHid::ComposeInstancePath(c.vid, c.pid, c.interfaceNumber, c.composite, c.collection, c.collections),
                  c.expected);
    }
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // Continues after the inserted text, so a replacement that contains the search text is not
    // replaced again. The search text must not be empty.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

TEST(HidInterfacePath, CarriesNodeInstanceAndCollectionIndex)
{
    std::string path = HXHid::ComposeInterfacePath("/dev/hidraw3", "VID_4B5D&PID_6160&MI_00&COL03", 2);
    EXPECT_EQ(path, "/dev/hidraw3#vid_4b5d&pid_6160&mi_00&col03&0002#{4d1e55b2-f16f-11cf-88cb-001111000030}");
    EXPECT_EQ(HXHid::NodeOfInterfacePath(path), "/dev/hidraw3");
    EXPECT_EQ(HXHid::NodeOfInterfacePath("/dev/hidraw7"), "/dev/hidraw7");
}

TEST(HidInterfacePath, SiblingCollectionRewriteGivesTheSiblingsPath)
{
    // The dongle reaches its firmware-data collection by rewriting the command collection's path.
    std::string col03 = HXHid::ComposeInterfacePath("/dev/hidraw3", "VID_4B5D&PID_6160&MI_00&COL03", 2);
    std::string col04 = HXHid::ComposeInterfacePath("/dev/hidraw3", "VID_4B5D&PID_6160&MI_00&COL04", 3);
    // Both places must change, as COL counts from 1 and the index from 0: COL04 goes with 0003.
    EXPECT_EQ(replaceAll(replaceAll(col03, "&col03", "&col04"), "&0002#{", "&0003#{"), col04);
}

} // namespace
