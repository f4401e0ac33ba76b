/*
 * Drives the 6154 headset over HID by sending requests through a shared core and matching them
 * with an expected reply id. The core is built around HidDevice6154Praser, which turns commands
 * into reports and reports into typed payloads. Plain reads and writes go through GetIntValue,
 * GetBoolValue and SetValueEx, which log the outcome and turn a failure into 0 or false.
 * GetDeviceInfo also fills the cached firmware version, serial number and MAC under m_cacheMutex,
 * while m_updateMutex guards the settings of the firmware update. OnDeviceEvent passes battery,
 * charge and microphone changes on to subscribers.
 */
#include <HXDevice/HidDevice6154.h>

#include <HXDevice/HidDevice6154Praser.h>
#include <HXDevice/TransferSyncCore.h>
#include <HXTransfer/HXHidApiEx.h>

#include <cstdio>
#include <thread>

#include "CachedField.h"

using namespace HidDevice6154Types;
using Headphone6154Types::DeviceInfo;

namespace {

// Writes two digits and a space for each byte, so 0x01, 0xAB gives "01 AB " with the last space
// kept. Four chars hold one such group and its terminator.
std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string text;
    char digits[4];
    for (uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned>(byte));
        text += digits;
    }
    return text;
}

constexpr HXDeviceStatus kIdle = static_cast<HXDeviceStatus>(0);
constexpr HXDeviceStatus kUpdating = static_cast<HXDeviceStatus>(3);

} // namespace

HidDevice6154::HidDevice6154(std::shared_ptr<HXHidApiEx> hid, std::shared_ptr<HXLog::HXLogger> logger)
    : IHXHidDevice(hid), m_logger(std::move(logger)), m_dfu(IHidDfu::Library())
{
    // The base class was given a copy of hid, so the pointer can be moved here. The subscriber is
    // set last, once the logger and the core exist.
    m_core = std::make_shared<Core>(std::make_shared<TransferSyncCore<RequestCmd, ResponseCmd>>(
        std::make_shared<HidDevice6154Praser>(), std::move(hid), m_logger));
    m_core->SetSubscriber(this);
}

HidDevice6154::~HidDevice6154()
{
    // Unsubscribe before closing, so that an event arriving during the close is not delivered to
    // an object being destroyed.
    m_core->SetSubscriber(nullptr);
    m_core->Close();
}

// Takes effect at the next Update: a running one works on the pointer it copied at its start.
void HidDevice6154::SetHidDfu(std::shared_ptr<IHidDfu> dfu)
{
    std::lock_guard<std::mutex> lock(m_updateMutex);
    m_dfu = std::move(dfu);
}

void HidDevice6154::SetSleeper(Sleeper sleeper)
{
    std::lock_guard<std::mutex> lock(m_updateMutex);
    m_sleeper = std::move(sleeper);
}

// PollProgress reads this limit once when it starts; with 0 or less an upgrade gives up before its
// first progress reading.
void HidDevice6154::SetMaxProgressPolls(int polls)
{
    std::lock_guard<std::mutex> lock(m_updateMutex);
    m_maxPolls = polls;
}

std::string HidDevice6154::ProductCode()
{
    return "A6154";
}

HXDeviceType::DeviceType HidDevice6154::DeviceType()
{
    return HXDeviceType::Headset6154;
}

// The fetch drops its local info: what counts is that GetDeviceInfo stores the version in
// m_firmwareVersion. GetDeviceInfo locks m_cacheMutex itself, so the fetch must not run while that
// mutex is held. SN and MacAddress work the same way.
std::string HidDevice6154::FirmwareVersion()
{
    return Headphone6154Cache::CachedField(m_cacheMutex, m_firmwareVersion, [this] {
        DeviceInfo info;
        GetDeviceInfo(info);
    });
}

std::string HidDevice6154::SN()
{
    return Headphone6154Cache::CachedField(m_cacheMutex, m_serialNumber, [this] {
        DeviceInfo info;
        GetDeviceInfo(info);
    });
}

bool HidDevice6154::Open()
{
    return m_core->Open();
}

bool HidDevice6154::Close()
{
    return m_core->Close();
}

std::vector<std::shared_ptr<IHXDevice>> HidDevice6154::ChildrenDevice()
{
    return {};
}

std::vector<uint8_t> HidDevice6154::MacAddress()
{
    return Headphone6154Cache::CachedField(m_cacheMutex, m_mac, [this] {
        DeviceInfo info;
        GetDeviceInfo(info);
    });
}

