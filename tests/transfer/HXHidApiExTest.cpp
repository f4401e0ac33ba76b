/*
 * Checks the HID transport against a fake HID bus, both with its own receive task, which hands
 * reports to handlers, and in event mode, where the owner pulls them. The fixture puts three fake
 * devices on the bus; a test creates a transport from a path or part of one, pushes input reports
 * into a device, and judges the outcome by handler calls, return codes and the device's count of
 * open handles. Handlers are called on another thread, so tests wait on a Collector before
 * comparing. Handlers are registered by raw pointer, so the transport has to be closed or
 * destroyed before its handler goes out of scope.
 */
#include "HidTestBed.h"

#include <HXTransfer/HXHidApiEx.h>
#include <hxemu/FakeHidBus.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <thread>

namespace {

using Report = std::vector<uint8_t>;

// Stores delivered reports together with the ids of the threads that delivered them. The
// delivering thread writes while the test thread reads, so every access goes through m_mutex.
class Collector : public IDataReceivedEventHandler {
public:
    void HandleDataReceived(const Report& data) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(data);
        m_threads.insert(std::this_thread::get_id());
        // Wakes WaitFor after the report is stored, so its size check already sees the new entry.
        m_changed.notify_all();
    }
    // Returns true as soon as at least n reports are stored, even if they came before the call,
    // and false after 5 seconds. Surplus reports do not fail it, so a test that needs an exact set
    // compares Reports() afterwards.
    bool WaitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_reports.size() >= n; });
    }
    // Hands out a copy made under the lock, so a delivery during the comparison cannot change what
    // is compared.
    std::vector<Report> Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    // Counts distinct thread ids, not deliveries: two reports from one task give 1.
    size_t Threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Report> m_reports;
    std::set<std::thread::id> m_threads;
};

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty match is found at every
// position.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

