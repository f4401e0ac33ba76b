/*
 * Keeps a list of connected devices in step with USB hotplug and tells subscribers about changes.
 * Init starts the monitor, takes a snapshot of the interfaces present and hands it to a scan
 * thread; later events come in through OnDeviceChanged, and both paths check IsHXDevice before
 * calling _OnDeviceChanged. m_eventMutex lets one of them work at a time, while separate mutexes
 * guard the device list, the suspended devices and the subscriptions. While a device is suspended,
 * events are cached instead of handled. The destructor stops the event source first, then the
 * threads, then the subscriptions and devices.
 */
#include <HXDevice/HXDeviceManager.h>

#include <HXDevice/BtDeviceFactory.h>
#include <HXDevice/DeviceObjectFactory.h>
#include <HXDevice/HotplugMonitor.h>
#include <HXDevice/IHXMutilTransferDevice.h>
#include <HXLogger/HXLogger.h>
#include <HXTransfer/HXHidApiEx.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint16_t kSpeakerphone5110 = 0x5110;
constexpr uint16_t kWirelessMic5126 = 0x5126;
constexpr uint16_t kMakerVendor = 0x4B5D;

// Adds no leading zeros: 0x6154 gives "6154", but 0x0101 gives "101".
std::string lowerHex(uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%x", value);
    return text;
}

// An empty part counts as no match; std::string::find would report it at position 0 and so accept
// whatever path it is given.
bool contains(const std::string& text, const char* part) { return *part && text.find(part) != std::string::npos; }

// Vendor, product and match string must all fit the same entry. The map key is not looked at,
// since it need not be the PID.
template <typename Table>
bool matchesTable(const Table& table, const UsbInfo& info, const std::string& upperPath)
{
    for (const auto& entry : table)
        if (entry.second.Vid == info.VID && entry.second.Pid == info.PID && contains(upperPath, entry.second.Match))
            return true;
    return false;
}

} // namespace

constexpr std::chrono::minutes HXDeviceManager::DefaultSuspendLimit;

HXDeviceManager::HXDeviceManager() : HXDeviceManager(HotplugMonitor::Default(), nullptr) {}

HXDeviceManager::HXDeviceManager(HotplugMonitor& monitor, std::shared_ptr<DeviceObjectFactory> factory)
    : m_monitor(monitor), m_factory(factory ? std::move(factory) : std::make_shared<DeviceObjectFactory>())
{
    m_logger = HXLog::CreateLogger("HXDeviceManager");
    m_btFactory = std::make_shared<BtDeviceFactory>();
    HXHidApiEx::Enum(0, 0, 0);
    // Shared because the callbacks made in AddDevice hold a copy: the flag can still be read after
    // the manager is gone.
    m_running = std::make_shared<std::atomic<bool>>(false);
}

HXDeviceManager::~HXDeviceManager()
{
    if (!m_running->load())
        return;
    HXLOG_INFO(m_logger, "清理DeviceManager");
    // Cleared first, so that device callbacks stop acting and InitialScan leaves its loop. The
    // sink goes next, ahead of the joins.
    m_running->store(false);
    m_monitor.RemoveSink(this);
    m_monitor.Stop();
    {
        std::lock_guard<std::mutex> lock(m_suspendMutex);
        // Set under the mutex so that a wait checking the flag there cannot miss the notify below.
        m_watchStop = true;
    }
    m_suspendCondition.notify_all();
    if (m_suspendWatch.joinable())
        m_suspendWatch.join();
    if (m_initialScan.joinable())
        m_initialScan.join();
    std::vector<std::pair<const IHXDevice*, hxrx::subscription>> subscriptions;
    {
        std::lock_guard<std::mutex> lock(m_subscriptionMutex);
        // Taken out under the lock but ended outside it, so a callback that needs the mutex cannot
        // block against this thread. The devices below are handled the same way.
        subscriptions.swap(m_subscriptions);
    }
    for (const auto& subscription : subscriptions)
        subscription.second.unsubscribe();
    std::vector<std::shared_ptr<IHXDevice>> devices;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        devices.swap(m_devices);
    }
    for (const auto& device : devices) {
        device->Close();
        // Peers hold each other; drop the links so that both are freed.
        for (const auto& peer : device->PeerDevice())
            device->RemovePeerDevice(peer.first);
    }
    HXLOG_INFO(m_logger, "清理完成");
}

