/*
 * Presents one 6154 headset that may be reachable over USB HID, Bluetooth or both at once.
 * SetDevice and RemoveDevice attach and detach the two parts, and m_current follows, preferring
 * HID. Calls that both parts support go through Route, while partner calls need the Bluetooth part
 * and firmware updates the HID part. Events from the parts are relayed to this object's own
 * subscribers, with the subscriptions kept per transfer type. m_mutex guards the parts, m_current
 * and the subscription map.
 */
#include <HXDevice/Headphone6154.h>

#include <HXDevice/BtDevice6154.h>
#include <HXDevice/HidDevice6154.h>

using Headphone6154Types::DeviceInfo;
using Headphone6154Types::PartnerInfo;

namespace {

// The status reported while no HID part is attached.
constexpr HXDeviceStatus kIdle = static_cast<HXDeviceStatus>(0);

// Passes on values only; the end of a part's stream is not forwarded, so the composite's own
// subject outlives a part that goes away.
template <typename T>
hxrx::subscription Relay(const hxrx::observable<T>& from, hxrx::subscriber<T> to)
{
    return from.subscribe([to](const T& value) { to.on_next(value); });
}

} // namespace

Headphone6154::Headphone6154() = default;

// The relays capture this object, so they are cancelled before its members go. They are swapped
// out under the lock but unsubscribed after it is released, as in ClearDeviceComposites, and the
// parts are closed last.
Headphone6154::~Headphone6154()
{
    std::map<HXDeviceType::TransferType, std::vector<hxrx::subscription>> subscriptions;
    std::shared_ptr<HidDevice6154> hid;
    std::shared_ptr<BtDevice6154> bt;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        subscriptions.swap(m_subscriptions);
        hid = m_hid;
        bt = m_bt;
    }
    for (auto& entry : subscriptions)
        for (auto& subscription : entry.second)
            subscription.unsubscribe();
    if (hid)
        hid->Close();
    if (bt)
        bt->Close();
}

// HID wins when both parts are present, and the other one is not tried if the HID call fails. R is
// deduced from fallback, so the fallback must have the exact return type. The lock is held during
// the part's call, which keeps the part attached but makes other callers wait; the callables must
// not call back into this object, since std::mutex is not recursive.
template <typename R, typename HidCall, typename BtCall>
R Headphone6154::Route(HidCall hid, BtCall bt, R fallback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_hid)
        return hid(*m_hid);
    if (m_bt)
        return bt(*m_bt);
    return fallback;
}

// The same operation on whichever part serves it.
#define HX_ROUTE_BOTH(fallback, call) Route([&](auto& part) { return part.call; }, [&](auto& part) { return part.call; }, fallback)

std::string Headphone6154::Name()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current ? m_current->Name() : std::string();
}

std::string Headphone6154::ProductCode()
{
    return "A6154";
}

HXDeviceType::TransferType Headphone6154::TransferType()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current ? m_current->TransferType() : HXDeviceType::NoTransfer;
}

std::string Headphone6154::DeviceId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current ? m_current->DeviceId() : std::string();
}

HXDeviceType::DeviceType Headphone6154::DeviceType()
{
    return HXDeviceType::Headset6154;
}

// May wait for the device: the part sends a request if it has no cached version yet, and m_mutex
// is held meanwhile.
std::string Headphone6154::FirmwareVersion()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current ? m_current->FirmwareVersion() : std::string();
}

std::string Headphone6154::SN()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current ? m_current->SN() : std::string();
}

// True if at least one part opened. The call stands to the left of ||, so the Bluetooth part is
// opened even when HID has already succeeded; the other way round it would be skipped.
bool Headphone6154::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool opened = false;
    if (m_hid)
        opened = m_hid->Open() || opened;
    if (m_bt)
        opened = m_bt->Open() || opened;
    return opened;
}

bool Headphone6154::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool closed = false;
    if (m_hid)
        closed = m_hid->Close() || closed;
    if (m_bt)
        closed = m_bt->Close() || closed;
    return closed;
}

// Comes from the Bluetooth part alone; with only HID attached the result is null.
std::shared_ptr<IHXDevice> Headphone6154::ParentDevice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bt ? m_bt->ParentDevice() : nullptr;
}

std::vector<std::shared_ptr<IHXDevice>> Headphone6154::ChildrenDevice()
{
    return {};
}

// HID comes before Bluetooth, the same order as in DeviceIds, so entries of the two lists match by
// index if no part changes between the calls.
std::vector<HXDeviceType::TransferType> Headphone6154::TransferTypes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<HXDeviceType::TransferType> types;
    if (m_hid)
        types.push_back(HXDeviceType::UsbHid);
    if (m_bt)
        types.push_back(HXDeviceType::Bluetooth);
    return types;
}