class HidTransport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the
        // wrapper.
        ASSERT_TRUE(hxtest::UMockdevBed::underWrapper());
        // The returned objects are the device side: tests push reports, set answers and count
        // handles through them while the transport uses the same node from the host side.
        rx = bus->Add(hxtest::HidTestBed::kRxNode);
        tx = bus->Add(hxtest::HidTestBed::kTxNode);
        dongle = bus->Add(hxtest::HidTestBed::kDongleNode);
    }
    // Waits until the device's queued input reports were taken by the node reader.
    static void Drained(const std::shared_ptr<hxemu::FakeHidDevice>& device)
    {
        // Gives up after 2000 sleeps of 1 ms, roughly two seconds, and returns either way, so a
        // caller cannot tell a timeout from an empty queue.
        for (int i = 0; i < 2000 && device->PendingInputReports() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Members are destroyed in reverse order, so the devices and the bus go before the bed they
    // were set up on.
    hxtest::HidTestBed bed;
    hxemu::ScopedFakeHidBus bus;
    std::shared_ptr<hxemu::FakeHidDevice> rx, tx, dongle;
};

TEST_F(HidTransport, ReceiveTaskHandsEachReportOfItsCollectionToTheHandlers)
{
    // Part of a device path is enough here; it picks one collection of the interface, and the
    // reports pushed below are filtered by that choice.
    auto transport = HXHidApiEx::Create("VID_4B5D&PID_5126&MI_00&COL03");
    ASSERT_TRUE(transport);
    Collector collector;
    transport->AddDataReceivedEventHandler(&collector);
    ASSERT_TRUE(transport->OpenTransfer());
    ASSERT_TRUE(transport->OpenTransfer());  // already open: no second task
    // A full 64-byte report whose first byte, 0x03, is the report id; like 0x04 below it belongs
    // to the opened collection.
    Report vendor(64, 0);
    vendor[0] = 0x03;
    vendor[1] = 0x81;
    // Pushed first on purpose: if it were not filtered out, it would be the first entry of
    // Reports() and the comparison would fail.
    rx->PushInputReport({0x01, 0x01});  // consumer collection's report: not ours
    rx->PushInputReport(vendor);
    rx->PushInputReport({0x04, 0x22, 0x33});
    ASSERT_TRUE(collector.WaitFor(2));
    // Reports keep their order and their leading id byte, and a 3-byte report is not padded to the
    // length of the one before it.
    EXPECT_EQ(collector.Reports(), (std::vector<Report>{vendor, {0x04, 0x22, 0x33}}));
    // A second task started by the repeated OpenTransfer could show up here as a second thread id.
    EXPECT_EQ(collector.Threads(), 1u);
    EXPECT_TRUE(transport->CloseTransfer());
    EXPECT_EQ(rx->OpenHandles(), 0);
}

TEST_F(HidTransport, TwoCollectionsOfOneInterfaceShareOneHandleAndGetOnlyTheirReports)
{
    auto commands = HXHidApiEx::Create("VID_4B5D&PID_6160&COL03");
    ASSERT_TRUE(commands);
    // The sibling collection's path as the dongle derives it.
    std::string siblingPath = replaceAll(replaceAll(commands->Path(), "&col03", "&col04"), "&0002#{", "&0003#{");
    // Create also takes a complete path. The collection appears in it twice, as the col number and
    // in the part before the interface class, so both had to be replaced to name the sibling.
    auto firmware = HXHidApiEx::Create(siblingPath.c_str());
    ASSERT_TRUE(firmware);
    EXPECT_EQ(firmware->Path(), siblingPath);
    Collector commandReports, firmwareReports;
    commands->AddDataReceivedEventHandler(&commandReports);
    firmware->AddDataReceivedEventHandler(&firmwareReports);
    ASSERT_TRUE(commands->OpenTransfer());
    ASSERT_TRUE(firmware->OpenTransfer());
    // The open count is checked besides the handle count: it also rules out a second handle that
    // was opened and closed again.
    EXPECT_EQ(dongle->OpenCount(), 1);
    EXPECT_EQ(dongle->OpenHandles(), 1);

    // The two collections' reports are interleaved on the shared handle and told apart by the
    // first byte: 0x55 goes to commands and 0x41 to firmware, each in the order pushed.
    dongle->PushInputReport({0x55, 0x01});
    dongle->PushInputReport({0x41, 0x02});
    dongle->PushInputReport({0x55, 0x03});
    dongle->PushInputReport({0x10, 0x04});  // another collection, opened by nobody
    dongle->PushInputReport({0x41, 0x05});
    ASSERT_TRUE(commandReports.WaitFor(2));
    ASSERT_TRUE(firmwareReports.WaitFor(2));
    EXPECT_EQ(commandReports.Reports(), (std::vector<Report>{{0x55, 0x01}, {0x55, 0x03}}));
    EXPECT_EQ(firmwareReports.Reports(), (std::vector<Report>{{0x41, 0x02}, {0x41, 0x05}}));

    // The result counts the id byte too, so an id with one payload byte gives 2. Both writes reach
    // the device through the one handle, in call order.
    EXPECT_EQ(commands->Write({0x55, 0xA0}), 2);
    EXPECT_EQ(firmware->Write({0x41, 0xB0}), 2);
    EXPECT_EQ(dongle->Writes(), (std::vector<Report>{{0x55, 0xA0}, {0x41, 0xB0}}));

    EXPECT_TRUE(commands->CloseTransfer());
    EXPECT_EQ(dongle->OpenHandles(), 1);  // still used by the sibling
    // Delivery has to go on for the remaining collection after its sibling closed, not merely the
    // handle stay open.
    dongle->PushInputReport({0x41, 0x06});
    ASSERT_TRUE(firmwareReports.WaitFor(3));
    EXPECT_TRUE(firmware->CloseTransfer());
    EXPECT_EQ(dongle->OpenHandles(), 0);
}

TEST_F(HidTransport, EventModeRunsNoTaskAndTheOwnerPullsReports)
{
    auto transport = HXHidApiEx::Create("VID_4B5D&PID_5126&MI_01");
    ASSERT_TRUE(transport);
    Collector collector;
    transport->AddDataReceivedEventHandler(&collector);
    // Opens in event mode: reports are kept until ReadEvent fetches them, and the registered
    // collector gets nothing, as the end of the test checks.
    ASSERT_TRUE(transport->OpenTransferEx(1));
    ASSERT_TRUE(transport->OpenTransfer());  // already open: stays in event mode, no task

    tx->PushInputReport({0xEE, 0x01});
    tx->PushInputReport({0xEE, 0x02});
    // ClearEvent can drop only what has already been read from the node. Without this wait a 0xEE
    // report could arrive after the clearing and be taken for the answer.
    Drained(tx);
    transport->ClearEvent();  // stale reports

    // The fake device answers from within the write, echoing the second request byte: {0x00, 0x42}
    // gives {0x42, 0x80}. The answer may thus be there before ReadEvent is called.
    tx->SetWriteHandler([this](const Report& request) { tx->PushInputReport({request[1], 0x80}); });
    ASSERT_EQ(transport->Write({0x00, 0x42}), 2);
    // Starts longer than the expected answer, so the comparison also shows that ReadEvent shrinks
    // the vector to the 2 bytes received.
    Report answer{9, 9, 9};
    ASSERT_EQ(transport->ReadEvent(answer, 2000), 2);
    EXPECT_EQ(answer, (Report{0x42, 0x80}));

    // A device that never answers: the timed read gives 0 and an empty vector.
    tx->SetWriteHandler(nullptr);
    ASSERT_EQ(transport->Write({0x00, 0x43}), 2);
    // Unlike the failing Read calls on a closed transport, which leave the vector alone, a timeout
    // here clears the previous answer.
    EXPECT_EQ(transport->ReadEvent(answer, 10), 0);
    EXPECT_TRUE(answer.empty());
    EXPECT_TRUE(collector.Reports().empty());
    EXPECT_TRUE(transport->CloseTransfer());
}

TEST_F(HidTransport, ReadEventOutsideEventModeAndOperationsWhileClosed)
{
    auto transport = HXHidApiEx::Create("VID_4B5D&PID_5126&MI_01");
    ASSERT_TRUE(transport);
    // Holds one known byte, so the check after the failed Read can show that the vector was left
    // untouched.
    Report data{1};
    uint8_t buffer[64] = {0};
    EXPECT_FALSE(transport->IsOpen());
    // All four read and write forms report a closed transport as -2, distinct from -1 for a failed
    // device operation and 0 for a timeout.
    EXPECT_EQ(transport->Write({0x00, 0x01}), -2);
    EXPECT_EQ(transport->write(buffer, 2), -2);
    EXPECT_EQ(transport->read(buffer, 64, 5), -2);
    EXPECT_EQ(transport->Read(data), -2);
    EXPECT_EQ(data, Report{1});
    // Closing a transport that is not open counts as success, both before the first open and after
    // a close.
    EXPECT_TRUE(transport->CloseTransfer());

    ASSERT_TRUE(transport->OpenTransfer());
    // The transport is open but runs its task, so pulling reports is refused with -3 rather than
    // -2.
    EXPECT_EQ(transport->ReadEvent(data, 5), -3);
    transport->ClearEvent();  // not in event mode: nothing
    EXPECT_TRUE(transport->CloseTransfer());
    EXPECT_TRUE(transport->CloseTransfer());
    EXPECT_FALSE(transport->IsOpen());
}

TEST_F(HidTransport, ReadRequestsAnInputReportWithReportIdZero)
{
    auto transport = HXHidApiEx::Create("VID_4B5D&PID_5126&MI_01");
    // Uses open() instead of OpenTransfer(), since Read asks the device for a report directly and
    // needs no receive task.
    ASSERT_TRUE(transport && transport->open());
    Report data{7, 7};
    EXPECT_EQ(transport->Read(data), -1);  // the device has no such report
    EXPECT_EQ(data, (Report{7, 7}));
    // Now the device has a report for id 0. The returned 3 includes the id byte, which stays at
    // the front of the data.
    tx->SetInputReport(0x00, {0x00, 0x11, 0x22});
    EXPECT_EQ(transport->Read(data), 3);
    EXPECT_EQ(data, (Report{0x00, 0x11, 0x22}));
    transport->close();
}

TEST_F(HidTransport, AfterCloseTransferNoHandlerIsCalledAndTheTransportReopens)
{
    auto transport = HXHidApiEx::Create("VID_4B5D&PID_5126&MI_01");
    Collector collector;
    transport->AddDataReceivedEventHandler(&collector);
    ASSERT_TRUE(transport->OpenTransfer());
    tx->PushInputReport({0x01});
    ASSERT_TRUE(collector.WaitFor(1));
    ASSERT_TRUE(transport->CloseTransfer());
    EXPECT_EQ(tx->OpenHandles(), 0);
    tx->PushInputReport({0x02});  // the node is closed: lost
    // The collector is not added again: handlers stay registered across a close and reopen.
    ASSERT_TRUE(transport->OpenTransfer());
    tx->PushInputReport({0x03});
    ASSERT_TRUE(collector.WaitFor(2));
    // Had the report pushed while closed been kept and replayed, {0x02} would stand between these
    // two.
    EXPECT_EQ(collector.Reports(), (std::vector<Report>{{0x01}, {0x03}}));
    EXPECT_TRUE(transport->CloseTransfer());
}

TEST_F(HidTransport, DeviceRemovedWhileOpenEndsTheTaskAndFailsWrites)
{
    auto transport = HXHidApiEx::Create("VID_4B5D&PID_5126&MI_00&COL03");
    Collector collector;
    transport->AddDataReceivedEventHandler(&collector);
    ASSERT_TRUE(transport->OpenTransfer());
    rx->PushInputReport({0x03, 0x01});
    // Makes sure that the task is running and delivering before the device is taken away.
    ASSERT_TRUE(collector.WaitFor(1));
    bus->Remove(hxtest::HidTestBed::kRxNode);
    EXPECT_EQ(transport->Write({0x03, 0x01}), -1);
    uint8_t buffer[64];
    // With a timeout of -1 nothing but the removal can end this read, so returning at all is part
    // of the check.
    EXPECT_EQ(transport->read(buffer, 64, -1), -1);  // no hang on a gone device
    // Closing succeeds although the device is gone, and it is needed before the next OpenTransfer
    // can try the node afresh.
    EXPECT_TRUE(transport->CloseTransfer());
    EXPECT_FALSE(transport->OpenTransfer());  // the node is gone
    EXPECT_FALSE(transport->IsOpen());
}

TEST_F(HidTransport, CloseEndsAReadWaitingWithoutLimit)
{
    auto hid = HXHidApi::Create("VID_4B5D&PID_5126&MI_01");
    ASSERT_TRUE(hid && hid->Open());
    // Carries the result out of the reader thread; get() below blocks until the read has returned.
    std::promise<int> result;
    std::thread reader([&] {
        uint8_t buffer[64];
        result.set_value(hid->Read(buffer, sizeof buffer, -1));
    });
    // Gives the reader time to enter its read, so that Close meets a read that is already waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    hid->Close();
    EXPECT_EQ(result.get_future().get(), -1);
    reader.join();
    EXPECT_EQ(tx->OpenHandles(), 0);
}

TEST_F(HidTransport, DestroyingAnOpenTransportStopsItsTask)
{
    auto hid = HXHidApi::Create("VID_4B5D&PID_5126&MI_01");
    {
        // Built on an existing collection object instead of a path, so the transport shares it
        // with the test.
        auto transport = HXHidApiEx::Create(hid);
        ASSERT_TRUE(transport->OpenTransfer());
    }
    EXPECT_TRUE(hid->IsOpen());  // the shared collection is left to its owner
    hid->Close();
    EXPECT_EQ(tx->OpenHandles(), 0);
}

TEST_F(HidTransport, StopEndsTheTaskAndTheNodeReaderWhereverTheyAre)
{
    // Each round opens the node and lets it go again, so the task's and the node reader's first
    // reads race with their stops: destroyed at once, with a report on its way, after a delivery.
    auto hid = HXHidApi::Create("VID_4B5D&PID_5126&MI_01");
    ASSERT_TRUE(hid);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        // The second byte is the round number, so a report left over from an earlier round would
        // not match.
        const Report report{0x07, static_cast<uint8_t>(round)};
        // Declared before the transport, so it is still alive while the task may call it.
        Collector collector;
        auto transport = HXHidApiEx::Create(hid);
        transport->AddDataReceivedEventHandler(&collector);
        ASSERT_TRUE(transport->OpenTransfer());
        // Rounds cycle through three cases: round 0 pushes nothing, round 1 pushes and destroys
        // without waiting, round 2 waits for the delivery first. Thirty rounds give ten of each.
        if (round % 3 != 0)
            tx->PushInputReport(report);
        if (round % 3 == 2) {
            ASSERT_TRUE(collector.WaitFor(1));
            EXPECT_EQ(collector.Reports(), std::vector<Report>{report});
        }
        // Stops only the task. The collection stays open until hid->Close(), so the two stops are
        // exercised one after the other.
        transport.reset();  // returns once the task ended
        EXPECT_TRUE(hid->IsOpen());
        hid->Close();  // the last collection: the node's reader ends
        EXPECT_EQ(tx->OpenHandles(), 0);
    }
}

