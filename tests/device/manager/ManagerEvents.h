/*
 * Subscribes to four event streams of HXDeviceManager and appends what they publish to one vector
 * per stream, all under a single mutex. Each append wakes waitFor(), whose condition reads those
 * vectors while the mutex is held. The two inline functions below stand apart from this: they
 * build UsbInfo records for HID collections and cameras directly, with no device tree behind them.
 */
#pragma once
// Records what a device manager publishes and lets a test wait for it.
#include <HXDevice/HXDeviceManager.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace hxtest {

class ManagerEvents {
public:
    // Events published before this point are not seen, so construct the object before the
    // manager's Init. The callbacks capture this, which is why the destructor ends the
    // subscriptions.
    explicit ManagerEvents(HXDeviceManager& manager)
    {
        m_subs.push_back(manager.DeviceConnectedChangedObservable().subscribe([this](const DeviceChangedEvent& e) {
            add([&] { changed.push_back(e); });
        }));
        m_subs.push_back(manager.DeviceConnectedObservable().subscribe([this](const DeviceConnectedEvent& e) {
            add([&] { connected.push_back(e); });
        }));
        m_subs.push_back(manager.DeviceOpenFailedSubjectObservable().subscribe([this](const OpenFailedEvent& e) {
            add([&] { openFailed.push_back(e); });
        }));
        m_subs.push_back(manager.DeviceStateObservable().subscribe([this](const DeviceStateEvent& e) {
            add([&] { states.push_back(e); });
        }));
    }
    ~ManagerEvents()
    {
        for (auto& s : m_subs)
            s.unsubscribe();
    }

    // Waits (bounded, so that a fault fails instead of hanging) until the condition holds.
    bool waitFor(const std::function<bool()>& condition)
    {
        // The condition runs with the mutex held, so it must not lock it again. On a timeout the
        // result is the condition's last value.
        std::unique_lock<std::mutex> lock(mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(10), condition);
    }

    // Public, so that a test can lock it to read the vectors outside waitFor().
    std::mutex mutex;
    std::vector<DeviceChangedEvent> changed;
    std::vector<DeviceConnectedEvent> connected;
    std::vector<OpenFailedEvent> openFailed;
    std::vector<DeviceStateEvent> states;

private:
    // Notifies after the lock is gone, so that a woken waiter does not run straight into a held
    // mutex.
    void add(const std::function<void()>& push)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            push();
        }
        m_cv.notify_all();
    }
    std::condition_variable m_cv;
    std::vector<hxrx::subscription> m_subs;
};

// Interface records as the Linux enumeration composes them.
inline UsbInfo hidInfo(uint16_t pid, const std::string& node, const std::string& instance, int collectionIndex,
                       const std::string& location = "3", const std::string& hub = "")
{
    UsbInfo info;
    info.Type = 2;
    info.VID = 0x4B5D;
    info.PID = pid;
    // Index 2 becomes "&0002" and 26 becomes "&001a": six bytes with the terminator, for indexes
    // up to 0xffff.
    char index[8];
    std::snprintf(index, sizeof index, "&%04x", collectionIndex);
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char c : instance)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    info.Path = node + "#" + lower + index + "#{4d1e55b2-f16f-11cf-88cb-001111000030}";
    info.LocationPath = location;
    info.HubLocationPath = hub;
    return info;
}

inline UsbInfo cameraInfo(uint16_t pid, const std::string& node, const std::string& location = "2")
{
    UsbInfo info;
    info.Type = 3;
    info.VID = 0x4B5D;
    info.PID = pid;
    // Everything but the node takes 70 characters, so a node of up to 25 fits; snprintf cuts off
    // the end of a longer result. "/dev/video0" gives 81.
    char text[96];
    std::snprintf(text, sizeof text, "%s#vid_4b5d&pid_%04x&mi_00#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global",
                  node.c_str(), pid);
    info.Path = text;
    info.LocationPath = location;
    return info;
}

} // namespace hxtest
