/*
 * Makes a CameraDevice for the 5240: its constructor installs the model's command interface, and
 * the overrides give fixed identity values and forward updates to the shared routine.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraDevice5240.h>

#include <HXDeviceInterface/HXDeviceInterface5240.h>

CameraDevice5240::CameraDevice5240(int vid, int pid, const std::string& devicePath,
                                   const std::string& cameraName, std::shared_ptr<HXLog::HXLogger> logger)
    : CameraDevice(vid, pid, devicePath, cameraName, logger)
{
    // The base keeps this object in m_ownedInterface and deletes it after the update engine has
    // stopped, so no delete belongs in this class.
    setCommandInterface(new HXDeviceInterface5240(devicePath, static_cast<unsigned short>(vid),
                                                  static_cast<unsigned short>(pid), cameraName,
                                                  m_messageBinding));
}

CameraDevice5240::~CameraDevice5240() = default;

std::string CameraDevice5240::Name()
{
    return "Tolvar Parleo V21";
}

std::string CameraDevice5240::ProductCode()
{
    // Part of the settings path built by loadConfigFile, so a new value would start from a
    // different file.
    return "A5240";
}

HXDeviceType::DeviceType CameraDevice5240::DeviceType()
{
    return HXDeviceType::Camera5240;
}

void CameraDevice5240::Update(std::string packagePath, void* targetVersion,
                             std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                             std::function<void(int)> progress)
{
    runSharedCameraUpdate(std::move(packagePath), targetVersion, std::move(result), std::move(progress));
}
#endif