TEST_F(HidTransport, CancelledReadReturnsNothingAndOtherWakesLeaveItWaiting)
{
    auto hid = HXHidApi::Create("VID_4B5D&PID_5126&MI_01");
    ASSERT_TRUE(hid && hid->Open());
    uint8_t buffer[64];
    // Passed to the read by reference and set from this thread while the read waits, hence atomic.
    std::atomic<bool> cancel{true};
    hid->WakeReads();
    // The flag is already set, so even a read without limit returns 0 at once instead of waiting.
    EXPECT_EQ(hid->Read(buffer, sizeof buffer, -1, cancel), 0);  // cancelled before it started
    EXPECT_EQ(hid->Read(buffer, sizeof buffer, 5), 0);           // a plain read does not look at it

    cancel = false;
    // Runs an unlimited read on its own thread. Without data the result is packed into a one-byte
    // report: a cancelled read gives {0}, while an error of -1 would give {255}.
    auto waiting = [&] {
        // The async policy is needed: a deferred call would not start until get(), and no read
        // would be waiting when the wake comes.
        return std::async(std::launch::async, [&] {
            uint8_t into[64] = {0};
            int n = hid->Read(into, sizeof into, -1, cancel);
            return n > 0 ? Report(into, into + n) : Report{static_cast<uint8_t>(n)};
        });
    };
    std::future<Report> read = waiting();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    hid->WakeReads();  // the flag is not set: the read waits on for its report
    tx->PushInputReport({0x31, 0x32});
    EXPECT_EQ(read.get(), (Report{0x31, 0x32}));

    read = waiting();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The flag is set before the wake. In the other order the reader could wake, find the flag
    // clear and go back to waiting.
    cancel = true;
    hid->WakeReads();
    EXPECT_EQ(read.get(), Report{0});
    hid->Close();
    EXPECT_EQ(tx->OpenHandles(), 0);
}

