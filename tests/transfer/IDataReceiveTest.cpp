/*
 * Tests the receive task of IDataReceive, which calls readData in a loop and passes non-empty
 * chunks to the registered handlers. ScriptedReceiver replaces the data source: tests push
 * results, the task's readData takes them in order, and cancelRead wakes a waiting read. Collector
 * is the receiving side and lets the test thread wait until enough chunks have arrived. Both hand
 * data between threads under a mutex and a condition variable.
 */
#include <HXTransfer/IDataReceive.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace {

// A receive base whose readData hands out scripted results and otherwise waits until data comes
// or the wait is cancelled.
class ScriptedReceiver final : public IDataReceive {
public:
    // The task calls the overrides of this class, so it has to stop while the members here still
    // exist; the base destructor would run too late.
    ~ScriptedReceiver() override { stopReceive(); }

    void Push(int result, std::vector<uint8_t> data = {})
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_script.push_back({result, std::move(data)});
        m_changed.notify_all();
    }
    int MaxConcurrentReads() const { return m_maxConcurrent; }
    int Reads() const { return m_reads; }

protected:
    int readData(std::vector<uint8_t>& data, int timeoutMs) override
    {
        // The task is expected to ask for no positive timeout, so stopping depends on cancelRead
        // and not on a read running out of time.
        EXPECT_LT(timeoutMs, 1);
        // Counted before the mutex is taken, so a second task would raise the maximum to 2 even
        // while the first one is waiting.
        int now = ++m_concurrent;
        if (now > m_maxConcurrent)
            m_maxConcurrent = now;
        ++m_reads;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_script.empty() || m_cancelled; });
        --m_concurrent;
        // A cancel goes before a scripted step and is used up by one read; the step stays queued
        // for the next.
        if (m_cancelled) {
            m_cancelled = false;
            return 0;
        }
        auto step = m_script.front();
        m_script.pop_front();
        // Appends to the caller's vector and does not clear it.
        data.insert(data.end(), step.second.begin(), step.second.end());
        return step.first;
    }
    void cancelRead() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelled = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<int, std::vector<uint8_t>>> m_script;
    bool m_cancelled = false;
    std::atomic<int> m_concurrent{0};
    std::atomic<int> m_maxConcurrent{0};
    std::atomic<int> m_reads{0};
};

class Collector : public IDataReceivedEventHandler1 {
public:
    void handleDataReceived(const std::vector<uint8_t>& data) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        chunks.push_back(data);
        changed.notify_all();
    }
    // Counts all chunks since construction, not new ones. Returns false if fewer than n have come
    // within 5 seconds.
    bool WaitFor(size_t n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(5), [&] { return chunks.size() >= n; });
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::vector<uint8_t>> chunks;
};

TEST(IDataReceiveTask, DeliversEachChunkInOrderAndSkipsEmptyReads)
{
    ScriptedReceiver receiver;
    Collector collector;
    receiver.addDataReceivedEventHandler(&collector);
    // Added twice on purpose: the final comparison expects two chunks, where a double registration
    // would give four.
    receiver.addDataReceivedEventHandler(&collector);
    receiver.startReceive();
    receiver.Push(2, {1, 2});
    receiver.Push(0);
    receiver.Push(1, {3});
    ASSERT_TRUE(collector.WaitFor(2));
    // Stopping first means no further chunk can arrive during the comparison.
    receiver.stopReceive();
    std::lock_guard<std::mutex> lock(collector.mutex);
    EXPECT_EQ(collector.chunks, (std::vector<std::vector<uint8_t>>{{1, 2}, {3}}));
}

TEST(IDataReceiveTask, ReadErrorEndsTheTaskAndAStartAfterwardsRunsANewOne)
{
    ScriptedReceiver receiver;
    Collector collector;
    receiver.addDataReceivedEventHandler(&collector);
    receiver.startReceive();
    receiver.Push(-1);
    // Polls for at least a second (500 times 2 ms) because the task ends on its own thread, some
    // time after the error is pushed.
    for (int i = 0; i < 500 && receiver.isReceiving(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(receiver.isReceiving());
    receiver.startReceive();
    receiver.Push(1, {7});
    ASSERT_TRUE(collector.WaitFor(1));
    EXPECT_EQ(collector.chunks[0], std::vector<uint8_t>{7});
}

TEST(IDataReceiveTask, StopEndsAWaitingReadAndTwoStartsRunOneTask)
{
    ScriptedReceiver receiver;
    receiver.startReceive();
    receiver.startReceive();
    // Reads() rises just before the wait, so the stop below meets a read that has begun.
    while (receiver.Reads() == 0)
        std::this_thread::yield();
    receiver.stopReceive();  // returns only because the pending read was cancelled
    EXPECT_FALSE(receiver.isReceiving());
    EXPECT_EQ(receiver.MaxConcurrentReads(), 1);
    // Stopping an already stopped receiver must return as well.
    receiver.stopReceive();
}

TEST(IDataReceiveTask, RemovedHandlerGetsNothingMore)
{
    ScriptedReceiver receiver;
    Collector kept, removed;
    receiver.addDataReceivedEventHandler(&kept);
    receiver.addDataReceivedEventHandler(&removed);
    receiver.addDataReceivedEventHandler(nullptr);
    receiver.startReceive();
    receiver.Push(1, {1});
    // Waiting here makes sure the first chunk was delivered before the handler is removed.
    ASSERT_TRUE(removed.WaitFor(1));
    receiver.removeDataReceivedEventHandler(&removed);
    receiver.Push(1, {2});
    // Once kept has both chunks, the second has been through delivery, so removed still holding
    // one is a real result.
    ASSERT_TRUE(kept.WaitFor(2));
    receiver.stopReceive();
    EXPECT_EQ(removed.chunks.size(), 1u);
}

class BaseOnly final : public IDataReceive {};

// With no override, the base's own readData has to end the task without any stop call.
TEST(IDataReceiveTask, BaseReadEndsTheTaskAtOnce)
{
    BaseOnly receiver;
    receiver.startReceive();
    for (int i = 0; i < 500 && receiver.isReceiving(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(receiver.isReceiving());
}

} // namespace
