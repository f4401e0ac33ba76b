/*
 * Tests the request and event machinery between a device and its transport. A command goes down
 * through the device core and the sync core to a fake transport, whose scripted replies come back
 * through a test codec and either answer the waiting request, reach the subscriber, or both. The
 * fake delivers inline for a fixed order or on its own thread for realistic timing, and a recorder
 * collects events and can hold a call. Around these the tests check time-outs, stale replies,
 * queue limits, opening and closing, competing threads and tracing.
 */
#include <HXDevice/BtFrame.h>
#include <HXDevice/IDeviceCore.h>
#include <HXDevice/TransferSyncCore.h>
#include <hxtest/LogCapture.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

// The fixed underlying type makes a cast from an arbitrary 32-bit id valid, so the tests need no
// named enumerators.
enum class TCmd : uint32_t {};
enum class TEvent : uint32_t {};

constexpr uint32_t EventOnly = 0x0E0001; // unsolicited only
constexpr uint32_t EventBoth = 0x0E0002; // reply and event
constexpr uint32_t EventOther = 0x0E0003;

// Replies carry their payload as bytes; 0x0E.... ids are events, 0x0F0000 | n carries a uint8_t.
class TestCodec : public BtFramePraser<TCmd, TEvent> {
protected:
    // Sorts a parsed frame by its id. Event ids lose the response flag, except EventBoth, which
    // keeps the flag it came with so that it can also answer a request.
    void Decode(Bytes payload, HardwareType::DeviceMessage<TEvent>& message) const override
    {
        const uint32_t id = static_cast<uint32_t>(message.id);
        if (id == EventOnly || id == EventOther) {
            message.isEvent = true;
            message.isResponse = false;
        } else if (id == EventBoth) {
            message.isEvent = true;
        }
        // For 0x0F0001 the mask leaves 0x0F0000, so the payload becomes a uint8_t. An empty
        // payload falls through to the byte form, since there is no first byte to take.
        if ((id & 0xFF0000) == 0x0F0000 && !payload.empty())
            message.payload = payload[0];
        else
            message.payload = std::move(payload);
    }
};

Bytes Reply(uint32_t id, const Bytes& payload)
{
    const size_t total = payload.size() + 10;
    Bytes frame = {0x09, 0xFF, 0x00, uint8_t(id >> 24), uint8_t(id >> 16), uint8_t(id >> 8), uint8_t(id),
                   uint8_t(total), uint8_t(total >> 8)};
    frame.reserve(total);
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(0);
    return frame;
}

// Bytes 3 to 6 hold the id, highest byte first. The frame must have at least seven bytes; there is
// no check here.
uint32_t CommandId(const Bytes& frame)
{
    return (uint32_t(frame[3]) << 24) | (uint32_t(frame[4]) << 16) | (uint32_t(frame[5]) << 8) | frame[6];
}

// A transport whose far side is a function of each written frame; replies come back on its own
// delivery thread (or inline on the writer's thread).
class FakeTransport : public IHXTransfer {
public:
    // Unthreaded, a reply is handled before Write returns, which makes the order predictable.
    // Threaded, it arrives while the requester may already be waiting.
    explicit FakeTransport(bool threaded = true) : m_threaded(threaded)
    {
        if (m_threaded)
            m_thread = std::thread([this] { Loop(); });
    }
    // The flag is set under the mutex so the loop cannot miss it between its test and its sleep.
    // Frames still queued are dropped, and the join lets a running delivery finish before the
    // members go away.
    ~FakeTransport()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Counts the call but leaves the open flag alone; tests that need another state set the flag
    // themselves.
    bool OpenTransfer() override
    {
        ++openCalls;
        return openResult.load();
    }
    bool CloseTransfer() override
    {
        ++closeCalls;
        return false;
    }
    bool IsOpen() override { return open.load(); }
    // A configured result of zero or less is returned as it is and sends no reply. Otherwise the
    // answer function supplies the replies and the frame size is returned, whatever positive
    // number was configured.
    int Write(const Bytes& frame) override
    {
        ++writeCalls;
        if (writeResult.load() <= 0)
            return writeResult.load();
        std::vector<Bytes> replies;
        {
            // The lock covers just the answer function. Sending happens after its release, because
            // inline delivery runs core code that may come back to this transport, and the mutex
            // is not recursive.
            std::lock_guard<std::mutex> lock(m_answerMutex);
            if (answer)
                replies = answer(frame);
        }
        for (auto& r : replies)
            Send(std::move(r));
        return static_cast<int>(frame.size());
    }
    int Read(Bytes& data) override
    {
        std::lock_guard<std::mutex> lock(m_answerMutex);
        // The configured number merely decides between failure and data; on success the size of
        // the stored frame is returned.
        if (readResult <= 0)
            return readResult;
        data = readFrame;
        return static_cast<int>(data.size());
    }

