/*
 * Exercises an event bus that runs handlers synchronously inside Publish, on the publishing
 * thread. Handlers are registered by reference, so the bus does not own them, and a handle
 * returned by AddHandler can end one registration early. The recording handler notes each event
 * first and then runs a reaction given by the test, which lets a test add, remove, throw or
 * publish from within a call. Handler classes end their registrations in their own destructors,
 * and many tests rely on this when a handler leaves scope. The threaded tests order their steps
 * with gates and joins, or let publishers and short-lived handlers race and count the wrong calls.
 */
#include <HXEventBus/EventBus.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Both arguments have defaults, so a test that only counts calls can publish an event with no text
// and no sender.
struct TextEvent : Event {
    explicit TextEvent(std::string text = {}, const void* sender = nullptr) : Event(sender), text(std::move(text)) {}
    std::string text;
};

struct OtherEvent : Event {};

// A handler whose reaction a test supplies.
class Recorder : public EventHandler<TextEvent> {
public:
    // Without a reaction the handler only records.
    explicit Recorder(std::function<void(TextEvent&)> react = {}) : m_react(std::move(react)) {}
    // Registrations must end in this body, while the mutex and vectors still exist. In the base
    // destructor it would be too late: the members are gone by then, and a publish on another
    // thread could still enter onEvent.
    ~Recorder() override { RemoveRegistrations(); }
    void onEvent(TextEvent& event) override
    {
        {
            // The lock covers the recording alone. A reaction may publish again and re-enter
            // onEvent on this thread, which would deadlock on this non-recursive mutex if it were
            // still held.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_seen.push_back(event.text);
            m_threads.push_back(std::this_thread::get_id());
        }
        if (m_react)
            m_react(event);
    }
    std::vector<std::string> Seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The copy is made before the lock is released, so the caller can read it while other
        // threads go on recording.
        return m_seen;
    }
    std::vector<std::thread::id> Threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    std::function<void(TextEvent&)> m_react;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_seen;
    std::vector<std::thread::id> m_threads;
};

// One handler of two event types.
class TwoKinds : public EventHandler<TextEvent>, public EventHandler<OtherEvent> {
public:
    ~TwoKinds() override
    {
        // Both bases have a member of this name, so an unqualified call would be ambiguous; each
        // base is asked in turn.
        EventHandler<TextEvent>::RemoveRegistrations();
        EventHandler<OtherEvent>::RemoveRegistrations();
    }
    void onEvent(TextEvent&) override { ++texts; }
    void onEvent(OtherEvent&) override { ++others; }
    // Plain ints are enough because the test publishes to this handler from one thread.
    int texts = 0;
    int others = 0;
};

