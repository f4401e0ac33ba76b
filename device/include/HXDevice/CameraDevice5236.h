#pragma once
// The 5236 camera (device type 16): its firmware goes over its CDC serial port in update mode
// (UpdaterA5236), its firmware log comes over the same port in log-reading mode
// (CameraLogReader), and its settings file has more keys and defaults of its own.
#include <HXDevice/CameraDevice.h>
#include <HXDevice/CameraLogReader.h>
#include <HXDevice/UpdaterA5236.h>

class HXDEVICE_EXPORT CameraDevice5236 : public CameraDevice {
public:
    CameraDevice5236(int vid, int pid, const std::string& devicePath, const std::string& cameraName,
                     std::shared_ptr<HXLog::HXLogger> logger);
    ~CameraDevice5236() override;

    std::string ProductCode() override;
    HXDeviceType::DeviceType DeviceType() override;
    using CameraDevice::Update;
    void Update(std::string imagePath, void* version,
                std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                std::function<void(int)> progress) override;

    void setLocationPath(const std::string& locationPath);
    std::string locationPath() const { return m_locationPath; }
    bool enterUpdateMode();
    void readLog(std::function<void(int, const char*)> callback);

    UpdaterA5236& updater() { return *m_updater; }
    CameraLogReader& logReader() { return *m_logReader; }

protected:
    HXCamera::CameraConfigFile::Defaults configDefaults() override;

private:
    std::shared_ptr<UpdaterA5236> m_updater;
    std::shared_ptr<CameraLogReader> m_logReader;
    std::string m_locationPath;
};
