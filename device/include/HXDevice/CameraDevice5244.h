#pragma once
#include <HXDevice/CameraDevice.h>

// The 5244 video bar: device type 11, its own name and product code, the shared camera update.
class HXDEVICE_EXPORT CameraDevice5244 : public CameraDevice {
public:
    CameraDevice5244(int vid, int pid, const std::string& devicePath, const std::string& cameraName,
                     std::shared_ptr<HXLog::HXLogger> logger);
    ~CameraDevice5244() override;

    std::string Name() override;
    std::string ProductCode() override;
    HXDeviceType::DeviceType DeviceType() override;
    using CameraDevice::Update;
    void Update(std::string packagePath, void* targetVersion,
                std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                std::function<void(int)> progress) override;
};