TEST_F(HidTransport, NodeReaderWaitsWithoutLimitOnlyOnADeviceThatCanBeWoken)
{
    struct Case {
        const char* path;
        std::shared_ptr<hxemu::FakeHidDevice> device;
        bool wakeable;
        Report report;
    };
    for (const Case& c : {Case{"VID_4B5D&PID_5126&MI_01", tx, true, {0x01, 0x02}},
                          Case{"VID_4B5D&PID_5126&MI_00&COL03", rx, false, {0x03, 0x04}}}) {
        SCOPED_TRACE(c.path);
        // Set before the transport opens the node, so that it already holds for the node reader's
        // first read.
        c.device->SetWakeable(c.wakeable);
        auto transport = HXHidApiEx::Create(c.path);
        ASSERT_TRUE(transport);
        Collector collector;
        transport->AddDataReceivedEventHandler(&collector);
        ASSERT_TRUE(transport->OpenTransfer());
        c.device->PushInputReport(c.report);
        ASSERT_TRUE(collector.WaitFor(1));
        EXPECT_EQ(collector.Reports(), std::vector<Report>{c.report});
        EXPECT_TRUE(transport->CloseTransfer());
        EXPECT_EQ(c.device->OpenHandles(), 0);  // its reader ended either way
        // The fake device records the timeout of its reads; they are examined after the close,
        // when the reader has ended.
        const std::vector<int> timeouts = c.device->ReadTimeouts();
        ASSERT_FALSE(timeouts.empty());
        // A wakeable device may be read with -1, without limit, because a stop can interrupt it.
        // On the other one a read must time out now and then, or the reader could not notice its
        // stop.
        for (int timeout : timeouts) {
            if (c.wakeable)
                EXPECT_EQ(timeout, -1);
            else
                EXPECT_GT(timeout, 0);
        }
    }
}