    void SetAnswer(std::function<std::vector<Bytes>(const Bytes&)> f)
    {
        std::lock_guard<std::mutex> lock(m_answerMutex);
        answer = std::move(f);
    }
    void SetRead(int result, Bytes frame)
    {
        std::lock_guard<std::mutex> lock(m_answerMutex);
        readResult = result;
        readFrame = std::move(frame);
    }
    void Send(Bytes frame)
    {
        // Inline mode bypasses the queue and runs the receive handler on the caller's thread.
        if (!m_threaded) {
            OnDataReceived(frame);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(std::move(frame));
        }
        m_cv.notify_all();
    }
    // Returns once queued frames have been passed to the receive handler. It says nothing about
    // subscriber calls, which the core may still be making on other threads.
    void Flush()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

    std::atomic<bool> open{true};
    std::atomic<bool> openResult{true};
    std::atomic<int> writeResult{1};
    std::atomic<int> writeCalls{0};
    std::atomic<int> openCalls{0};
    std::atomic<int> closeCalls{0};

private:
    void Loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_cv.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            // Stop is tested before the queue, so shutdown does not wait for the remaining frames.
            if (m_stop)
                return;
            Bytes frame = std::move(m_queue.front());
            m_queue.pop_front();
            // Set under the same lock as the pop. Otherwise Flush could find an empty queue while
            // the last frame is still being delivered.
            m_busy = true;
            // The handler runs unlocked so that Send can queue more frames meanwhile.
            lock.unlock();
            OnDataReceived(frame);
            lock.lock();
            m_busy = false;
            // Wakes Flush, which shares this condition variable with the loop; that is why
            // notify_all is used.
            m_cv.notify_all();
        }
    }

    bool m_threaded;
    // Guards the scripted answer and the read result, separately from the delivery queue.
    std::mutex m_answerMutex;
    std::function<std::vector<Bytes>(const Bytes&)> answer;
    int readResult = 0;
    Bytes readFrame;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<Bytes> m_queue;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

// Records events; can hold the first call of an id until released.
class Recorder : public IDeviceEventSubscriber<TEvent> {
public:
    void OnDeviceEvent(const HardwareType::DeviceEvent<TEvent>& event) override
    {
        std::unique_lock<std::mutex> lock(m);
        // Holds the first call overall, whatever its id. The wait gives up the mutex, so the test
        // can inspect the recorder and calls for other ids can pass.
        if (blockFirst && !blocked) {
            blocked = true;
            cv.notify_all();
            cv.wait(lock, [this] { return released; });
        }
        // A payload that is not a byte vector is recorded as empty bytes.
        const Bytes* bytes = std::any_cast<Bytes>(&event.payload);
        events.push_back({static_cast<uint32_t>(event.id), bytes ? *bytes : Bytes{}});
        // Collects the threads that delivered an id, so a test can check that there was just one.
        threads[static_cast<uint32_t>(event.id)].insert(std::this_thread::get_id());
        cv.notify_all();
    }
    // Succeeds at count or more events, so a test that needs an exact number checks the size
    // itself. False means the time ran out.
    bool WaitFor(size_t count, std::chrono::milliseconds timeout = 5s)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, timeout, [&] { return events.size() >= count; });
    }
    // Has no time-out: blockFirst must be set and an event sent beforehand, or this waits forever.
    void WaitBlocked()
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [this] { return blocked; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m);
        released = true;
        cv.notify_all();
    }
    std::vector<std::pair<uint32_t, Bytes>> Events()
    {
        std::lock_guard<std::mutex> lock(m);
        return events;
    }

    std::mutex m;
    std::condition_variable cv;
    bool blockFirst = false;
    bool blocked = false;
    bool released = false;
    std::vector<std::pair<uint32_t, Bytes>> events;
    std::map<uint32_t, std::set<std::thread::id>> threads;
};

