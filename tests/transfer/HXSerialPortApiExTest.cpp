/*
 * Checks the serial port class on simulated ports, with the test holding the device end of
 * /dev/ttyACM0 as a plain descriptor. Tests write or read bytes at that end and compare them with
 * what the port returns from its reads or its receive task passes to a Collector. They also cover
 * USB identity, enumeration and line settings, and how a port stops: by a call, by destruction,
 * from inside a handler or when the device vanishes. Deliveries come on the task's thread, so
 * tests wait for a byte count before they compare.
 */
#include "LineSpeed.h"
#include "SerialTestBed.h"

#include <HXTransfer/HXSerialPortApiEx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Joins deliveries into one byte sequence, because a stream may be cut into chunks anywhere. Tests
// therefore compare bytes and use the chunk count only to see whether deliveries have stopped.
class Collector : public IDataReceivedEventHandler1 {
public:
    void handleDataReceived(const Bytes& data) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes.insert(m_bytes.end(), data.begin(), data.end());
        ++m_chunks;
        m_changed.notify_all();
    }
    // True once at least n bytes have arrived in total since construction, counting those received
    // before the call; false when the timeout passes first.
    bool WaitFor(size_t n, int timeoutMs = 5000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_bytes.size() >= n; });
    }
    Bytes Received()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bytes;
    }
    int Chunks()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_chunks;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Bytes m_bytes;
    int m_chunks = 0;
};

class SerialPortEx : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hxtest::UMockdevBed::underWrapper());
        device = bed.deviceFd("/dev/ttyACM0");
        ASSERT_GE(device, 0);
        ::fcntl(device, F_SETFL, ::fcntl(device, F_GETFL) | O_NONBLOCK);
    }
    // Returns only when all bytes are accepted. The descriptor is non-blocking, so a write may
    // take just a part or fail on a full buffer; the loop then waits up to 100 ms for room and
    // tries again. Large data therefore needs the port side to be reading.
    void DeviceWrite(const Bytes& bytes)
    {
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(device, bytes.data() + done, bytes.size() - done);
            if (n > 0) {
                done += static_cast<size_t>(n);
            } else {
                struct pollfd p{device, POLLOUT, 0};
                ::poll(&p, 1, 100);
            }
        }
    }
    // Collects until n bytes are there, or stops with fewer once 2 seconds pass without data. It
    // may return more than n, since each read takes whatever is available up to 256 bytes, so
    // surplus bytes make a comparison fail.
    Bytes DeviceRead(size_t n)
    {
        Bytes out;
        uint8_t buffer[256];
        while (out.size() < n) {
            struct pollfd p{device, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0)
                break;
            ssize_t got = ::read(device, buffer, sizeof buffer);
            if (got <= 0)
                break;
            out.insert(out.end(), buffer, buffer + got);
        }
        return out;
    }

    hxtest::SerialTestBed bed;
    // Device end of the line, opposite to the port under test. Its number comes from the test bed,
    // and the tests do not close it.
    int device = -1;
};

TEST_F(SerialPortEx, CreateReadsTheUsbIdentityAndLocationPath)
{
    auto port = HXSerialPortApiEx::create("/dev/ttyACM0");
    ASSERT_TRUE(port);
    EXPECT_EQ(port->path(), "/dev/ttyACM0");
    EXPECT_EQ(port->manufacturer(), "Tolvar");
    EXPECT_EQ(port->name(), "Parleo");
    EXPECT_EQ(port->serialNumber(), "SN5120");
    EXPECT_EQ(port->vid(), 0x4B5D);
    EXPECT_EQ(port->pid(), 0x5120);
    EXPECT_EQ(port->locationPath(), "4.2");  // port 2 of the hub on root-hub port 4
    EXPECT_FALSE(port->isOpen());

    auto composite = HXSerialPortApiEx::create("/dev/ttyACM1");
    ASSERT_TRUE(composite);
    // Only the port numbers along the USB path count: ttyACM1 sits directly on root-hub port 3, so
    // there is no dot.
    EXPECT_EQ(composite->locationPath(), "3");  // the interface adds no number
    // A device without a manufacturer string gives an empty one, and creation still succeeds.
    EXPECT_EQ(composite->manufacturer(), "");

    auto bluetooth = HXSerialPortApiEx::create("/dev/rfcomm0");
    ASSERT_TRUE(bluetooth);
    // This port has no USB device behind it, so it gets an empty location and zero ids but can
    // still be created.
    EXPECT_EQ(bluetooth->locationPath(), "");
    EXPECT_EQ(bluetooth->vid(), 0);

    // An unknown name and a null name both give an empty pointer, which callers have to check.
    EXPECT_FALSE(HXSerialPortApiEx::create("/dev/ttyACM7"));
    EXPECT_FALSE(HXSerialPortApiEx::create(nullptr));
    EXPECT_EQ(sp_get_location_path_string(nullptr), nullptr);
}

