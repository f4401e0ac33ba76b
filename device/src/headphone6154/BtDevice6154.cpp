/*
 * Drives a 6154 headset through a dongle: a getter or setter sends one request through m_core,
 * gets the matching reply or an error code, logs the outcome and reduces it to a plain value.
 * Messages the core reports as events come in through OnDeviceEvent, which checks the payload type
 * and republishes them to subscribers. GetDeviceInfo fills the cached firmware and serial texts,
 * guarded by m_cacheMutex, and the battery level, which events also refresh. Errors are not thrown
 * here but show up as false, 0 or an empty result, so the log is where the cause can be found.
 */
#include <HXDevice/BtDevice6154.h>

#include <HXDevice/BtDevice6154Praser.h>
#include <HXDevice/IDongle.h>
#include <HXDevice/TransferSyncCore.h>

#include <cstdio>

#include "CachedField.h"

using namespace BtDevice6154Types;
using Headphone6154Types::DeviceInfo;
using Headphone6154Types::PartnerInfo;

namespace {

std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string text;
    // Room for two hex digits, a space and the terminating zero; 0x0A becomes "0A ".
    char digits[4];
    for (uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned>(byte));
        text += digits;
    }
    return text;
}

} // namespace

// The dongle is copied to the base, not moved, because the body still has to lock it to hand the
// core its transfer.
BtDevice6154::BtDevice6154(std::weak_ptr<IDongle> dongle, std::string name, std::shared_ptr<HXLog::HXLogger> logger)
    : IBtDevice(dongle, std::move(name)), m_logger(std::move(logger))
{
    m_core = std::make_shared<Core>(std::make_shared<TransferSyncCore<RequestCmd, ResponseCmd>>(
        std::make_shared<BtDevice6154Praser>(), dongle.lock(), m_logger));
    // The core gets a raw pointer to this object, so the destructor has to take it back.
    m_core->SetSubscriber(this);
}

// Unsubscribes before closing, so that the core no longer holds a pointer to an object whose
// members are about to be destroyed.
BtDevice6154::~BtDevice6154()
{
    m_core->SetSubscriber(nullptr);
    m_core->Close();
}

std::string BtDevice6154::ProductCode()
{
    return "A6154";
}

HXDeviceType::TransferType BtDevice6154::TransferType()
{
    return HXDeviceType::Bluetooth;
}

HXDeviceType::DeviceType BtDevice6154::DeviceType()
{
    return HXDeviceType::Headset6154;
}

// The first call asks the device and later ones use the cache. After a failed request the field is
// still empty, so this returns an empty string and the next call tries again. The refresh has to
// run with m_cacheMutex free, because GetDeviceInfo locks it and std::mutex is not recursive.
std::string BtDevice6154::FirmwareVersion()
{
    return Headphone6154Cache::CachedField(m_cacheMutex, m_firmwareVersion, [this] {
        DeviceInfo info;
        GetDeviceInfo(info);
    });
}

// Shares its request with FirmwareVersion: one successful GetDeviceInfo fills both texts, so
// whichever is asked for first pays for the round trip.
std::string BtDevice6154::SN()
{
    return Headphone6154Cache::CachedField(m_cacheMutex, m_serialNumber, [this] {
        DeviceInfo info;
        GetDeviceInfo(info);
    });
}

bool BtDevice6154::Open()
{
    return m_core->Open();
}

bool BtDevice6154::Close()
{
    return m_core->Close();
}

bool BtDevice6154::MicrophoneState()
{
    return GetBoolValue(RequestCmd::GetMicrophoneState, ReplyOf(RequestCmd::GetMicrophoneState), "BtDevice6154::MicrophoneState");
}

// Reads into a local reply first, so on failure the caller's info and the cached values stay
// unchanged. On success it refreshes the caches even if they were already filled.
bool BtDevice6154::GetDeviceInfo(DeviceInfo& info)
{
    HXLOG_INFO(m_logger, "Get Device Info");
    DeviceInfo reply;
    const int result = m_core->Request(RequestCmd::GetDeviceInfo, DeviceInfoReply, reply, kInfoTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_INFO(m_logger, "获取设备信息失败,ErrorCode:{}", SyncErrorCodeName(result));
        return false;
    }
    {
        // Locked only for the two assignments, not during the request, so readers of the cache are
        // not held up until the device answers or the timeout ends.
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        m_firmwareVersion = reply.FirmwareVersion;
        m_serialNumber = reply.SN;
    }
    m_batteryLevel.store(reply.BatteryLevel);
    info = reply;
    HXLOG_INFO(m_logger, "Get Device Info success");
    return true;
}

