/*
 * Offers one headset behind the dongle as blocking getters and setters plus a source of change
 * notifications. A call sends its command through m_core and waits for the event paired with it,
 * for single-byte settings by way of getValue and setValue. In the other direction m_core calls
 * OnDeviceEvent, which passes changes on to the observables. The last successful GetHeadphoneInfo
 * leaves serial number, firmware version and variant in a cache guarded by m_cacheMutex, which SN,
 * FirmwareVersion and ProductCode read.
 */
#include <HXDevice/BtDevice6150.h>

#include <HXDevice/BtDevice6150Core.h>
#include <HXDevice/IDongle.h>

using Cmd = Cmd6150Headphone;
using Event = Event6150Headphone;

BtDevice6150::BtDevice6150(std::weak_ptr<IDongle> dongle, std::string productCode,
                           std::shared_ptr<HXLog::HXLogger> logger)
    : IBtDevice(dongle, std::move(productCode)), m_dongle(dongle), m_logger(std::move(logger))
{
    // Only a weak reference to the dongle is kept here. If the dongle is already gone, lock()
    // yields an empty pointer and the core is built with that.
    m_core = std::make_shared<BtDevice6150Core>(m_dongle.lock(), m_logger);
    // The core gets a plain pointer to this object, so the destructor has to take it back.
    m_core->SetSubscriber(this);
}

BtDevice6150::~BtDevice6150()
{
    // The core is held by shared_ptr and may outlive this object. Detaching comes first, so that
    // closing cannot call into an object being destroyed.
    m_core->SetSubscriber(nullptr);
    m_core->Close();
}

std::string BtDevice6150::ProductCode()
{
    const std::string code = IBtDevice::ProductCode();
    // Only this product family has variants; any other code is returned as the base class gives
    // it.
    if (code.find("A6150") == std::string::npos)
        return code;
    uint8_t variant = 0;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        variant = m_variant;
    }
    // The variant is the Color value from the last successful GetHeadphoneInfo: 0 gives the plain
    // code, 1 the code with a B, and any other value an empty string.
    if (variant == 0)
        return "A6150";
    if (variant == 1)
        return "A6150B";
    return std::string();
}

HXDeviceType::TransferType BtDevice6150::TransferType()
{
    return HXDeviceType::Bluetooth;
}

HXDeviceType::DeviceType BtDevice6150::DeviceType()
{
    return HXDeviceType::Headset6150;
}

std::string BtDevice6150::FirmwareVersion()
{
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (!m_firmwareVersion.empty())
            return m_firmwareVersion;
    }
    // The lock above is released before asking, because GetHeadphoneInfo locks the same mutex,
    // which is not recursive, and would deadlock. If the request fails, the cached text is still
    // empty, so the caller gets an empty string and the next call asks again.
    BtDevice6150Info info;
    GetHeadphoneInfo(info);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return m_firmwareVersion;
}

std::string BtDevice6150::SN()
{
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (!m_serialNumber.empty())
            return m_serialNumber;
    }
    // Asks outside the lock for the same reason as FirmwareVersion. One successful reply fills
    // both caches, so the two methods together usually cost one request.
    BtDevice6150Info info;
    GetHeadphoneInfo(info);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return m_serialNumber;
}

bool BtDevice6150::Open()
{
    return m_core->Open();
}

bool BtDevice6150::Close()
{
    // The core's own result is not passed on; the caller gets true either way.
    m_core->Close();
    return true;
}

bool BtDevice6150::MicrophoneState()
{
    // True means the microphone is live, the same sense in which OnDeviceEvent reports changes.
    return GetMicMuteStatus() == 0;
}