using Core = TransferSyncCore<TCmd, TEvent>;
using DeviceCore = IDeviceCore<TCmd, TEvent>;

// Wires recorder, transport, core and device together and opens the device. Member order matters:
// the transport must exist before the core that takes it, and the recorder, declared first, is
// destroyed last, after whatever could still call it.
struct Fixture {
    explicit Fixture(bool threaded = true, std::shared_ptr<HXLog::HXLogger> logger = nullptr)
        : transport(std::make_shared<FakeTransport>(threaded)),
          core(std::make_shared<Core>(std::make_shared<TestCodec>(), transport, logger)),
          device(core)
    {
        device.SetSubscriber(&recorder);
        device.Open();
    }
    ~Fixture()
    {
        // The subscriber is detached before closing, so the device no longer points at the
        // recorder during teardown.
        device.SetSubscriber(nullptr);
        device.Close();
    }
    // Answers command n with reply 0x010000 | n carrying the command's parameters.
    void EchoCommands()
    {
        transport->SetAnswer([](const Bytes& frame) {
            // Cuts off the nine header bytes and the checksum. Command 0x22 with {7, 8} is thus
            // answered by 0x010022 carrying {7, 8}.
            Bytes params(frame.begin() + 9, frame.end() - 1);
            return std::vector<Bytes>{Reply(0x010000 | CommandId(frame), params)};
        });
    }

    Recorder recorder;
    std::shared_ptr<FakeTransport> transport;
    std::shared_ptr<Core> core;
    DeviceCore device;
};

HardwareType::DeviceCommand<TCmd> Command(uint32_t id, Bytes params = {})
{
    return {static_cast<TCmd>(id), std::move(params)};
}

} // namespace

TEST(SyncCoreWrite, MapsTransportStatesAndResults)
{
    struct Case {
        bool haveTransport;
        bool open;
        int writeResult;
        int expected;
        int writes;
    };
    // A missing or closed transport is reported without a write. Results 0 and -1 count as device
    // errors, while -2 means uninitialized although the write was tried. The last row succeeds
    // with a positive result.
    const Case cases[] = {
        {false, true, 10, SyncUninitialized, 0}, {true, false, 10, SyncUninitialized, 0},
        {true, true, 0, SyncDeviceError, 1},      {true, true, -1, SyncDeviceError, 1},
        {true, true, -2, SyncUninitialized, 1},   {true, true, 10, SyncSuccess, 1},
    };
    for (const auto& c : cases) {
        auto transport = std::make_shared<FakeTransport>(false);
        transport->open = c.open;
        transport->writeResult = c.writeResult;
        Core core(std::make_shared<TestCodec>(), c.haveTransport ? transport : nullptr, nullptr);
        EXPECT_EQ(core.Write({1, 2, 3}), c.expected) << c.writeResult;
        EXPECT_EQ(transport->writeCalls.load(), c.writes);
    }
}

TEST(SyncCoreRequest, ReplyDeliveredDuringTheWriteIsTakenEvenWithZeroTimeout)
{
    Fixture f(false); // inline: the reply arrives before the wait starts
    f.EchoCommands();
    Bytes out;
    EXPECT_EQ(f.device.Request(Command(0x22, {7, 8}), static_cast<TEvent>(0x010022), out, false, 0), SyncSuccess);
    EXPECT_EQ(out, (Bytes{7, 8}));
    // With no answer scripted, the same request must time out, which shows that the first reply
    // was used up.
    f.transport->SetAnswer(nullptr);
    EXPECT_EQ(f.device.Request(Command(0x22), static_cast<TEvent>(0x010022), out, false, 0), SyncTimeout);
}

