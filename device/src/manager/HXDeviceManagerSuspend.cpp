// Holding hot-plug events back while a listed device updates its firmware, and replaying them.
#include <HXDevice/HXDeviceManager.h>

#include <HXLogger/HXLogger.h>

#include <algorithm>

// Upgrading suspends a device, Normal releases it, and other states change nothing. Once no device
// is suspended, the held events are replayed on the calling thread.
void HXDeviceManager::OnDeviceStateChanged(std::weak_ptr<IHXDevice> weak, IHXDevice::DeviceState state)
{
    if (!m_running->load())
        return;
    std::shared_ptr<IHXDevice> device = weak.lock();
    if (!device)
        return;
    if (state == IHXDevice::Upgrading) {
        std::lock_guard<std::mutex> lock(m_suspendMutex);
        auto same = [&](const Suspended& s) { return s.device == device; };
        // A repeated Upgrading state keeps the first entry and its start time, so it does not
        // extend the limit.
        if (std::none_of(m_suspended.begin(), m_suspended.end(), same))
            m_suspended.push_back({device, std::chrono::steady_clock::now()});
        // Wakes SuspendWatchLoop from its untimed wait so that it starts counting towards the new
        // deadline.
        m_suspendCondition.notify_all();
        return;
    }
    if (state != IHXDevice::Normal)
        return;
    bool empty = false;
    {
        std::lock_guard<std::mutex> lock(m_suspendMutex);
        m_suspended.erase(std::remove_if(m_suspended.begin(), m_suspended.end(),
                                         [&](const Suspended& s) { return s.device == device; }),
                          m_suspended.end());
        empty = m_suspended.empty();
    }
    // Replay locks m_suspendMutex itself, so it must be called after the block above has released
    // it.
    if (empty)
        Replay();
}

// Called with the event lock and the suspend lock held.
void HXDeviceManager::CacheEvent(HotplugEventType type, const UsbInfo& info)
{
    // Reads the first suspended device, so the caller must have made sure that at least one
    // exists.
    HXLOG_INFO(m_logger, "{}正在处于挂起中,将缓存设备“移除”和“接入”事件", m_suspended.front().device->Name());
    // A held arrival followed by a removal of the same path leaves neither. A removal followed by
    // an arrival keeps both in order, so the replay drops the old object before creating a new
    // one.
    if (type == Removed) {
        auto arrival = std::find_if(m_eventCache.begin(), m_eventCache.end(), [&](const HotplugEvent& e) {
            return e.type == Arrived && e.info.Path == info.Path;
        });
        if (arrival != m_eventCache.end()) {
            HXLOG_INFO(m_logger, "存在设备到达事件，由于出现设备移除事件，因此将直接移除设备到达事件");
            m_eventCache.erase(arrival);
            return;
        }
    }
    m_eventCache.push_back(HotplugEvent{type, info});
}

// A suspended device that leaves the list (closed and removed) holds nothing back any longer; the
// watch thread replays, since the caller may hold the event lock.
void HXDeviceManager::ReleaseSuspension(const std::shared_ptr<IHXDevice>& device)
{
    std::lock_guard<std::mutex> lock(m_suspendMutex);
    auto before = m_suspended.size();
    m_suspended.erase(std::remove_if(m_suspended.begin(), m_suspended.end(),
                                     [&](const Suspended& s) { return s.device == device; }),
                      m_suspended.end());
    // Asks for a replay just when this call ended the last suspension, not when the device was
    // never suspended.
    if (m_suspended.size() != before && m_suspended.empty()) {
        m_replayWanted = true;
        m_suspendCondition.notify_all();
    }
}

void HXDeviceManager::Replay()
{
    std::vector<HotplugEvent> events;
    {
        // The events are moved out and this lock is released before the event lock is taken.
        // CacheEvent's callers hold both, so waiting for the event lock with this one held could
        // deadlock.
        std::lock_guard<std::mutex> lock(m_suspendMutex);
        events.swap(m_eventCache);
    }
    if (events.empty())
        return;
    std::lock_guard<std::mutex> lock(m_eventMutex);
    for (const HotplugEvent& event : events) {
        if (event.type == Removed)
            HXLOG_INFO(m_logger, "[Suspend Event] device remove: {0}", event.info.Path);
        else
            HXLOG_INFO(m_logger, "[Suspend Event] device arrive: {0}", event.info.Path);
        _OnDeviceChanged(event.type, event.info, false);
    }
}

// Ends suspensions that outlast the limit and replays what a released suspension held back.
void HXDeviceManager::SuspendWatchLoop()
{
    std::unique_lock<std::mutex> lock(m_suspendMutex);
    while (!m_watchStop) {
        // Handled first and with the lock dropped, as Replay takes it again. The stop flag and the
        // suspensions are then examined afresh.
        if (m_replayWanted) {
            m_replayWanted = false;
            lock.unlock();
            Replay();
            lock.lock();
            continue;
        }
        if (m_suspended.empty()) {
            m_suspendCondition.wait(lock);
            continue;
        }
        auto oldest = std::min_element(m_suspended.begin(), m_suspended.end(),
                                       [](const Suspended& a, const Suspended& b) { return a.since < b.since; });
        auto deadline = oldest->since + m_suspendLimit;
        // Any wake-up, early or spurious, returns to the top, where the oldest entry and its
        // deadline are worked out again.
        if (std::chrono::steady_clock::now() < deadline) {
            m_suspendCondition.wait_until(lock, deadline);
            continue;
        }
        HXLOG_WARN(m_logger, "{} did not end its update in time; held device events are replayed",
                   oldest->device->Name());
        // One expired entry is dropped per pass. Events stay held while other devices are still
        // suspended.
        m_suspended.erase(oldest);
        if (m_suspended.empty())
            m_replayWanted = true;
    }
}
