/*
 * Talks to a 5102 speakerphone over a dongle's Bluetooth link. Requests go through a shared core,
 * which pairs a command with the event that answers it and waits for at most RequestTimeoutMs;
 * BtDevice5102Praser turns the answer's bytes into typed values. Messages that come as events
 * reach OnDeviceEvent, which passes microphone changes on to subscribers. Version and serial
 * number are kept after the first successful read.
 */
#include <HXDevice/BtDevice5102.h>

#include <HXDevice/BtDevice5102Praser.h>
#include <HXDevice/IDongle.h>
#include <HXDevice/TransferSyncCore.h>

using Core5102 = IDeviceCore<Cmd5102Speakerphone, Event5102Speakerphone>;
using TransferCore5102 = TransferSyncCore<Cmd5102Speakerphone, Event5102Speakerphone>;

BtDevice5102::BtDevice5102(std::weak_ptr<IDongle> dongle, std::string productCode,
                           std::shared_ptr<HXLog::HXLogger> logger)
    : IBtDevice(dongle, std::move(productCode)), m_logger(std::move(logger))
{
    // The base received a copy of the weak pointer because it is still needed here. The transfer
    // core gets a shared pointer, which is null if the dongle is already gone.
    std::shared_ptr<IHXTransfer> transport = dongle.lock();
    auto transferCore = std::make_shared<TransferCore5102>(std::make_shared<BtDevice5102Praser>(), transport, m_logger);
    m_core = std::make_shared<Core5102>(transferCore);
    m_core->SetSubscriber(this);
}

BtDevice5102::~BtDevice5102()
{
    // No event may reach this object once its members go.
    m_core->SetSubscriber(nullptr);
    m_core->Close();
    m_core->Shutdown(); // also when never opened: no event call may still run
}

HXDeviceType::TransferType BtDevice5102::TransferType()
{
    return HXDeviceType::Bluetooth;
}

HXDeviceType::DeviceType BtDevice5102::DeviceType()
{
    return HXDeviceType::Speakerphone5102;
}

bool BtDevice5102::Open()
{
    return m_core->Open();
}

bool BtDevice5102::Close()
{
    m_core->Close();
    return true;
}

// The answer goes into a local first, so info is untouched on failure. The name is added here
// because the decoder does not set it.
bool BtDevice5102::GetSpeakerphoneInfo(BtDevice5102Info& info)
{
    BtDevice5102Info reply;
    const int result = m_core->Request(Cmd5102Speakerphone::GetSpeakerphoneInfo,
                                       Event5102Speakerphone::SpeakerphoneInfo, reply, RequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_INFO(m_logger, "获取设备信息失败，原因:{}", SyncErrorCodeName(result));
        return false;
    }
    info = reply;
    info.name = Name();
    return true;
}

// An empty string stands for not yet known, so a failed read is tried again at the next call. SN()
// works the same way with a request of its own.
std::string BtDevice5102::FirmwareVersion()
{
    if (m_firmwareVersion.empty()) {
        BtDevice5102Info info;
        if (GetSpeakerphoneInfo(info))
            m_firmwareVersion = info.firmwareVersion;
    }
    return m_firmwareVersion;
}

std::string BtDevice5102::SN()
{
    if (m_serialNumber.empty()) {
        BtDevice5102Info info;
        if (GetSpeakerphoneInfo(info))
            m_serialNumber = info.serialNumber;
    }
    return m_serialNumber;
}

bool BtDevice5102::GetMicrophoneState(bool& on)
{
    uint8_t muted = 0;
    if (getBoolValue(Cmd5102Speakerphone::GetMicrophoneMute, Event5102Speakerphone::MicrophoneMute, muted) !=
        SyncSuccess)
        return false;
    // The device reports mute, the opposite of on: 0 gives true, 1 gives false.
    on = muted == 0;
    return true;
}

// A failed request also reads as off; GetMicrophoneState tells the two apart.
bool BtDevice5102::MicrophoneState()
{
    bool on = false;
    return GetMicrophoneState(on) && on;
}

int BtDevice5102::getBoolValue(Cmd5102Speakerphone cmd, Event5102Speakerphone event, uint8_t& value)
{
    uint8_t reply = 0;
    const int result = m_core->Request(cmd, event, reply, RequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_INFO(m_logger, "获取失败，原因:{}", SyncErrorCodeName(result));
        return result;
    }
    HXLOG_INFO(m_logger, "获取成功，value:{}", reply);
    value = reply;
    return SyncSuccess;
}

void BtDevice5102::OnDeviceEvent(const HardwareType::DeviceEvent<Event5102Speakerphone>& event)
{
    if (event.id != Event5102Speakerphone::MicrophoneMute)
        return;
    // The pointer form of any_cast gives null for another type instead of throwing. The decoder
    // leaves the raw vector in the payload when a mute message is empty, and such a message ends
    // here.
    const uint8_t* muted = std::any_cast<uint8_t>(&event.payload);
    if (!muted)
        return;
    HXLOG_INFO(m_logger, "麦克风静音状态变化 value:{}", *muted);
    MicrophoneStateChangledSubscriber().on_next(*muted == 0);
}
