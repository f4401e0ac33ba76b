#pragma once
#include <HXDevice/CameraDevice.h>

// The 5248 camera: device type 6; name and product code come from the camera module; the
// update takes a ".pkg" package through the engine.
class HXDEVICE_EXPORT CameraDevice5248 : public CameraDevice {
public:
    CameraDevice5248(int vid, int pid, const std::string& devicePath, const std::string& cameraName,
                     std::shared_ptr<HXLog::HXLogger> logger);
    ~CameraDevice5248() override;

    HXDeviceType::DeviceType DeviceType() override;
    using CameraDevice::Update;
    void Update(std::string packagePath, void* targetVersion,
                std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                std::function<void(int)> progress) override;
};
