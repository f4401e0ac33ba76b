/*
 * Tracks the USB devices that are present and delivers hot-plug events to registered sinks on a
 * worker thread. PostHotplugEvent updates the device list and the pending queue under one lock,
 * then signals a semaphore; WorkerLoop takes one event per wake-up and calls the sinks in turn.
 * Opposite events for one path can cancel out while still queued, so sinks may never hear of a
 * short connection. The free functions at the end forward to a single shared monitor.
 */
#include <HXDevice/HotplugMonitor.h>

#include <HXDevice/Counting_Semaphore.h>

#include <algorithm>

HotplugMonitor::HotplugMonitor(bool watchSystem) : m_watchSystem(watchSystem), m_eventSemaphore(new Counting_Semaphore) {}

HotplugMonitor::~HotplugMonitor() { Stop(); }

HotplugMonitor& HotplugMonitor::Default()
{
    static HotplugMonitor monitor;
    return monitor;
}

bool HotplugMonitor::IsRunning() const
{
    return m_workerRunning.load();
}

void HotplugMonitor::AddSink(IDeviceNotification* sink)
{
    if (!sink)
        return;
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    m_sinks.insert(sink);
}

void HotplugMonitor::RemoveSink(IDeviceNotification* sink)
{
    if (!sink)
        return;
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    m_sinks.erase(sink);
}

void HotplugMonitor::GetCurrentUsbDevices(UsbInfo* devices, int* count, int capacity)
{
    if (!devices || !count)
        return;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    int n = 0;
    for (const UsbInfo& info : m_currentDevices) {
        if (n >= capacity)
            break;
        devices[n++] = info;
    }
    *count = n;
}

std::vector<UsbInfo> HotplugMonitor::CurrentDevices() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_currentDevices;
}

size_t HotplugMonitor::PendingCount() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_pending.size();
}

void HotplugMonitor::PostHotplugEvent(HotplugEventType type, const UsbInfo& info)
{
    bool appended = false;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        auto present = std::find_if(m_currentDevices.begin(), m_currentDevices.end(),
                                    [&](const UsbInfo& d) { return d.Path == info.Path; });
        if (type == Removed && present != m_currentDevices.end())
            m_currentDevices.erase(present);
        else if (type == Arrived && present == m_currentDevices.end())
            m_currentDevices.push_back(info);

        // Searches from the back, because the latest pending event for the path decides what the
        // new one means. Arrived then Removed leaves nothing queued; Removed then Arrived keeps
        // both.
        auto newest = std::find_if(m_pending.rbegin(), m_pending.rend(),
                                   [&](const HotplugEvent& e) { return e.info.Path == info.Path; });
        if (newest == m_pending.rend() || (newest->type == Removed && type == Arrived)) {
            m_pending.push_back(HotplugEvent{type, info});
            appended = true;
        } else if (newest->type == Arrived && type == Removed) {
            // Stepping on by one and taking base() turns the reverse iterator into a forward one
            // to the same element, as erase requires.
            m_pending.erase(std::next(newest).base());
        }
        // An arrival after a pending arrival, or a removal after a pending removal, is dropped.
    }
    if (appended)
        m_eventSemaphore->Signal();
}

void HotplugMonitor::StartWorker()
{
    if (m_workerRunning)
        return;
    m_workerRunning = true;
    m_worker = std::thread([this] { WorkerLoop(); });
}

void HotplugMonitor::StopWorker()
{
    if (!m_workerRunning)
        return;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Changed under the queue lock, where the worker reads it. The signal then wakes a waiting
        // worker, which returns without delivering what is still pending.
        m_workerRunning = false;
    }
    m_eventSemaphore->Signal();
    if (m_worker.joinable())
        m_worker.join();
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_currentDevices.clear();
    m_pending.clear();
}

void HotplugMonitor::WorkerLoop()
{
    for (;;) {
        m_eventSemaphore->Wait();
        HotplugEvent event;
        bool taken = false;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (!m_workerRunning)
                return;
            if (!m_pending.empty()) {
                event = std::move(m_pending.front());
                m_pending.pop_front();
                taken = true;
            }
        }
        // A cancelled arrival leaves its semaphore signal behind, so waking to an empty queue is
        // normal.
        if (!taken)
            continue;
        // The sink lock is held during the callbacks, so a sink must not call AddSink or
        // RemoveSink from OnDeviceChanged. RemoveSink called from another thread waits until the
        // current round is over.
        std::lock_guard<std::mutex> lock(m_sinkMutex);
        for (IDeviceNotification* sink : m_sinks)
            sink->OnDeviceChanged(event.type, event.info);
    }
}

void StartHotplugMonitor() { HotplugMonitor::Default().Start(); }
void StopHotplugMonitor() { HotplugMonitor::Default().Stop(); }
void AddDeviceNotification(IDeviceNotification* sink) { HotplugMonitor::Default().AddSink(sink); }
void RemoveDeviceNotification(IDeviceNotification* sink) { HotplugMonitor::Default().RemoveSink(sink); }
void GetCurrentUsbDevices(UsbInfo* devices, int* count)
{
    HotplugMonitor::Default().GetCurrentUsbDevices(devices, count);
}