std::vector<std::string> Headphone6154::DeviceIds()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> ids;
    if (m_hid)
        ids.push_back(m_hid->DeviceId());
    if (m_bt)
        ids.push_back(m_bt->DeviceId());
    return ids;
}

// Subscribes to whatever event interfaces the part turns out to implement; a failed dynamic cast
// just skips that group. The state handler captures this object by raw pointer, so the returned
// subscriptions must be stored and cancelled before it is destroyed.
std::vector<hxrx::subscription> Headphone6154::Forward(const std::shared_ptr<IHXDevice>& part)
{
    std::vector<hxrx::subscription> subscriptions;
    subscriptions.push_back(part->DeviceStateChangedObservable().subscribe(
        [this](const IHXDevice::DeviceState& state) { SetDeviceState(state); }));
    if (auto mic = std::dynamic_pointer_cast<MicrophoneEventSubject>(part)) {
        subscriptions.push_back(Relay(mic->MicrophoneAvailableChangedObservable(), MicrophoneAvailableChangedSubscriber()));
        subscriptions.push_back(Relay(mic->MicrophoneStateChangledObservable(), MicrophoneStateChangledSubscriber()));
    }
    if (auto battery = std::dynamic_pointer_cast<BatteryEventSubject>(part)) {
        subscriptions.push_back(Relay(battery->BatteryLevelChangedObservable(), BatteryLevelChangedSubscriber()));
        subscriptions.push_back(Relay(battery->ChargeStatusChangedObservable(), ChargeStatusChangedSubscriber()));
    }
    if (auto partners = std::dynamic_pointer_cast<Headphone6154EventSubject>(part))
        subscriptions.push_back(Relay(partners->ConnectParterChangledObservable(), ConnectParterChangledSubscriber()));
    return subscriptions;
}

// Attaches a part, or replaces the one of the same transfer type. A null part, another device
// type, or a class that does not match its transfer type is ignored without notice.
void Headphone6154::SetDevice(std::shared_ptr<IHXDevice> part)
{
    if (!part || part->DeviceType() != HXDeviceType::Headset6154)
        return;
    const HXDeviceType::TransferType type = part->TransferType();
    auto hid = type == HXDeviceType::UsbHid ? std::dynamic_pointer_cast<HidDevice6154>(part) : nullptr;
    auto bt = type == HXDeviceType::Bluetooth ? std::dynamic_pointer_cast<BtDevice6154>(part) : nullptr;
    if (!hid && !bt)
        return;
    // Drops the relays of an earlier part of this type first, or its events would keep arriving
    // beside those of the new one. It locks m_mutex itself, so it must run before the lock below.
    ClearDeviceComposites(type);
    std::vector<hxrx::subscription> subscriptions = Forward(part);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& entry = m_subscriptions[type];
    entry.insert(entry.end(), subscriptions.begin(), subscriptions.end());
    if (hid)
        m_hid = hid;
    else
        m_bt = bt;
    TransferChangedSubscriber().on_next({true, type});
    // Attaching Bluetooth while HID is present leaves HID current. The casts give both branches of
    // the conditional the same pointer type.
    m_current = m_hid ? std::static_pointer_cast<IHXDevice>(m_hid) : std::static_pointer_cast<IHXDevice>(m_bt);
}

// Stops the relays, then closes and releases the part. The remaining part becomes current, or null
// if there is none. Subscribers are told even when no part of that type was attached.
void Headphone6154::RemoveDevice(HXDeviceType::TransferType type)
{
    if (type != HXDeviceType::UsbHid && type != HXDeviceType::Bluetooth)
        return;
    ClearDeviceComposites(type);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (type == HXDeviceType::UsbHid) {
        if (m_hid)
            m_hid->Close();
        m_hid.reset();
        m_current = m_bt;
    } else {
        if (m_bt)
            m_bt->Close();
        m_bt.reset();
        m_current = m_hid;
    }
    TransferChangedSubscriber().on_next({false, type});
}

void Headphone6154::ClearDeviceComposites(HXDeviceType::TransferType type)
{
    std::vector<hxrx::subscription> entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_subscriptions.find(type);
        if (it == m_subscriptions.end())
            return;
        // Leaves an empty vector under the key, which SetDevice fills again later.
        entry.swap(it->second);
    }
    // Outside the lock: unsubscribing waits for a running forward, which never takes it.
    for (auto& subscription : entry)
        subscription.unsubscribe();
}

// The macro writes the same generic lambda twice, once for each part type, so both classes must
// offer the method. The fallback is std::string() and not "", because it fixes the return type.
std::string Headphone6154::MacAddressString()
{
    return HX_ROUTE_BOTH(std::string(), MacAddressString());
}

