// The hidraw device over a SOCK_SEQPACKET socket pair, which keeps report boundaries as a hidraw
// node does: the test's end of the pair plays the node.

#include "linux/HidrawDevice.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <string>
#include <vector>

namespace {

using Report = std::vector<uint8_t>;
using HXHid::HidrawDevice;

// Holds both ends of the pair: device reads and writes one end, node is the raw descriptor of the
// other. Each test gets a fresh pair, so no report or wake carries over.
class Hidraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
        node = fds[1];
        // From here on the fixture closes only node; the other end is left to the device.
        device = HidrawDevice::Adopt(fds[0]);
        ASSERT_TRUE(device);
    }
    void TearDown() override
    {
        device.reset();
        if (node >= 0)
            ::close(node);
    }
    // One write makes one packet, which is what keeps a report separate from the next.
    void Deliver(const Report& report) const
    {
        ASSERT_EQ(::write(node, report.data(), report.size()), static_cast<ssize_t>(report.size()));
    }
    // Setting node to -1 keeps TearDown from closing the same number twice, which could hit a
    // descriptor opened since.
    void HangUp()
    {
        ::close(node);
        node = -1;
    }
    // A read on another thread, waiting without limit.
    std::future<int> ReadLater(Report& into)
    {
        // The launch policy forces a real thread. The task keeps a reference to into, so the
        // report must outlive the read and must not be touched until the future is ready. The
        // future's destructor waits for the task, so a read that never ends still blocks the test
        // after Ended has returned false.
        return std::async(std::launch::async, [this, &into] {
            // The filler makes bytes that Read did not write visible; the resize then leaves
            // exactly the bytes it reported, or none on 0 and -1.
            into.assign(64, 0xCC);
            int n = device->Read(into.data(), into.size(), -1);
            into.resize(n > 0 ? static_cast<size_t>(n) : 0);
            return n;
        });
    }
    static bool Ended(std::future<int>& read)
    {
        return read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    }

    int node = -1;
    std::unique_ptr<HidrawDevice> device;
};

TEST_F(Hidraw, ReportsComeAsTheNodeDeliversThemOneReadEach)
{
    struct Case {
        const char* name;
        Report delivered;
        size_t buffer;
        Report read;
    };
    const std::vector<Case> cases = {
        {"numbered: the id stays first", {0x55, 0x01, 0x02}, 64, {0x55, 0x01, 0x02}},
        {"unnumbered", {0x10, 0x20, 0x30, 0x40}, 64, {0x10, 0x20, 0x30, 0x40}},
        {"longer than the buffer: cut", {0x03, 0x01, 0x02, 0x03, 0x04}, 3, {0x03, 0x01, 0x02}},
    };
    // All reports are queued before the first read, so a read that merged two of them or changed
    // their order would show.
    for (const Case& c : cases)
        Deliver(c.delivered);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report buffer(c.buffer, 0xCC);
        // The data is already there, so the one-second limit matters only if the read goes wrong.
        // In the last case a 5-byte report meets a 3-byte buffer: 3 is returned.
        int n = device->Read(buffer.data(), buffer.size(), 1000);
        ASSERT_EQ(n, static_cast<int>(c.read.size()));
        buffer.resize(static_cast<size_t>(n));
        EXPECT_EQ(buffer, c.read);
    }
    uint8_t buffer[8];
    // Also proves that the two bytes cut from the last report were dropped and not kept for
    // another read.
    EXPECT_EQ(device->Read(buffer, sizeof buffer, 0), 0);  // nothing left
    EXPECT_EQ(device->Read(buffer, sizeof buffer, 5), 0);
}

TEST_F(Hidraw, WakeEndsAReadWaitingWithoutLimitAndLosesNoReport)
{
    Report got;
    std::future<int> read = ReadLater(got);
    // The wake may come before or after the other thread enters Read; the result has to be 0 both
    // ways.
    device->WakeRead();
    ASSERT_TRUE(Ended(read));
    EXPECT_EQ(read.get(), 0);

    // A wake asked before the read starts ends it too, once: the next read waits again.
    device->WakeRead();
    // Two wakes before a read count as one: the first read below returns 0 at once, the second
    // returns 0 after its 5 ms timeout.
    device->WakeRead();
    uint8_t buffer[8];
    EXPECT_EQ(device->Read(buffer, sizeof buffer, -1), 0);
    EXPECT_EQ(device->Read(buffer, sizeof buffer, 5), 0);

    // A wake with a report waiting leaves the report for the next read.
    Deliver({0x41, 0x07});
    device->WakeRead();
    // The wake wins over the queued report, so 0 comes back first and the 2 bytes follow in the
    // next read.
    EXPECT_EQ(device->Read(buffer, sizeof buffer, -1), 0);
    read = ReadLater(got);
    ASSERT_TRUE(Ended(read));
    EXPECT_EQ(read.get(), 2);
    EXPECT_EQ(got, (Report{0x41, 0x07}));

    // A report arriving while a read waits without limit ends it.
    read = ReadLater(got);
    Deliver({0x42});
    ASSERT_TRUE(Ended(read));
    EXPECT_EQ(read.get(), 1);
    EXPECT_EQ(got, Report{0x42});
    EXPECT_TRUE(device->CanWakeRead());
}

TEST_F(Hidraw, HangUpFailsWaitingAndLaterReads)
{
    Report got;
    std::future<int> read = ReadLater(got);
    // The read may already be waiting or may start after the close; both must give -1. The two
    // reads further down show that the failure lasts, with a timeout and without.
    HangUp();
    ASSERT_TRUE(Ended(read));
    EXPECT_EQ(read.get(), -1);
    uint8_t buffer[8];
    EXPECT_EQ(device->Read(buffer, sizeof buffer, 5), -1);
    EXPECT_EQ(device->Read(buffer, sizeof buffer, -1), -1);
}

TEST_F(Hidraw, WritesReachTheNodeWholeAndReportRequestsOfANonHidrawNodeFail)
{
    // The leading 0x00 must arrive too: the peer gets all four bytes, in one packet.
    const Report report = {0x00, 0x55, 0x01, 0x02};
    ASSERT_EQ(device->Write(report.data(), report.size()), static_cast<int>(report.size()));
    Report received(64, 0);
    ssize_t n = ::read(node, received.data(), received.size());
    ASSERT_EQ(n, static_cast<ssize_t>(report.size()));
    received.resize(static_cast<size_t>(n));
    EXPECT_EQ(received, report);

    // A socket answers no hidraw request: -1 and the buffer's id byte is left alone.
    uint8_t buffer[64] = {0x07};
    EXPECT_EQ(device->GetFeatureReport(buffer, sizeof buffer), -1);
    EXPECT_EQ(device->GetInputReport(buffer, sizeof buffer), -1);
    EXPECT_EQ(buffer[0], 0x07);
}

TEST(HidrawOpen, RefusesWhatIsNoHidrawNode)
{
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char dir[] = "/tmp/hidraw-test-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/plain";
    int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // A regular file, a missing path, a character device that is not hidraw, and an empty path:
    // being openable is not enough.
    for (const std::string& path : {file, std::string(dir) + "/missing", std::string("/dev/null"), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(HidrawDevice::Open(path), nullptr);
    }
    EXPECT_EQ(HidrawDevice::Adopt(-1), nullptr);
    ::unlink(file.c_str());
    ::rmdir(dir);
}

} // namespace
