/*
 * Checks the plain serial port class over a pseudo-terminal pair: the port opens the slave end,
 * and the test plays the device at the master end. Bytes are sent both ways, and line settings are
 * read back through the master. This class reports failed reads and writes as 0, not as a negative
 * value, so callers cannot tell an error from a timeout by the result.
 */
#include <HXTransfer/HXSerialPortApi.h>
#include <hxtest/PtyPair.h>

#include <gtest/gtest.h>

#include <chrono>
#include <termios.h>
#include <thread>

namespace {

using Bytes = std::vector<uint8_t>;

class SerialPort : public ::testing::Test {
protected:
    // Queried at the master end, which shares its settings with the slave, so it shows what the
    // port applied without touching the port.
    speed_t LineSpeed()
    {
        struct termios tio;
        EXPECT_EQ(tcgetattr(pty.masterFd(), &tio), 0);
        return cfgetospeed(&tio);
    }
    // Reads until n bytes were collected or a read came back empty.
    Bytes ReadJoined(HXSerialPortApi& port, size_t n)
    {
        Bytes joined;
        uint8_t buffer[256];
        // One read may return just a part of a message, so pieces are appended until n bytes are
        // there. The result can exceed n, as a read takes up to 256 bytes, and a pause longer than
        // 500 ms ends it early.
        while (joined.size() < n) {
            int got = port.read(buffer, sizeof buffer, 500);
            if (got <= 0)
                break;
            joined.insert(joined.end(), buffer, buffer + got);
        }
        return joined;
    }

    hxtest::PtyPair pty;
};

TEST_F(SerialPort, OpensRawAt1500000AndMovesBytesBothWays)
{
    HXSerialPortApi port(pty.slaveName(), 1500000);
    ASSERT_TRUE(port.open());
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(LineSpeed(), static_cast<speed_t>(B1500000));

    Bytes request{0x08, 0xEE, 0x00, 0x0A, 0x0D, 0x11, 0x13, 0xFF};  // CR, LF, XON, XOFF pass raw
    EXPECT_EQ(port.write(request.data(), static_cast<int>(request.size())), static_cast<int>(request.size()));
    EXPECT_EQ(pty.readMasterExactly(request.size(), 2000), request);

    ASSERT_TRUE(pty.writeMaster({0x09, 0xFF, 0x0D, 0x0A}));
    EXPECT_EQ(ReadJoined(port, 4), (Bytes{0x09, 0xFF, 0x0D, 0x0A}));
}

TEST_F(SerialPort, AMessageSplitOverSeveralDeliveriesIsJoinedByTheCaller)
{
    HXSerialPortApi port(pty.slaveName(), 1500000);
    ASSERT_TRUE(port.open());
    // The 15 ms pauses make separate deliveries likely while staying well below the 500 ms that
    // ReadJoined allows per read.
    std::thread device([&] {
        pty.writeMaster({1, 2, 3});
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        pty.writeMaster({4, 5});
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        pty.writeMaster({6});
    });
    Bytes joined = ReadJoined(port, 6);
    device.join();
    EXPECT_EQ(joined, (Bytes{1, 2, 3, 4, 5, 6}));
}

TEST_F(SerialPort, ReadTimeouts)
{
    HXSerialPortApi port(pty.slaveName(), 115200);
    ASSERT_TRUE(port.open());
    uint8_t buffer[8];
    EXPECT_EQ(port.read(buffer, sizeof buffer, 0), 0);
    EXPECT_EQ(port.read(buffer, sizeof buffer, 20), 0);
    ASSERT_TRUE(pty.writeMaster({0x42}));
    // Lets the byte reach the slave end first, so the 0 from the negative timeout cannot be put
    // down to missing data.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(port.read(buffer, sizeof buffer, -1), 0);  // negative: at once, without reading
    EXPECT_EQ(port.read(buffer, sizeof buffer, 0), 1);   // timeout 0 still polls once
    EXPECT_EQ(buffer[0], 0x42);
}

TEST_F(SerialPort, BaudRateAppliesAtTheNextOpenAndOtherLineSettingsAreRefused)
{
    HXSerialPortApi port(pty.slaveName(), 1500000);
    ASSERT_TRUE(port.open());
    // Accepted while open but only stored: the line keeps 1500000 until the port is closed and
    // opened again.
    EXPECT_TRUE(port.setBaudRate(115200));
    EXPECT_FALSE(port.setParity(HXSerialPortApi::EvenParity));
    EXPECT_FALSE(port.setDataBits(HXSerialPortApi::Data7));
    EXPECT_FALSE(port.setStopBits(HXSerialPortApi::TwoStop));
    EXPECT_FALSE(port.setFlowControl(HXSerialPortApi::HardwareControl));
    EXPECT_TRUE(port.open());  // already open: nothing reapplied
    EXPECT_EQ(LineSpeed(), static_cast<speed_t>(B1500000));
    port.close();
    EXPECT_FALSE(port.IsOpen());
    ASSERT_TRUE(port.open());
    EXPECT_EQ(LineSpeed(), static_cast<speed_t>(B115200));
    struct termios tio;
    ASSERT_EQ(tcgetattr(pty.masterFd(), &tio), 0);
    // With the mask, size, parity and stop bits are compared at once: 8 data bits, no parity, one
    // stop bit. The refused settings were not kept for the reopen either.
    EXPECT_EQ(tio.c_cflag & (CSIZE | PARENB | CSTOPB), static_cast<tcflag_t>(CS8));
}

TEST_F(SerialPort, FlushDiscardsPendingInput)
{
    HXSerialPortApi port(pty.slaveName(), 1500000);
    ASSERT_TRUE(port.open());
    ASSERT_TRUE(pty.writeMaster({1, 2, 3}));
    // The bytes have to be in the input queue before the flush, or they would arrive after it and
    // be read.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    port.flush();
    uint8_t buffer[8];
    EXPECT_EQ(port.read(buffer, sizeof buffer, 5), 0);
}

TEST_F(SerialPort, MissingPortAndUnsupportedRateFail)
{
    HXSerialPortApi missing("/dev/ttyHX-does-not-exist", 1500000);
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.IsOpen());
    uint8_t byte = 1;
    // With no open port, write and read return 0 at once instead of failing with a negative value.
    EXPECT_EQ(missing.write(&byte, 1), 0);
    EXPECT_EQ(missing.read(&byte, 1, 5), 0);

    // The slave exists and opens at other rates, so the failure comes from the rate alone; termios
    // has no constant for 12345.
    HXSerialPortApi oddRate(pty.slaveName(), 12345);
    EXPECT_FALSE(oddRate.open());
}

TEST_F(SerialPort, PeerThatDisappearsGivesEmptyReadsAndFailedWrites)
{
    HXSerialPortApi port(pty.slaveName(), 1500000);
    ASSERT_TRUE(port.open());
    pty.closeSlaveKeeper();
    // Closing the master hangs up the slave that the port still holds open, much like a device
    // being unplugged.
    pty.closeMaster();
    uint8_t buffer[16] = {0};
    // The buffer has room and the line is gone, yet the result is the same 0 as for a quiet line.
    EXPECT_EQ(port.read(buffer, sizeof buffer, 20), 0);
    EXPECT_EQ(port.write(buffer, sizeof buffer), 0);
    port.close();
}

} // namespace
