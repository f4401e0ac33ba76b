/*
 * Tests the serial link of the camera: the bytes of host frames, the cutting of received bytes
 * into reply frames, the check of a reply, and the search for the port. The frame tests need no
 * port, since they call static builders or feed split() directly. The search tests run once
 * against the emulated port of a SerialBed and once with a frame writer in place of a port. In
 * both, write() works only between a successful findAndOpen() and release().
 */
#include <HXDevice/CameraSerialLink.h>
#include <HXDevice/UpdaterA5236.h>

#include <HXTransfer/IDataReceive.h>

#include "SerialTestSupport.h"

#include <gtest/gtest.h>

using HXCamera::CameraSerialLink;
using Bytes = std::vector<uint8_t>;

namespace {

// The link is built with a receive handler, but these tests look at the return value of split() or
// at the emulator, so received data can be dropped.
struct NullHandler : IDataReceivedEventHandler1 {
    void handleDataReceived(const std::vector<uint8_t>&) override {}
};

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

TEST(CameraSerialLink, HostFramesOfTheLogUpload)
{
    // After the five lead bytes come the command, high byte first (08 01), and the total frame
    // length, low byte first (0A 00 is 10). The last byte is the sum of all bytes before it modulo
    // 256: 08+EE+08+01+0A = 0x109, which leaves 09. With one payload byte the length becomes 0B
    // and the sum 0x10E, which leaves 0E.
    EXPECT_EQ(CameraSerialLink::buildFrame(0x801, nullptr, 0),
              (Bytes{0x08, 0xEE, 0x00, 0x00, 0x00, 0x08, 0x01, 0x0A, 0x00, 0x09}));
    const uint8_t one = 0x01;
    EXPECT_EQ(CameraSerialLink::buildFrame(0x804, &one, 1),
              (Bytes{0x08, 0xEE, 0x00, 0x00, 0x00, 0x08, 0x04, 0x0B, 0x00, 0x01, 0x0E}));
}

TEST(CameraSerialLink, StartCommandAndDataPacketLayout)
{
    const Bytes start = UpdaterA5236::startCommand(1000, 3);
    ASSERT_EQ(start.size(), 26u);
    // The length 1A 00 is 26, checksum included. F2 01 is 498, the data bytes in one packet, E8 03
    // 00 00 is the image size 1000, and 03 00 00 00 is the packet count.
    const Bytes head = {0x08, 0xEE, 0x00, 0x00, 0x00, 0x07, 0x01, 0x1A, 0x00, 0x00, 0x05, 0xF2, 0x01,
                        0xE8, 0x03, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x07};
    EXPECT_EQ(Bytes(start.begin(), start.end() - 1), head);
    EXPECT_EQ(start.back(), CameraSerialLink::checksum(start.data(), 25));

    // Two packets' worth of data lets packet 1 be filled completely. With the factor 7, byte 498
    // is 158 while byte 0 is 0, so a packet cut from the wrong offset shows up.
    Bytes image(2 * 498, 0);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 7);
    // The 512 bytes are 9 of header, 4 of packet index with the low byte first, 498 of data and 1
    // of checksum. Packet 1 starts at image byte 498, and the length field 00 02 is 0x200, again
    // 512.
    const Bytes packet = UpdaterA5236::dataPacket(1, image.data());
    ASSERT_EQ(packet.size(), 512u);
    EXPECT_EQ(Bytes(packet.begin(), packet.begin() + 13),
              (Bytes{0x08, 0xEE, 0x00, 0x00, 0x00, 0x07, 0x03, 0x00, 0x02, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(std::equal(packet.begin() + 13, packet.begin() + 511, image.begin() + 498));
    EXPECT_EQ(packet.back(), CameraSerialLink::checksum(packet.data(), 511));
}

TEST(CameraSerialLink, SplitterCutsFramesAcrossDeliveries)
{
    NullHandler handler;
    CameraSerialLink link(nullptr, &handler);
    const Bytes a = hxemu::Camera5236SerialEmulator::reply(0x10802, Bytes(13, 1));
    const Bytes b = hxemu::Camera5236SerialEmulator::reply(0x10803, {0, 0, 0, 0, 'x'});

    // A frame that ends in the next delivery waits in the cache.
    auto frames = link.split(Bytes(a.begin(), a.begin() + 12));
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(link.cacheSize(), 12u);
    frames = link.split(Bytes(a.begin() + 12, a.end()));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], a);
    EXPECT_EQ(link.cacheSize(), 0u);

    // Garbage in front is dropped; two frames in one delivery come out in order.
    frames = link.split(concat({{0x55, 0x09, 0x13}, a, b}));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], a);
    EXPECT_EQ(frames[1], b);

    // A short tail is cached, not lost.
    frames = link.split(concat({b, {0x09, 0xFF}}));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(link.cacheSize(), 2u);
    link.clearCache();
}