// A result of 0 can also mean that no part is attached.
int Headphone6154::GetBatteryLevel()
{
    return HX_ROUTE_BOTH(0, GetBatteryLevel());
}

bool Headphone6154::GetChargeStatus()
{
    return HX_ROUTE_BOTH(false, GetChargeStatus());
}

bool Headphone6154::MicrophoneState()
{
    return HX_ROUTE_BOTH(false, MicrophoneState());
}

// Without a part this returns false and leaves info unchanged.
bool Headphone6154::GetDeviceInfo(DeviceInfo& info)
{
    return HX_ROUTE_BOTH(false, GetDeviceInfo(info));
}

bool Headphone6154::GetMuteVoicePrompt()
{
    return HX_ROUTE_BOTH(false, GetMuteVoicePrompt());
}

bool Headphone6154::GetPowerOnLight()
{
    return HX_ROUTE_BOTH(false, GetPowerOnLight());
}

bool Headphone6154::GetMuteLight()
{
    return HX_ROUTE_BOTH(false, GetMuteLight());
}

bool Headphone6154::GetBusyLight()
{
    return HX_ROUTE_BOTH(false, GetBusyLight());
}

bool Headphone6154::GetAutoPowerOff()
{
    return HX_ROUTE_BOTH(false, GetAutoPowerOff());
}

bool Headphone6154::SetMuteVoicePrompt(bool on)
{
    return HX_ROUTE_BOTH(false, SetMuteVoicePrompt(on));
}

bool Headphone6154::SetPowerOnLight(bool on)
{
    return HX_ROUTE_BOTH(false, SetPowerOnLight(on));
}

bool Headphone6154::SetMuteLight(bool on)
{
    return HX_ROUTE_BOTH(false, SetMuteLight(on));
}

bool Headphone6154::SetBusyLight(bool on)
{
    return HX_ROUTE_BOTH(false, SetBusyLight(on));
}

bool Headphone6154::SetAutoPowerOff(int value)
{
    return HX_ROUTE_BOTH(false, SetAutoPowerOff(value));
}

bool Headphone6154::SwitchEQ(uint16_t index, const std::vector<uint8_t>& bands)
{
    return HX_ROUTE_BOTH(false, SwitchEQ(index, bands));
}

// Partner handling exists only on the Bluetooth part, so these calls do not use Route. With HID
// alone attached the list is empty and the commands below return false.
std::vector<PartnerInfo> Headphone6154::GetPartnerInfos()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bt ? m_bt->GetPartnerInfos() : std::vector<PartnerInfo>();
}

bool Headphone6154::ConnectPartner(const std::vector<uint8_t>& mac)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bt ? m_bt->ConnectPartner(mac) : false;
}

bool Headphone6154::DisconnectPartner(const std::vector<uint8_t>& mac)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bt ? m_bt->DisconnectPartner(mac) : false;
}

bool Headphone6154::DeletePartner(const std::vector<uint8_t>& mac)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bt ? m_bt->DeletePartner(mac) : false;
}

bool Headphone6154::GetMultiDeviceConnection()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bt ? m_bt->GetMultiDeviceConnection() : false;
}

bool Headphone6154::SetMultiDeviceConnection(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bt ? m_bt->SetMultiDeviceConnection(on) : false;
}

std::vector<uint8_t> Headphone6154::DongleMacAddress()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bt ? m_bt->DongleMacAddress() : std::vector<uint8_t>();
}

// Known to the HID part only; without it the count is 0 even if Bluetooth is attached.
int Headphone6154::GetConnectedCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hid ? m_hid->GetConnectedCount() : 0;
}

bool Headphone6154::IsConnectByHID()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hid != nullptr;
}

bool Headphone6154::IsConnectByBluetooth()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bt != nullptr;
}

// Copies the pointer and releases the lock before updating, so other calls, also from the progress
// callback, do not block on m_mutex for the length of the update. The copy keeps the part alive if
// RemoveDevice runs meanwhile, though it may be closed then.
HXFirmwareUpdateErrorCode Headphone6154::Update(const char* fileName, void* context, std::function<void(int)> progress)
{
    std::shared_ptr<HidDevice6154> hid;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        hid = m_hid;
    }
    if (!hid)
        return HXFirmwareUpdateNotOpenOrInvalid;
    return hid->Update(fileName, context, std::move(progress));
}

// Tells the state of the HID part, so a headset attached over Bluetooth alone reports kIdle.
HXDeviceStatus Headphone6154::DeviceStatus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hid ? m_hid->DeviceStatus() : kIdle;
}
