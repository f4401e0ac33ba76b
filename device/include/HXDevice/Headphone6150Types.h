#pragma once
// Protocol ids and the information record of the dongle headset (6150, its B variant, 6152).

#include <cstdint>
#include <string>
#include <vector>

enum class Cmd6150Headphone : uint32_t {
    GetHeadphoneInfo = 0x101,
    GetBattatyLevel = 0x103,
    GetChargeStatus = 0x104,
    GetHeadphoneEventInfo = 0x110,
    SetAutophonecallpickup = 0x181,
    SetSmartMute = 0x182,
    SetAutoaudiopause = 0x183,
    SetPromptTone = 0x184,
    SetMuteindicator = 0x185,
    SetBusylight = 0x186,
    SetNoiseleveladjustment = 0x188,
    SetSidetone = 0x189,
    SetAutoaudioplay = 0x18A,
    SetWearingSensitivity = 0x18B,
    GetAutophonecallpickup = 0x191,
    GetSmartMute = 0x192,
    GetAutoaudiopause = 0x193,
    GetPromptTone = 0x194,
    GetMuteindicator = 0x195,
    GetBusylight = 0x196,
    GetMicMuteStatus = 0x197,
    GetNoiseleveladjustment = 0x198,
    GetSidetone = 0x199,
    GetAutoaudioplay = 0x19A,
    GetWearingSensitivity = 0x19B,
    SwitchEqualizer = 0x281,
};

// The reply to command C is 0x10000 + C, except 0x189-0x18B and 0x197-0x19B (0x1010000 + C).
enum class Event6150Headphone : uint32_t {
    HeadphoneInfo = 0x10101,
    BattatyLevel = 0x10103,
    ChargeStatus = 0x10104,
    HeadphoneEventInfo = 0x10110,
    SetAutophonecallpickup = 0x10181,
    SetSmartMute = 0x10182,
    SetAutoaudiopause = 0x10183,
    SetPromptTone = 0x10184,
    SetMuteindicator = 0x10185,
    SetBusylight = 0x10186,
    SetNoiseleveladjustment = 0x10188,
    SetSidetone = 0x1010189,
    SetAutoaudioplay = 0x101018A,
    SetWearingSensitivity = 0x101018B,
    GetAutophonecallpickup = 0x10191,
    GetSmartMute = 0x10192,
    GetAutoaudiopause = 0x10193,
    GetPromptTone = 0x10194,
    GetMuteindicator = 0x10195,
    GetBusylight = 0x10196,
    MicMuteStatus = 0x1010197,
    Noiseleveladjustment = 0x10198,
    GetSidetone = 0x1010199,
    GetAutoaudioplay = 0x101019A,
    GetWearingSensitivity = 0x101019B,
    Unsolicited = 0x10201, // decoded, never requested nor handled
    SwitchEqualizer = 0x10281,
};

struct BtDevice6150Info {
    int Battery = 0;
    int ChargingStatus = 0;
    int EqIndex = 0;
    std::vector<uint8_t> EqBands; // 8 bytes as the headset sends them
    uint8_t Autophonecallpickup = 0;
    uint8_t SmartMute = 0;
    uint8_t AutoaudioPause = 0;
    uint8_t PromptVoiceMute = 0;
    uint8_t MuteindicatorMute = 0;
    uint8_t BusyShowLedMute = 0;
    std::string FirmwareVersion;
    uint8_t MicMute = 0;
    uint8_t Mode = 0;      // noise-cancelling mode code: 0x10, 0x11, 0x20, 0x21 or 0x30
    uint8_t ModeFlags = 0; // bit 0: P[46] bits 7-6 are 3; bit 1: bits 3-2 are 3
    uint8_t Sidetone = 0;
    uint8_t AutoMusicPlayMute = 0;
    uint8_t WearingSensitivity = 0;
    std::string SN;
    std::vector<uint8_t> Mac; // 6 bytes, in the dongle's address order
    std::string Name;
    uint8_t Color = 0; // 0 plain model, 1 B variant
};
