/*
 * Sets up the 5244 on top of CameraDevice; unlike the models typed as cameras, it reports a video
 * bar type, yet uses the same settings and shared update.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraDevice5244.h>

#include <HXDeviceInterface/HXDeviceInterface5244.h>

CameraDevice5244::CameraDevice5244(int vid, int pid, const std::string& devicePath,
                                   const std::string& cameraName, std::shared_ptr<HXLog::HXLogger> logger)
    : CameraDevice(vid, pid, devicePath, cameraName, logger)
{
    // The base class becomes the owner here and also derives its camera view from the object by a
    // dynamic_cast.
    setCommandInterface(new HXDeviceInterface5244(devicePath, static_cast<unsigned short>(vid),
                                                  static_cast<unsigned short>(pid), cameraName,
                                                  m_messageBinding));
}

CameraDevice5244::~CameraDevice5244() = default;

std::string CameraDevice5244::Name()
{
    return "Helmix L70 Video Bar";
}

std::string CameraDevice5244::ProductCode()
{
    // Names the settings file by way of loadConfigFile and must therefore remain stable for
    // existing settings to be found.
    return "A5244";
}

HXDeviceType::DeviceType CameraDevice5244::DeviceType()
{
    return HXDeviceType::VideoBar5244;
}

void CameraDevice5244::Update(std::string packagePath, void* targetVersion,
                             std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                             std::function<void(int)> progress)
{
    runSharedCameraUpdate(std::move(packagePath), targetVersion, std::move(result), std::move(progress));
}
#endif