TEST_F(HidTransport, NodeMissingFromTheBusDoesNotOpen)
{
    // Removes the node from the fake bus only; the enumeration that Create consults still lists
    // it, so creation succeeds and opening is what fails.
    bus->Remove(hxtest::HidTestBed::kDongleNode);
    auto transport = HXHidApiEx::Create("VID_4B5D&PID_6160&COL03");
    ASSERT_TRUE(transport);  // still enumerated
    EXPECT_FALSE(transport->OpenTransfer());
    EXPECT_FALSE(transport->OpenTransferEx(1));
    EXPECT_TRUE(transport->CloseTransfer());
}

// Closes the transport from within a delivery, that is, on the very task that CloseTransfer
// otherwise waits for.
class ClosingHandler : public IDataReceivedEventHandler {
public:
    // Not owned; has to be set before the handler is registered.
    HXHidApiEx* transport = nullptr;
    std::promise<void> closed;
    void HandleDataReceived(const Report&) override
    {
        transport->CloseTransfer();  // returns without waiting for the task it runs on
        // Signalled after CloseTransfer returned, so a waiting test knows the call did not block.
        // A promise can be set only once, so the handler is good for a single delivery.
        closed.set_value();
    }
};

TEST_F(HidTransport, CloseTransferFromAHandlerDoesNotHang)
{
    auto transport = HXHidApiEx::Create("VID_4B5D&PID_5126&MI_01");
    ClosingHandler handler;
    handler.transport = transport.get();
    transport->AddDataReceivedEventHandler(&handler);
    ASSERT_TRUE(transport->OpenTransfer());
    tx->PushInputReport({0x01});
    handler.closed.get_future().wait();
    EXPECT_FALSE(transport->IsOpen());
    EXPECT_TRUE(transport->CloseTransfer());  // waits for the task to be over
    EXPECT_EQ(tx->OpenHandles(), 0);
}

