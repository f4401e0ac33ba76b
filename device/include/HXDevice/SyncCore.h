#pragma once
// The request/response engine of a framed device protocol: a wait table for replies, one event
// queue with its own dispatcher thread per event id, and the request algorithm.

#include <HXDevice/Counting_Semaphore.h>
#include <HXDevice/HardwareType.h>
#include <HXDevice/IDeviceEventSubscriber.h>
#include <HXDevice/IPraser.h>
#include <HXDevice/SyncErrorCode.h>

#include <any>
#include <atomic>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

template <typename Cmd, typename Event>
class SyncCore {
public:
    // Events queued per id beyond this are dropped until the dispatcher has taken some.
    static constexpr std::size_t MaxQueuedEvents = 1024;

    explicit SyncCore(std::shared_ptr<IPraser<Cmd, Event>> codec) : m_codec(std::move(codec)) {}
    SyncCore(const SyncCore&) = delete;
    SyncCore& operator=(const SyncCore&) = delete;
    virtual ~SyncCore() { Shutdown(); }

    // Clears the closed flag.
    virtual bool Open()
    {
        m_closed.store(false);
        return true;
    }
    // Sets the closed flag, wakes every dispatcher and waits until each has ended. A request
    // waiting for its reply is not woken: it runs into its time-out.
    virtual bool Close()
    {
        if (m_closed.load())
            return true;
        Shutdown();
        return true;
    }
    virtual int Write(const std::vector<uint8_t>& bytes) = 0;
    virtual int Read(std::vector<uint8_t>& bytes) = 0;

    // One exchange: clears the wait entry of the expected id, writes the command and waits for
    // the reply (or, in direct mode, reads and parses one chunk). Requests must not overlap.
    int Request(const HardwareType::DeviceCommand<Cmd>& command, Event expected, std::any& out,
                bool directRead, unsigned int timeoutMs)
    {
        ResetEvent(expected);
        std::vector<uint8_t> bytes;
        if (m_codec)
            bytes = m_codec->Build(command);
        int result = Write(bytes);
        if (result != SyncSuccess)
            return result;
        if (!directRead)
            return WaitEvent(out, expected, timeoutMs);
        std::vector<uint8_t> buffer;
        result = Read(buffer);
        if (result != SyncSuccess)
            return result;
        HardwareType::DeviceMessage<Event> message;
        if (m_codec && m_codec->Parse(buffer, message) && message.id == expected) {
            out = std::move(message.payload);
            return SyncSuccess;
        }
        return SyncUnknown;
    }

    // The receiver of events; it must outlive the dispatchers (clear it, then Close).
    void SetSubscriber(IDeviceEventSubscriber<Event>* subscriber) { m_subscriber.store(subscriber); }
    bool IsClosed() const { return m_closed.load(); }

    // One received chunk: a reply goes to the wait table, an event to its queue.
    void OnReceived(const std::vector<uint8_t>& bytes)
    {
        if (!m_codec)
            return;
        HardwareType::DeviceMessage<Event> message;
        if (!m_codec->Parse(bytes, message))
            return;
        std::lock_guard<std::mutex> lock(m_coreMutex);
        if (message.isResponse) {
            WaitEntry& entry = WaitEntryOf(message.id);
            entry.payload = message.isEvent ? message.payload : std::move(message.payload);
            entry.semaphore->Signal();
        }
        if (message.isEvent)
            QueueEvent(message.id, std::move(message.payload));
    }

    // Ends every dispatcher, whether or not the core was open, and waits for them: after
    // SetSubscriber(nullptr) and this, no event call of the old subscriber is running.
    void Shutdown()
    {
        m_closed.store(true);
        std::vector<std::shared_ptr<EventQueue>> queues;
        {
            std::lock_guard<std::mutex> lock(m_coreMutex);
            for (auto& item : m_eventQueues)
                queues.push_back(item.second);
        }
        std::vector<std::shared_future<void>> dispatchers;
        for (auto& queue : queues) {
            std::lock_guard<std::mutex> lock(queue->mutex);
            queue->semaphore->Signal();
            if (queue->dispatcher.valid())
                dispatchers.push_back(queue->dispatcher);
        }
        for (auto& dispatcher : dispatchers) {
            try {
                dispatcher.wait();
            } catch (...) {
            }
        }
    }

protected:
    std::shared_ptr<IPraser<Cmd, Event>> Codec() const { return m_codec; }