void HXDeviceManager::SetSuspendLimit(std::chrono::milliseconds limit)
{
    std::lock_guard<std::mutex> lock(m_suspendMutex);
    m_suspendLimit = limit;
    m_suspendCondition.notify_all();
}

void HXDeviceManager::Init()
{
    // A second call returns here and does not start the threads again.
    if (m_running->exchange(true))
        return;
    HXLOG_INFO(m_logger, "初始化DeviceManager");
    m_monitor.Start();
    // Interfaces beyond the snapshot's room still arrive through the monitor's queue.
    std::vector<UsbInfo> snapshot(HotplugMonitor::MaxCurrentDevices);
    int count = 0;
    m_monitor.GetCurrentUsbDevices(snapshot.data(), &count, HotplugMonitor::MaxCurrentDevices);
    snapshot.resize(static_cast<size_t>(count));
    m_monitor.AddSink(this);
    m_suspendWatch = std::thread([this] { SuspendWatchLoop(); });
    // Joined by the destructor: the scan never outlives the manager.
    m_initialScan = std::thread([this, snapshot]() mutable { InitialScan(std::move(snapshot)); });
}

// Holds m_eventMutex for the whole scan, so hotplug events wait until the interfaces already
// present are dealt with.
void HXDeviceManager::InitialScan(std::vector<UsbInfo> snapshot)
{
    std::lock_guard<std::mutex> events(m_eventMutex);
    for (const UsbInfo& e : snapshot)
        HXLOG_INFO(m_logger, "存在USB设备：Type:{0},VID:{1:X},PID:{2:X},Path:{3},LocationPath:{4}", UsbKindName(e.Type),
                   e.VID, e.PID, e.Path, e.LocationPath);
    for (const UsbInfo& e : snapshot) {
        // Checked for each interface so that the destructor, which joins this thread, need not
        // wait for the whole list.
        if (!m_running->load())
            break;
        if (!IsHXDevice(e))
            continue;
        HXLOG_INFO(m_logger, "处理Tolvar设备：Type:{0},VID:{1:X},PID:{2:X},Path:{3},LocationPath:{4}",
                   UsbKindName(e.Type), e.VID, e.PID, e.Path, e.LocationPath);
        _OnDeviceChanged(Arrived, e, true);
    }
    HXLOG_INFO(m_logger, "初始化完成");
}

std::string HXDeviceManager::UsbKindName(int type)
{
    switch (type) {
    case 1: return "USB";
    case 2: return "HID";
    case 3: return "UVC";
    case 4: return "CDC";
    default: return "Unknow";
    }
}

// Decides whether an interface belongs to a supported model, with the table chosen by the
// interface type. The 5110 speakerphone is turned away first, although the HID table lists it.
bool HXDeviceManager::IsHXDevice(const UsbInfo& info)
{
    if (info.VID == kMakerVendor && info.PID == kSpeakerphone5110)
        return false;
    std::string upperPath = ToUpperString(info.Path);
    switch (info.Type) {
    case 2:
        return matchesTable(DeviceTables::HidModelTable(), info, upperPath);
    case 3:
        // Only CaptureMatch counts: for 0x5230 the MI_02 interface is accepted and MI_01 is
        // refused.
        for (const auto& entry : DeviceTables::CameraModelTable())
            if (entry.second.Vid == info.VID && entry.second.Pid == info.PID &&
                contains(upperPath, entry.second.CaptureMatch))
                return true;
        return false;
    case 1:
        return matchesTable(DeviceTables::HubModelTable(), info, upperPath);
    case 4:
        for (const auto& entry : DeviceTables::SpeakerModelTable())
            if (entry.second.Vid == info.VID && entry.second.Pid == info.PID)
                return true;
        return false;
    default:
        return false;
    }
}