TEST_F(HidTransport, ReopenAfterReplugGetsAFreshHandleWhileASiblingHoldsTheOldOne)
{
    auto commands = HXHidApiEx::Create("VID_4B5D&PID_6160&COL03");
    auto firmware = HXHidApiEx::Create("VID_4B5D&PID_6160&COL04");
    ASSERT_TRUE(commands && firmware);
    ASSERT_TRUE(commands->OpenTransfer());
    ASSERT_TRUE(firmware->OpenTransfer());
    bus->Remove(hxtest::HidTestBed::kDongleNode);
    // Same node, new device object: replugged stands for the device now present, while the
    // fixture's dongle still refers to the removed one.
    auto replugged = bus->Add(hxtest::HidTestBed::kDongleNode);
    EXPECT_EQ(commands->Write({0x55, 0x01}), -1);
    uint8_t buffer[64];
    // The 5000 ms are only an upper bound. The result has to be -1 for the removal, not 0 for a
    // timeout.
    EXPECT_EQ(firmware->read(buffer, sizeof buffer, 5000), -1);  // the old handle saw the removal
    ASSERT_TRUE(commands->CloseTransfer());
    Collector collector;
    commands->AddDataReceivedEventHandler(&collector);
    ASSERT_TRUE(commands->OpenTransfer());  // the sibling still holds the failed handle
    // One handle on the new device shows that the reopen did not join the sibling's failed handle,
    // which belongs to the removed device.
    EXPECT_EQ(replugged->OpenHandles(), 1);
    replugged->PushInputReport({0x55, 0x02});
    ASSERT_TRUE(collector.WaitFor(1));
    EXPECT_EQ(collector.Reports()[0], (Report{0x55, 0x02}));
    EXPECT_TRUE(commands->CloseTransfer());
    EXPECT_TRUE(firmware->CloseTransfer());
}

} // namespace