// A one-shot latch for handing control between threads without sleeps.
class Gate {
public:
    // The flag changes under the mutex, so a waiter cannot miss the notification between testing
    // the flag and going to sleep. It never returns to false, so a gate opens for good.
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate covers spurious wake-ups, and also an Open that came before the Wait,
        // which then returns at once.
        m_changed.wait(lock, [&] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

} // namespace

TEST(EventBus, CallsHandlersInRegistrationOrderOnThePublishersThread)
{
    EventBus bus;
    std::vector<int> order;
    Recorder first([&](TextEvent&) { order.push_back(1); });
    Recorder second([&](TextEvent&) { order.push_back(2); });
    Recorder third([&](TextEvent&) { order.push_back(3); });
    // Registration order differs from declaration order on purpose: the expected result 2, 1, 3
    // rules out an order by construction or by number.
    bus.AddHandler<TextEvent>(second);
    bus.AddHandler<TextEvent>(first);
    bus.AddHandler<TextEvent>(third);
    std::thread::id publisher;
    std::thread worker([&] {
        publisher = std::this_thread::get_id();
        TextEvent event("a");
        bus.Publish(event);
    });
    // After the join the worker's writes to order and publisher are visible here, so neither needs
    // a lock.
    worker.join();
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(first.Threads(), std::vector<std::thread::id>{publisher});
    EXPECT_EQ(first.Seen(), std::vector<std::string>{"a"});
}

TEST(EventBus, SenderFilterPassesOnlyItsSender)
{
    // Both hold 0, but they are separate objects with separate addresses, and the filter compares
    // addresses.
    const int senderA = 0;
    const int senderB = 0;
    struct Case {
        const void* filter;
        const void* eventSender;
        bool called;
    };
    // A null filter lets every event through, with or without a sender. A set filter needs the
    // same address, so it also turns away an event whose sender is null.
    const Case cases[] = {
        {nullptr, nullptr, true}, {nullptr, &senderA, true},  {&senderA, &senderA, true},
        {&senderA, nullptr, false}, {&senderA, &senderB, false},
    };
    for (const Case& c : cases) {
        // A new bus and handler for each row keep the expected count at 0 or 1.
        EventBus bus;
        Recorder handler;
        bus.AddHandler<TextEvent>(handler, c.filter);
        TextEvent event("x", c.eventSender);
        bus.Publish(event);
        EXPECT_EQ(handler.Seen().size(), c.called ? 1u : 0u)
            << "filter " << c.filter << " sender " << c.eventSender;
    }
}

TEST(EventBus, EventsReachOnlyHandlersOfTheirOwnType)
{
    EventBus bus;
    TwoKinds both;
    Recorder textOnly;
    // The template argument picks which base of the object is registered, so one object needs one
    // call per event type. Two events of one type and one of the other make swapped dispatch show
    // up in the counts.
    bus.AddHandler<TextEvent>(both);
    bus.AddHandler<OtherEvent>(both);
    bus.AddHandler<TextEvent>(textOnly);
    OtherEvent other;
    bus.Publish(other);
    bus.Publish(other);
    TextEvent text("t");
    bus.Publish(text);
    EXPECT_EQ(both.others, 2);
    EXPECT_EQ(both.texts, 1);
    EXPECT_EQ(textOnly.Seen().size(), 1u);
    // No handler at all for a type is no error.
    struct Unheard : Event {} unheard;
    bus.Publish(unheard);
}

TEST(EventBus, EveryHandlerRunsAfterACancelAndThePublisherSeesTheFlag)
{
    EventBus bus;
    // The event is passed by reference, so the flag set here is seen by the next handler and by
    // the publisher. The bus itself does not stop on it.
    Recorder veto([](TextEvent& e) { e.SetCanceled(); });
    bool laterSawCancel = false;
    Recorder later([&](TextEvent& e) { laterSawCancel = e.IsCanceled(); });
    bus.AddHandler<TextEvent>(veto);
    bus.AddHandler<TextEvent>(later);
    TextEvent event;
    EXPECT_FALSE(event.IsCanceled());
    bus.Publish(event);
    EXPECT_TRUE(event.IsCanceled());
    EXPECT_TRUE(laterSawCancel);
}

TEST(EventBus, APublishCallsOnlyHandlersPresentAtItsStartAndStillRegistered)
{
    EventBus bus;
    HandlerRegistration thirdRegistration;
    auto added = std::make_unique<Recorder>();
    Recorder third;
    // The lambda holds thirdRegistration by reference; it is still empty here and is assigned
    // after the third handler is registered, before the first publish.
    Recorder first([&](TextEvent&) {
        // During the publish: one handler joins, a later one leaves.
        bus.AddHandler<TextEvent>(*added);
        thirdRegistration.Remove();
    });
    Recorder second;
    bus.AddHandler<TextEvent>(first);
    bus.AddHandler<TextEvent>(second);
    thirdRegistration = bus.AddHandler<TextEvent>(third);
    TextEvent event("one");
    bus.Publish(event);
    EXPECT_EQ(second.Seen().size(), 1u);
    EXPECT_TRUE(third.Seen().empty());
    EXPECT_TRUE(added->Seen().empty());
    TextEvent next("two");
    bus.Publish(next);
    // The first handler runs again in this publish and adds the same object once more. That
    // registration also comes after the publish has started, so "two" is recorded once.
    EXPECT_EQ(added->Seen(), std::vector<std::string>{"two"});
}

TEST(EventBus, AHandlerMayRemoveItselfOrDestroyItselfInsideItsCall)
{
    EventBus bus;
    HandlerRegistration self;
    Recorder once([&](TextEvent&) { self.Remove(); }); // must not wait for its own call
    self = bus.AddHandler<TextEvent>(once);
    struct SelfDeleting : EventHandler<TextEvent> {
        ~SelfDeleting() override { RemoveRegistrations(); }
        // The destructor ends the registration from inside the running call, so
        // RemoveRegistrations must not wait for that call. Nothing may touch the object after the
        // delete.
        void onEvent(TextEvent&) override { delete this; }
    };
    bus.AddHandler<TextEvent>(*new SelfDeleting);
    Recorder after;
    bus.AddHandler<TextEvent>(after);
    TextEvent event;
    // The first publish reaches all three handlers, and two of them leave during it. The second
    // reaches only the last one, which gives the counts 1 and 2 and one remaining registration.
    bus.Publish(event);
    bus.Publish(event);
    EXPECT_EQ(once.Seen().size(), 1u);
    EXPECT_EQ(after.Seen().size(), 2u);
    EXPECT_EQ(bus.HandlerCount<TextEvent>(), 1u);
}

TEST(EventBus, RegistrationsEndExplicitlyOrWithTheirHandlerNotWithTheHandle)
{
    EventBus bus;
    Recorder kept;
    {
        // Letting the handle go out of scope does not end the registration; the count after the
        // block is still 1.
        HandlerRegistration dropped = bus.AddHandler<TextEvent>(kept);
        EXPECT_TRUE(dropped.IsActive());
    }
    EXPECT_EQ(bus.HandlerCount<TextEvent>(), 1u);

    HandlerRegistration registration;
    {
        Recorder shortLived;
        // Here the handle outlives its handler, so it must notice that the registration ended with
        // the handler's destructor.
        registration = bus.AddHandler<TextEvent>(shortLived);
        EXPECT_EQ(bus.HandlerCount<TextEvent>(), 2u);
    }
    EXPECT_FALSE(registration.IsActive());
    EXPECT_EQ(bus.HandlerCount<TextEvent>(), 1u);
    registration.Remove(); // after its handler is gone: harmless

    // The address of the bus serves as the sender to filter on. The event below carries the same
    // sender, so this registration would raise the count to 2 if it had survived.
    HandlerRegistration explicitOne = bus.AddHandler<TextEvent>(kept, &bus);
    explicitOne.Remove();
    explicitOne.Remove();
    EXPECT_FALSE(explicitOne.IsActive());
    TextEvent event("e", &bus);
    bus.Publish(event);
    EXPECT_EQ(kept.Seen().size(), 1u); // the unfiltered registration only
    // A default-constructed handle belongs to no registration: it is inactive and its Remove does
    // nothing.
    EXPECT_FALSE(HandlerRegistration().IsActive());
    HandlerRegistration().Remove();
}

TEST(EventBus, ABusDestroyedBeforeItsHandlersEndsTheirRegistrations)
{
    Recorder handler;
    HandlerRegistration registration;
    {
        EventBus bus;
        // The bus dies at the end of this block, before the handle and the handler. Neither the
        // later Remove nor the handler's destructor may reach back into it.
        registration = bus.AddHandler<TextEvent>(handler);
    }
    EXPECT_FALSE(registration.IsActive());
    registration.Remove();
}

TEST(EventBus, AThrowingHandlerEndsThePublishAndStaysRemovable)
{
    EventBus bus;
    Recorder thrower([](TextEvent&) { throw std::runtime_error("handler failed"); });
    Recorder next;
    HandlerRegistration registration = bus.AddHandler<TextEvent>(thrower);
    bus.AddHandler<TextEvent>(next);
    TextEvent event;
    // The exception leaves Publish and reaches the caller, and handlers later in the order are not
    // called.
    EXPECT_THROW(bus.Publish(event), std::runtime_error);
    EXPECT_TRUE(next.Seen().empty());
    std::thread remover([&] { registration.Remove(); }); // would hang if the call still counted
    remover.join();
    bus.Publish(event);
    EXPECT_EQ(next.Seen().size(), 1u);
}

TEST(EventBus, APublishInsideAHandlerReachesTheSameHandlers)
{
    EventBus bus;
    int depth = 0;
    // Each call publishes from inside itself until depth is 3: "outer" makes it 1, the first
    // "inner" 2, and the second "inner" 3, which publishes nothing. The text is recorded before
    // the reaction runs, so the outer event comes first.
    Recorder recursive([&](TextEvent&) {
        if (++depth < 3) {
            TextEvent inner("inner");
            bus.Publish(inner);
        }
    });
    bus.AddHandler<TextEvent>(recursive);
    TextEvent event("outer");
    bus.Publish(event);
    EXPECT_EQ(recursive.Seen(), (std::vector<std::string>{"outer", "inner", "inner"}));
}

TEST(EventBus, RemoveReturnsOnlyAfterTheCallOnAnotherThreadHasEnded)
{
    EventBus bus;
    Gate entered;
    Gate release;
    std::atomic<bool> removed{false};
    // Starts as true so that the test fails if the handler never reaches its last statement.
    bool removedWhileRunning = true;
    Recorder slow([&](TextEvent&) {
        entered.Open();
        release.Wait();
        removedWhileRunning = removed.load();
    });
    HandlerRegistration registration = bus.AddHandler<TextEvent>(slow);
    std::thread publisher([&] {
        TextEvent event;
        bus.Publish(event);
    });
    entered.Wait();
    std::thread remover([&] {
        registration.Remove();
        removed = true;
    });
    // The remover has taken the registration off the bus and now waits for the running call.
    while (bus.HandlerCount<TextEvent>() != 0)
        std::this_thread::yield();
    // The handler may go on only once the count is 0, which shows that Remove has begun. If the
    // handler then reads removed as false, Remove had not yet returned while the call was running.
    release.Open();
    remover.join();
    publisher.join();
    EXPECT_FALSE(removedWhileRunning);
    EXPECT_TRUE(removed.load());
}

TEST(EventBus, DestroyingHandlersWhilePublishersRunNeverCallsADeadHandler)
{
    // Publishers on several threads while handlers come and go; a call after a handler's
    // destruction would read its cleared flag (and, under the sanitizers, freed memory).
    EventBus bus;
    std::atomic<bool> stop{false};
    std::atomic<long> calls{0};
    std::atomic<long> deadCalls{0};
    struct Counted : EventHandler<TextEvent> {
        Counted(std::atomic<long>& calls, std::atomic<long>& dead) : m_calls(calls), m_dead(dead) {}
        ~Counted() override
        {
            // Ending the registrations comes first because it waits for calls running on other
            // threads. With the flag cleared earlier, such a call would be counted as dead
            // although the object still exists.
            RemoveRegistrations();
            m_alive = false;
        }
        void onEvent(TextEvent&) override
        {
            if (!m_alive.load())
                ++m_dead;
            ++m_calls;
        }
        std::atomic<bool> m_alive{true};
        std::atomic<long>& m_calls;
        std::atomic<long>& m_dead;
    };
    // Stays registered throughout, so there are calls to count even if no short-lived handler is
    // hit, and it is the one registration left at the end.
    Counted steady(calls, deadCalls);
    bus.AddHandler<TextEvent>(steady);
    std::vector<std::thread> publishers;
    for (int i = 0; i < 3; ++i)
        publishers.emplace_back([&] {
            // Some publishes even when the churners finish before this thread first runs.
            for (long published = 0; !stop.load() || published < 50; ++published) {
                TextEvent event;
                bus.Publish(event);
            }
        });
    std::vector<std::thread> churners;
    for (int i = 0; i < 2; ++i)
        churners.emplace_back([&, i] {
            for (int round = 0; round < 300; ++round) {
                auto handler = std::make_unique<Counted>(calls, deadCalls);
                HandlerRegistration registration = bus.AddHandler<TextEvent>(*handler);
                // Half the rounds end the registration through the handle and half leave it to the
                // destructor. Adding i makes the two threads take opposite ways in the same round:
                // in round 0 only thread 1 calls Remove.
                if ((round + i) % 2)
                    registration.Remove();
                handler.reset();
                EXPECT_FALSE(registration.IsActive());
            }
        });
    for (auto& churner : churners)
        churner.join();
    // Set only after the churners are done, so the publishers keep running for the whole time
    // handlers come and go.
    stop = true;
    for (auto& publisher : publishers)
        publisher.join();
    EXPECT_EQ(deadCalls.load(), 0);
    EXPECT_GT(calls.load(), 0);
    EXPECT_EQ(bus.HandlerCount<TextEvent>(), 1u);
}

TEST(EventBus, TheGlobalBusIsOneObject)
{
    EXPECT_EQ(&EventBus::Global(), &EventBus::Global());
    Recorder handler;
    // The global bus outlives this test; the handler's destructor takes the registration off it
    // again.
    EventBus::Global().AddHandler<TextEvent>(handler);
    TextEvent event("g");
    EventBus::Global().Publish(event);
    EXPECT_EQ(handler.Seen(), std::vector<std::string>{"g"});
}
