#ifdef HXDEVICE_HAVE_CAMERAS
// The firmware update of the cameras that go through the update engine.
#include <HXDevice/CameraDevice.h>

#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>
#include <HXOTAFlow/HXOTAFlow.h>

#include <cstring>
#include <ctime>

void CameraDevice::startEngine(const std::string& packagePath, std::function<void(int)> progress)
{
    HXOTAFlow* engine = otaFlow();
    if (engine && engine->start(packagePath, std::move(progress), m_resultBinding))
        return;
    // The engine refused (another update runs, or no controller): nothing else would report.
    HXLOG_ERROR(m_logger, "CameraDevice::Update the update engine refused to start");
    OnResultCallBack(OTAFlowDevice::kEngineSuccess + 2, "update engine refused to start");
}

void CameraDevice::runSharedCameraUpdate(std::string packagePath, void* targetVersion,
                                         std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                                         std::function<void(int)> progress)
{
    SetDeviceState(IHXDevice::Upgrading);
    if (!startOtaPreProcess()) {
        SetDeviceState(IHXDevice::Normal);
        if (result)
            result(HXFirmwareUpdateDeviceClosed, std::string());
        return;
    }
    setResultFunction(result);
    HXOTAFlow* engine = otaFlow();
    if (engine) {
        const std::string target = targetVersion ? *static_cast<std::string*>(targetVersion) : std::string();
        engine->setUpgradVersion(m_deviceInterface->getFirmwareVersion(), target, "hasSub");
    }
    // Stale input of the serial side channel is no answer to the update.
    unsigned char buffer[512];
    for (;;) {
        std::memset(buffer, 0, sizeof buffer);
        if (m_readBinding(buffer, static_cast<int>(sizeof buffer), 100) <= 0)
            break;
    }
    m_deviceInterface->synchTime(static_cast<unsigned long>(std::time(nullptr)));
    startEngine(packagePath, std::move(progress));
}
#endif