TEST(SyncCoreRequest, LateReplyOfATimedOutRequestIsNotReturnedToTheNext)
{
    Fixture f;
    Bytes out;
    EXPECT_EQ(f.device.Request(Command(0x30), static_cast<TEvent>(0x010030), out, false, 20), SyncTimeout);
    f.transport->Send(Reply(0x010030, {0xDE, 0xAD})); // the late reply
    // The late reply must be in the core before the next request starts. Arriving during that
    // request's wait, it would look like a proper answer.
    f.transport->Flush();
    EXPECT_EQ(f.device.Request(Command(0x30), static_cast<TEvent>(0x010030), out, false, 20), SyncTimeout);
    EXPECT_TRUE(out.empty());
    f.EchoCommands();
    EXPECT_EQ(f.device.Request(Command(0x30, {1}), static_cast<TEvent>(0x010030), out, false, 2000), SyncSuccess);
    EXPECT_EQ(out, Bytes{1});
}

TEST(SyncCoreRequest, TwoRepliesBeforeTheWaitGiveTheLastAndTheRestIsCleared)
{
    Fixture f(false);
    f.transport->SetAnswer([](const Bytes&) {
        // Both arrive inside the write, so the second replaces the first before the request looks.
        return std::vector<Bytes>{Reply(0x010040, {1}), Reply(0x010040, {2})};
    });
    Bytes out;
    EXPECT_EQ(f.device.Request(Command(0x40), static_cast<TEvent>(0x010040), out, false, 100), SyncSuccess);
    EXPECT_EQ(out, Bytes{2});
    f.transport->SetAnswer(nullptr);
    // A zero time-out would return a leftover reply at once; the time-out proves none remained.
    EXPECT_EQ(f.device.Request(Command(0x40), static_cast<TEvent>(0x010040), out, false, 0), SyncTimeout);
}

TEST(SyncCoreRequest, ReplyOfAnotherIdDoesNotEndTheWait)
{
    Fixture f;
    // The reply id does not match the expected one, so the request must wait out its 50 ms.
    f.transport->SetAnswer([](const Bytes&) { return std::vector<Bytes>{Reply(0x019999, {1})}; });
    Bytes out;
    EXPECT_EQ(f.device.Request(Command(0x50), static_cast<TEvent>(0x010050), out, false, 50), SyncTimeout);
}

TEST(DeviceCoreRequest, PayloadOfAnotherTypeGivesUnknownWithLastResultSuccess)
{
    Fixture f(false);
    f.EchoCommands();
    uint8_t value = 0x33;
    // The reply arrives in time but holds bytes, not the uint8_t asked for. The caller gets
    // SyncUnknown and keeps its value, while LastResult reports the exchange itself, which
    // succeeded.
    EXPECT_EQ(f.device.Request(Command(0x60, {9}), static_cast<TEvent>(0x010060), value, false, 100), SyncUnknown);
    EXPECT_EQ(value, 0x33);
    EXPECT_EQ(f.device.LastResult(), SyncSuccess);
    // An id in the 0x0F0000 range is decoded to a uint8_t, so the types now match.
    f.transport->SetAnswer([](const Bytes&) { return std::vector<Bytes>{Reply(0x0F0001, {0x44})}; });
    EXPECT_EQ(f.device.Request(static_cast<TCmd>(0x61), static_cast<TEvent>(0x0F0001), value, 100), SyncSuccess);
    EXPECT_EQ(value, 0x44);
    f.transport->writeResult = -1;
    EXPECT_EQ(f.device.Request(static_cast<TCmd>(0x61), static_cast<TEvent>(0x0F0001), value, 100), SyncDeviceError);
    EXPECT_EQ(f.device.LastResult(), SyncDeviceError);
}