bool BtDevice6150::GetHeadphoneInfo(BtDevice6150Info& info)
{
    HXLOG_INFO(m_logger, "BtDevice6150::GetHeadphoneInfo 准备获取耳机信息");
    // Filled separately from info, so the caller's record stays untouched when the request fails.
    BtDevice6150Info reply;
    const int result = m_core->Request(Cmd::GetHeadphoneInfo, Event::HeadphoneInfo, reply, kInfoTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "BtDevice6150::GetHeadphoneInfo 获取耳机信息失败:{}", SyncErrorCodeName(result));
        return false;
    }
    // The name is taken from this object rather than from the headset's reply.
    reply.Name = Name();
    {
        // The three values are stored under one lock, so they always come from the same reply.
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        m_serialNumber = reply.SN;
        m_firmwareVersion = reply.FirmwareVersion;
        m_variant = reply.Color;
    }
    info = reply;
    HXLOG_INFO(m_logger, "BtDevice6150::GetHeadphoneInfo 获取耳机信息成功");
    HXLOG_INFO(m_logger, "Battery:{}", info.Battery);
    HXLOG_INFO(m_logger, "ChargingStatus:{}", info.ChargingStatus);
    HXLOG_INFO(m_logger, "EqIndex:{}", info.EqIndex);
    HXLOG_INFO(m_logger, "Autophonecallpickup:{}", info.Autophonecallpickup);
    HXLOG_INFO(m_logger, "SmartMute:{}", info.SmartMute);
    HXLOG_INFO(m_logger, "AutoaudioPause:{}", info.AutoaudioPause);
    HXLOG_INFO(m_logger, "PromptVoiceMute:{}", info.PromptVoiceMute);
    HXLOG_INFO(m_logger, "MuteindicatorMute:{}", info.MuteindicatorMute);
    HXLOG_INFO(m_logger, "BusyShowLedMute:{}", info.BusyShowLedMute);
    HXLOG_INFO(m_logger, "MicMute:{}", info.MicMute);
    HXLOG_INFO(m_logger, "Mode:{}", info.Mode);
    HXLOG_INFO(m_logger, "Sidetone:{}", info.Sidetone);
    HXLOG_INFO(m_logger, "AutoMusicPlayMute:{}", info.AutoMusicPlayMute);
    HXLOG_INFO(m_logger, "color:{}", info.Color);
    return true;
}

uint8_t BtDevice6150::GetBattatyLevel()
{
    // The level is returned as the headset sends it. OnDeviceEvent listens to the same event id,
    // so a change the headset reports by itself also reaches the battery observable.
    return getValue(Cmd::GetBattatyLevel, Event::BattatyLevel, "电量");
}

int BtDevice6150::GetChargeStatus()
{
    return getValue(Cmd::GetChargeStatus, Event::ChargeStatus, "充电状态");
}

std::vector<uint8_t> BtDevice6150::GetHeadphoneEventInfo()
{
    HXLOG_INFO(m_logger, "BtDevice6150::GetHeadphoneEventInfo 准备获取耳机使用统计");
    std::vector<uint8_t> reply;
    // The reply is a block of bytes rather than a single value, so this bypasses getValue. The
    // bytes are returned uninterpreted, and an empty vector stands for failure.
    const int result = m_core->Request(Cmd::GetHeadphoneEventInfo, Event::HeadphoneEventInfo, reply, kGetTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "BtDevice6150::GetHeadphoneEventInfo 获取失败:{}", SyncErrorCodeName(result));
        return {};
    }
    return reply;
}

bool BtDevice6150::GetAutophonecallpickup()
{
    // On/off settings are reduced to a bool here: any nonzero byte is true, and a failed request
    // gives false because getValue then returns 0.
    return getValue(Cmd::GetAutophonecallpickup, Event::GetAutophonecallpickup, "自动接听") != 0;
}

bool BtDevice6150::GetSmartMute()
{
    return getValue(Cmd::GetSmartMute, Event::GetSmartMute, "智能静音") != 0;
}

bool BtDevice6150::GetAutoaudiopause()
{
    return getValue(Cmd::GetAutoaudiopause, Event::GetAutoaudiopause, "自动暂停音频") != 0;
}

uint8_t BtDevice6150::GetPromptTone()
{
    // Returned as the raw byte rather than a bool, so values above 1 are kept.
    return getValue(Cmd::GetPromptTone, Event::GetPromptTone, "提示音");
}

bool BtDevice6150::GetMuteindicator()
{
    return getValue(Cmd::GetMuteindicator, Event::GetMuteindicator, "静音指示灯") != 0;
}

bool BtDevice6150::GetBusylight()
{
    return getValue(Cmd::GetBusylight, Event::GetBusylight, "忙碌灯") != 0;
}

uint8_t BtDevice6150::GetMicMuteStatus()
{
    return getValue(Cmd::GetMicMuteStatus, Event::MicMuteStatus, "麦克风静音状态");
}

