#pragma once
// The maker's USB products as data: which interfaces belong to them and what each model is
// called. Built at load, never changed; read without a lock.
#include <HXDevice/HXDeviceExport.h>

#include <cstdint>
#include <map>

namespace DeviceTables {

struct SpeakerModelInfo {
    uint16_t Vid;
    uint16_t Pid;
    char ProductCode[16];
    char Name[128];
};

struct CameraModelInfo {
    uint16_t Vid;
    uint16_t Pid;
    char ProductCode[16];
    char Name[128];
    char CaptureMatch[256];
    char SecondMatch[256]; // carried only; nothing reads it
};

struct HidModelInfo {
    uint16_t Vid;
    uint16_t Pid;
    char ProductCode[16];
    char Name[128];
    uint16_t UsagePage;
    char Match[256];
};

struct HubModelInfo {
    uint16_t Vid;
    uint16_t Pid;
    char Match[256];
};

// Key of the 5126 transmitter record (a map holds one record per product id).
constexpr uint16_t TransmitterKey = 0xFFFE;

HXDEVICE_EXPORT const std::map<uint16_t, SpeakerModelInfo>& SpeakerModelTable();
HXDEVICE_EXPORT const std::map<uint16_t, CameraModelInfo>& CameraModelTable();
HXDEVICE_EXPORT const std::map<uint16_t, HidModelInfo>& HidModelTable();
HXDEVICE_EXPORT const std::map<uint16_t, HubModelInfo>& HubModelTable();

} // namespace DeviceTables
