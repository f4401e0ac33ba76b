/*
 * Turns device connect, disconnect and transfer reports into pages, and announces page changes
 * through DeviceViewChanged. A report is checked against the record of devices already seen, its
 * page is made or removed on the GUI thread through the gate, the parent, child and peer links are
 * rebuilt, and only then is the signal posted. The page table and the report record share one
 * mutex, which is released before page hooks and signals run. InitDeviceViews must run before
 * connection reports are followed. Closing the gate comes first at shutdown and turns later
 * reports away. Connection failures, device states and logins take side paths to the tracker, the
 * event bus and a binding call.
 */
#include "HXViews/CoreViews/HXDeviceViewManager.h"

#include "Common/CoreLinks.h"
#include "Common/Dispatcher.h"
#include "ConfigManager/AppConfig.h"
#include "ConfigManager/DeviceInfoRequest.h"
#include "HXViews/CoreViews/DeviceUsageTracking.h"
#include "WebApi/HXEventTrackType.h"
#include "HXViews/CoreViews/DeviceViewFactory.h"
#include "HXViews/CoreViews/GuiThreadGate.h"
#include "HXViews/CoreViews/IHXDeviceView.h"

#include <HXDevice/HXDeviceManager.h>
#include <HXDevice/IHXDevice.h>
#include <HXEventBus/EventBus.h>
#include <HXLogger/HXLogger.h>

#include <QDateTime>

#include <algorithm>
#include <exception>
#include <thread>

namespace {

// Devices with this product code are tracked and get a page like others, but are not stored as the
// last device.
const char* const kDongleProductCode = "Dongle-A6150";

// Qt converts through UTF-8 in both directions, so device names outside ASCII survive the round
// trip.
QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string ToStd(const QString& text)
{
    return text.toStdString();
}

} // namespace

HXDeviceViewManager::HXDeviceViewManager(std::shared_ptr<HXDeviceManager> deviceManager, QObject* parent)
    : QObject(parent), m_deviceManager(std::move(deviceManager))
{
    // Queued signal delivery between threads needs these argument types registered under the names
    // used in the signal signatures.
    qRegisterMetaType<HXType::ConnectEventType>("HXType::ConnectEventType");
    qRegisterMetaType<std::shared_ptr<IHXDeviceView>>("std::shared_ptr<IHXDeviceView>");
    m_dispatcher = new Dispatcher(this);
    m_gate = std::make_unique<GuiThreadGate>(m_dispatcher);
    m_logger = HXLog::CreateLogger("HXDeviceViewManager");
    m_tracker = DeviceUsageTracking::CreateTracker();
    // Followed from construction, not in Subscribe, so failed opens are tracked even while the
    // pages have not been initialised.
    Keep(m_deviceManager->DeviceOpenFailedSubjectObservable().subscribe([this](const OpenFailedEvent& event) {
        OnDeviceConnectFailed(FromStd(event.ProductCode), event.Type);
    }));
    // Pages start here only when both guide settings are set to "don't show"; otherwise nothing is
    // scanned until InitDeviceViews is called from elsewhere.
    if (AppConfig::GetDontShowNoDevConGuidview() && AppConfig::GetDontShowDevConGuidview())
        InitDeviceViews();
}

HXDeviceViewManager::~HXDeviceViewManager()
{
    // Device threads waiting for the GUI return first; then nothing calls in any longer.
    m_gate->Close();
    RemoveRegistrations();
    std::vector<hxrx::subscription> subscriptions;
    {
        std::lock_guard<std::mutex> lock(m_subscriptionsMutex);
        // The list is swapped out so that unsubscribe runs without the lock; a callback that is
        // inside Keep at that moment cannot block against it.
        subscriptions.swap(m_subscriptions);
    }
    for (const auto& subscription : subscriptions)
        subscription.unsubscribe();
    disconnect();
    {
        std::lock_guard<std::mutex> lock(m_viewsMutex);
        m_views.clear();
        m_reported.clear();
    }
    m_tracker.reset();
}

void HXDeviceViewManager::Keep(hxrx::subscription subscription)
{
    std::lock_guard<std::mutex> lock(m_subscriptionsMutex);
    m_subscriptions.push_back(std::move(subscription));
}

bool HXDeviceViewManager::Closing() const
{
    return m_gate->IsClosed();
}

