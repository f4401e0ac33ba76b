/*
 * Supplies the 5232 command interface and model identity to CameraDevice, whose common code does
 * the rest, including the shared update.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraDevice5232.h>

#include <HXDeviceInterface/HXDeviceInterface5232.h>

CameraDevice5232::CameraDevice5232(int vid, int pid, const std::string& devicePath,
                                   const std::string& cameraName, std::shared_ptr<HXLog::HXLogger> logger)
    : CameraDevice(vid, pid, devicePath, cameraName, logger)
{
    // Runs after the base constructor, which leaves the device without an interface; from here on
    // the base owns this object and deletes it in its destructor.
    setCommandInterface(new HXDeviceInterface5232(devicePath, static_cast<unsigned short>(vid),
                                                  static_cast<unsigned short>(pid), cameraName,
                                                  m_messageBinding));
}

CameraDevice5232::~CameraDevice5232() = default;

std::string CameraDevice5232::Name()
{
    return "Helmix 5232";
}

std::string CameraDevice5232::ProductCode()
{
    // Also selects the settings file through loadConfigFile, so it has to stay the same between
    // releases.
    return "A5232";
}

HXDeviceType::DeviceType CameraDevice5232::DeviceType()
{
    return HXDeviceType::Camera5232;
}

void CameraDevice5232::Update(std::string packagePath, void* targetVersion,
                             std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                             std::function<void(int)> progress)
{
    runSharedCameraUpdate(std::move(packagePath), targetVersion, std::move(result), std::move(progress));
}
#endif
