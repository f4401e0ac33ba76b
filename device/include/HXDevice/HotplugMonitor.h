#pragma once
// The hot-plug monitor: the present device interfaces of the four watched kinds, their arrivals
// and removals (a udev monitor on a thread of its own), a queue that coalesces the pending events
// of one interface path, and one worker that hands the events, one at a time and in order, to
// every registered sink.
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IDeviceNotification.h>
#include <HXDevice/UsbInfo.h>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

class Counting_Semaphore;
struct udev;
struct udev_monitor;

class HXDEVICE_EXPORT HotplugMonitor {
public:
    // Room the device manager's snapshot has for present interfaces.
    static constexpr int MaxCurrentDevices = 1024;

    // A monitor that does not watch the system only queues what PostHotplugEvent is given.
    explicit HotplugMonitor(bool watchSystem = true);
    ~HotplugMonitor();
    HotplugMonitor(const HotplugMonitor&) = delete;
    HotplugMonitor& operator=(const HotplugMonitor&) = delete;

    // The process-wide monitor that the free functions below drive.
    static HotplugMonitor& Default();

    // Enumerates the present interfaces (queued as arrivals, listed as present) and starts the
    // udev monitor thread, when the system is watched, and the worker. A second start does nothing.
    void Start();
    // Ends the udev thread and the worker; pending events are dropped, the lists emptied.
    void Stop();
    bool IsRunning() const;

    void AddSink(IDeviceNotification* sink);
    // When it returns no call into the sink runs and none will start.
    void RemoveSink(IDeviceNotification* sink);

    // Copies at most capacity present interfaces into devices (arrival order); count gets the
    // number copied. Null pointers do nothing.
    void GetCurrentUsbDevices(UsbInfo* devices, int* count, int capacity = MaxCurrentDevices);
    std::vector<UsbInfo> CurrentDevices() const;

    // Queues one event: updates the present list and coalesces with a pending event of the same
    // path (arrival then removal cancel out; repeats are dropped).
    void PostHotplugEvent(HotplugEventType type, const UsbInfo& info);
    size_t PendingCount() const;

private:
    void StartWorker();
    void StopWorker();
    void WorkerLoop();
    void EnumeratePresent(udev* context);
    void UdevLoop(udev* context, udev_monitor* monitor);
    void HandleNodeEvent(bool added, const std::string& sysPath, const std::vector<UsbInfo>& infos);

    const bool m_watchSystem;
    mutable std::mutex m_queueMutex;            // m_currentDevices, m_pending
    std::vector<UsbInfo> m_currentDevices;
    std::deque<HotplugEvent> m_pending;
    std::unique_ptr<Counting_Semaphore> m_eventSemaphore;

    std::mutex m_sinkMutex;                     // held for a whole delivery
    std::unordered_set<IDeviceNotification*> m_sinks;

    std::mutex m_lifeMutex;                     // Start/Stop
    std::atomic<bool> m_workerRunning{false};
    std::thread m_worker;

    std::thread m_udevThread;
    int m_stopFd = -1;                          // eventfd that ends the udev thread
    std::mutex m_recordMutex;                   // m_records
    std::map<std::string, std::vector<UsbInfo>> m_records; // node sysfs path -> its interfaces
};

// The module interface of the default monitor.
HXDEVICE_EXPORT void StartHotplugMonitor();
HXDEVICE_EXPORT void StopHotplugMonitor();
HXDEVICE_EXPORT void AddDeviceNotification(IDeviceNotification* sink);
HXDEVICE_EXPORT void RemoveDeviceNotification(IDeviceNotification* sink);
HXDEVICE_EXPORT void GetCurrentUsbDevices(UsbInfo* devices, int* count);