// A negative m_batteryLevel means that no level is known yet. Once GetDeviceInfo or a battery
// event has stored one, no request is sent; until then the device is asked, and a failed request
// returns 0, which looks the same as an empty battery.
int BtDevice6154::GetBatteryLevel()
{
    const int cached = m_batteryLevel.load();
    if (cached >= 0)
        return cached;
    return GetIntValue(RequestCmd::GetBatteryLevel, BatteryLevelReply, "BtDevice6154::GetBatteryLevel");
}

bool BtDevice6154::GetChargeStatus()
{
    return GetBoolValue(RequestCmd::GetChargeStatus, ChargeStatusReply, "BtDevice6154::GetChargeStatus");
}

// The bool travels as one byte, 0 or 1, and SetValue expects the device to send the same state
// back.
bool BtDevice6154::SetMuteVoicePrompt(bool on)
{
    return SetValue(RequestCmd::SetMuteVoicePrompt, ReplyOf(RequestCmd::SetMuteVoicePrompt), on,
                    "BtDevice6154::SetMuteVoicePrompt");
}

bool BtDevice6154::SetPowerOnLight(bool on)
{
    return SetValue(RequestCmd::SetPowerOnLight, ReplyOf(RequestCmd::SetPowerOnLight), on, "BtDevice6154::SetPowerOnLight");
}

bool BtDevice6154::SetMuteLight(bool on)
{
    return SetValue(RequestCmd::SetMuteLight, ReplyOf(RequestCmd::SetMuteLight), on, "BtDevice6154::SetMuteLight");
}

bool BtDevice6154::SetBusyLight(bool on)
{
    return SetValue(RequestCmd::SetBusyLight, ReplyOf(RequestCmd::SetBusyLight), on, "BtDevice6154::SetBusyLight");
}

// Does not use SetValue, because that helper compares a bool and could not confirm a number such
// as 30. Here the reply is read as an int and must equal the value sent.
bool BtDevice6154::SetAutoPowerOff(int value)
{
    const char* name = "BtDevice6154::SetAutoPowerOff";
    HXLOG_INFO(m_logger, "{}：{}", name, value);
    // Checked before the cast to one byte; otherwise 256 would be sent as 0.
    if (value < 0 || value > 0xFF) {
        HXLOG_ERROR(m_logger, "Set {0} failed: value {1} does not fit one byte", name, value);
        return false;
    }
    int echo = 0;
    const int result = m_core->Request(
        HardwareType::DeviceCommand<RequestCmd>{RequestCmd::SetAutoPowerOff, {static_cast<uint8_t>(value)}},
        ReplyOf(RequestCmd::SetAutoPowerOff), echo, false, kRequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "Set {0} failed ErrorCode:{1}", name, SyncErrorCodeName(result));
        return false;
    }
    if (echo != value) {
        HXLOG_ERROR(m_logger, "Set {0} failed ,return:{1}", name, echo);
        return false;
    }
    HXLOG_INFO(m_logger, "Set {} success", name);
    return true;
}

bool BtDevice6154::GetMuteVoicePrompt()
{
    return GetBoolValue(RequestCmd::GetMuteVoicePrompt, ReplyOf(RequestCmd::GetMuteVoicePrompt),
                        "BtDevice6154::GetMuteVoicePrompt");
}

bool BtDevice6154::GetPowerOnLight()
{
    return GetBoolValue(RequestCmd::GetPowerOnLight, ReplyOf(RequestCmd::GetPowerOnLight), "BtDevice6154::GetPowerOnLight");
}

bool BtDevice6154::GetMuteLight()
{
    return GetBoolValue(RequestCmd::GetMuteLight, ReplyOf(RequestCmd::GetMuteLight), "BtDevice6154::GetMuteLight");
}

bool BtDevice6154::GetBusyLight()
{
    return GetBoolValue(RequestCmd::GetBusyLight, ReplyOf(RequestCmd::GetBusyLight), "BtDevice6154::GetBusyLight");
}

