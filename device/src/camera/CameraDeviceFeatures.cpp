/*
 * Carries feature requests to the camera's command interface and restores settings when the device
 * opens. The setters that keep their value write it to the settings file, in most cases after the
 * camera has accepted the command. Open opens the interface, loads that file and, for a
 * Camera5236, reads settings back and sends them again in fixed steps: focus and white balance,
 * framing, image values, resolution. The methods lock the same recursive mutex, so Open can hold
 * it over the whole sequence while the methods it calls lock it again.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
// Extension-unit features of CameraDevice and the settings push of Open.
#include <HXDevice/CameraDevice.h>

#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

// Parameter and argument lists come in parentheses so that their commas do not split the macro
// arguments. The separate target name lets a wrapper differ from the interface method, as getHdr
// does from getHDR. With no command interface the && stops early: the result is false and
// reference outputs keep the caller's values.
#define HX_CAMERA_FORWARD(name, target, params, args)                                              \
    bool CameraDevice::name params                                                                 \
    {                                                                                              \
        const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);                   \
        return m_camera && m_camera->target args;                                                  \
    }

HX_CAMERA_FORWARD(getAiFoucing, getAiFoucing, (bool& on), (on))
HX_CAMERA_FORWARD(getAreaMetering, getAreaMetering,
                  (bool& on, uint16_t& x, uint16_t& y, uint16_t& w, uint16_t& h), (on, x, y, w, h))
HX_CAMERA_FORWARD(setAreaMetering, setAreaMetering, (bool on, uint16_t x, uint16_t y, uint16_t w, uint16_t h),
                  (on, x, y, w, h))
HX_CAMERA_FORWARD(getAutoExposure, getAutoExposure, (bool& on, unsigned char& level), (on, level))
HX_CAMERA_FORWARD(setAutoExposure, setAutoExposure, (bool on, unsigned char level), (on, level))
HX_CAMERA_FORWARD(getAutoFaceExposure, getAutoFaceExposure, (bool& on, unsigned char& level), (on, level))
HX_CAMERA_FORWARD(setAutoFaceExposure, setAutoFaceExposure, (bool on, unsigned char level), (on, level))
HX_CAMERA_FORWARD(getDirectionalPickUp, getDirectionalPickUp, (uint16_t& value), (value))
HX_CAMERA_FORWARD(setDirectionalPickUp, setDirectionalPickUp, (uint16_t value), (value))
HX_CAMERA_FORWARD(getFrameOffset, getFrameOffset, (uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d),
                  (a, b, c, d))
HX_CAMERA_FORWARD(getHdr, getHDR, (bool& on), (on))
HX_CAMERA_FORWARD(setHdr, setHDR, (bool on), (on))
HX_CAMERA_FORWARD(getHorizontalFlip, getHorizontalFlip, (bool& on), (on))
HX_CAMERA_FORWARD(getLight, getLight, (bool& on, bool& second, uint16_t& v1, uint16_t& v2, bool& third),
                  (on, second, v1, v2, third))
HX_CAMERA_FORWARD(setLight, setLight, (bool on, bool second, uint16_t v1, uint16_t v2, bool third),
                  (on, second, v1, v2, third))
HX_CAMERA_FORWARD(getSoundMode, getSoundMode, (unsigned char& mode), (mode))
HX_CAMERA_FORWARD(setSoundMode, setSoundMode, (unsigned char mode), (mode))
HX_CAMERA_FORWARD(getUsbProtocolVersion, getUsbProtocolVersion, (unsigned char& version), (version))
HX_CAMERA_FORWARD(getWhiteBalanceWithRGB, getWhiteBalanceWithRGB,
                  (unsigned char& r, unsigned char& g, unsigned char& b, bool& enable), (r, g, b, enable))
HX_CAMERA_FORWARD(setDragMode, setDragMode, (bool on), (on))
HX_CAMERA_FORWARD(setWheelMode, setWheelMode, (bool on), (on))
#undef HX_CAMERA_FORWARD

bool CameraDevice::setAiFoucing(bool on)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    HXLOG_INFO(m_logger, "setAiFoucing,value:{}", on);
    // A missing command interface counts as a refusal: the call is skipped and false is logged and
    // returned.
    const bool ok = m_camera && m_camera->setAiFoucing(on);
    HXLOG_INFO(m_logger, "setAiFoucing,result:{}", ok);
    return ok;
}

bool CameraDevice::getAntiFlicker(int& value)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    HXLOG_INFO(m_logger, "CameraDevice::getAntiFlicker");
    const bool ok = m_camera && m_camera->getAntiFlicker(value);
    // The value is logged whether or not the read worked, so callers should pass an initialised
    // variable.
    HXLOG_INFO(m_logger, "CameraDevice::getAntiFlicker,result:{},value:{}", ok, value);
    return ok;
}

bool CameraDevice::setAntiFlicker(int value)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    HXLOG_INFO(m_logger, "CameraDevice::setAntiFlicker,value:{}", value);
    const bool ok = m_camera && m_camera->setAntiFlicker(value);
    HXLOG_INFO(m_logger, "CameraDevice::setAntiFlicker,result:{}", ok);
    return ok;
}

// Sends the four offsets, then stores the pan and tilt the camera reports afterwards rather than
// the arguments. Both reads run even if the offset command was refused, and each value is stored
// only if its own read succeeded.
bool CameraDevice::setFrameOffset(uint16_t a, uint16_t b, uint16_t c, uint16_t d)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    if (!m_camera)
        return false;
    // Kept in a variable so that the result of the later reads cannot change what the caller gets.
    const bool ok = m_camera->setFrameOffset(a, b, c, d);
    // Only v is used; the other four are there because getPan and getTilt fill five outputs.
    long v, lo, hi, st, df;
    if (m_camera->getPan(v, lo, hi, st, df))
        writeConfigFile("pan", std::to_string(v));
    if (m_camera->getTilt(v, lo, hi, st, df))
        writeConfigFile("tilt", std::to_string(v));
    return ok;
}

bool CameraDevice::setHorizontalFlip(bool on)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    if (!m_camera)
        return false;
    const bool ok = m_camera->setHorizontalFlip(on);
    // Stored only once the camera has accepted it, so the file does not record a refused flip. The
    // key's spelling must stay the same as in CameraDevice5236::configDefaults.
    if (ok)
        writeConfigFile("horiFilp", on ? "1" : "0");
    return ok;
}

bool CameraDevice::getIfForceOta(unsigned char& flag)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    HXLOG_INFO(m_logger, "CameraDevice::getIfForceOta");
    const bool ok = m_camera && m_camera->getIfForceOta(flag);
    HXLOG_INFO(m_logger, "CameraDevice::getIfForceOta,result:{},value:{}", ok, static_cast<int>(flag));
    return ok;
}

bool CameraDevice::setWhiteBalanceWithRGB(unsigned char r, unsigned char g, unsigned char b, bool enable)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    HXLOG_INFO(m_logger, "setWhiteBalanceWithRGB,red:{0},green:{1},blue:{2}", r, g, b);
    if (!m_camera)
        return false;
    // Only an enabling call reaches the camera. If the camera refuses, the method returns before
    // any of the four keys is written; with enable false, the keys are written and the call
    // succeeds without a command.
    if (enable) {
        const bool ok = m_camera->setWhiteBalanceWithRGB(r, g, b);
        HXLOG_INFO(m_logger, "setWhiteBalanceWithRGB,result:{}", ok);
        if (!ok)
            return false;
    }
    writeConfigFile("whiteBalanceRGBEnable", enable ? "1" : "0");
    // std::to_string promotes the byte to int, so 80 is stored as the text "80" and not as a
    // single character.
    writeConfigFile("whiteBalanceR", std::to_string(r));
    writeConfigFile("whiteBalanceG", std::to_string(g));
    writeConfigFile("whiteBalanceB", std::to_string(b));
    return true;
}

bool CameraDevice::getEnableVerticalScreen(bool& on)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    const bool ok = m_camera && m_camera->getEnableVerticalScreen(on);
    HXLOG_INFO(m_logger, "getEnableVerticalScreen,result:{0},value:{1}", ok, on);
    return ok;
}

bool CameraDevice::setEnableVerticalScreen(bool on)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    HXLOG_INFO(m_logger, "setEnableVerticalScreen,value:{}", on);
    const bool ok = m_camera && m_camera->setEnableVerticalScreen(on);
    HXLOG_INFO(m_logger, "setEnableVerticalScreen,result:{}", ok);
    return ok;
}

bool CameraDevice::setFov(int index, short degrees)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    // The camera gets only the degrees; the index goes only to the settings file. A missing
    // interface or a refusal leaves the stored index as it was.
    if (!m_camera || !m_camera->setFov(degrees))
        return false;
    writeConfigFile("degreeIndex", std::to_string(index));
    return true;
}

bool CameraDevice::setSoloFrame(int index, short degrees)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    if (!m_camera || !m_camera->setSoloFrame(degrees))
        return false;
    // Same key as in setFov, so the file holds the index of whichever of the two calls succeeded
    // last.
    writeConfigFile("degreeIndex", std::to_string(index));
    return true;
}

// --- Open ------------------------------------------------------------------------------------

bool CameraDevice::Open()
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    HXLOG_INFO(m_logger, "CameraDevice::Open {}", DeviceId());
    if (!m_deviceInterface)
        return false;
    if (!m_deviceInterface->open()) {
        HXLOG_ERROR(m_logger, "CameraDevice::Open failed to open {}", DeviceId());
        return false;
    }
    // Must come before the push steps, because openPushFraming looks up a stored key to decide
    // what to send.
    loadConfigFile();
    // Other device types are finished here: their settings are loaded, but nothing is sent to
    // them.
    if (DeviceType() != HXDeviceType::Camera5236)
        return true;
    unsigned char mark = 0;
    // A failed read counts as no forced update, the same as a mark of 0.
    m_forceUpdate = getIfForceOta(mark) && mark != 0;
    // The results of the push steps are not checked. Once the interface is open, Open returns true
    // even if a single setting could not be restored.
    openPushSettings();
    openPushFraming();
    long v, lo, hi, st, df;
    // Each image value is sent only if its read succeeded, so an unset v never reaches the camera.
    if (getBrightness(v, lo, hi, st, df))
        setBrightness(static_cast<unsigned long>(v));
    if (getContrast(v, lo, hi, st, df))
        setContrast(static_cast<unsigned long>(v));
    if (getSharpness(v, lo, hi, st, df))
        setSharpness(static_cast<unsigned long>(v));
    if (getSaturation(v, lo, hi, st, df))
        setSaturation(static_cast<unsigned long>(v));
    openPushResolution();
    return true;
}

// Restores focus first, then white balance. Each mode is read before anything is sent, because the
// mode decides which values follow.
void CameraDevice::openPushSettings()
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long focus, lo, hi, st, df;
    unsigned char autoFocus = 0;
    bool ai = false;
    const bool focusRead = getFocus(focus, lo, hi, st, df);
    const bool autoRead = getAutoFocus(autoFocus);
    // All three reads must succeed, otherwise the focus settings are left alone. The first two
    // have already run by now, so a failed focus read does not skip the autofocus read.
    if (focusRead && autoRead && getAiFoucing(ai)) {
        if (autoFocus != 0) {
            setAutoFocus(autoFocus);
            setAiFoucing(ai);
        } else {
            // Manual focus: both automatic modes are switched off first, so that neither is on
            // when the stored position is sent last.
            setAutoFocus(0);
            setAiFoucing(false);
            setFocus(static_cast<unsigned long>(focus));
        }
    }
    unsigned char autoWb = 0;
    getAutoWhiteBalance(autoWb);
    long wb = 0;
    const bool wbRead = getWhiteBalance(wb, lo, hi, st, df);
    unsigned char r = 0, g = 0, b = 0;
    bool enable = false;
    // Read into locals before any white balance setter runs, since setWhiteBalanceWithRGB rewrites
    // the stored gains and their enable flag.
    _getWhiteBalanceWithRGB(r, g, b, enable);
    // With automatic white balance on, the manual value and the gains are not sent at all.
    if (autoWb != 0) {
        setAutoWhiteBalance(1);
        return;
    }
    setAutoWhiteBalance(0);
    if (wbRead)
        setWhiteBalance(static_cast<unsigned long>(wb));
    // Passed as enabled whatever was read, because a call with false would only write the file and
    // never reach the camera. If the gains were read as disabled, the plain white balance value is
    // sent once more, so that it is the last command.
    setWhiteBalanceWithRGB(r, g, b, true);
    if (!enable && wbRead)
        setWhiteBalance(static_cast<unsigned long>(wb));
}

void CameraDevice::openPushFraming()
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    unsigned char mode = 0;
    getFovMode(mode);
    long v, lo, hi, st, df;
    // Mode 1 restores zoom, pan and tilt and skips the field of view. The mode starts at 0, so a
    // read that leaves it untouched takes the field-of-view path below.
    if (mode == 1) {
        if (_getZoom(v, lo, hi, st, df))
            setZoom(static_cast<unsigned long>(v), true);
        if (_getPan(v, lo, hi, st, df))
            setPan(static_cast<unsigned long>(v), true);
        if (_getTilt(v, lo, hi, st, df))
            setTilt(static_cast<unsigned long>(v), true);
        return;
    }
    bool solo = false;
    getSoloFrame(solo);
    if (solo) {
        setSoloFrame(3, 95);
    } else if (!readConfigFile("degreeIndex").empty()) {
        short degrees = 0;
        getFov(degrees);
        // Goes straight to the command interface: the setFov of this class would also need an
        // index and would overwrite the stored degreeIndex.
        if (m_camera)
            m_camera->setFov(degrees);
    }
}

// Makes the resolution fit the screen orientation and sends nothing if it already does. A square
// size fits both orientations; a width or height of 0 counts as unknown and leads to the 1920 by
// 1080 size of that orientation.
void CameraDevice::openPushResolution()
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    bool vertical = false;
    getEnableVerticalScreen(vertical);
    unsigned width = 0, height = 0;
    getResolution(width, height);
    if (vertical) {
        if (width <= height && width != 0 && height != 0)
            return;
        HXLOG_INFO(m_logger, "set resolution to vertical");
        // A 1280x720 picture becomes 720x1280; other landscape sizes, 3840x2160 included, become
        // 1080x1920.
        if (width == 1280)
            setResolution(720, 1280);
        else
            setResolution(1080, 1920);
        return;
    }
    if (width >= height && width != 0 && height != 0)
        return;
    HXLOG_INFO(m_logger, "set resolution to hor");
    // The mirror case: 720x1280 becomes 1280x720, and other portrait sizes become 1920x1080.
    if (height == 1280)
        setResolution(1280, 720);
    else
        setResolution(1920, 1080);
}
#endif