    // Drops any reply stored for the id (a late reply of an earlier request).
    void ResetEvent(Event id)
    {
        std::lock_guard<std::mutex> lock(m_coreMutex);
        WaitEntry& entry = WaitEntryOf(id);
        entry.semaphore->Reset();
        entry.payload.reset();
    }

    int WaitEvent(std::any& out, Event id, unsigned int timeoutMs)
    {
        std::shared_ptr<Counting_Semaphore> semaphore;
        {
            std::lock_guard<std::mutex> lock(m_coreMutex);
            semaphore = WaitEntryOf(id).semaphore;
        }
        int result = SyncTimeout;
        if (semaphore->Wait(timeoutMs)) {
            std::lock_guard<std::mutex> lock(m_coreMutex);
            out = WaitEntryOf(id).payload;
            result = SyncSuccess;
        }
        ResetEvent(id);
        return result;
    }

private:
    struct WaitEntry {
        std::shared_ptr<Counting_Semaphore> semaphore = std::make_shared<Counting_Semaphore>();
        std::any payload;
    };
    struct EventQueue {
        Event id{};
        std::shared_future<void> dispatcher;
        bool running = false; // a dispatcher is looping; guarded by mutex
        std::shared_ptr<Counting_Semaphore> semaphore = std::make_shared<Counting_Semaphore>();
        std::deque<std::any> fifo;
        std::mutex mutex;
    };

    // Under the core mutex.
    WaitEntry& WaitEntryOf(Event id) { return m_waitTable[id]; }

    // Under the core mutex. Starts the queue's dispatcher when none is looping, so events of an
    // id keep flowing after the core was closed and opened again.
    void QueueEvent(Event id, std::any payload)
    {
        std::shared_ptr<EventQueue>& slot = m_eventQueues[id];
        if (!slot) {
            slot = std::make_shared<EventQueue>();
            slot->id = id;
        }
        std::shared_ptr<EventQueue> queue = slot;
        std::lock_guard<std::mutex> lock(queue->mutex);
        if (queue->fifo.size() >= MaxQueuedEvents)
            return;
        queue->fifo.push_back(std::move(payload));
        queue->semaphore->Signal();
        if (!queue->running) {
            queue->running = true;
            try {
                // The queue lives in the map until the core is destroyed, after its dispatchers.
                EventQueue* target = queue.get();
                queue->dispatcher = std::async(std::launch::async, [this, target] { Dispatch(*target); }).share();
            } catch (...) {
                queue->running = false; // no thread: the events wait for the next start
            }
        }
    }

    void Dispatch(EventQueue& queue)
    {
        for (;;) {
            queue.semaphore->Wait();
            std::any payload;
            {
                std::lock_guard<std::mutex> lock(queue.mutex);
                if (!queue.fifo.empty()) {
                    payload = std::move(queue.fifo.front());
                    queue.fifo.pop_front();
                }
            }
            IDeviceEventSubscriber<Event>* subscriber = m_subscriber.load();
            if (payload.has_value() && subscriber)
                subscriber->OnDeviceEvent(HardwareType::DeviceEvent<Event>{queue.id, std::move(payload)});
            std::lock_guard<std::mutex> lock(queue.mutex);
            if (m_closed.load()) {
                queue.running = false;
                return;
            }
        }
    }

    std::map<Event, WaitEntry> m_waitTable;
    std::mutex m_coreMutex;
    std::map<Event, std::shared_ptr<EventQueue>> m_eventQueues;
    std::atomic<bool> m_closed{true};
    std::atomic<IDeviceEventSubscriber<Event>*> m_subscriber{nullptr};
    std::shared_ptr<IPraser<Cmd, Event>> m_codec;
};
