/*
 * Talks to a 5110 speakerphone over a dongle's Bluetooth link. Each query is a blocking request to
 * the core, which waits for the matching event for at most RequestTimeoutMs. Version, serial
 * number and microphone state all come from the same info request; the first two are kept once
 * read, the last is asked for anew. The core must be opened before requests can be answered, and
 * it is detached and shut down before the object goes.
 */
#include <HXDevice/BtDevice5110.h>

#include <HXDevice/BtDevice5110Core.h>
#include <HXDevice/IDongle.h>

BtDevice5110::BtDevice5110(std::weak_ptr<IDongle> dongle, std::string productCode,
                           std::shared_ptr<HXLog::HXLogger> logger)
    : IBtDevice(dongle, std::move(productCode)), m_logger(std::move(logger))
{
    m_core = std::make_shared<BtDevice5110Core>(dongle.lock(), m_logger);
    m_core->SetSubscriber(this);
}

BtDevice5110::~BtDevice5110()
{
    // Detached first, so that closing the core cannot send events to an object under destruction.
    m_core->SetSubscriber(nullptr);
    m_core->Close();
    m_core->Shutdown(); // also when never opened: no event call may still run
}

HXDeviceType::TransferType BtDevice5110::TransferType()
{
    return HXDeviceType::Bluetooth;
}

HXDeviceType::DeviceType BtDevice5110::DeviceType()
{
    return HXDeviceType::Speakerphone5110;
}

bool BtDevice5110::Open()
{
    return m_core->Open();
}

bool BtDevice5110::Close()
{
    return m_core->Close();
}

bool BtDevice5110::Connect()
{
    return true;
}

std::vector<std::shared_ptr<IHXDevice>> BtDevice5110::ChildrenDevice()
{
    return {};
}

bool BtDevice5110::GetSpeakerphoneInfo(BtDevice5110Info& info)
{
    HXLOG_INFO(m_logger, "开始获取5110设备信息");
    BtDevice5110Info reply;
    const int result = m_core->Request(Cmd5110Speakerphone::GetSpeakerphoneInfo,
                                       Event5110Speakerphone::SpeakerphoneInfo, reply, RequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_INFO(m_logger, "获取5110设备信息 失败:{}", SyncErrorCodeName(result));
        return false;
    }
    // Written only after success, so a failed request leaves the caller's record as it was. The
    // name is not part of the decoded answer and comes from the device object.
    info = reply;
    info.name = Name();
    HXLOG_INFO(m_logger, "获取5110设备信息成功");
    return true;
}

std::string BtDevice5110::FirmwareVersion()
{
    HXLOG_INFO(m_logger, "准备获取固件版本");
    // Only a non-empty version counts as known, so after a failure the next call asks the device
    // again.
    if (!m_firmwareVersion.empty())
        return m_firmwareVersion;
    BtDevice5110Info info;
    if (GetSpeakerphoneInfo(info)) {
        m_firmwareVersion = info.firmwareVersion;
        HXLOG_INFO(m_logger, "固件版本:{}", m_firmwareVersion);
    } else {
        HXLOG_INFO(m_logger, "获取失败");
    }
    return m_firmwareVersion;
}

std::string BtDevice5110::SN()
{
    HXLOG_INFO(m_logger, "准备获取SN");
    if (!m_serialNumber.empty())
        return m_serialNumber;
    BtDevice5110Info info;
    if (GetSpeakerphoneInfo(info)) {
        m_serialNumber = info.serialNumber;
        HXLOG_INFO(m_logger, "SN为:{}", m_serialNumber);
    } else {
        HXLOG_INFO(m_logger, "获取失败");
    }
    return m_serialNumber;
}

// Nothing is cached here: each call costs a full info request. On failure the caller's value is
// unchanged.
bool BtDevice5110::GetMicrophoneState(bool& on)
{
    BtDevice5110Info info;
    if (!GetSpeakerphoneInfo(info)) {
        HXLOG_INFO(m_logger, "获取麦克风状态失败");
        return false;
    }
    on = info.state == 0;
    return true;
}

// False can mean off or no answer; use GetMicrophoneState where that matters.
bool BtDevice5110::MicrophoneState()
{
    bool on = false;
    return GetMicrophoneState(on) && on;
}

// A failed request gives 0, the same as a real 0 from the device; only the log shows the
// difference.
uint8_t BtDevice5110::getBoolValue(Cmd5110Speakerphone cmd, Event5110Speakerphone event)
{
    uint8_t value = 0;
    const int result = m_core->Request(cmd, event, value, RequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_INFO(m_logger, "获取失败，原因:{}", SyncErrorCodeName(result));
        return 0;
    }
    HXLOG_INFO(m_logger, "获取成功，value:{}", value);
    return value;
}

// Sends the value and waits for the event that echoes it. The setting counts as made only if the
// echo equals the value sent.
bool BtDevice5110::setBoolValue(Cmd5110Speakerphone cmd, Event5110Speakerphone event, uint8_t value)
{
    uint8_t echo = 0;
    int result = m_core->Request(HardwareType::DeviceCommand<Cmd5110Speakerphone>{cmd, {value}}, event, echo, false,
                                 RequestTimeoutMs);
    if (result == SyncSuccess && echo == value) {
        HXLOG_INFO(m_logger, "设置成功");
        return true;
    }
    // The exchange worked but the device kept another value, for example 1 was sent and 0 came
    // back. The code is replaced so the log line does not name a success as the reason for the
    // failure.
    if (result == SyncSuccess)
        result = SyncNotActive;
    HXLOG_INFO(m_logger, "设置失败:cmd:0x{0:x},0x{1:x},{2}", static_cast<uint32_t>(cmd), static_cast<uint32_t>(event),
               SyncErrorCodeName(result));
    return false;
}

void BtDevice5110::OnDeviceEvent(const HardwareType::DeviceEvent<Event5110Speakerphone>&)
{
}
