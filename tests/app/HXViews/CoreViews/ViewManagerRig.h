#pragma once
// The device shell over real devices: the emulated devices, a hot-plug monitor fed by the test
// (or watching the umockdev tree), the real device manager with the test's device objects, the
// view manager, its page reports and a recording usage tracker. GUI thread.

#include "ShellDeviceBed.h"
#include "ShellDeviceFactory.h"
#include "ShellTestSupport.h"

#include "ConfigManager/HXDeviceInfo.h"

#include <HXDevice/HXDeviceManager.h>
#include <HXDevice/HotplugMonitor.h>
#include <HXDevice/IDeviceNotification.h>

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace shelltest {

constexpr int kWaitMs = 20000;

// Receives each hot-plug event after the device manager: once it has seen a marker, the manager
// has handled everything posted before it.
class MarkerSink : public IDeviceNotification {
public:
    void OnDeviceChanged(HotplugEventType type, UsbInfo info) override;
    bool Seen(const std::string& path);

protected:
    void AddCameraDevice(const UsbInfo&, int) override {}
    void RemoveCameraDevice(const UsbInfo&) override {}
    bool AddWirelessMicDevice(const UsbInfo&, int, bool) override { return false; }
    bool RemoveWirelessMicDevice(const UsbInfo&) override { return false; }
    bool AddSpeakerDevice(const UsbInfo&, int) override { return false; }
    bool RemoveSpeakerDevice(const UsbInfo&) override { return false; }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_seen;
};

class ViewManagerRig {
public:
    // Fresh configuration files, no links, a recording tracker, the bed and a device manager
    // over a monitor that does not watch the system.
    ViewManagerRig();
    ~ViewManagerRig();

    void MakeDeviceManager(bool watchSystem);
    // The view manager, its reports and, unless told otherwise, InitDeviceViews.
    void Start(bool initialise = true);
    void Post(HotplugEventType type, const UsbInfo& info) { monitor->PostHotplugEvent(type, info); }
    // Returns once the device manager has handled everything posted so far, running GUI work.
    bool Drain();
    // Waits, running GUI work, for a page of the device type.
    std::shared_ptr<IHXDeviceView> WaitForView(int deviceType);
    std::shared_ptr<IHXDeviceView> PlugDongle();
    // Tears the view manager and the device manager down (also done by the destructor).
    void Stop();

    std::unique_ptr<TrackingRecorder> tracking;
    std::unique_ptr<ShellDeviceBed> bed;
    std::unique_ptr<HotplugMonitor> monitor;
    std::shared_ptr<ShellDeviceFactory> factory;
    std::shared_ptr<HXDeviceManager> devices;
    std::unique_ptr<HXDeviceViewManager> views;
    std::unique_ptr<PageReports> reports;

private:
    MarkerSink m_marker;
    bool m_markerAdded = false;
    int m_markers = 0;
};

// Runs work on a thread of its own; the destructor waits for it while the GUI thread goes on
// with its work (the device manager may wait for the GUI from that thread).
class OffGuiThread {
public:
    explicit OffGuiThread(std::function<void()> work);
    ~OffGuiThread();
    OffGuiThread(const OffGuiThread&) = delete;
    OffGuiThread& operator=(const OffGuiThread&) = delete;

private:
    std::future<void> m_done;
};

// The recorded connected device of that serial number (empty when none).
HXDeviceInfo RecordOf(const QString& sn);

} // namespace shelltest