void HXDeviceViewManager::InitDeviceViews()
{
    // The flag is set before any work, so a second or nested call returns at once instead of
    // subscribing twice.
    if (m_initialised)
        return;
    m_initialised = true;
    // Following the streams before Init: a device the first scan finds is reported either here
    // or in the device list below, and AddDeviceView gives it one page either way.
    Subscribe();
    InitDeviceManager();
    // Adding from the initial list emits nothing itself, so the pages are announced here, after
    // their links are in place. GetDeviceViews returns a copy, so receivers may change the table
    // during the loop.
    for (const auto& view : GetDeviceViews())
        emit DeviceViewChanged(HXType::Connected, view);
    EventBus::Global().AddHandler<EventModels::LoginEvent>(*this);
}

void HXDeviceViewManager::Subscribe()
{
    Keep(m_deviceManager->DeviceConnectedChangedObservable().subscribe([this](const DeviceChangedEvent& event) {
        // Nothing may escape into the stream that delivers the event, so a failing report is
        // logged and dropped.
        try {
            OnDeviceConnectedChanged(event.Type, event.Device);
        } catch (const std::exception& error) {
            HXLOG_ERROR(m_logger, "device change not handled: {}", error.what());
        } catch (...) {
            HXLOG_ERROR(m_logger, "device change not handled");
        }
    }));
    // Emitted directly on the delivering thread, without the gate; it carries plain values and no
    // page.
    Keep(m_deviceManager->DeviceConnectedObservable().subscribe([this](const DeviceConnectedEvent& event) {
        if (!Closing())
            emit DeviceConnected(event.Vid, event.Pid, FromStd(event.Path), FromStd(event.ProductCode),
                                 FromStd(event.Name));
    }));
    Keep(m_deviceManager->DeviceStateObservable().subscribe([this](const DeviceStateEvent& event) {
        OnDeviceStateChanged(event.State, FromStd(event.ProductCode), FromStd(event.SN), event.Device);
    }));
}

void HXDeviceViewManager::InitDeviceManager()
{
    HXLOG_INFO(m_logger, "初始化设备视图");
    m_deviceManager->Init();
    for (const auto& device : m_deviceManager->Devices())
        AddDeviceView(device, Origin::InitialList);
    // Linking waits until the whole list has been added, because a child may be listed before its
    // parent.
    RefreshDeviceViews();
    HXLOG_INFO(m_logger, "初始化完成");
}

QList<std::shared_ptr<IHXDeviceView>> HXDeviceViewManager::GetDeviceViews() const
{
    std::lock_guard<std::mutex> lock(m_viewsMutex);
    QList<std::shared_ptr<IHXDeviceView>> views;
    for (const Entry& entry : m_views)
        views.append(entry.view);
    return views;
}

QList<std::shared_ptr<IHXDeviceView>> HXDeviceViewManager::GetConnectedDeviceViews() const
{
    QList<std::shared_ptr<IHXDeviceView>> views = GetDeviceViews();
    // Filters by view kind, not by connection state: a listed page of kind HiddenView is left out
    // although its device is still in the table.
    views.erase(std::remove_if(views.begin(), views.end(),
                               [](const std::shared_ptr<IHXDeviceView>& view) {
                                   return view->GetViewKind() == IHXDeviceView::HiddenView;
                               }),
                views.end());
    return views;
}

// Lists a page that was made elsewhere, skipping the report record, tracking and stored device
// info. Adding the same page twice has no effect. The signal is emitted after the lock is
// released, because the mutex is not recursive and a receiver may ask for the page list.
void HXDeviceViewManager::AddOutsideView(const std::shared_ptr<IHXDeviceView>& view)
{
    if (!view || Closing())
        return;
    {
        std::lock_guard<std::mutex> lock(m_viewsMutex);
        for (const Entry& entry : m_views)
            if (entry.view == view)
                return;
        m_views.append(Entry{view->GetDevice().get(), view});
    }
    emit DeviceViewChanged(HXType::Connected, view);
}

// The entry is erased before the hook runs, so the page can no longer be looked up from within it.
// A page that is not listed gets neither the hook nor the signal.
void HXDeviceViewManager::RemoveOutsideView(const std::shared_ptr<IHXDeviceView>& view)
{
    if (!view || Closing())
        return;
    {
        std::lock_guard<std::mutex> lock(m_viewsMutex);
        const auto found = std::find_if(m_views.begin(), m_views.end(),
                                        [&](const Entry& entry) { return entry.view == view; });
        if (found == m_views.end())
            return;
        m_views.erase(found);
    }
    view->OnDeviceRemoved();
    emit DeviceViewChanged(HXType::Disconnected, view);
}