uint8_t BtDevice6150::GetNoiseleveladjustment()
{
    // Waits for the event id that OnDeviceEvent also treats as a mode change, whereas the setter
    // has an id of its own.
    return getValue(Cmd::GetNoiseleveladjustment, Event::Noiseleveladjustment, "降噪模式");
}

bool BtDevice6150::GetSidetone()
{
    return getValue(Cmd::GetSidetone, Event::GetSidetone, "侧音") != 0;
}

bool BtDevice6150::GetAutoaudioplay()
{
    return getValue(Cmd::GetAutoaudioplay, Event::GetAutoaudioplay, "自动播放音频") != 0;
}

uint8_t BtDevice6150::GetWearingSensitivity()
{
    return getValue(Cmd::GetWearingSensitivity, Event::GetWearingSensitivity, "佩戴灵敏度");
}

bool BtDevice6150::SetAutophonecallpickup(uint8_t value)
{
    // Setters wait for their Set event, not for the Get event of the matching getter, so the id
    // passed here must be the Set one. setValue then compares the echoed value.
    return setValue(Cmd::SetAutophonecallpickup, Event::SetAutophonecallpickup, value, kSetTimeoutMs, "自动接听");
}

bool BtDevice6150::SetSmartMute(uint8_t value)
{
    return setValue(Cmd::SetSmartMute, Event::SetSmartMute, value, kSetTimeoutMs, "智能静音");
}

bool BtDevice6150::SetAutoaudiopause(uint8_t value)
{
    return setValue(Cmd::SetAutoaudiopause, Event::SetAutoaudiopause, value, kSetTimeoutMs, "自动暂停音频");
}

bool BtDevice6150::SetPromptTone(uint8_t value)
{
    return setValue(Cmd::SetPromptTone, Event::SetPromptTone, value, kSetTimeoutMs, "提示音");
}

bool BtDevice6150::SetMuteindicator(uint8_t value)
{
    return setValue(Cmd::SetMuteindicator, Event::SetMuteindicator, value, kSetTimeoutMs, "静音指示灯");
}

bool BtDevice6150::SetBusylight(uint8_t value)
{
    return setValue(Cmd::SetBusylight, Event::SetBusylight, value, kSetTimeoutMs, "忙碌灯");
}

bool BtDevice6150::SetNoiseleveladjustment(uint8_t value)
{
    return setValue(Cmd::SetNoiseleveladjustment, Event::SetNoiseleveladjustment, value, kSetTimeoutMs, "降噪模式");
}

bool BtDevice6150::SetSidetone(uint8_t value)
{
    return setValue(Cmd::SetSidetone, Event::SetSidetone, value, kSetTimeoutMs, "侧音");
}

bool BtDevice6150::SetAutoaudioplay(uint8_t value)
{
    return setValue(Cmd::SetAutoaudioplay, Event::SetAutoaudioplay, value, kSetTimeoutMs, "自动播放音频");
}

bool BtDevice6150::SetWearingSensitivity(uint8_t value)
{
    return setValue(Cmd::SetWearingSensitivity, Event::SetWearingSensitivity, value, kSetTimeoutMs, "佩戴灵敏度");
}

bool BtDevice6150::SwitchEqualizer(uint16_t index, const std::vector<uint8_t>& bands)
{
    HXLOG_INFO(m_logger, "BtDevice6150::SwitchEqualizer 准备设置均衡器:{}", index);
    std::vector<uint8_t> payload;
    payload.reserve(bands.size() + 2);
    // The index goes out low byte first, unlike the report id: 0x0102 is sent as 02 01. The band
    // bytes follow unchanged.
    payload.push_back(static_cast<uint8_t>(index & 0xFF));
    payload.push_back(static_cast<uint8_t>(index >> 8));
    payload.insert(payload.end(), bands.begin(), bands.end());
    const HardwareType::DeviceCommand<Cmd> command{Cmd::SwitchEqualizer, std::move(payload)};
    std::vector<uint8_t> reply;
    const int result = m_core->Request(command, Event::SwitchEqualizer, reply, false, kSetTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "BtDevice6150::SwitchEqualizer 设置均衡器失败:{}", SyncErrorCodeName(result));
        return false;
    }
    // The echoed index takes two bytes, so a shorter reply must be turned away before both are
    // read.
    if (reply.size() < 2) {
        HXLOG_ERROR(m_logger, "BtDevice6150::SwitchEqualizer 设置均衡器失败:回复过短");
        return false;
    }
    // Put together in the order used for sending: 02 01 gives 2 + 256 = 258, which is 0x0102.
    // Success requires this to equal the requested index; the bands are not compared.
    const unsigned echoed = reply[0] | (reply[1] << 8);
    if (echoed != index) {
        HXLOG_ERROR(m_logger, "BtDevice6150::SwitchEqualizer 设置均衡器失败:index:{} eqIndex:{}", index, echoed);
        return false;
    }
    HXLOG_INFO(m_logger, "BtDevice6150::SwitchEqualizer 设置均衡器成功");
    return true;
}

