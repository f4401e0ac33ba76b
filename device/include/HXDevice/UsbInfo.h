#pragma once
// One device interface as the hot-plug monitor reports it, and the string helpers through which
// interface paths and match texts are compared.
#include <HXDevice/HXDeviceExport.h>

#include <cstdint>
#include <string>

struct UsbInfo {
    int Type = 0;                // 1 USB device, 2 HID, 3 UVC (video capture), 4 CDC (serial port)
    uint16_t VID = 0;
    uint16_t PID = 0;
    uint32_t Flags = 0;
    std::string LocationPath;    // USB port path of the owning USB device ("3.2")
    std::string HubLocationPath; // USB port path of the hub it hangs on; empty on a root-hub port
    std::string Path;            // interface path: the node to open, then the instance-path text
    std::string PortName;        // Type 4: the serial node ("/dev/ttyACM0")
    std::string Product;
    std::string Manufacturer;
    std::string SerialNumber;
    uint16_t BcdDevice = 0;
};

enum HotplugEventType : int {
    Removed = 0,
    Arrived = 1,
};

struct HotplugEvent {
    HotplugEventType type = Arrived;
    UsbInfo info;
};

// Byte-wise copies in upper or lower case (ASCII letters only change).
HXDEVICE_EXPORT std::string ToUpperString(const std::string& text);
HXDEVICE_EXPORT std::string ToLowerString(const std::string& text);
// Skips the first occurrence of tag and the one character after it and reads the leading hex
// digits of the next four characters; 0 when the tag is missing or no hex digit leads.
HXDEVICE_EXPORT uint16_t ParseIdAfterTag(const std::string& path, const std::string& tag);
// The text between the last "(" and the last ")"; empty when either is missing.
HXDEVICE_EXPORT std::string ExtractPortName(const std::string& friendlyName);