bool HXDeviceViewManager::hasDeviceConnectedChanged() const
{
    return m_deviceManager->hasDeviceConnectedChanged();
}

void HXDeviceViewManager::setDeviceConnectedChanged(bool changed)
{
    m_deviceManager->setDeviceConnectedChanged(changed);
}

// Matches by object address, so a device that returns as a new object does not find the page of
// the old one.
std::shared_ptr<IHXDeviceView> HXDeviceViewManager::FindView(const IHXDevice* device) const
{
    std::lock_guard<std::mutex> lock(m_viewsMutex);
    for (const Entry& entry : m_views)
        if (entry.device == device)
            return entry.view;
    return nullptr;
}

void HXDeviceViewManager::OnDeviceConnectedChanged(HXType::ConnectEventType type, std::shared_ptr<IHXDevice> device)
{
    if (Closing())
        return;
    std::shared_ptr<IHXDeviceView> view;
    if (type == HXType::Connected)
        view = AddDeviceView(device, Origin::Event);
    else if (type == HXType::Disconnected)
        view = RemoveDeviceView(device);
    else if (type == HXType::TransferChanged)
        view = FindView(device.get());
    // No page means nothing to announce: the device was null or unknown, its page could not be
    // made, or the gate closed meanwhile.
    if (!view || Closing())
        return;
    // Links are rebuilt before the signal, so receivers see the current parent and peers. The
    // posted call holds the page, which keeps a removed one alive until its receivers have been
    // told.
    RefreshDeviceViews();
    // Told on the GUI thread, where the pages and their receivers live.
    m_gate->Post([this, type, view] { emit DeviceViewChanged(type, view); });
}

// Decides whether a report counts as a new connection (returns true) and whether it can be dropped
// (skip). List first, then event: the list returns true, the first event false, a further event
// true. Event first, then list: the event returns true and the list sets skip.
bool HXDeviceViewManager::TakeReport(const std::shared_ptr<IHXDevice>& device, Origin origin, bool& skip)
{
    std::lock_guard<std::mutex> lock(m_viewsMutex);
    auto found = m_reported.find(device.get());
    // The key is an address, which a new device can reuse after the old object is gone. An expired
    // weak pointer reveals that, and the report then counts as new.
    if (found != m_reported.end() && found->second.device.expired()) {
        m_reported.erase(found);
        found = m_reported.end();
    }
    skip = false;
    if (found == m_reported.end()) {
        Reported reported;
        reported.device = device;
        reported.listedAtInit = origin == Origin::InitialList;
        reported.reportedByEvent = origin == Origin::Event;
        m_reported.emplace(device.get(), reported);
        return true;
    }
    Reported& reported = found->second;
    if (origin == Origin::InitialList) {
        // An event reported it already; the list adds nothing.
        skip = true;
        return false;
    }
    if (reported.listedAtInit && !reported.reportedByEvent) {
        // The first scan's event for a device the initial list has recorded.
        reported.reportedByEvent = true;
        return false;
    }
    return true;
}

// Makes or finds the device's page and, for a new connection, tracks it and stores its details.
// Returns null for a null device, a closed gate or a page that could not be made.
std::shared_ptr<IHXDeviceView> HXDeviceViewManager::AddDeviceView(const std::shared_ptr<IHXDevice>& device,
                                                                   Origin origin)
{
    if (!device || Closing())
        return nullptr;
    bool skip = false;
    const bool record = TakeReport(device, origin, skip);
    if (skip)
        return FindView(device.get());
    device->setDebugInfoEnable(false);
    const QString name = FromStd(device->Name());
    const QString sn = FromStd(device->SN());
    const QString productCode = FromStd(device->ProductCode());
    const QString firmwareVersion = FromStd(device->FirmwareVersion());
    if (record) {
        HXLOG_INFO(m_logger, "发现新设备，名字:{0},sn：{1}，firmwareVersion：{2}", ToStd(name), ToStd(sn),
                   ToStd(firmwareVersion));
        // The tracker is used on the GUI thread only. A false result means the work did not run,
        // so the rest is abandoned.
        const bool tracked = m_gate->Run([&] {
            m_tracker->SetProductCode(productCode);
            m_tracker->SetSn(sn);
            m_tracker->Track(HXEventTrackType::CONNECT_SUCCESS, 1, firmwareVersion);
        });
        if (!tracked)
            return nullptr;
        if (productCode != QLatin1String(kDongleProductCode))
            RecordLastDevice(sn, productCode, firmwareVersion);
    }
    // Spares a trip to the GUI thread when the page exists. CreateDeviceView looks again, because
    // another thread may have made the page in between.
    if (auto existing = FindView(device.get()))
        return existing;
    std::shared_ptr<IHXDeviceView> view;
    QString mac;
    if (!m_gate->Run([&] { view = CreateDeviceView(device, mac); }))
        return nullptr;
    // Stored even when no page was made. It waits until here because the mac comes from page
    // creation.
    if (record) {
        HXDeviceInfo info;
        info.Name = name;
        info.ProductCode = productCode;
        info.SN = sn;
        info.Mac = mac;
        info.FWVersion = firmwareVersion;
        AppConfig::SaveConnectedDeviceInfo(info);
    }
    if (view)
        HXLOG_INFO(m_logger, "{}：创建设备视图成功", ToStd(name));
    else
        HXLOG_INFO(m_logger, "{}：创建设备视图失败", ToStd(name));
    return view;
}

