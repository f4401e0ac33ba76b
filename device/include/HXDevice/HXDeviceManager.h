#pragma once
// The one object through which the program learns which of the maker's devices are present:
// it recognises the interfaces the hot-plug monitor reports, makes and lists the device objects,
// holds hot-plug events back while a device updates its firmware, and publishes what happens.
#include <HXDevice/DeviceTables.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/HXDeviceType.h>
#include <HXDevice/HXType.h>
#include <HXDevice/IDeviceNotification.h>
#include <HXDevice/IHXDevice.h>
#include <HXDevice/UsbInfo.h>
#include <HXRx/Subject.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace HXLog {
class HXLogger;
}
class IBtDevice;
class IBtDeviceFactory;
class Dongle6160;
class HotplugMonitor;
class DeviceObjectFactory;

struct DeviceChangedEvent {
    HXType::ConnectEventType Type = HXType::Connected;
    std::shared_ptr<IHXDevice> Device;
};

// A maker's interface was plugged in while the system runs and is not yet a known device.
struct DeviceConnectedEvent {
    uint16_t Vid = 0;
    uint16_t Pid = 0;
    std::string ProductCode;
    std::string Name;
    std::string Path;
};

struct DeviceStateEvent {
    int State = 0; // 0 present, 1 gone
    std::string ProductCode;
    std::string SN;
    // Held, so that a subscriber never sees a released object; empty for bare-interface reports.
    std::shared_ptr<IHXDevice> Device;
};

struct OpenFailedEvent {
    int Type = 0; // 0 a USB interface, 1 a Bluetooth device behind the dongle
    std::string ProductCode;
};

class HXDEVICE_EXPORT HXDeviceManager : public IDeviceNotification {
public:
    // Held events are replayed when the updating device has not returned to state 0 by then.
    static constexpr std::chrono::minutes DefaultSuspendLimit{30};

    HXDeviceManager();
    // Tests and benchmarks: another monitor, other device objects.
    HXDeviceManager(HotplugMonitor& monitor, std::shared_ptr<DeviceObjectFactory> factory);
    virtual ~HXDeviceManager();
    HXDeviceManager(const HXDeviceManager&) = delete;
    HXDeviceManager& operator=(const HXDeviceManager&) = delete;

    void Init();
    std::vector<std::shared_ptr<IHXDevice>> Devices();
    std::vector<std::shared_ptr<IHXDevice>> Devices(HXDeviceType::DeviceType type);

    hxrx::observable<DeviceChangedEvent> DeviceConnectedChangedObservable() const;
    hxrx::observable<DeviceConnectedEvent> DeviceConnectedObservable() const;
    hxrx::observable<OpenFailedEvent> DeviceOpenFailedSubjectObservable() const;
    hxrx::observable<DeviceStateEvent> DeviceStateObservable() const;

    bool hasDeviceConnectedChanged() const { return m_connectionChanged.load(); }
    void setDeviceConnectedChanged(bool changed) { m_connectionChanged.store(changed); }

    // How long events may be held for an updating device; call before Init.
    void SetSuspendLimit(std::chrono::milliseconds limit);

    void OnDeviceChanged(HotplugEventType type, UsbInfo info) override;

protected:
    void AddCameraDevice(const UsbInfo& info, int retry) override;
    void RemoveCameraDevice(const UsbInfo& info) override;
    bool AddWirelessMicDevice(const UsbInfo& info, int retry, bool initialScan) override;
    bool RemoveWirelessMicDevice(const UsbInfo& info) override;
    bool AddSpeakerDevice(const UsbInfo& info, int retry) override;
    bool RemoveSpeakerDevice(const UsbInfo& info) override;

private:
    struct Suspended {
        std::shared_ptr<IHXDevice> device;
        std::chrono::steady_clock::time_point since;
    };

    static bool IsHXDevice(const UsbInfo& info);
    static std::string UsbKindName(int type);
    void InitialScan(std::vector<UsbInfo> snapshot);
    void AddDevice(std::shared_ptr<IHXDevice> device);
    void RemoveDevice(std::shared_ptr<IHXDevice> device); // caller holds the list lock
    void RemoveListed(const std::shared_ptr<IHXDevice>& device);
    bool ExistDevice(std::string path);
    std::vector<std::shared_ptr<IHXDevice>> ListCopy();
    bool IsPresent(const std::string& path);
    void reportDeviceState(int state, std::string productCode, std::string sn, std::shared_ptr<IHXDevice> device);
    void PublishChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDevice> device);

    void _OnDeviceChanged(HotplugEventType type, UsbInfo info, bool initialScan);
    void AddHidDevice(const UsbInfo& info);
    void RemoveByType(HXDeviceType::DeviceType type, const std::string& path);
    std::string NumberedCameraName(const std::string& modelName, const std::string& productCode);
    std::shared_ptr<IHXDevice> AddCompositePart(std::shared_ptr<IHXDevice> part, bool notify);
    void RemoveSubDevice(HXDeviceType::TransferType transfer, HXDeviceType::DeviceType type, std::string id,
                         bool notify);
    void SubscribeDongle(const std::shared_ptr<IHXDevice>& device);
    void KeepSubscription(const IHXDevice* owner, hxrx::subscription subscription);
    void DropSubscriptions(const IHXDevice* owner);
    void _OnBtDeviceConnectedChanged(std::shared_ptr<Dongle6160> dongle, HXType::ConnectEventType type,
                                     std::shared_ptr<IBtDevice> device, bool notify);

    void OnDeviceStateChanged(std::weak_ptr<IHXDevice> device, IHXDevice::DeviceState state);
    void CacheEvent(HotplugEventType type, const UsbInfo& info);
    void ReleaseSuspension(const std::shared_ptr<IHXDevice>& device);
    void Replay();
    void SuspendWatchLoop();

    std::vector<std::shared_ptr<IHXDevice>> m_devices;
    std::shared_ptr<IBtDeviceFactory> m_btFactory;
    std::mutex m_listMutex;
    std::mutex m_eventMutex;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    std::shared_ptr<std::atomic<bool>> m_running;
    std::vector<Suspended> m_suspended;
    std::mutex m_suspendMutex; // m_suspended, m_eventCache, m_replayWanted, m_watchStop
    std::vector<HotplugEvent> m_eventCache;
    hxrx::subject<DeviceChangedEvent> m_changedSubject;
    hxrx::subject<OpenFailedEvent> m_openFailedSubject;
    hxrx::subject<DeviceConnectedEvent> m_connectedSubject;
    hxrx::subject<DeviceStateEvent> m_stateSubject;
    std::atomic<bool> m_connectionChanged{false};

    HotplugMonitor& m_monitor;
    std::shared_ptr<DeviceObjectFactory> m_factory;
    std::chrono::milliseconds m_suspendLimit{DefaultSuspendLimit};
    std::condition_variable m_suspendCondition;
    bool m_replayWanted = false;
    bool m_watchStop = false;
    std::thread m_suspendWatch;
    std::thread m_initialScan;
    std::mutex m_subscriptionMutex;
    // Subscriptions to listed devices and dongles, by the device; ended before the manager goes.
    std::vector<std::pair<const IHXDevice*, hxrx::subscription>> m_subscriptions;
};