TEST(SyncCoreRequest, DirectReadParsesOneChunk)
{
    Fixture f(false);
    Bytes out;
    const auto expected = static_cast<TEvent>(0x010070);
    // The true flag makes the request fetch its reply with Read instead of waiting for delivery.
    // No answer is scripted, so the data can come from nowhere else. Thirteen is ten frame bytes
    // plus three of payload.
    f.transport->SetRead(13, Reply(0x010070, {4, 5, 6}));
    EXPECT_EQ(f.device.Request(Command(0x70), expected, out, true, 100), SyncSuccess);
    EXPECT_EQ(out, (Bytes{4, 5, 6}));
    // A well-formed frame with another id ends the direct read with SyncUnknown; it does not read
    // again.
    f.transport->SetRead(10, Reply(0x010071, {}));
    EXPECT_EQ(f.device.Request(Command(0x70), expected, out, true, 100), SyncUnknown);
    f.transport->SetRead(0, {});
    EXPECT_EQ(f.device.Request(Command(0x70), expected, out, true, 100), SyncDeviceError);
    f.transport->SetRead(-1, {});
    EXPECT_EQ(f.device.Request(Command(0x70), expected, out, true, 100), SyncDeviceError);
    f.transport->open = false;
    EXPECT_EQ(f.device.Request(Command(0x70), expected, out, true, 100), SyncUninitialized);
}

TEST(SyncCoreEvents, SameIdInOrderOnOneThreadAndBothFlagsReachBoth)
{
    Fixture f;
    // Odd numbers go to EventOnly and even ones to EventOther, so EventOnly must deliver 25 rising
    // values although the two ids are interleaved.
    for (uint8_t i = 0; i < 50; ++i)
        f.transport->Send(Reply(i % 2 ? EventOnly : EventOther, {i}));
    ASSERT_TRUE(f.recorder.WaitFor(50));
    std::vector<uint8_t> only;
    for (const auto& e : f.recorder.Events())
        if (e.first == EventOnly)
            only.push_back(e.second.at(0));
    ASSERT_EQ(only.size(), 25u);
    for (size_t i = 1; i < only.size(); ++i)
        EXPECT_LT(only[i - 1], only[i]);
    {
        std::lock_guard<std::mutex> lock(f.recorder.m);
        EXPECT_EQ(f.recorder.threads[EventOnly].size(), 1u);
        // Different ids are served by different threads, so order is promised within an id, not
        // between ids.
        EXPECT_NE(*f.recorder.threads[EventOnly].begin(), *f.recorder.threads[EventOther].begin());
    }
    // A message that is both answers the request and reaches the subscriber.
    f.transport->SetAnswer([](const Bytes&) { return std::vector<Bytes>{Reply(EventBoth, {0x77})}; });
    Bytes out;
    EXPECT_EQ(f.device.Request(Command(0x80), static_cast<TEvent>(EventBoth), out, false, 2000), SyncSuccess);
    EXPECT_EQ(out, Bytes{0x77});
    // The 50 earlier events plus this one. It is waited for separately, because the request can
    // return before the subscriber has been called.
    ASSERT_TRUE(f.recorder.WaitFor(51));
    EXPECT_EQ(f.recorder.Events().back(), (std::pair<uint32_t, Bytes>{EventBoth, {0x77}}));
}

TEST(SyncCoreEvents, QueueHoldsAtMost1024WhileTheDispatcherIsBusy)
{
    Fixture f(false);
    f.recorder.blockFirst = true;
    f.transport->Send(Reply(EventOnly, {0, 0}));
    // The dispatcher must already hold event 0 outside the queue, or the count of queued events
    // would be off by one.
    f.recorder.WaitBlocked();
    // The number travels in two bytes, so 1025 is 04 01. Of these 1025 events the queue takes
    // 1024, and with the held one 1025 are recorded, numbered 0 to 1024. The newest, 1025, is the
    // one dropped.
    for (int i = 1; i <= 1025; ++i)
        f.transport->Send(Reply(EventOnly, {uint8_t(i >> 8), uint8_t(i)}));
    f.recorder.Release();
    ASSERT_TRUE(f.recorder.WaitFor(1025));
    std::this_thread::sleep_for(50ms); // nothing more may come
    auto events = f.recorder.Events();
    ASSERT_EQ(events.size(), 1025u);
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ((events[i].second[0] << 8) | events[i].second[1], int(i));
}

