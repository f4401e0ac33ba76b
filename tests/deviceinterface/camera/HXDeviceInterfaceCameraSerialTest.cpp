/*
 * Checks the raw byte channel of the camera interface against a pseudo-terminal pair, while the
 * camera itself is emulated. The return values separate three states: without a channel raw reads
 * and writes give -1, after a failed open they give -2 until closeSerial, and on an open channel
 * they give byte counts. Every test builds its own Bed, so no channel state carries over.
 */
#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

#include "CameraEmulator.h"

#include <hxtest/PtyPair.h>

#include <gtest/gtest.h>

namespace {

struct Bed {
    std::shared_ptr<hxemu::FakeVideoSystem> system = std::make_shared<hxemu::FakeVideoSystem>();
    hxemu::CameraEmulator camera;
    hxtest::PtyPair pty;
    HXDeviceInterfaceCamera cam{"PID_5236", 0x4B5D, 0x5236, "Helmix 5236", [](std::string) {}, system};
    Bed() { camera.plugInto(*system); }
};

} // namespace

TEST(HXDeviceInterfaceCameraSerial, WithoutSideChannelRawIoIsMinusOne)
{
    Bed bed;
    unsigned char data[4] = {1, 2, 3, 4};
    EXPECT_FALSE(bed.cam.isSerialOpend());
    EXPECT_EQ(bed.cam.writeData(data, 4), -1);
    EXPECT_EQ(bed.cam.readData(data, 4, 10), -1);
}

TEST(HXDeviceInterfaceCameraSerial, BytesTravelBothWaysOverThePty)
{
    Bed bed;
    ASSERT_TRUE(bed.cam.openSerial(bed.pty.slaveName()));
    EXPECT_TRUE(bed.cam.isSerialOpend());
    // A second open of an open channel succeeds without reopening.
    EXPECT_TRUE(bed.cam.openSerial("/dev/does-not-matter"));

    unsigned char request[] = {0x08, 0xEE, 0x00, 0x00, 0x00, 0x07, 0x01};
    EXPECT_EQ(bed.cam.writeData(request, sizeof request), static_cast<int>(sizeof request));
    EXPECT_EQ(bed.pty.readMasterExactly(sizeof request, 2000),
              std::vector<uint8_t>(request, request + sizeof request));

    ASSERT_TRUE(bed.pty.writeMaster({0x09, 0xFF, 0x01, 0x02}));
    unsigned char reply[16] = {};
    int got = 0;
    // A read may deliver only part of the four bytes, so the pieces are added up behind each
    // other; the 20 attempts keep a lost byte from hanging the test.
    for (int attempt = 0; attempt < 20 && got < 4; ++attempt) {
        int n = bed.cam.readData(reply + got, static_cast<int>(sizeof reply) - got, 100);
        ASSERT_GE(n, 0);
        got += n;
    }
    ASSERT_EQ(got, 4);
    EXPECT_EQ(reply[0], 0x09);
    EXPECT_EQ(reply[3], 0x02);

    // The camera side works independently of the channel.
    ASSERT_TRUE(bed.cam.open());
    // close ends the serial channel together with the camera, so the next write is back at -1.
    bed.cam.close();
    EXPECT_FALSE(bed.cam.isSerialOpend());
    EXPECT_EQ(bed.cam.writeData(request, sizeof request), -1);
}

TEST(HXDeviceInterfaceCameraSerial, ChannelThatDoesNotOpenIsMinusTwo)
{
    Bed bed;
    EXPECT_FALSE(bed.cam.openSerial("/dev/helmix-no-such-port"));
    EXPECT_FALSE(bed.cam.isSerialOpend());
    unsigned char data[2] = {0, 0};
    EXPECT_EQ(bed.cam.writeData(data, 2), -2);
    EXPECT_EQ(bed.cam.readData(data, 2, 10), -2);
    // closeSerial clears the failed state as well: the same write changes from -2 to -1.
    bed.cam.closeSerial();
    EXPECT_EQ(bed.cam.writeData(data, 2), -1);
    // Now a port that opens.
    EXPECT_TRUE(bed.cam.openSerial(bed.pty.slaveName()));
    EXPECT_TRUE(bed.cam.isSerialOpend());
}
