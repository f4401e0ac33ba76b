/*
 * Adapts CameraDevice to the 5230 by giving it that model's command interface and fixed identity,
 * and by sending updates through the shared camera update.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraDevice5230.h>

#include <HXDeviceInterface/HXDeviceInterface5230.h>

CameraDevice5230::CameraDevice5230(int vid, int pid, const std::string& devicePath,
                                   const std::string& cameraName, std::shared_ptr<HXLog::HXLogger> logger)
    : CameraDevice(vid, pid, devicePath, cameraName, logger)
{
    // The base class takes ownership of the new object, so nothing is deleted here. The ids are
    // cut to 16 bits.
    setCommandInterface(new HXDeviceInterface5230(devicePath, static_cast<unsigned short>(vid),
                                                  static_cast<unsigned short>(pid), cameraName,
                                                  m_messageBinding));
}

CameraDevice5230::~CameraDevice5230() = default;

std::string CameraDevice5230::Name()
{
    return "Helmix 5230";
}

std::string CameraDevice5230::ProductCode()
{
    // loadConfigFile builds the settings path from this text, so changing it would point the
    // camera at another file.
    return "A5230";
}

HXDeviceType::DeviceType CameraDevice5230::DeviceType()
{
    return HXDeviceType::Camera5230;
}

void CameraDevice5230::Update(std::string packagePath, void* targetVersion,
                             std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                             std::function<void(int)> progress)
{
    runSharedCameraUpdate(std::move(packagePath), targetVersion, std::move(result), std::move(progress));
}
#endif