TEST(SyncCoreLifecycle, CloseOfANeverOpenedCoreReturnsAtOnce)
{
    auto transport = std::make_shared<FakeTransport>(false);
    Core core(std::make_shared<TestCodec>(), transport, nullptr);
    EXPECT_TRUE(core.IsClosed());
    // Succeeds even though the fake's CloseTransfer answers false.
    EXPECT_TRUE(core.Close());
    EXPECT_EQ(transport->closeCalls.load(), 1); // the transport reported open
    transport->open = false;
    EXPECT_TRUE(core.Open());
    EXPECT_EQ(transport->openCalls.load(), 1);
    EXPECT_FALSE(core.IsClosed());
    EXPECT_TRUE(core.Close());
    // Still one: the transport reports closed by now, so the core does not close it again.
    EXPECT_EQ(transport->closeCalls.load(), 1);
    Core bare(std::make_shared<TestCodec>(), nullptr, nullptr);
    EXPECT_FALSE(bare.Open());
}

// Events of two ids reach a core that was never opened; destroying it must not hang.
TEST(SyncCoreLifecycle, ClosedCoreWithSeveralEventIdsIsDestroyedWithoutHanging)
{
    Recorder recorder;
    auto transport = std::make_shared<FakeTransport>(false);
    {
        Core core(std::make_shared<TestCodec>(), transport, nullptr);
        core.SetSubscriber(&recorder);
        transport->Send(Reply(EventOnly, {1}));
        ASSERT_TRUE(recorder.WaitFor(1));
        std::this_thread::sleep_for(20ms); // its dispatcher ends: the core is closed
        transport->Send(Reply(EventOther, {2}));
        ASSERT_TRUE(recorder.WaitFor(2));
        // Detached before the core is destroyed at the end of this scope; the recorder outlives
        // both.
        core.SetSubscriber(nullptr);
    }
    // The transport outlives the core here, so the core must have removed its receive handler or
    // this would call into a destroyed object.
    transport->Send(Reply(EventOnly, {4})); // no handler any more
    EXPECT_EQ(recorder.Events().size(), 2u);
}

// A device that was never opened is destroyed while its subscriber runs: Shutdown waits for
// the running call even though Close has nothing to do.
TEST(SyncCoreLifecycle, ShutdownWaitsForARunningEventCallOfANeverOpenedCore)
{
    Recorder recorder;
    recorder.blockFirst = true;
    auto transport = std::make_shared<FakeTransport>(false);
    Core core(std::make_shared<TestCodec>(), transport, nullptr);
    core.SetSubscriber(&recorder);
    transport->Send(Reply(EventOnly, {1}));
    recorder.WaitBlocked();
    std::atomic<bool> done{false};
    std::thread closer([&] {
        core.SetSubscriber(nullptr);
        core.Close();
        core.Shutdown();
        done = true;
    });
    std::this_thread::sleep_for(30ms);
    // After 30 ms the closing thread must still be stuck behind the held subscriber call.
    EXPECT_FALSE(done.load());
    recorder.Release();
    closer.join();
    EXPECT_TRUE(done.load());
    // The call already running completes and records its event, although the subscriber was
    // cleared meanwhile.
    EXPECT_EQ(recorder.Events().size(), 1u);
}

TEST(SyncCoreLifecycle, EventsOfAKnownIdFlowAgainAfterCloseAndOpen)
{
    Fixture f;
    f.transport->Send(Reply(EventOnly, {1}));
    ASSERT_TRUE(f.recorder.WaitFor(1));
    f.device.Close();
    f.device.Open();
    // The id was seen before closing, so this checks that its dispatching starts again rather than
    // staying stopped. Two events follow to show that it keeps going.
    f.transport->Send(Reply(EventOnly, {2}));
    f.transport->Send(Reply(EventOnly, {3}));
    ASSERT_TRUE(f.recorder.WaitFor(3));
}

// Close does not wait for a request; the request runs into its time-out.
TEST(SyncCoreLifecycle, CloseDuringARequestReturnsAndTheRequestTimesOut)
{
    Fixture f;
    f.transport->Send(Reply(EventOnly, {1})); // a dispatcher to stop
    ASSERT_TRUE(f.recorder.WaitFor(1));
    std::atomic<int> result{-1};
    std::thread requester([&] {
        Bytes out;
        result = f.device.Request(Command(0x90), static_cast<TEvent>(0x010090), out, false, 300);
    });
    std::this_thread::sleep_for(20ms);
    const auto start = std::chrono::steady_clock::now();
    f.core->Close();
    // About 280 ms of the request's time-out remain when Close starts, so a Close that waited for
    // it would exceed this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms);
    requester.join();
    EXPECT_EQ(result.load(), SyncTimeout);
}

