/*
 * Holds the fixed lists of supported USB models and hands them out as read-only maps. Small
 * builder functions each fill one zeroed record from literals, and the maps are made of those
 * records. HXDeviceManager looks for the match strings in a path turned to upper case, so they
 * must stay in upper case.
 */
#include <HXDevice/DeviceTables.h>

#include <cstring>

namespace DeviceTables {

namespace {

// Cuts the text to N - 1 characters, so the field always ends in a zero. N comes from the array
// itself, which is why a plain pointer is not accepted as the field.
template <size_t N>
void copyText(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::strncpy(field, text, N - 1);
}

SpeakerModelInfo speaker(uint16_t pid, const char* code, const char* name)
{
    SpeakerModelInfo r{};
    r.Vid = 0x4B5D;
    r.Pid = pid;
    copyText(r.ProductCode, code);
    copyText(r.Name, name);
    return r;
}

// second may be empty, as it is for 0x5236 and 0x5248; for 0x5238 and 0x5240 it equals capture.
CameraModelInfo camera(uint16_t pid, const char* code, const char* name, const char* capture, const char* second)
{
    CameraModelInfo r{};
    r.Vid = 0x4B5D;
    r.Pid = pid;
    copyText(r.ProductCode, code);
    copyText(r.Name, name);
    copyText(r.CaptureMatch, capture);
    copyText(r.SecondMatch, second);
    return r;
}

HidModelInfo hid(uint16_t pid, const char* code, const char* name, uint16_t usagePage, const char* match)
{
    HidModelInfo r{};
    r.Vid = 0x4B5D;
    r.Pid = pid;
    copyText(r.ProductCode, code);
    copyText(r.Name, name);
    r.UsagePage = usagePage;
    copyText(r.Match, match);
    return r;
}

// Built during static initialisation of the library, before any of its operations can run.
const std::map<uint16_t, SpeakerModelInfo> kSpeakers = {
    {0x5120, speaker(0x5120, "A5120", "Helmix R18")},
};

const std::map<uint16_t, CameraModelInfo> kCameras = {
    {0x5230, camera(0x5230, "A5230", "Tolvar Parleo V31", "VID_4B5D&PID_5230&MI_02", "VID_4B5D&PID_5230&MI_01")},
    {0x5232, camera(0x5232, "A5232", "Tolvar Parleo V33", "VID_4B5D&PID_5232&MI_02", "VID_4B5D&PID_5232&MI_01")},
    {0x5236, camera(0x5236, "A5236", "Helmix V35 Webcam", "VID_4B5D&PID_5236&MI_00", "")},
    {0x5238, camera(0x5238, "A5238", "Tolvar Parleo V24", "VID_4B5D&PID_5238&MI_00", "VID_4B5D&PID_5238&MI_00")},
    {0x5240, camera(0x5240, "A5240", "Tolvar Parleo V21", "VID_4B5D&PID_5240&MI_00", "VID_4B5D&PID_5240&MI_00")},
    {0x5244, camera(0x5244, "A5244", "Tolvar Parleo L70", "VID_4B5D&PID_5244&MI_03", "VID_4B5D&PID_5244&MI_01")},
    {0x5248, camera(0x5248, "A5248", "Helmix L50 Conference Bar", "VID_4B5D&PID_5248&MI_00", "")},
};

// 0x5126 appears twice, since receiver and transmitter share one PID. A map holds one record per
// key, so the second sits under TransmitterKey; code that needs the real PID must read it from the
// record, not from the key.
const std::map<uint16_t, HidModelInfo> kHids = {
    {0x5110, hid(0x5110, "A5110", "Tolvar Parleo R14", 0x000B, "VID_4B5D&PID_5110&MI_00&COL02")},
    {0x5114, hid(0x5114, "A5114", "Tolvar Parleo R16", 0xFF82, "VID_4B5D&PID_5114&MI_04&COL02")},
    {0x5116, hid(0x5116, "A5116", "Helmix Parleo R12", 0xFF82, "VID_4B5D&PID_5116&MI_04&COL02")},
    {0x5126, hid(0x5126, "A5126", "Helmix W40 RX", 0xFF00, "VID_4B5D&PID_5126&MI_00&COL03")},
    {0x6154, hid(0x6154, "A6154", "Helmix E33 Mono", 0xFF0A, "VID_4B5D&PID_6154&MI_03&COL04")},
    {0x6160, hid(0x6160, "Dongle-A6150", "Bluetooth Dongle", 0xFF90, "VID_4B5D&PID_6160&MI_00&COL03")},
    {TransmitterKey, hid(0x5126, "A5126", "Helmix W40 TX", 0xFF00, "VID_4B5D&PID_5126&MI_01")},
};

HubModelInfo hubRecord()
{
    HubModelInfo r{};
    r.Vid = 0x1A40;
    r.Pid = 0x0101;
    copyText(r.Match, "VID_1A40&PID_0101&REV_0111");
    return r;
}

// The key is not the hub's own PID, which is 0x0101, but that of the wireless microphone.
const std::map<uint16_t, HubModelInfo> kHubs = {
    {0x5126, hubRecord()},
};

} // namespace

// These four return references to the maps, not copies. Static initialisers in other source files
// must not call them, because the order in which files are initialised is not fixed.
const std::map<uint16_t, SpeakerModelInfo>& SpeakerModelTable() { return kSpeakers; }
const std::map<uint16_t, CameraModelInfo>& CameraModelTable() { return kCameras; }
const std::map<uint16_t, HidModelInfo>& HidModelTable() { return kHids; }
const std::map<uint16_t, HubModelInfo>& HubModelTable() { return kHubs; }

} // namespace DeviceTables