void HXDeviceViewManager::RecordLastDevice(const QString& sn, const QString& productCode,
                                           const QString& firmwareVersion)
{
    // Each setter saves the file; a value already stored (the same device plugged again) is not
    // written again.
    if (AppConfig::GetLastDeviceSN() != sn)
        AppConfig::SetLastDeviceSN(sn);
    if (AppConfig::GetLastProductCode() != productCode)
        AppConfig::SetLastProductCode(productCode);
    if (AppConfig::GetLastDeviceFirwareVersion() != firmwareVersion)
        AppConfig::SetLastDeviceFirwareVersion(firmwareVersion);
}

std::shared_ptr<IHXDeviceView> HXDeviceViewManager::CreateDeviceView(const std::shared_ptr<IHXDevice>& device,
                                                                     QString& mac)
{
    // Every page is made here, on the GUI thread, one at a time: a second report of a device
    // finds the first one's page.
    if (auto existing = FindView(device.get()))
        return existing;
    CreatedDeviceView created = DeviceViewFactory::CreateDeviceView(device, *m_tracker);
    mac = created.mac;
    // A null page is not listed, so a later report of the device that is not skipped tries the
    // factory again.
    if (created.view) {
        std::lock_guard<std::mutex> lock(m_viewsMutex);
        m_views.append(Entry{device.get(), created.view});
    }
    return created.view;
}

// Works in three steps: look up under the lock, run the hook without it, then lock again to erase.
// During the hook the page is still listed. If the gate is closed the entry stays, and the
// destructor clears it.
std::shared_ptr<IHXDeviceView> HXDeviceViewManager::RemoveDeviceView(const std::shared_ptr<IHXDevice>& device)
{
    if (!device)
        return nullptr;
    HXLOG_INFO(m_logger, "移除设备视图，名字:{0},sn：{1}，firmwareVersion：{2}", device->Name(), device->SN(),
               device->FirmwareVersion());
    bool listed = false;
    std::shared_ptr<IHXDeviceView> view;
    {
        std::lock_guard<std::mutex> lock(m_viewsMutex);
        // Forgetting the report makes the next connection of the same object count as new, so it
        // is tracked again.
        m_reported.erase(device.get());
        for (const Entry& entry : m_views)
            if (entry.device == device.get()) {
                listed = true;
                view = entry.view;
            }
    }
    if (!listed)
        return nullptr;
    if (!view) {
        HXLOG_INFO(m_logger, "设备视图为空");
        return nullptr;
    }
    // A page is a widget: its hook runs on the GUI thread, without the table lock.
    if (!m_gate->Run([&] { view->OnDeviceRemoved(); }))
        return nullptr;
    std::lock_guard<std::mutex> lock(m_viewsMutex);
    m_views.erase(std::remove_if(m_views.begin(), m_views.end(),
                                 [&](const Entry& entry) { return entry.device == device.get(); }),
                  m_views.end());
    return view;
}

void HXDeviceViewManager::RefreshDeviceViews()
{
    // The device list is taken on the calling thread; only the linking of pages moves to the GUI
    // thread.
    const std::vector<std::shared_ptr<IHXDevice>> devices = m_deviceManager->Devices();
    m_gate->Run([&] { LinkDeviceViews(devices); });
}

