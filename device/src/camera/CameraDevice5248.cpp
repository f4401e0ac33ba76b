/*
 * Adapts CameraDevice to the 5248, which is picked out by its capture node and updated from a
 * ".pkg" file. Its Update checks the file name and starts the engine itself instead of calling the
 * shared camera update.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraDevice5248.h>

#include <HXDeviceInterface/HXDeviceInterface5248.h>
#include <HXOTAFlow/HXOTAFlow.h>

CameraDevice5248::CameraDevice5248(int vid, int pid, const std::string& devicePath,
                                   const std::string& cameraName, std::shared_ptr<HXLog::HXLogger> logger)
    : CameraDevice(vid, pid, devicePath, cameraName, logger)
{
    auto* commandInterface = new HXDeviceInterface5248(static_cast<unsigned short>(vid),
                                                       static_cast<unsigned short>(pid), cameraName,
                                                       m_messageBinding);
    // Several 5248 cameras are told apart by their capture node: the device id up to its first
    // '#' (the rest names the interface instance, which the flash tool never sees).
    commandInterface->setDevicePath(devicePath.substr(0, devicePath.find('#')));
    // Handed over last, as setDevicePath is called through the concrete type. The base owns the
    // object from here. A device id without '#' is used whole, because find then returns npos.
    setCommandInterface(commandInterface);
}

CameraDevice5248::~CameraDevice5248() = default;

HXDeviceType::DeviceType CameraDevice5248::DeviceType()
{
    return HXDeviceType::Camera5248;
}

void CameraDevice5248::Update(std::string packagePath, void*,
                              std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                              std::function<void(int)> progress)
{
    HXOTAFlow* engine = otaFlow();
    if (!engine)
        return;
    // Registered before the name check so that a refusal has somewhere to be reported.
    setResultFunction(result);
    const std::string suffix = ".pkg";
    // The length is tested first because a name such as "a.b" would make 3 - 4 wrap around. The
    // match is case-sensitive: "fw.pkg" passes and "fw.PKG" does not.
    const bool isPackage = packagePath.size() >= suffix.size() &&
                           packagePath.compare(packagePath.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (!isPackage) {
        // One above the success code, so the caller sees a failure. The device state has not been
        // changed yet and needs no reset.
        OnResultCallBack(OTAFlowDevice::kEngineSuccess + 1, "not pkg file");
        return;
    }
    SetDeviceState(IHXDevice::Upgrading);
    engine->setProgressTimeLen(75);
    startEngine(packagePath, std::move(progress));
}
#endif
