/*
 * Checks how hxrx::subject hands values to its subscribers, first on one thread and then with
 * emitters on others. A subject calls its subscribers directly on the emitting thread, and copies
 * of it feed the same subscribers. Much of the rest concerns the end of a subscription: it may
 * outlive the subject, be ended from inside its own callback, or be ended while another thread is
 * delivering.
 */
#include <HXRx/Subject.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

TEST(HXRxSubject, DeliversToSubscribersInOrderOnTheEmittingThread)
{
    hxrx::subject<int> subject;
    std::vector<std::pair<int, int>> seen;
    std::thread::id deliveredOn;
    auto a = subject.get_observable().subscribe([&](const int& v) {
        seen.push_back({1, v});
        deliveredOn = std::this_thread::get_id();
    });
    auto b = subject.get_observable().subscribe([&](const int& v) { seen.push_back({2, v}); });
    std::thread emitter([&] { subject.get_subscriber().on_next(7); });
    // Read before join, because a joined std::thread reports the empty id.
    const auto emitterId = emitter.get_id();
    emitter.join();
    // The plain vector and id need no lock, as join orders the emitter's writes before these
    // reads.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 7}, {2, 7}}));
    EXPECT_EQ(deliveredOn, emitterId);
}

TEST(HXRxSubject, LateSubscriberGetsNoEarlierValueAndUnsubscribedGetsNothing)
{
    hxrx::subject<int> subject;
    // Nobody is subscribed yet, so this value is dropped and not replayed to the later subscriber.
    subject.on_next(1);
    std::vector<int> seen;
    auto sub = subject.get_observable().subscribe([&](const int& v) { seen.push_back(v); });
    EXPECT_TRUE(sub.is_subscribed());
    subject.on_next(2);
    sub.unsubscribe();
    EXPECT_FALSE(sub.is_subscribed());
    EXPECT_FALSE(subject.has_observers());
    subject.on_next(3);
    EXPECT_EQ(seen, std::vector<int>{2});
    sub.unsubscribe(); // twice is harmless
}

TEST(HXRxSubject, CopiesShareSubscribersAndMovedFromIsSilent)
{
    hxrx::subject<int> original;
    int count = 0;
    auto sub = original.get_observable().subscribe([&](const int&) { ++count; });
    hxrx::subject<int> copy = original;
    copy.on_next(1);
    EXPECT_EQ(count, 1);
    // The move takes the subscribers along: count stays 1 after original emits 2 and becomes 2
    // once moved emits 3.
    hxrx::subject<int> moved = std::move(original);
    original.on_next(2); // NOLINT: moved-from emits nothing
    EXPECT_FALSE(original.valid());
    // Subscribing to a moved-from subject is allowed but yields a subscription that is already
    // ended.
    EXPECT_EQ(original.get_observable().subscribe([&](const int&) { ++count; }).is_subscribed(), false);
    moved.on_next(3);
    EXPECT_EQ(count, 2);
}

TEST(HXRxSubject, SubscriptionOutlivesSubjectAndObservableOutlivesSubject)
{
    hxrx::subscription sub;
    hxrx::observable<int> observable;
    {
        hxrx::subject<int> subject;
        observable = subject.get_observable();
        sub = observable.subscribe([](const int&) {});
    }
    // The subject is destroyed by now, so ending the subscription must not depend on it being
    // alive.
    sub.unsubscribe();
    EXPECT_FALSE(sub.is_subscribed());
}

TEST(HXRxSubject, UnsubscribeFromInsideTheCallbackReturnsAndStopsFurtherCalls)
{
    hxrx::subject<int> subject;
    int calls = 0;
    // Declared before it is assigned so that the callback can capture it; nothing is emitted until
    // the assignment is done.
    hxrx::subscription sub;
    sub = subject.get_observable().subscribe([&](const int&) {
        ++calls;
        // Waiting for the running call here would deadlock, since this is that call.
        sub.unsubscribe();
    });
    subject.on_next(1);
    subject.on_next(2);
    EXPECT_EQ(calls, 1);
}

// unsubscribe on another thread waits for the running call, so the callback's state may be
// released right afterwards.
TEST(HXRxSubject, UnsubscribeWaitsForARunningCallOnAnotherThread)
{
    hxrx::subject<int> subject;
    std::mutex m;
    std::condition_variable cv;
    bool inCall = false;
    std::atomic<bool> callFinished{false};
    auto sub = subject.get_observable().subscribe([&](const int&) {
        {
            // The flag is set under the mutex so that the waiting thread cannot miss the
            // notification between its check and its wait.
            std::lock_guard<std::mutex> lock(m);
            inCall = true;
        }
        cv.notify_all();
        // Keeps the call running while the main thread unsubscribes; an unsubscribe that did not
        // wait would find callFinished still false.
        std::this_thread::sleep_for(50ms);
        callFinished = true;
    });
    std::thread emitter([&] { subject.on_next(1); });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return inCall; });
    }
    sub.unsubscribe();
    EXPECT_TRUE(callFinished.load());
    emitter.join();
}

TEST(HXRxSubject, ConcurrentEmitSubscribeAndUnsubscribeAreSafe)
{
    hxrx::subject<int> subject;
    std::atomic<long> total{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> emitters;
    // Four threads emit without pause while the main thread subscribes and leaves 200 times.
    // Callbacks may overlap, hence the atomic total.
    for (int t = 0; t < 4; ++t)
        emitters.emplace_back([&] {
            while (!stop.load())
                subject.on_next(1);
        });
    for (int i = 0; i < 200; ++i) {
        auto sub = subject.get_observable().subscribe([&](const int& v) { total += v; });
        std::this_thread::yield();
        sub.unsubscribe();
    }
    stop = true;
    for (auto& t : emitters)
        t.join();
    // Taken once the emitters are joined, so only a leftover subscriber could still change the
    // total.
    const long before = total.load();
    subject.on_next(1);
    EXPECT_EQ(total.load(), before); // nobody left
}
