#pragma once
#include <HXDeviceInterface/HXDeviceInterfaceExport.h>

#include <cstdint>
#include <string>

// One attached sub-device as its parent reports it.
struct HXDEVICEINTERFACE_EXPORT HXDeviceBaseInfo {
    int32_t deviceType = 0;      // device-type code
    std::string productCode;
    std::string firmwareVersion; // "1.2.10", or empty
    std::string sn;
    std::string mac;             // lower-case hex, two digits per byte, no separators
};