void HXDeviceManager::OnDeviceChanged(HotplugEventType type, UsbInfo info)
{
    // Set before waiting for the lock, so the flag already shows a new event while m_eventMutex is
    // held elsewhere.
    m_connectionChanged.store(true);
    std::lock_guard<std::mutex> events(m_eventMutex);
    if (type == Arrived)
        HXLOG_INFO(m_logger, "device arrived：Type:{0},VID:{1:X},PID:{2:X},Path:{3},LocationPath:{4}",
                   UsbKindName(info.Type), info.VID, info.PID, info.Path, info.LocationPath);
    else
        HXLOG_INFO(m_logger, "device removed：Type:{0},VID:{1:X},PID:{2:X},Path:{3},LocationPath:{4}",
                   UsbKindName(info.Type), info.VID, info.PID, info.Path, info.LocationPath);
    if (!IsHXDevice(info))
        return;
    if (type == Arrived) {
        HXLOG_INFO(m_logger, "处理设备连接");
        bool known = ExistDevice(info.Path);
        // A path also counts as known if it is part of the id of a suspended device; then no
        // connected event is sent.
        if (!known) {
            std::string upperPath = ToUpperString(info.Path);
            std::lock_guard<std::mutex> lock(m_suspendMutex);
            for (const Suspended& s : m_suspended)
                if (s.device->DeviceId().find(upperPath) != std::string::npos)
                    known = true;
        }
        if (!known && (info.Type == 2 || info.Type == 3) && info.PID != kWirelessMic5126) {
            DeviceConnectedEvent event{info.VID, info.PID, "", "", info.Path};
            auto take = [&](const auto& table) {
                for (const auto& entry : table)
                    if (entry.second.Vid == info.VID && entry.second.Pid == info.PID) {
                        event.ProductCode = entry.second.ProductCode;
                        event.Name = entry.second.Name;
                    }
            };
            take(DeviceTables::HidModelTable());
            take(DeviceTables::CameraModelTable());
            take(DeviceTables::SpeakerModelTable());
            // Sent before _OnDeviceChanged handles the arrival, and even when the event ends up
            // cached, so a subscriber cannot count on finding the device in the list yet.
            m_connectedSubject.on_next(event);
        }
    } else {
        HXLOG_INFO(m_logger, "处理设备移除");
    }
    {
        std::lock_guard<std::mutex> lock(m_suspendMutex);
        // While a device is suspended, arrivals and removals are only cached: neither the state
        // report nor _OnDeviceChanged below runs for them here.
        if (!m_suspended.empty()) {
            CacheEvent(type, info);
            return;
        }
    }
    // State 0 means arrival and 1 removal. The code is built from the PID, so 0x6154 gives
    // "A6154"; serial number and device stay empty at this stage.
    reportDeviceState(type == Arrived ? 0 : 1, "A" + lowerHex(info.PID), "", nullptr);
    _OnDeviceChanged(type, info, false);
}

void HXDeviceManager::AddDevice(std::shared_ptr<IHXDevice> device)
{
    if (!device)
        return;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        m_devices.push_back(device);
    }
    // The callback holds the device weakly; a shared pointer could let the device keep itself
    // alive through its own subscription.
    std::weak_ptr<IHXDevice> weak = device;
    std::shared_ptr<std::atomic<bool>> running = m_running;
    KeepSubscription(device.get(), device->DeviceStateChangedObservable().subscribe(
        [this, weak, running](const IHXDevice::DeviceState& state) {
            if (running->load())
                OnDeviceStateChanged(weak, state);
        }));
}

// owner is a key to compare and is not dereferenced. RemoveListed drops its entries, so a later
// device at the same address does not inherit them.
void HXDeviceManager::KeepSubscription(const IHXDevice* owner, hxrx::subscription subscription)
{
    std::lock_guard<std::mutex> lock(m_subscriptionMutex);
    m_subscriptions.emplace_back(owner, std::move(subscription));
}