// Several threads share one device core; replies come late, after replies to other ids and
// between unsolicited events. Each request must get its own reply.
TEST(SyncCoreConcurrency, RequestsFromSeveralThreadsGetTheirOwnReplies)
{
    Fixture f;
    f.transport->SetAnswer([](const Bytes& frame) {
        const uint32_t id = CommandId(frame);
        Bytes params(frame.begin() + 9, frame.end() - 1);
        // The first reply is a decoy for the neighbouring id: a request for 0x10 also produces
        // 0x010011, which another thread asks for. Were two requests open at once, that thread
        // could take {0xEE} as its answer.
        return std::vector<Bytes>{Reply(0x010000 | ((id + 1) & 0xFF), {0xEE}), Reply(EventOnly, params),
                                  Reply(0x010000 | id, params)};
    });
    std::atomic<bool> stop{false};
    std::thread events([&] {
        uint8_t n = 0;
        while (!stop.load()) {
            // Background events of another id keep arriving between the replies; the byte counter
            // simply wraps.
            f.transport->Send(Reply(EventOther, {n++}));
            std::this_thread::sleep_for(1ms);
        }
    });
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) {
                Bytes out;
                const uint32_t id = 0x10 + t;
                // Thread and round number make the parameters unique, so an older reply to the
                // same thread is caught as well as one meant for another.
                const Bytes params = {uint8_t(t), uint8_t(i)};
                if (f.device.Request(Command(id, params), static_cast<TEvent>(0x010000 | id), out, false, 2000) !=
                        SyncSuccess ||
                    out != params)
                    ++failures;
            }
        });
    for (auto& t : threads)
        t.join();
    // Stopped after the workers have finished, so the background events last through all their
    // requests.
    stop = true;
    events.join();
    EXPECT_EQ(failures.load(), 0);
    // Eight threads with 100 requests cause 800 EventOnly events; the background events add to the
    // same count.
    EXPECT_TRUE(f.recorder.WaitFor(800));
}

TEST(SyncCoreTrace, WritesAndReceivedChunksAreTracedWhenTheSwitchIsOn)
{
    // Declared before the fixture so that it outlives the core that logs through it.
    hxtest::LogCapture capture(true);
    Fixture f(false, capture.logger("core"));
    f.EchoCommands();
    Bytes out;
    f.device.Request(Command(0x101), static_cast<TEvent>(0x010101), out, false, 100);
    // Bytes are traced in upper-case hex without leading zeros and with a space after each, so
    // 0x0A appears as "A".
    EXPECT_TRUE(capture.contains("准备写入的数据为：8 EE 0 0 0 1 1 A 0 2 "));
    EXPECT_TRUE(capture.contains("写入成功"));
    EXPECT_TRUE(capture.contains("收到设备的数据为：9 FF 0 0 1 1 1 A 0 0 "));

    hxtest::LogCapture quiet(false);
    Fixture g(false, quiet.logger("core"));
    g.EchoCommands();
    g.device.Request(Command(0x101), static_cast<TEvent>(0x010101), out, false, 100);
    // With the switch off, the same exchange must leave no line at all.
    EXPECT_TRUE(quiet.lines().empty());
}

TEST(SyncErrorCodeName, NamesEveryResult)
{
    const char* names[] = {"Success",     "DeviceError",          "Timeout",   "Uninitialized", "ArgumentInvalid",
                           "SystemError", "WriteBluetoothFailed", "NotActive", "unknow"};
    // The position in the table is the code value. Code 8 and values outside the table share the
    // fallback name.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(SyncErrorCodeName(i), names[i]);
    EXPECT_EQ(SyncErrorCodeName(-1), "unknow");
    EXPECT_EQ(SyncErrorCodeName(42), "unknow");
}
