/*
 * Ties the 5236 camera's command interface, firmware updater and log reader together. Reading the
 * log and updating follow one pattern: switch the camera's mode, hand the stored location path to
 * the helper, start it, and put things back in the helper's callback. Because those callbacks use
 * this object, the destructor lets go of both helpers while the object is still whole. The
 * location path must therefore be set before either operation starts.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
#include <HXDevice/CameraDevice5236.h>

#include <HXDeviceInterface/HXDeviceInterface5236.h>

#include <atomic>
#include <thread>

CameraDevice5236::CameraDevice5236(int vid, int pid, const std::string& devicePath,
                                   const std::string& cameraName, std::shared_ptr<HXLog::HXLogger> logger)
    : CameraDevice(vid, pid, devicePath, cameraName, logger)
{
    // m_messageBinding can be passed here because the base constructors, which fill it, have
    // already run.
    setCommandInterface(new HXDeviceInterface5236(devicePath, static_cast<unsigned short>(vid),
                                                  static_cast<unsigned short>(pid), cameraName, m_messageBinding));
    m_updater = std::make_shared<UpdaterA5236>(vid, pid, devicePath, logger);
    m_logReader = std::make_shared<CameraLogReader>(vid, pid, logger);
}

CameraDevice5236::~CameraDevice5236()
{
    m_messageBinding("CameraDevice5236 destroyed");
    // Their final callbacks still reach this camera, with its command interface.
    m_logReader.reset();
    m_updater.reset();
}

std::string CameraDevice5236::ProductCode()
{
    return "A5236";
}

HXDeviceType::DeviceType CameraDevice5236::DeviceType()
{
    return HXDeviceType::Camera5236;
}

// Only stored here. The log reader and the updater get it at the next readLog or Update.
void CameraDevice5236::setLocationPath(const std::string& locationPath)
{
    m_locationPath = locationPath;
}

// Builds the default settings, asking the camera for its USB protocol version first. Version 1
// gives 3840x2160 at 20 fps; any other version, or a failed read, gives 1920x1080 at 30 fps.
HXCamera::CameraConfigFile::Defaults CameraDevice5236::configDefaults()
{
    unsigned char version = 0;
    if (!getUsbProtocolVersion(version))
        version = 0;
    const bool uhd = version == 1;
    // The keys must match those used by the setters, such as "horiFilp" and "degreeIndex", and the
    // values are text because the settings are written as strings.
    return {{"resolutionW", uhd ? "3840" : "1920"}, {"resolutionH", uhd ? "2160" : "1080"},
            {"fps", uhd ? "20" : "30"},             {"brightness", "50"},
            {"sharpness", "50"},                    {"saturation", "50"},
            {"contrast", "50"},                     {"whiteBalance", "5000"},
            {"autoWhiteBalance", "1"},              {"focusValue", "128"},
            {"autoFocus", "1"},                     {"horiFilp", "0"},
            {"degreeIndex", "2"},                   {"modeIndex", "0"},
            {"lightTemp", "0"},                     {"brighteningMode", "0"},
            {"outputMode", "0"},                    {"fovMode", "0"},
            {"grayHistogramState", "0"},            {"zoom", "0"},
            {"pan", "0"},                           {"tilt", "0"},
            {"whiteBalanceRGBEnable", "0"},         {"whiteBalanceR", "80"},
            {"whiteBalanceG", "30"},                {"whiteBalanceB", "50"}};
}

// Tries the mode switch twice. The 500 ms pause follows each failed attempt, the second included,
// so a complete failure takes at least one second.
bool CameraDevice5236::enterUpdateMode()
{
    HXLOG_INFO(logger(), "CameraDevice5236::enterUpdateMode");
    if (!cameraBaseInf()) {
        HXLOG_ERROR(logger(), "CameraDevice5236::enterUpdateMode failed: no command interface");
        return false;
    }
    for (int attempt = 1; attempt <= 2; ++attempt) {
        HXLOG_INFO(logger(), "CameraDevice5236::enterUpdateMode attempt {}", attempt);
        if (cameraBaseInf()->switchDeviceMode(HXDeviceInterfaceCamera::UpdateMode)) {
            HXLOG_INFO(logger(), "CameraDevice5236::enterUpdateMode succeeded");
            return true;
        }
        pause(std::chrono::milliseconds(500));
    }
    HXLOG_ERROR(logger(), "CameraDevice5236::enterUpdateMode failed");
    return false;
}

// Needs the camera in its log mode. If the switch fails, the caller gets status 1 and no text at
// once, on its own thread.
void CameraDevice5236::readLog(std::function<void(int, const char*)> callback)
{
    if (!switchToLoadLogMode()) {
        if (callback)
            callback(1, nullptr);
        return;
    }
    HXLOG_INFO(logger(), "CameraDevice5236::readLog locationPath:{}", m_locationPath);
    m_logReader->setLocationPath(m_locationPath);
    // The camera goes back to normal mode before the caller's callback runs, so the callback need
    // not do it. The text is only lent for the duration of that call.
    m_logReader->readLog([this, callback](int status, const char* text) {
        switchToNormalMode();
        if (callback)
            callback(status, text);
    });
}

void CameraDevice5236::Update(std::string imagePath, void* version,
                              std::function<void(HXFirmwareUpdateErrorCode, std::string)> result,
                              std::function<void(int)> progress)
{
    // The camera of a running update is in update mode already; the running one keeps the state.
    if (m_updater->isRunning()) {
        HXLOG_WARN(logger(), "CameraDevice5236::Update refused: an update still runs");
        if (result)
            result(HXFirmwareUpdateFailed, std::string());
        return;
    }
    // Set before the mode switch, so the device already counts as upgrading during the retries. If
    // the switch fails, the result callback runs first and the state returns to normal after it.
    SetDeviceState(IHXDevice::Upgrading);
    if (!enterUpdateMode()) {
        if (result)
            result(HXFirmwareUpdateDeviceClosed, std::string());
        SetDeviceState(IHXDevice::Normal);
        return;
    }
    // A given version must point to a std::string. The copy stays alive until the update call
    // returns; a null version is passed on as null.
    const std::string versionCopy = version ? *static_cast<std::string*>(version) : std::string();
    HXLOG_INFO(logger(), "CameraDevice5236::Update locationPath:{}", m_locationPath);
    m_updater->setLocationPath(m_locationPath);
    // A refusal (another update still runs) answers on this thread during the call; the state
    // then belongs to the running update.
    const std::thread::id caller = std::this_thread::get_id();
    // Shared with the callback, which can run long after this method has returned and its locals
    // are gone.
    auto inCall = std::make_shared<std::atomic<bool>>(true);
    m_updater->update(imagePath, version ? versionCopy.c_str() : nullptr,
                      [this, result, caller, inCall](HXFirmwareUpdateErrorCode code, std::string) {
                          // Both tests are needed. An update thread that finishes before update
                          // returns still sees the flag set, but its thread id differs, so it is
                          // no refusal. After update has returned, the flag is false, so a
                          // callback on a thread with the same id is no refusal either.
                          const bool refused = *inCall && std::this_thread::get_id() == caller;
                          if (result)
                              result(code, std::string());
                          if (!refused)
                              SetDeviceState(IHXDevice::Normal);
                      },
                      progress);
    *inCall = false;
}
#endif