hxrx::observable<int> BtDevice6150::ANCModeChangledObservable() const
{
    // Fed by OnDeviceEvent. The getter and setter for the mode put no values in themselves.
    return m_ancMode.get_observable();
}

void BtDevice6150::OnDeviceEvent(const HardwareType::DeviceEvent<Event>& event)
{
    // Only single-byte payloads are passed on. The pointer form of any_cast gives null for any
    // other type, such as an information record, and the event is dropped without an exception.
    const uint8_t* value = std::any_cast<uint8_t>(&event.payload);
    if (!value)
        return;
    switch (event.id) {
    case Event::BattatyLevel:
        HXLOG_INFO(m_logger, "BtDevice6150 电量变化:{}", *value);
        BatteryLevelChangedSubscriber().on_next(static_cast<int>(*value));
        break;
    case Event::ChargeStatus:
        HXLOG_INFO(m_logger, "BtDevice6150 充电状态变化:{}", *value);
        // Observers learn only whether the status is nonzero; GetChargeStatus returns the number
        // itself.
        ChargeStatusChangedSubscriber().on_next(*value != 0);
        break;
    case Event::Noiseleveladjustment:
        HXLOG_INFO(m_logger, "BtDevice6150 降噪模式变化:0x{:x}", *value);
        m_ancMode.on_next(static_cast<int>(*value));
        break;
    case Event::MicMuteStatus:
        HXLOG_INFO(m_logger, "BtDevice6150 麦克风静音状态变化:{}", *value);
        // Inverted, because the headset reports mute while observers expect the live state: status
        // 0 is sent on as true.
        MicrophoneStateChangledSubscriber().on_next(*value == 0);
        break;
    default:
        break;
    }
}

// Sends a command without payload and waits for a one-byte reply. The setting text serves only the
// log.
uint8_t BtDevice6150::getValue(Cmd command, Event reply, const char* setting)
{
    HXLOG_INFO(m_logger, "BtDevice6150 准备获取{}", setting);
    uint8_t value = 0;
    const int result = m_core->Request(command, reply, value, kGetTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "BtDevice6150 获取{}失败:{}", setting, SyncErrorCodeName(result));
        // Failure and a real 0 look the same to the caller; only the log tells them apart.
        return 0;
    }
    HXLOG_INFO(m_logger, "BtDevice6150 获取{}成功:{}", setting, value);
    return value;
}

// Sends one byte and succeeds only if the headset answers with the same byte. timeoutMs must not
// be negative, since the cast to unsigned would turn -1 into a wait of about 49 days.
bool BtDevice6150::setValue(Cmd command, Event reply, uint8_t value, int timeoutMs, const char* setting)
{
    HXLOG_INFO(m_logger, "BtDevice6150 设置{}:{}", setting, value);
    uint8_t echo = 0;
    const int result = m_core->Request(HardwareType::DeviceCommand<Cmd>{command, {value}}, reply, echo, false,
                                       static_cast<unsigned int>(timeoutMs));
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "BtDevice6150 设置{}失败:cmd:0x{:x} reply:0x{:x} {}", setting,
                    static_cast<uint32_t>(command), static_cast<uint32_t>(reply), SyncErrorCodeName(result));
        return false;
    }
    // A reply alone is not enough: if 2 was sent and 1 comes back, the headset did not confirm the
    // value, and the call returns false.
    if (echo != value) {
        HXLOG_ERROR(m_logger, "BtDevice6150 设置{}失败:cmd:0x{:x} reply:0x{:x} 回复值:{}", setting,
                    static_cast<uint32_t>(command), static_cast<uint32_t>(reply), echo);
        return false;
    }
    HXLOG_INFO(m_logger, "BtDevice6150 设置{}成功", setting);
    return true;
}
