/*
 * Drives the event queue of HotplugMonitor with hand-posted events and checks what reaches a sink
 * and what the presence list holds. RecordingSink runs on the monitor's worker: it can block that
 * worker in the delivery of the path "hold", so that events posted meanwhile stay pending
 * together, and it records the other paths. A test then posts a marker and waits for it, because
 * whatever was queued earlier has been dealt with by then. A blocked worker has to be released
 * before Stop.
 */
#include <HXDevice/HotplugMonitor.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

UsbInfo info(const std::string& path)
{
    UsbInfo i;
    i.Type = 2;
    i.Path = path;
    return i;
}

// Records deliveries; holds the worker inside the delivery of the path "hold" until released.
class RecordingSink : public IDeviceNotification {
public:
    void OnDeviceChanged(HotplugEventType type, UsbInfo i) override
    {
        // The wait below gives the mutex up while it blocks, so hold() and release() can still
        // take it. The predicate stays true after the first release, so a later "hold" would pass
        // without stopping. That path leaves no entry in events.
        std::unique_lock<std::mutex> lock(m_mutex);
        if (i.Path == "hold") {
            m_holding = true;
            m_cv.notify_all();
            m_cv.wait(lock, [this] { return m_released; });
            return;
        }
        events.emplace_back(type, i.Path);
        m_cv.notify_all();
    }
    // Returns once the worker sits inside the delivery, so that events posted next cannot go out
    // one by one before release().
    void hold(HotplugMonitor& monitor)
    {
        monitor.PostHotplugEvent(Arrived, info("hold"));
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return m_holding; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_cv.notify_all();
    }
    // Waits for a marker event posted after the ones under test.
    std::vector<std::pair<HotplugEventType, std::string>> until(HotplugMonitor& monitor, const std::string& marker)
    {
        monitor.PostHotplugEvent(Arrived, info(marker));
        std::unique_lock<std::mutex> lock(m_mutex);
        // The marker may have been delivered before the lock was taken; the predicate covers that
        // case. If it is still missing after ten seconds, the recorded events are returned as they
        // are.
        m_cv.wait_for(lock, std::chrono::seconds(10),
                      [&] { return !events.empty() && events.back().second == marker; });
        auto out = events;
        // Just the copy loses its marker. The member keeps it, so a second call also returns the
        // earlier marker, such as m1 in the order test below.
        if (!out.empty() && out.back().second == marker)
            out.pop_back();
        return out;
    }
    std::vector<std::pair<HotplugEventType, std::string>> events;

protected:
    void AddCameraDevice(const UsbInfo&, int) override {}
    void RemoveCameraDevice(const UsbInfo&) override {}
    bool AddWirelessMicDevice(const UsbInfo&, int, bool) override { return false; }
    bool RemoveWirelessMicDevice(const UsbInfo&) override { return false; }
    bool AddSpeakerDevice(const UsbInfo&, int) override { return false; }
    bool RemoveSpeakerDevice(const UsbInfo&) override { return false; }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_holding = false;
    bool m_released = false;
};

std::vector<std::string> present(HotplugMonitor& monitor)
{
    std::vector<std::string> paths;
    for (const UsbInfo& i : monitor.CurrentDevices())
        paths.push_back(i.Path);
    return paths;
}

class HotplugQueue : public ::testing::Test {
protected:
    // The sink joins before Start, so that no delivery can miss it.
    HotplugQueue() : monitor(false)
    {
        monitor.AddSink(&sink);
        monitor.Start();
    }
    // The sink is declared after the monitor and so destroyed first; the worker has to be gone by
    // then. Releasing comes before Stop because a worker still blocked in "hold" could not finish.
    ~HotplugQueue() override
    {
        sink.release();
        monitor.Stop();
    }
    HotplugMonitor monitor;
    RecordingSink sink;
};

using Events = std::vector<std::pair<HotplugEventType, std::string>>;

} // namespace

