#pragma once
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/HXFirmwareUpdateErrorCode.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Device status and pre-upgrade status of firmware updates; the updatable device classes define
// the values they use.
enum HXDeviceStatus : int {};
enum HXDevicePreUpgradeStatus : int {};

// Firmware-update operations of an updatable device class.
class HXDEVICE_EXPORT IDeviceFirmwareUpdate {
public:
    virtual ~IDeviceFirmwareUpdate();
    // Reports through the callbacks; the base calls neither.
    virtual void Update(std::string packagePath, void* context,
                        std::function<void(HXFirmwareUpdateErrorCode, std::string)> resultCallback,
                        std::function<void(int)> progressCallback);
    // The base returns 3.
    virtual HXFirmwareUpdateErrorCode Update(const std::vector<uint8_t>& image, void* context,
                                             std::function<void(int)> progressCallback);
    // The base returns 1005.
    virtual HXFirmwareUpdateErrorCode Update(const char* filePath, void* context,
                                             std::function<void(int)> progressCallback);
    virtual HXDeviceStatus DeviceStatus() = 0;
    virtual void Finish();
    virtual std::vector<std::string> BatteryOver20Pct();
    virtual bool RestoreDevice();
    virtual HXDevicePreUpgradeStatus GetPreUpgradeStatus();
};
