/*
 * Tests the handler list and the default methods of IHXTransfer without real hardware.
 * TestTransport feeds chunks straight into OnDataReceived, so delivery runs on the calling thread
 * and results can be checked right after Deliver. The threaded test uses BlockingHandler to hold
 * one delivery open while another thread tries to remove the handler. BareTransport overrides
 * nothing and shows what the base answers by itself.
 */
#include <HXTransfer/IHXTransfer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

class TestTransport final : public IHXTransfer {
public:
    void Deliver(const std::vector<uint8_t>& data) { OnDataReceived(data); }
};

class BareTransport final : public IHXTransfer {};

// Only calls is atomic. The tests using this handler deliver on their own thread, so last needs no
// lock; a threaded test would need one.
class CountingHandler : public IDataReceivedEventHandler {
public:
    void HandleDataReceived(const std::vector<uint8_t>& data) override
    {
        ++calls;
        last = data;
    }
    std::atomic<int> calls{0};
    std::vector<uint8_t> last;
};

TEST(IHXTransferHandlers, DuplicateAddDeliversOnceAndOneRemovalRemoves)
{
    TestTransport transport;
    CountingHandler handler;
    transport.AddDataReceivedEventHandler(&handler);
    transport.AddDataReceivedEventHandler(&handler);
    transport.Deliver({1, 2, 3});
    EXPECT_EQ(handler.calls, 1);
    EXPECT_EQ(handler.last, (std::vector<uint8_t>{1, 2, 3}));
    // A single removal undoes both adds, so the chunk {4} leaves the count at 1.
    transport.RemoveDataReceivedEventHandler(&handler);
    transport.Deliver({4});
    EXPECT_EQ(handler.calls, 1);
}

TEST(IHXTransferHandlers, NullAndUnknownHandlersChangeNothing)
{
    TestTransport transport;
    CountingHandler registered;
    CountingHandler stranger;
    transport.AddDataReceivedEventHandler(nullptr);
    transport.AddDataReceivedEventHandler(&registered);
    // Neither an unknown handler nor null may disturb the registered one, which still gets its
    // chunk.
    transport.RemoveDataReceivedEventHandler(&stranger);
    transport.RemoveDataReceivedEventHandler(nullptr);
    transport.Deliver({9});
    EXPECT_EQ(registered.calls, 1);
    EXPECT_EQ(stranger.calls, 0);
}

TEST(IHXTransferHandlers, EveryHandlerGetsEachChunkAndChunksWithoutHandlersAreDropped)
{
    TestTransport transport;
    transport.Deliver({0xAA});  // nobody registered: dropped
    CountingHandler a, b;
    transport.AddDataReceivedEventHandler(&a);
    transport.AddDataReceivedEventHandler(&b);
    transport.Deliver({0x01});
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(a.last, std::vector<uint8_t>{0x01});
}

// A handler blocked in a delivery; removal from another thread must wait for it.
class BlockingHandler : public IDataReceivedEventHandler {
public:
    void HandleDataReceived(const std::vector<uint8_t>&) override
    {
        // A promise can be set once, so this handler can take a single delivery; a second would
        // throw.
        entered.set_value();
        release.get_future().wait();
        finished = true;
    }
    std::promise<void> entered;
    std::promise<void> release;
    std::atomic<bool> finished{false};
};

TEST(IHXTransferHandlers, RemovalDuringDeliveryReturnsAfterTheDelivery)
{
    TestTransport transport;
    BlockingHandler handler;
    transport.AddDataReceivedEventHandler(&handler);
    std::thread deliverer([&] { transport.Deliver({1}); });
    // Removal must not start before the handler is inside its delivery, or there would be nothing
    // to wait for.
    handler.entered.get_future().wait();
    std::atomic<bool> removed{false};
    std::thread remover([&] {
        transport.RemoveDataReceivedEventHandler(&handler);
        removed = true;
        // The firm check: whenever removal returns, the handler must already have set finished.
        EXPECT_TRUE(handler.finished);
    });
    // Gives the remover time to reach the blocking call. On a slow machine it may not have got
    // there yet, and the check below then passes without proving anything.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(removed);
    // Has to come before the joins, since both threads are waiting on this promise.
    handler.release.set_value();
    remover.join();
    deliverer.join();
    EXPECT_TRUE(removed);
}

TEST(IHXTransferBase, SlotsNotOverriddenReportFailureOrNoData)
{
    BareTransport transport;
    std::vector<uint8_t> data{1, 2};
    uint8_t buffer[4] = {0};
    EXPECT_FALSE(transport.OpenTransfer());
    EXPECT_FALSE(transport.CloseTransfer());
    EXPECT_FALSE(transport.IsOpen());
    EXPECT_FALSE(transport.open());
    EXPECT_EQ(transport.Write(data), 0);
    EXPECT_EQ(transport.Read(data), 0);
    // Read reports no data and must leave the caller's vector as it was.
    EXPECT_EQ(data, (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(transport.write(buffer, 4), 0);
    EXPECT_EQ(transport.read(buffer, 4, 10), 0);
    // These two return nothing to compare; the test is that they can be called on a transport that
    // was never opened.
    transport.close();
    transport.flush();
}

} // namespace