// Rebuilds all links from scratch instead of patching them, so links to a page that has just been
// removed vanish from the remaining ones.
void HXDeviceViewManager::LinkDeviceViews(const std::vector<std::shared_ptr<IHXDevice>>& devices)
{
    // Works on a copy, so page methods and signal receivers run without the table lock.
    const QList<Entry> entries = [this] {
        std::lock_guard<std::mutex> lock(m_viewsMutex);
        return m_views;
    }();
    auto viewOf = [&entries](const IHXDevice* device) -> std::shared_ptr<IHXDeviceView> {
        for (const Entry& entry : entries)
            if (entry.device == device)
                return entry.view;
        return nullptr;
    };
    // All pages are cleared before any is linked; clearing inside the next loop would wipe
    // children already added by an earlier device.
    for (const Entry& entry : entries) {
        entry.view->ClearChildViews();
        entry.view->ClearPeerViews();
        entry.view->SetParentView(nullptr);
    }
    for (const auto& device : devices) {
        const std::shared_ptr<IHXDeviceView> view = viewOf(device.get());
        const std::shared_ptr<IHXDevice> parent = device->ParentDevice();
        if (parent && view) {
            // When the parent has no page, the child keeps a null parent and stands on its own.
            if (const std::shared_ptr<IHXDeviceView> parentView = viewOf(parent.get())) {
                view->SetParentView(parentView);
                parentView->AddChildView(view);
            }
        }
        if (view)
            emit view->updateCustomFirmVer();
        // Each device adds only the peers it lists itself, so a two-way link needs both to list
        // each other. If A and B do, and both have pages, each page gets updateCustomFirmVer
        // twice: once for itself and once as the other's peer.
        for (const auto& peer : device->PeerDevice()) {
            const std::shared_ptr<IHXDeviceView> peerView = viewOf(peer.second.get());
            if (view && peerView) {
                view->AddPeerView(peerView);
                emit peerView->updateCustomFirmVer();
            }
        }
    }
}

void HXDeviceViewManager::OnDeviceStateChanged(int state, QString productCode, QString sn,
                                               std::shared_ptr<IHXDevice> device)
{
    if (Closing())
        return;
    EventModels::DeviceDetectedEvent event;
    // Only state 0 counts as detected; every other value is published as not detected.
    event.Detected = state == 0;
    event.ProductCode = ToStd(productCode);
    event.SN = ToStd(sn);
    event.Device = std::move(device);
    EventBus::Global().Publish(event);
}

void HXDeviceViewManager::OnDeviceConnectFailed(QString productCode, int code)
{
    // The posted call holds its own reference, because the destructor may reset m_tracker before
    // it runs.
    std::shared_ptr<IEventTrack> tracker = m_tracker;
    m_gate->Post([tracker, productCode, code] {
        tracker->SetProductCode(productCode);
        // The serial number is blanked so that the failure is not filed under the device tracked
        // before it.
        tracker->SetSn(QString());
        tracker->Track(HXEventTrackType::CONNECT_FAIL, 1, QVariant());
        // Code 1 is reported as 0 and every other code as 1.
        tracker->Track(HXEventTrackType::CONNECT_BLUETOOTH_FAILED, 1, code == 1 ? 0 : 1);
    });
}

// Sends the stored device records for binding after a login; a logout is ignored. The records come
// from the configuration, not from the page table, so a device need not have a page now.
void HXDeviceViewManager::onEvent(EventModels::LoginEvent& event)
{
    if (event.IsLogout == 1)
        return;
    DeviceWebModels::DeviceInfoRequest request;
    request.terminal_id = AppConfig::GetTerminalId();
    for (const HXDeviceInfo& info : AppConfig::GetConnectDeviceInfos()) {
        DeviceWebModels::DeviceInfo device;
        device.device_mac = info.Mac;
        device.device_sn = info.SN;
        device.firmware_version = info.FWVersion;
        device.product_code = info.ProductCode;
        // This is the time of the login, the same moment for the whole request, not the time the
        // device was connected.
        device.link_time = QDateTime::currentSecsSinceEpoch();
        request.devices.push_back(device);
    }
    // The thread holds copies only, so it may outlive the view manager.
    const auto bind = CoreLinks::Get().bindDevice;
    std::shared_ptr<HXLog::HXLogger> logger = m_logger;
    // Runs detached so that the login handler does not wait for the call; the outcome is only
    // logged.
    std::thread([bind, request = std::move(request), logger] {
        // Without a binding function nothing is sent, and the 0 logged here is a fixed value, not
        // a reply.
        if (!bind) {
            HXLOG_INFO(logger, "后台绑定设备信息结果 result:{0},message:{1}", 0, "no device service");
            return;
        }
        const auto [code, message] = bind(request);
        HXLOG_INFO(logger, "后台绑定设备信息结果 result:{0},message:{1}", code, message.toStdString());
    }).detach();
}