// The bytes 0xA0, 0x0B, 0x0C read "A0:0B:0C"; an empty address gives an empty string.
std::string HidDevice6154::MacAddressString()
{
    std::string text;
    char digits[4];
    for (uint8_t byte : MacAddress()) {
        if (!text.empty())
            text += ':';
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(byte));
        text += digits;
    }
    return text;
}

// Asks the headset on each call without consulting the cache, and refreshes the cache on success.
// On failure info keeps the caller's values.
bool HidDevice6154::GetDeviceInfo(DeviceInfo& info)
{
    // No info request is sent while the DFU library is working on the headset.
    if (m_updating.load())
        return false;
    HXLOG_INFO(m_logger, "Get Device Info");
    DeviceInfo reply;
    const int result = m_core->Request(RequestCmd::GetDeviceInfo, ResponseCmd::GetDeviceInfo, reply, kRequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_INFO(m_logger, "获取设备信息失败,ErrorCode:{}", SyncErrorCodeName(result));
        return false;
    }
    {
        // The three fields change together under one lock; the request itself runs outside it.
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        m_firmwareVersion = reply.FirmwareVersion;
        m_serialNumber = reply.SN;
        m_mac = reply.Mac;
    }
    info = reply;
    HXLOG_INFO(m_logger, "Get Device Info success");
    return true;
}

int HidDevice6154::GetBatteryLevel()
{
    return GetIntValue(RequestCmd::GetBatteryLevel, ResponseCmd::GetBatteryLevel, "HidDevice6154::GetBatteryLevel");
}

bool HidDevice6154::GetChargeStatus()
{
    return GetBoolValue(RequestCmd::GetChargeStatus, ResponseCmd::GetChargeStatus, "HidDevice6154::GetChargeStatus");
}

bool HidDevice6154::SetMuteVoicePrompt(bool on)
{
    return SetValueEx(RequestCmd::SetMuteVoicePrompt, ResponseCmd::SetMuteVoicePrompt, {static_cast<uint8_t>(on)},
                      "HidDevice6154::SetMuteVoicePrompt");
}

bool HidDevice6154::GetMuteVoicePrompt()
{
    return GetBoolValue(RequestCmd::GetMuteVoicePrompt, ResponseCmd::GetMuteVoicePrompt,
                        "HidDevice6154::GetMuteVoicePrompt");
}

bool HidDevice6154::SetPowerOnLight(bool on)
{
    return SetValueEx(RequestCmd::SetPowerOnLight, ResponseCmd::SetPowerOnLight, {static_cast<uint8_t>(on)},
                      "HidDevice6154::SetPowerOnLight");
}

bool HidDevice6154::GetPowerOnLight()
{
    return GetBoolValue(RequestCmd::GetPowerOnLight, ResponseCmd::GetPowerOnLight, "HidDevice6154::GetPowerOnLight");
}

bool HidDevice6154::SetMuteLight(bool on)
{
    return SetValueEx(RequestCmd::SetMuteLight, ResponseCmd::SetMuteLight, {static_cast<uint8_t>(on)},
                      "HidDevice6154::SetMuteLight");
}

bool HidDevice6154::GetMuteLight()
{
    return GetBoolValue(RequestCmd::GetMuteLight, ResponseCmd::GetMuteLight, "HidDevice6154::GetMuteLight");
}

bool HidDevice6154::SetBusyLight(bool on)
{
    return SetValueEx(RequestCmd::SetBusyLight, ResponseCmd::SetBusyLight, {static_cast<uint8_t>(on)},
                      "HidDevice6154::SetBusyLight");
}

bool HidDevice6154::GetBusyLight()
{
    return GetBoolValue(RequestCmd::GetBusyLight, ResponseCmd::GetBusyLight, "HidDevice6154::GetBusyLight");
}

// Sends the index low byte first, then the bands as given: index 0x0102 with bands 5, 6 goes out
// as 02 01 05 06. The reply carries an index too, and the switch counts as done only if that echo
// equals the one sent.
bool HidDevice6154::SwitchEQ(uint16_t index, const std::vector<uint8_t>& bands)
{
    HXLOG_INFO(m_logger, "开始切换均衡器:{}", index);
    std::vector<uint8_t> payload;
    payload.reserve(bands.size() + 2);
    payload.push_back(static_cast<uint8_t>(index & 0xFF));
    payload.push_back(static_cast<uint8_t>(index >> 8));
    payload.insert(payload.end(), bands.begin(), bands.end());
    int echo = 0;
    const int result = m_core->Request(HardwareType::DeviceCommand<RequestCmd>{RequestCmd::SwitchEQ, std::move(payload)},
                                       ResponseCmd::SwitchEQ, echo, false, kEqTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "SwitchEqualizer failed:{}", SyncErrorCodeName(result));
        return false;
    }
    if (echo != index) {
        HXLOG_ERROR(m_logger, "SwitchEqualizer failed:index:{} eqIndex:{}", index, echo);
        return false;
    }
    HXLOG_INFO(m_logger, "SwitchEqualizer success");
    return true;
}