TEST(CameraSerialLink, SplitterEdgeCasesWithoutSync)
{
    NullHandler handler;
    CameraSerialLink link(nullptr, &handler);
    // No 09 FF 00 anywhere: bytes 7 and 8 decide. A length of 0 drops everything.
    Bytes noSync = {1, 2, 3, 4, 5, 6, 7, 0, 0, 10, 11};
    EXPECT_TRUE(link.split(noSync).empty());
    EXPECT_EQ(link.cacheSize(), 0u);
    // A length of 10 cuts a frame that the handler then rejects (no 09 FF lead).
    Bytes cut = {1, 2, 3, 4, 5, 6, 7, 10, 0, 9};
    auto frames = link.split(cut);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_FALSE(CameraSerialLink::isValidReply(frames[0]));
    // A length beyond the bytes present waits.
    Bytes longer = {1, 2, 3, 4, 5, 6, 7, 50, 0, 9};
    EXPECT_TRUE(link.split(longer).empty());
    EXPECT_EQ(link.cacheSize(), 10u);
}

TEST(CameraSerialLink, ReplyValidity)
{
    const Bytes good = hxemu::Camera5236SerialEmulator::reply(0x10705, {1});
    EXPECT_TRUE(CameraSerialLink::isValidReply(good));
    EXPECT_EQ(CameraSerialLink::commandOf(good), 0x10705u);
    // Each bad reply breaks one rule: the first has the host's lead byte 08 instead of 09, the
    // second states a length of 20 that it does not have, and the third ends after nine bytes,
    // right behind the length field.
    Bytes wrongLead = good;
    wrongLead[0] = 0x08;
    EXPECT_FALSE(CameraSerialLink::isValidReply(wrongLead));
    Bytes shortOfLength = good;
    shortOfLength[7] = 20;
    EXPECT_FALSE(CameraSerialLink::isValidReply(shortOfLength));
    EXPECT_FALSE(CameraSerialLink::isValidReply(Bytes(good.begin(), good.begin() + 9)));
}

TEST(CameraSerialLink, SearchMatchesTheLocationPathExactly)
{
    SerialBed bed;
    NullHandler handler;
    CameraSerialLink link(nullptr, &handler);
    bed.attach(link);
    std::atomic<bool> stop{false};
    ASSERT_EQ(link.findAndOpen(stop), CameraSerialLink::SearchResult::Opened);
    // The bed lists a camera with the same ids on location 4.3 first, so one listing is enough
    // only if the link compares the location path and moves on to the next entry.
    EXPECT_EQ(bed.listings, 1);
    EXPECT_GT(link.write(CameraSerialLink::buildFrame(0x801, nullptr, 0)), 0);
    EXPECT_TRUE(bed.emulator.waitFor(0x801, 2000));
    link.release();
    EXPECT_FALSE(link.holdsPort());

    // "4" is a prefix of "4.2", and an empty path matches only an empty one.
    ASSERT_EQ(bed.locationPath, "4.2");
    for (const char* path : {"4", "", "4.2.1"}) {
        // The bed counts listings for every link attached to it, so the count starts again for
        // each path. A failed search must list the ports exactly kSearchAttempts times.
        bed.listings = 0;
        CameraSerialLink miss(nullptr, &handler);
        bed.attach(miss);
        miss.setLocationPath(path);
        EXPECT_EQ(miss.findAndOpen(stop), CameraSerialLink::SearchResult::NotFound) << path;
        EXPECT_EQ(bed.listings, CameraSerialLink::kSearchAttempts);
    }
    // This link still has the matching location path, so only the stop flag can keep it from
    // opening the port again.
    stop = true;
    EXPECT_EQ(link.findAndOpen(stop), CameraSerialLink::SearchResult::Stopped);
}

TEST(CameraSerialLink, FrameWriterStandsInForThePort)
{
    NullHandler handler;
    CameraSerialLink link(nullptr, &handler);
    int listings = 0;
    link.setPortLister([&](uint16_t, uint16_t) {
        ++listings;
        return std::vector<HXCamera::ListedSerialPort>{};
    });
    int sleeps = 0;
    link.setSleepFunction([&](std::chrono::milliseconds) { ++sleeps; });
    std::vector<Bytes> written;
    int answer = 1;
    link.setFrameWriter([&](const Bytes& frame) {
        written.push_back(frame);
        return answer;
    });
    const Bytes frame = CameraSerialLink::buildFrame(0x801, nullptr, 0);
    EXPECT_EQ(link.write(frame), -1) << "nothing is written before the search opened the port";
    std::atomic<bool> stop{false};
    ASSERT_EQ(link.findAndOpen(stop), CameraSerialLink::SearchResult::Opened);
    // With a frame writer set, the search succeeds without asking for a port list, but it still
    // pauses once.
    EXPECT_EQ(listings, 0);
    EXPECT_EQ(sleeps, 1);
    EXPECT_TRUE(link.holdsPort());
    EXPECT_FALSE(link.portError());
    EXPECT_EQ(link.write(frame), 1);
    // A writer answer of 0 counts as a failed write and is turned into -1. That frame did reach
    // the writer, so two frames are recorded, while the attempt before the search left none.
    answer = 0;
    EXPECT_EQ(link.write(frame), -1);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], frame);
    link.release();
    EXPECT_FALSE(link.holdsPort());
    EXPECT_EQ(link.write(frame), -1);
    stop = true;
    EXPECT_EQ(link.findAndOpen(stop), CameraSerialLink::SearchResult::Stopped);
}
