#pragma once
// Records of the dual-transport headset 6154, shared by its Bluetooth and USB sides, the
// composite and the pages, and the command ids of both transports.

#include <HXDevice/HXDeviceExport.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Headphone6154Types {

struct DeviceInfo {
    uint8_t BatteryLevel = 0;
    bool ChargeStatus = false;
    uint16_t EqIndex = 0;
    std::vector<uint8_t> EqBands; // 8 bytes
    bool MuteVoicePrompt = false;
    bool PowerOnLight = false;
    bool MuteLight = false;
    bool BusyLight = false;
    bool MicrophoneState = false;
    std::string FirmwareVersion;
    std::string SN;
    std::vector<uint8_t> Mac; // 6 bytes
    uint8_t AutoPowerOff = 0;
};

// One multipoint partner of the headset.
struct PartnerInfo {
    bool Connected = false;
    std::vector<uint8_t> Mac; // 6 bytes
    std::string Name;
};

constexpr std::size_t kDeviceInfoSize = 45;

// The 45-byte information payload; a shorter payload gives a default record.
HXDEVICE_EXPORT DeviceInfo DecodeDeviceInfo(const std::vector<uint8_t>& payload);

} // namespace Headphone6154Types

namespace BtDevice6154Types {

// A reply id is the request id + 0x10000.
enum RequestCmd : uint32_t {
    GetDeviceInfo = 0x101,
    GetBatteryLevel = 0x103,
    GetChargeStatus = 0x104,
    SetMuteVoicePrompt = 0x181,
    SetPowerOnLight = 0x182,
    SetMuteLight = 0x183,
    SetBusyLight = 0x184,
    SetAutoPowerOff = 0x186,
    GetMuteVoicePrompt = 0x191,
    GetPowerOnLight = 0x192,
    GetMuteLight = 0x193,
    GetBusyLight = 0x194,
    GetMicrophoneState = 0x195,
    GetAutoPowerOff = 0x196,
    SwitchEQ = 0x281,
    GetPartnerInfos = 0xB01,
    DisconnectPartner = 0xB81,
    ConnectPartner = 0xB82,
    DeletePartner = 0xB83,
    SetMultiDeviceConnection = 0xB84,
    GetMultiDeviceConnection = 0xB94,
};

enum ResponseCmd : uint32_t {
    DeviceInfoReply = 0x10101,
    BatteryLevelReply = 0x10103,
    ChargeStatusReply = 0x10104,
    MicrophoneStateReply = 0x10195,
    PartnerInfosReply = 0x10B01,
    PartnerChanged = 0x10B97, // notification only
};

constexpr uint32_t kReplyOffset = 0x10000;
inline ResponseCmd ReplyOf(RequestCmd request)
{
    return static_cast<ResponseCmd>(request + kReplyOffset);
}

} // namespace BtDevice6154Types

namespace HidDevice6154Types {

// A reply carries the id of its request.
enum RequestCmd : uint16_t {
    GetDeviceInfo = 0x6010,
    GetBatteryLevel = 0x6011,
    GetChargeStatus = 0x6012,
    SetMuteVoicePrompt = 0x6013,
    GetMuteVoicePrompt = 0x6014,
    SetPowerOnLight = 0x6015,
    GetPowerOnLight = 0x6016,
    SetMuteLight = 0x6017,
    GetMuteLight = 0x6018,
    SetBusyLight = 0x6019,
    GetBusyLight = 0x601A,
    SwitchEQ = 0x601C,
    GetConnectedCount = 0x601D,
    PartnerChanged = 0x601E,
    GetMicrophoneState = 0x6024,
    SetAutoPowerOff = 0x6025,
    GetAutoPowerOff = 0x6026,
};
using ResponseCmd = RequestCmd;

} // namespace HidDevice6154Types