// A removal cancels an arrival that is still pending, and a repeated event goes out once. An
// arrival does not cancel a pending removal: Removed, Arrived for "a" are both delivered, in that
// order. Arrived, Removed, Arrived leaves a single arrival.
TEST_F(HotplugQueue, PendingEventsOfOnePathCoalesce)
{
    struct Case {
        std::vector<std::pair<HotplugEventType, std::string>> posted;
        Events delivered;
        bool presentAfter;
    } cases[] = {
        {{{Arrived, "a"}, {Removed, "a"}}, {}, false},
        {{{Arrived, "a"}, {Arrived, "a"}}, {{Arrived, "a"}}, true},
        {{{Arrived, "a"}, {Removed, "a"}, {Arrived, "a"}}, {{Arrived, "a"}}, true},
        {{{Removed, "a"}, {Arrived, "a"}}, {{Removed, "a"}, {Arrived, "a"}}, true},
        {{{Removed, "a"}, {Removed, "a"}}, {{Removed, "a"}}, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        HotplugMonitor queue(false);
        RecordingSink recorder;
        queue.AddSink(&recorder);
        queue.Start();
        recorder.hold(queue);
        for (const auto& p : c.posted)
            queue.PostHotplugEvent(p.first, info(p.second));
        recorder.release();
        // The first case uses the marker end0 but reports itself as case 1, as round is raised
        // here before the messages are built.
        std::string marker = "end" + std::to_string(round++);
        EXPECT_EQ(recorder.until(queue, marker), c.delivered) << "case " << round;
        auto paths = present(queue);
        // Counts "a" alone, since the list also holds other arrived paths such as the marker.
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "a"), c.presentAfter ? 1 : 0) << "case " << round;
        queue.Stop();
    }
}

TEST_F(HotplugQueue, DeliversInOrderAndAgainWhenNoArrivalIsPending)
{
    monitor.PostHotplugEvent(Arrived, info("a"));
    monitor.PostHotplugEvent(Arrived, info("b"));
    EXPECT_EQ(sink.until(monitor, "m1"), (Events{{Arrived, "a"}, {Arrived, "b"}}));
    // A second arrival notification for a present path is delivered again; the list keeps one entry.
    monitor.PostHotplugEvent(Arrived, info("a"));
    EXPECT_EQ(sink.until(monitor, "m2"), (Events{{Arrived, "a"}, {Arrived, "b"}, {Arrived, "m1"}, {Arrived, "a"}}));
    auto paths = present(monitor);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "a"), 1);
}

TEST_F(HotplugQueue, WithoutSinksEventsAreDroppedButPresenceIsKept)
{
    monitor.RemoveSink(&sink);
    monitor.PostHotplugEvent(Arrived, info("a"));
    // Up to 1000 naps of 1 ms let the worker empty the queue. The sink may come back only after
    // that, or "a" could still be delivered to it.
    for (int i = 0; i < 1000 && monitor.PendingCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(monitor.PendingCount(), 0u);
    monitor.AddSink(&sink);
    EXPECT_EQ(sink.until(monitor, "m"), Events{});
    EXPECT_EQ(present(monitor), (std::vector<std::string>{"a", "m"}));
}

TEST_F(HotplugQueue, SnapshotNeverWritesPastItsRoom)
{
    for (int i = 0; i < 5; ++i)
        monitor.PostHotplugEvent(Arrived, info("p" + std::to_string(i)));
    // Five devices meet room for four, so a fifth copy would overwrite the guard in slot 4.
    // Nothing waits for a delivery here: the test relies on the list being filled by the time
    // PostHotplugEvent returns.
    std::vector<UsbInfo> room(4);
    room.push_back(info("guard"));
    int count = -1;
    monitor.GetCurrentUsbDevices(room.data(), &count, 4);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(room[4].Path, "guard");
    monitor.GetCurrentUsbDevices(nullptr, &count, 4); // does nothing
    EXPECT_EQ(count, 4);
}

TEST_F(HotplugQueue, StopDropsPendingEventsAndEmptiesTheList)
{
    sink.hold(monitor);
    monitor.PostHotplugEvent(Arrived, info("a"));
    sink.release();
    // Whether "a" went out before Stop is left open; the end state alone is checked. The fixture's
    // destructor calls release and Stop once more, so both have to bear repetition.
    monitor.Stop();
    EXPECT_TRUE(monitor.CurrentDevices().empty());
    EXPECT_EQ(monitor.PendingCount(), 0u);
    EXPECT_FALSE(monitor.IsRunning());
}
