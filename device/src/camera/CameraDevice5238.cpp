/*
 * Binds the 5238 command interface to CameraDevice and reports the model's own name, product code
 * and type, while updates take the shared route.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraDevice5238.h>

#include <HXDeviceInterface/HXDeviceInterface5238.h>

CameraDevice5238::CameraDevice5238(int vid, int pid, const std::string& devicePath,
                                   const std::string& cameraName, std::shared_ptr<HXLog::HXLogger> logger)
    : CameraDevice(vid, pid, devicePath, cameraName, logger)
{
    // Ownership passes to the base class with this call. It must be made before any command, since
    // the base has no interface until then.
    setCommandInterface(new HXDeviceInterface5238(devicePath, static_cast<unsigned short>(vid),
                                                  static_cast<unsigned short>(pid), cameraName,
                                                  m_messageBinding));
}

CameraDevice5238::~CameraDevice5238() = default;

std::string CameraDevice5238::Name()
{
    return "Tolvar Parleo V24";
}

std::string CameraDevice5238::ProductCode()
{
    // Feeds the settings path in loadConfigFile; the display name above can change without moving
    // the settings, this code cannot.
    return "A5238";
}

HXDeviceType::DeviceType CameraDevice5238::DeviceType()
{
    return HXDeviceType::Camera5238;
}

void CameraDevice5238::Update(std::string packagePath, void* targetVersion,
                             std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                             std::function<void(int)> progress)
{
    runSharedCameraUpdate(std::move(packagePath), targetVersion, std::move(result), std::move(progress));
}
#endif