int HidDevice6154::GetConnectedCount()
{
    return GetIntValue(RequestCmd::GetConnectedCount, ResponseCmd::GetConnectedCount, "ConnectedCount");
}

bool HidDevice6154::MicrophoneState()
{
    return GetBoolValue(RequestCmd::GetMicrophoneState, ResponseCmd::GetMicrophoneState, "HidDevice6154::MicrophoneState");
}

bool HidDevice6154::SetAutoPowerOff(int value)
{
    // Without this check the cast would wrap: 256 would go out as 0 and -1 as 255.
    if (value < 0 || value > 0xFF) {
        HXLOG_ERROR(m_logger, "HidDevice6154::SetAutoPowerOff failed: value {} does not fit one byte", value);
        return false;
    }
    return SetValueEx(RequestCmd::SetAutoPowerOff, ResponseCmd::SetAutoPowerOff, {static_cast<uint8_t>(value)},
                      "HidDevice6154::SetAutoPowerOff");
}

bool HidDevice6154::GetAutoPowerOff()
{
    // Reduces the value to on or off: 30 gives true, 0 gives false, and so does a failed request.
    return GetIntValue(RequestCmd::GetAutoPowerOff, ResponseCmd::GetAutoPowerOff, "HidDevice6154::GetAutoPowerOff") != 0;
}

// Republishes three kinds of report and ignores other ids. The pointer form of any_cast gives null
// instead of throwing, so a payload of another type is dropped; the type must match exactly, and
// an int does not pass as a bool.
void HidDevice6154::OnDeviceEvent(const HardwareType::DeviceEvent<ResponseCmd>& event)
{
    if (event.id == ResponseCmd::GetBatteryLevel) {
        if (const int* level = std::any_cast<int>(&event.payload))
            BatteryLevelChangedSubscriber().on_next(*level);
    } else if (event.id == ResponseCmd::GetChargeStatus) {
        if (const bool* charging = std::any_cast<bool>(&event.payload))
            ChargeStatusChangedSubscriber().on_next(*charging);
    } else if (event.id == ResponseCmd::GetMicrophoneState) {
        if (const bool* on = std::any_cast<bool>(&event.payload))
            MicrophoneStateChangledSubscriber().on_next(*on);
    }
}

// Returns 0 on failure as well, so a caller cannot tell a failed request from a real 0; only the
// log shows it.
int HidDevice6154::GetIntValue(RequestCmd request, ResponseCmd reply, const char* name)
{
    HXLOG_INFO(m_logger, "do {}", name);
    int value = 0;
    const int result = m_core->Request(request, reply, value, kRequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_INFO(m_logger, "{0} failed,ErrorCode:{1}", name, SyncErrorCodeName(result));
        return 0;
    }
    HXLOG_INFO(m_logger, "{} success", name);
    return value;
}

// A failed request reads as false, just like a setting that is off.
bool HidDevice6154::GetBoolValue(RequestCmd request, ResponseCmd reply, const char* name)
{
    HXLOG_INFO(m_logger, "do {}", name);
    bool value = false;
    const int result = m_core->Request(request, reply, value, kRequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_INFO(m_logger, "{0} failed,ErrorCode:{1}", name, SyncErrorCodeName(result));
        return false;
    }
    HXLOG_INFO(m_logger, "{} success", name);
    return value;
}

// Succeeds only if the request went through and the flag in the reply is true. The log tells the
// two failures apart: only the first comes with an error code.
bool HidDevice6154::SetValueEx(RequestCmd request, ResponseCmd reply, const std::vector<uint8_t>& payload,
                               const char* name)
{
    HXLOG_INFO(m_logger, "{} {}", name, Hex(payload));
    bool flag = false;
    const int result =
        m_core->Request(HardwareType::DeviceCommand<RequestCmd>{request, payload}, reply, flag, false, kRequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "{0} failed ErrorCode:{1}", name, SyncErrorCodeName(result));
        return false;
    }
    if (!flag) {
        HXLOG_ERROR(m_logger, "{0} failed", name);
        return false;
    }
    HXLOG_INFO(m_logger, "{0} success", name);
    return true;
}

// Reads the atomic flag that Update sets and clears, so it needs no lock while an upgrade runs on
// another thread.
HXDeviceStatus HidDevice6154::DeviceStatus()
{
    return m_updating.load() ? kUpdating : kIdle;
}