// Reports only whether the stored number is nonzero, although the setter takes the number itself:
// after setting 30 this returns true. A failed request also gives false.
bool BtDevice6154::GetAutoPowerOff()
{
    return GetIntValue(RequestCmd::GetAutoPowerOff, ReplyOf(RequestCmd::GetAutoPowerOff),
                       "BtDevice6154::GetAutoPowerOff") != 0;
}

// The payload is the index in two bytes, low byte first, followed by the bands as given: index
// 0x0102 with bands 5, 6 is sent as 02 01 05 06. Success needs the device to answer with the same
// index, so a reply naming another equalizer counts as a failure.
bool BtDevice6154::SwitchEQ(uint16_t index, const std::vector<uint8_t>& bands)
{
    HXLOG_INFO(m_logger, "开始切换均衡器:{}", index);
    std::vector<uint8_t> payload;
    payload.reserve(bands.size() + 2);
    payload.push_back(static_cast<uint8_t>(index & 0xFF));
    payload.push_back(static_cast<uint8_t>(index >> 8));
    payload.insert(payload.end(), bands.begin(), bands.end());
    const HardwareType::DeviceCommand<RequestCmd> command{RequestCmd::SwitchEQ, std::move(payload)};
    int echo = 0;
    // Waits by its own kEqTimeoutMs rather than the kRequestTimeoutMs used by the other setters.
    const int result = m_core->Request(command, ReplyOf(RequestCmd::SwitchEQ), echo, false, kEqTimeoutMs);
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

// An empty list can mean either that the device reported no partners or that the request failed;
// only the log tells them apart.
std::vector<PartnerInfo> BtDevice6154::GetPartnerInfos()
{
    const char* name = "BtDevice6154::GetPartnerInfos";
    HXLOG_INFO(m_logger, "do {}", name);
    std::vector<PartnerInfo> partners;
    const int result = m_core->Request(RequestCmd::GetPartnerInfos, PartnerInfosReply, partners, kInfoTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_INFO(m_logger, "{0} failed,ErrorCode:{1}", name, SyncErrorCodeName(result));
        return {};
    }
    HXLOG_INFO(m_logger, "{} success", name);
    for (std::size_t i = 0; i < partners.size(); ++i)
        HXLOG_INFO(m_logger, "第{}个设备 连接状态:{} 名称:{} MAC:{}", i, partners[i].Connected, partners[i].Name,
                   Hex(partners[i].Mac));
    return partners;
}

// The address goes out byte for byte with no length check, so the caller should pass it as found
// in PartnerInfo::Mac. The same holds for ConnectPartner and DeletePartner.
bool BtDevice6154::DisconnectPartner(const std::vector<uint8_t>& mac)
{
    return SetValueEx(RequestCmd::DisconnectPartner, ReplyOf(RequestCmd::DisconnectPartner), mac,
                      "BtDevice6154::DisconnectPartner");
}

bool BtDevice6154::ConnectPartner(const std::vector<uint8_t>& mac)
{
    return SetValueEx(RequestCmd::ConnectPartner, ReplyOf(RequestCmd::ConnectPartner), mac, "BtDevice6154::ConnectPartner");
}

bool BtDevice6154::DeletePartner(const std::vector<uint8_t>& mac)
{
    return SetValueEx(RequestCmd::DeletePartner, ReplyOf(RequestCmd::DeletePartner), mac, "BtDevice6154::DeletePartner");
}

// Goes through SetValueEx because the reply is taken as a success flag, not as the new state:
// switching off succeeds when the device answers true. SetValue would treat that answer as a
// mismatch.
bool BtDevice6154::SetMultiDeviceConnection(bool on)
{
    return SetValueEx(RequestCmd::SetMultiDeviceConnection, ReplyOf(RequestCmd::SetMultiDeviceConnection),
                      static_cast<uint8_t>(on), "BtDevice6154::SetMultiDeviceConnection");
}

// Takes the reply as raw bytes and looks at the first one. An empty reply counts as off, and so
// does a failed request.
bool BtDevice6154::GetMultiDeviceConnection()
{
    const char* name = "BtDevice6154::GetMultiDeviceConnection";
    HXLOG_INFO(m_logger, "do {}", name);
    std::vector<uint8_t> reply;
    const int result = m_core->Request(RequestCmd::GetMultiDeviceConnection, ReplyOf(RequestCmd::GetMultiDeviceConnection),
                                       reply, kRequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_INFO(m_logger, "{0} failed,ErrorCode:{1}", name, SyncErrorCodeName(result));
        return false;
    }
    HXLOG_INFO(m_logger, "{} success", name);
    return !reply.empty() && reply[0] != 0;
}

// Asks the dongle, not the headset, and gives an empty address when there is no dongle to ask.
std::vector<uint8_t> BtDevice6154::DongleMacAddress()
{
    auto dongle = Dongle();
    return dongle ? dongle->MacAddress() : std::vector<uint8_t>();
}

// The pointer form of any_cast gives null when the payload holds another type. That matters
// because the parser leaves a payload that is too short as raw bytes; such an event is then
// dropped instead of throwing std::bad_any_cast.
void BtDevice6154::OnDeviceEvent(const HardwareType::DeviceEvent<ResponseCmd>& event)
{
    switch (event.id) {
    case BatteryLevelReply:
        if (const int* level = std::any_cast<int>(&event.payload)) {
            // Stored before publishing, so a subscriber that calls GetBatteryLevel from its
            // handler gets the new level.
            m_batteryLevel.store(*level);
            HXLOG_INFO(m_logger, "电量变化:{}", *level);
            BatteryLevelChangedSubscriber().on_next(*level);
        }
        break;
    case ChargeStatusReply:
        if (const bool* charging = std::any_cast<bool>(&event.payload)) {
            HXLOG_INFO(m_logger, "充电状态变化:{}", *charging);
            ChargeStatusChangedSubscriber().on_next(*charging);
        }
        break;
    case MicrophoneStateReply:
        if (const bool* on = std::any_cast<bool>(&event.payload)) {
            HXLOG_INFO(m_logger, "麦克风状态变化:{}", *on);
            MicrophoneStateChangledSubscriber().on_next(*on);
        }
        break;
    case PartnerChanged:
        if (const PartnerInfo* partner = std::any_cast<PartnerInfo>(&event.payload)) {
            HXLOG_INFO(m_logger, "连接设备变化 连接状态:{} 名称:{} MAC:{}", partner->Connected, partner->Name,
                       Hex(partner->Mac));
            ConnectParterChangledSubscriber().on_next(*partner);
        } else {
            HXLOG_INFO(m_logger, "连接设备变化,但没有设备信息");
        }
        break;
    default:
        break;
    }
}

// Returns 0 on failure, so callers cannot tell an error from a real 0.
int BtDevice6154::GetIntValue(RequestCmd request, ResponseCmd reply, const char* name)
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

// Returns false on failure, so a caller sees an unreachable device as a setting that is off.
bool BtDevice6154::GetBoolValue(RequestCmd request, ResponseCmd reply, const char* name)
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

// For settings whose reply repeats the new state. The value must be 0 or 1, because the reply is a
// bool: sending 0 and getting false succeeds, while a value of 2 could never match.
bool BtDevice6154::SetValue(RequestCmd request, ResponseCmd reply, uint8_t value, const char* name)
{
    HXLOG_INFO(m_logger, "{}：{}", name, value);
    bool flag = false;
    const int result =
        m_core->Request(HardwareType::DeviceCommand<RequestCmd>{request, {value}}, reply, flag, false, kRequestTimeoutMs);
    if (result != SyncSuccess) {
        HXLOG_ERROR(m_logger, "Set {0} failed ErrorCode:{1}", name, SyncErrorCodeName(result));
        return false;
    }
    if (static_cast<uint8_t>(flag) != value) {
        HXLOG_ERROR(m_logger, "Set {0} failed ,return:{1}", name, flag);
        return false;
    }
    HXLOG_INFO(m_logger, "Set {} success", name);
    return true;
}

// For commands whose reply says whether they worked. Unlike SetValue, it ignores what was sent and
// needs a true flag, so a timely reply of false is still a failure.
bool BtDevice6154::SetValueEx(RequestCmd request, ResponseCmd reply, const std::vector<uint8_t>& payload, const char* name)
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

bool BtDevice6154::SetValueEx(RequestCmd request, ResponseCmd reply, uint8_t value, const char* name)
{
    // The braces make a vector holding this one byte; with parentheses the value would be taken as
    // a length. The vector also selects the other overload, so this does not call itself.
    return SetValueEx(request, reply, std::vector<uint8_t>{value}, name);
}