TEST_F(SerialPortEx, LocationPathOfTheSerialLibrarysPort)
{
    sp_port* port = nullptr;
    ASSERT_EQ(sp_get_port_by_name("/dev/ttyACM0", &port), SP_OK);
    const char* path = sp_get_location_path_string(port);
    ASSERT_NE(path, nullptr);
    // Compared while the port is still held, before sp_free_port.
    EXPECT_STREQ(path, "4.2");
    sp_free_port(port);
    ASSERT_EQ(sp_get_port_by_name("/dev/rfcomm0", &port), SP_OK);
    // The C-style function reports a missing location as null, whereas locationPath() gives an
    // empty string for the same port.
    EXPECT_EQ(sp_get_location_path_string(port), nullptr);
    sp_free_port(port);
}

TEST_F(SerialPortEx, EnumerateFiltersByUsbIds)
{
    // Sorts the paths, so the checks do not depend on the order of enumeration.
    auto paths = [](const std::vector<std::shared_ptr<HXSerialPortApiEx>>& ports) {
        std::vector<std::string> out;
        for (auto& p : ports)
            out.push_back(p->path());
        std::sort(out.begin(), out.end());
        return out;
    };
    // A zero id matches any value, but only USB ports are listed: /dev/rfcomm0 is absent although
    // it can be created by name.
    EXPECT_EQ(paths(HXSerialPortApiEx::enumerate(0, 0)), (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyACM1"}));
    EXPECT_EQ(paths(HXSerialPortApiEx::enumerate(0x4B5D, 0x5120)), std::vector<std::string>{"/dev/ttyACM0"});
    // The ids filter independently: here the vendor is left open and the product alone selects
    // ttyACM1.
    EXPECT_EQ(paths(HXSerialPortApiEx::enumerate(0, 0x5248)), std::vector<std::string>{"/dev/ttyACM1"});
    EXPECT_TRUE(HXSerialPortApiEx::enumerate(0x1234, 0).empty());
    auto listed = HXSerialPortApiEx::enumerate(0x4B5D, 0x5120);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->locationPath(), "4.2");
    EXPECT_EQ(listed[0]->serialNumber(), "SN5120");
}

TEST_F(SerialPortEx, LineSettingsStoredWhileClosedAndAppliedWhenOpen)
{
    auto port = HXSerialPortApiEx::create("/dev/ttyACM0");
    ASSERT_TRUE(port);
    // On a closed port the two setters report differently: the baud rate gives true and the stop
    // bits give false, yet both values are in force after open().
    EXPECT_TRUE(port->setBaudrate(1500000));
    EXPECT_FALSE(port->setStopbits(HXSerialPortApiEx::TwoStop));  // stored, yet false
    ASSERT_TRUE(port->open());
    EXPECT_TRUE(port->open());
    // Both ends of a pseudo-terminal share their line settings, so the device descriptor shows
    // what the port applied.
    EXPECT_EQ(hxtest::LineBaudRate(device), 1500000);
    struct termios tio;
    ASSERT_EQ(tcgetattr(device, &tio), 0);
    // CSTOPB set means two stop bits, which proves that the value stored before opening was used
    // despite the false result.
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    EXPECT_TRUE(port->setStopbits(HXSerialPortApiEx::OneStop));
    EXPECT_TRUE(port->setBaudrate(115200));
    ASSERT_EQ(tcgetattr(device, &tio), 0);
    EXPECT_FALSE(tio.c_cflag & CSTOPB);
    EXPECT_EQ(hxtest::LineBaudRate(device), 115200);
    // A pseudo-terminal keeps 8 data bits and no parity whatever is asked; only the result counts.
    EXPECT_TRUE(port->setBits(HXSerialPortApiEx::Data8));
    EXPECT_TRUE(port->setParity(SP_PARITY_NONE));
    EXPECT_FALSE(port->existError());
    EXPECT_TRUE(port->close());
    // Closed for good: the port is released.
    EXPECT_FALSE(port->open());
    // After close() the setter fails too, unlike before the first open, when it stored the value.
    EXPECT_FALSE(port->setBaudrate(9600));
    uint8_t byte = 0;
    // On a released port reads and writes give -1, while an open port without data gives 0.
    EXPECT_EQ(port->read(&byte, 1, 0), -1);
    EXPECT_EQ(port->write(&byte, 1, 0), -1);
    EXPECT_EQ(port->write(Bytes{1}, 10), -1);
    // Calls refused on a closed port do not count as a port error.
    EXPECT_FALSE(port->existError());
}

TEST_F(SerialPortEx, ReadsAndWritesWithTimeouts)
{
    auto port = HXSerialPortApiEx::create("/dev/ttyACM0");
    ASSERT_TRUE(port && port->open());
    port->setBaudrate(1500000);
    // Contains 0x0D, 0x0A and 0x11, bytes that a terminal in cooked mode may translate or swallow,
    // so an exact match shows that the line is raw.
    Bytes frame{0x08, 0xEE, 0x00, 0x01, 0x02, 0x0D, 0x0A, 0x11};
    EXPECT_EQ(port->write(frame.data(), static_cast<unsigned>(frame.size()), 0), static_cast<int>(frame.size()));
    EXPECT_EQ(DeviceRead(frame.size()), frame);
    EXPECT_EQ(port->write(frame, 0), static_cast<int>(frame.size()));  // vector, 0: no limit
    EXPECT_EQ(DeviceRead(frame.size()), frame);

    uint8_t buffer[16] = {0};
    // For a read, timeout 0 returns at once with what is there, here nothing; for the writes above
    // it means no limit.
    EXPECT_EQ(port->read(buffer, sizeof buffer, 0), 0);
    EXPECT_EQ(port->read(buffer, 4, 20), 0);  // nothing within the timeout
    std::thread deviceSide([&] {
        DeviceWrite({1, 2});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        DeviceWrite({3, 4, 5});
    });
    // Larger than the request and filled with 0xAA, so bytes written past the requested 5 would
    // show.
    Bytes into(8, 0xAA);
    EXPECT_EQ(port->read(into, 5, 2000), 5);  // blocking read joins the split delivery
    deviceSide.join();
    EXPECT_EQ(into, (Bytes{1, 2, 3, 4, 5, 0xAA, 0xAA, 0xAA}));
    Bytes tooSmall(2);
    // The count of 5 exceeds the vector's 2 bytes, so the call fails at once and does not resize
    // the vector.
    EXPECT_EQ(port->read(tooSmall, 5, 10), -1);  // refused rather than overrun
    port->close();
}

TEST_F(SerialPortEx, ReceiveTaskDeliversEveryByteInOrder)
{
    auto port = HXSerialPortApiEx::create("/dev/ttyACM0");
    ASSERT_TRUE(port && port->open());
    Collector collector;
    port->addDataReceivedEventHandler(&collector);
    port->startReceive();
    // Repeated on purpose: two tasks reading one port could swap chunks, which the comparison
    // below would reveal.
    port->startReceive();
    Bytes sent;
    for (int chunk = 0; chunk < 40; ++chunk) {
        // Varies the size to hit different read boundaries: chunk 0 has 1 byte, chunk 1 has 38,
        // chunk 18 has 667, and chunk 19 wraps around to 4.
        Bytes part(static_cast<size_t>(1 + (chunk * 37) % 700));
        // Each byte is its position in the whole stream modulo 256, so chunk 1 starts with 1. A
        // lost, doubled or swapped piece breaks the sequence.
        for (size_t i = 0; i < part.size(); ++i)
            part[i] = static_cast<uint8_t>(sent.size() + i);
        DeviceWrite(part);
        sent.insert(sent.end(), part.begin(), part.end());
    }
    ASSERT_TRUE(collector.WaitFor(sent.size()));
    EXPECT_EQ(collector.Received(), sent);
    port->stopReceive();  // returns at once: the wait is woken
    EXPECT_FALSE(port->isReceiving());
    // Stopping the task leaves the port open; closing is a separate step.
    EXPECT_TRUE(port->isOpen());
    EXPECT_TRUE(port->close());
}

TEST_F(SerialPortEx, CloseWhileDataFlowsStopsDeliveries)
{
    auto port = HXSerialPortApiEx::create("/dev/ttyACM0");
    ASSERT_TRUE(port && port->open());
    Collector collector;
    port->addDataReceivedEventHandler(&collector);
    port->startReceive();
    std::atomic<bool> stop{false};
    std::thread deviceSide([&] {
        Bytes burst(256, 0x5A);
        // Writes directly instead of through DeviceWrite, which would not return once the closed
        // port stops draining the line. Here the stop flag is looked at after every attempt, at
        // most 5 ms apart when the line is full.
        while (!stop) {
            ssize_t n = ::write(device, burst.data(), burst.size());
            if (n <= 0) {
                struct pollfd p{device, POLLOUT, 0};
                ::poll(&p, 1, 5);
            }
        }
    });
    // Sixteen bursts of 256 bytes have arrived by then, so the close falls into a running flow.
    ASSERT_TRUE(collector.WaitFor(4096));
    EXPECT_TRUE(port->close());
    // Taken after close() returned, while the device keeps writing: a delivery that outlived the
    // close would raise the count within the 20 ms.
    int chunks = collector.Chunks();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(collector.Chunks(), chunks);
    EXPECT_FALSE(port->isReceiving());
    stop = true;
    deviceSide.join();
}

TEST_F(SerialPortEx, DestroyingAReceivingPortStopsItsTask)
{
    // Declared outside the block so that it outlives the port and can still be inspected, and so
    // that a late delivery would be recorded.
    Collector collector;
    {
        auto port = HXSerialPortApiEx::create("/dev/ttyACM0");
        ASSERT_TRUE(port && port->open());
        port->addDataReceivedEventHandler(&collector);
        port->startReceive();
        DeviceWrite({1, 2, 3});
        ASSERT_TRUE(collector.WaitFor(3));
    }
    DeviceWrite({4});
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(collector.Received(), (Bytes{1, 2, 3}));
}

TEST_F(SerialPortEx, DeviceThatVanishesMidReadEndsTheTaskAndShowsAsError)
{
    auto port = HXSerialPortApiEx::create("/dev/ttyACM0");
    ASSERT_TRUE(port && port->open());
    Collector collector;
    port->addDataReceivedEventHandler(&collector);
    port->startReceive();
    DeviceWrite({1, 2, 3});
    ASSERT_TRUE(collector.WaitFor(3));
    std::promise<int> ownerRead;
    // A second reader beside the receive task, so the hang-up meets both of them waiting on the
    // same port.
    std::thread owner([&] {
        uint8_t buffer[64];
        ownerRead.set_value(port->read(buffer, sizeof buffer, 300));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The device end goes away: the kernel hangs the line up, as on a USB unplug. The test bed
    // keeps its descriptor number, now pointing at /dev/null.
    int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    ASSERT_GE(null, 0);
    // Replacing the descriptor closes the old device end in the same step and leaves the fixture
    // with a valid number.
    ASSERT_EQ(::dup2(null, device), device);
    ::close(null);
    // Waits up to 5 seconds for the task to end by itself; nobody calls stopReceive here.
    for (int i = 0; i < 2500 && port->isReceiving(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(port->isReceiving());
    EXPECT_TRUE(port->existError());
    owner.join();
    // Either 0 for a timeout or a negative error is accepted, since it depends on timing which one
    // the reader sees. What it must not report is data.
    EXPECT_LE(ownerRead.get_future().get(), 0);
    EXPECT_TRUE(port->isOpen());  // open until the owner closes it
    EXPECT_TRUE(port->close());
    // The hang-up must not reach the handler as extra bytes.
    EXPECT_EQ(collector.Received(), (Bytes{1, 2, 3}));
}

// Closes its port from inside a delivery.
class ClosingCollector : public Collector {
public:
    // Not owned; has to be set before receiving starts.
    HXSerialPortApiEx* port = nullptr;
    void handleDataReceived(const Bytes& data) override
    {
        port->close();
        // Recorded only after close() returned, so a successful WaitFor proves that the close did
        // not block on its own task.
        Collector::handleDataReceived(data);
    }
};

TEST_F(SerialPortEx, CloseFromAHandlerDoesNotHang)
{
    auto port = HXSerialPortApiEx::create("/dev/ttyACM0");
    ASSERT_TRUE(port && port->open());
    ClosingCollector collector;
    collector.port = port.get();
    port->addDataReceivedEventHandler(&collector);
    port->startReceive();
    DeviceWrite({9});
    ASSERT_TRUE(collector.WaitFor(1));
    // A close made on the task cannot wait for that task to end, so isReceiving() may stay true
    // for a moment and is polled.
    for (int i = 0; i < 2500 && port->isReceiving(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(port->isReceiving());
    EXPECT_FALSE(port->isOpen());
}

} // namespace