// Collects the matching entries under the lock and unsubscribes after releasing it, so no code run
// by an unsubscribe meets the mutex held.
void HXDeviceManager::DropSubscriptions(const IHXDevice* owner)
{
    std::vector<hxrx::subscription> ended;
    {
        std::lock_guard<std::mutex> lock(m_subscriptionMutex);
        for (auto it = m_subscriptions.begin(); it != m_subscriptions.end();) {
            if (it->first == owner) {
                ended.push_back(it->second);
                it = m_subscriptions.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const hxrx::subscription& subscription : ended)
        subscription.unsubscribe();
}

// Takes no lock itself: the caller must hold m_listMutex, as RemoveListed does. A device that is
// not in the list is ignored.
void HXDeviceManager::RemoveDevice(std::shared_ptr<IHXDevice> device)
{
    auto found = std::find(m_devices.begin(), m_devices.end(), device);
    if (found != m_devices.end())
        m_devices.erase(found);
}

// device must not refer to an element of m_devices, because the erase would change what the
// reference names before the later steps use it.
void HXDeviceManager::RemoveListed(const std::shared_ptr<IHXDevice>& device)
{
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        RemoveDevice(device);
    }
    ReleaseSuspension(device);
    DropSubscriptions(device.get());
}

// Callers walk the copy without m_listMutex, so the list may change meanwhile; the shared pointers
// keep the copied devices alive.
std::vector<std::shared_ptr<IHXDevice>> HXDeviceManager::ListCopy()
{
    std::lock_guard<std::mutex> lock(m_listMutex);
    return m_devices;
}

// Compares in upper case. A device with several transfers is also searched by each of its ids, so
// its further paths are not taken for new devices.
bool HXDeviceManager::ExistDevice(std::string path)
{
    std::string upperPath = ToUpperString(path);
    for (const auto& device : ListCopy()) {
        if (device->DeviceId() == upperPath)
            return true;
        if (auto multi = std::dynamic_pointer_cast<IHXMutilTransferDevice>(device)) {
            std::vector<std::string> ids = multi->DeviceIds();
            if (std::find(ids.begin(), ids.end(), upperPath) != ids.end())
                return true;
        }
    }
    return false;
}

// Asks the monitor instead of the device list, and compares the path exactly, without changing
// case.
bool HXDeviceManager::IsPresent(const std::string& path)
{
    std::vector<UsbInfo> present(HotplugMonitor::MaxCurrentDevices);
    int count = 0;
    m_monitor.GetCurrentUsbDevices(present.data(), &count, HotplugMonitor::MaxCurrentDevices);
    for (int i = 0; i < count; ++i)
        if (present[static_cast<size_t>(i)].Path == path)
            return true;
    return false;
}

std::vector<std::shared_ptr<IHXDevice>> HXDeviceManager::Devices() { return ListCopy(); }

std::vector<std::shared_ptr<IHXDevice>> HXDeviceManager::Devices(HXDeviceType::DeviceType type)
{
    std::vector<std::shared_ptr<IHXDevice>> devices;
    for (const auto& device : ListCopy())
        if (device->DeviceType() == type)
            devices.push_back(device);
    return devices;
}

hxrx::observable<DeviceChangedEvent> HXDeviceManager::DeviceConnectedChangedObservable() const
{
    return m_changedSubject.get_observable();
}

hxrx::observable<DeviceConnectedEvent> HXDeviceManager::DeviceConnectedObservable() const
{
    return m_connectedSubject.get_observable();
}

hxrx::observable<OpenFailedEvent> HXDeviceManager::DeviceOpenFailedSubjectObservable() const
{
    return m_openFailedSubject.get_observable();
}

hxrx::observable<DeviceStateEvent> HXDeviceManager::DeviceStateObservable() const
{
    return m_stateSubject.get_observable();
}

// device may be null and sn empty, as in the report OnDeviceChanged makes for a bare hotplug
// event.
void HXDeviceManager::reportDeviceState(int state, std::string productCode, std::string sn,
                                        std::shared_ptr<IHXDevice> device)
{
    m_stateSubject.on_next(DeviceStateEvent{state, std::move(productCode), std::move(sn), std::move(device)});
}

void HXDeviceManager::PublishChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDevice> device)
{
    m_changedSubject.on_next(DeviceChangedEvent{type, std::move(device)});
}
