/*
 * Applies control changes to the camera and keeps the accepted values in the settings file, so
 * that later reads return what the user chose. Most UVC getters take the range from the camera but
 * the value from the file; setters go to the camera first and store afterwards. Other settings,
 * such as frame rate, resolution and output mode, live in the file alone. Each method locks the
 * recursive m_commandMutex, which lets one operation call another and keeps multi-step changes
 * whole.
 */
#ifdef HXDEVICE_HAVE_CAMERAS
// The control operations of CameraDevice: UVC properties, settings held in the file, and the
// extension-unit features.
#include <HXDevice/CameraDevice.h>

#include <HXDeviceInterface/HXDeviceInterfaceCamera.h>

#include <algorithm>
#include <cstdint>

using HXCamera::CameraConfigFile;

namespace {

// Pan, tilt and zoom travel as unsigned bit patterns; they are kept as signed 32-bit values.
long long positionOf(unsigned long value)
{
    // Keeps the low 32 bits and reads them as signed: 4294967260 becomes -36, which is the text
    // the file then holds.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

} // namespace

// Has no result: writeConfigFile logs a failed save, and the setters that come through here still
// report success.
void CameraDevice::storeNumber(const char* key, long long value)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    writeConfigFile(key, std::to_string(value));
}

// Returns false and leaves value untouched when the file has no text for the key, so callers can
// put a fallback in value beforehand.
bool CameraDevice::remembered(const char* key, long& value)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    const std::string text = readConfigFile(key);
    if (text.empty())
        return false;
    value = static_cast<long>(CameraConfigFile::toNumber(text));
    return true;
}

// On entry value holds what the camera reported. A stored value replaces it, limited to the
// camera's range: 150 stored against 0 to 100 gives 100. With nothing stored the camera's value
// stays. The file itself is not corrected.
bool CameraDevice::uvcGetClamped(bool read, const char* key, long& value, long min, long max)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    if (!read)
        return false;
    long stored = 0;
    // std::clamp requires its lower bound not to exceed the upper one, so the limits are put in
    // order in case the camera reports them reversed.
    if (remembered(key, stored))
        value = std::clamp(stored, std::min(min, max), std::max(min, max));
    return true;
}

// Stricter than uvcGetClamped: with nothing stored the read fails, and a stored value is returned
// without being limited to the range.
bool CameraDevice::uvcGetStored(bool read, const char* key, long& value)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    if (!read)
        return false;
    return remembered(key, value);
}

// Reads the five values into locals first so that a failed call leaves the caller's alone.
#define HX_CAMERA_UVC_GET(name, vexlenGetter, finish)                                             \
    bool CameraDevice::name(long& value, long& min, long& max, long& step, long& def)             \
    {                                                                                              \
        const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);                   \
        if (!m_camera)                                                                             \
            return false;                                                                          \
        long v = 0, lo = 0, hi = 0, st = 0, df = 0;                                                \
        if (!m_camera->vexlenGetter(v, lo, hi, st, df))                                            \
            return false;                                                                          \
        if (!(finish))                                                                             \
            return false;                                                                          \
        value = v, min = lo, max = hi, step = st, def = df;                                        \
        return true;                                                                               \
    }

// The last argument is evaluated inside the generated method, after the camera has filled v, lo
// and hi, and may replace v or fail the read. The _get forms of pan, tilt and zoom therefore
// prefer the stored position, while the plain forms, which pass true, return the camera's live
// one.
HX_CAMERA_UVC_GET(getBrightness, getBrightness, uvcGetClamped(true, "brightness", v, lo, hi))
HX_CAMERA_UVC_GET(getContrast, getContrast, uvcGetClamped(true, "contrast", v, lo, hi))
HX_CAMERA_UVC_GET(getSaturation, getSaturation, uvcGetClamped(true, "saturation", v, lo, hi))
HX_CAMERA_UVC_GET(getSharpness, getSharpness, uvcGetClamped(true, "sharpness", v, lo, hi))
HX_CAMERA_UVC_GET(_getPan, getPan, uvcGetClamped(true, "pan", v, lo, hi))
HX_CAMERA_UVC_GET(_getTilt, getTilt, uvcGetClamped(true, "tilt", v, lo, hi))
HX_CAMERA_UVC_GET(_getZoom, getZoom, uvcGetClamped(true, "zoom", v, lo, hi))
HX_CAMERA_UVC_GET(getFocus, getFocus, uvcGetStored(true, "focusValue", v))
HX_CAMERA_UVC_GET(getWhiteBalance, getWhiteBalance, uvcGetStored(true, "whiteBalance", v))
HX_CAMERA_UVC_GET(getPan, getPan, true)
HX_CAMERA_UVC_GET(getTilt, getTilt, true)
HX_CAMERA_UVC_GET(getZoom, getZoom, true)
#undef HX_CAMERA_UVC_GET

// The camera first; the value is remembered only when the camera took it.
#define HX_CAMERA_UVC_SET(name, type, key)                                                         \
    bool CameraDevice::name(type value)                                                            \
    {                                                                                              \
        const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);                   \
        HXLOG_INFO(m_logger, #name ",value:{}", static_cast<unsigned long>(value));                \
        if (!m_camera)                                                                             \
            return false;                                                                          \
        const bool ok = m_camera->name(value);                                                     \
        HXLOG_INFO(m_logger, #name ",result:{}", ok);                                              \
        if (ok)                                                                                    \
            storeNumber(key, static_cast<long long>(value));                                       \
        return ok;                                                                                 \
    }

HX_CAMERA_UVC_SET(setBrightness, unsigned long, "brightness")
HX_CAMERA_UVC_SET(setContrast, unsigned long, "contrast")
HX_CAMERA_UVC_SET(setSaturation, unsigned long, "saturation")
HX_CAMERA_UVC_SET(setSharpness, unsigned long, "sharpness")
HX_CAMERA_UVC_SET(setFocus, unsigned long, "focusValue")
HX_CAMERA_UVC_SET(setAutoFocus, unsigned char, "autoFocus")
HX_CAMERA_UVC_SET(setAutoWhiteBalance, unsigned char, "autoWhiteBalance")
#undef HX_CAMERA_UVC_SET

bool CameraDevice::setWhiteBalance(unsigned long value)
{
    // Written out rather than generated because it stores two keys. Choosing a colour temperature
    // also clears whiteBalanceRGBEnable, so _getWhiteBalanceWithRGB then reports the RGB mode as
    // off. A refusal by the camera leaves both keys as they were.
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    HXLOG_INFO(m_logger, "setWhiteBalance,value:{}", value);
    if (!m_camera)
        return false;
    const bool ok = m_camera->setWhiteBalance(value);
    HXLOG_INFO(m_logger, "setWhiteBalance,result:{}", ok);
    if (ok) {
        writeConfigFile("whiteBalanceRGBEnable", "0");
        storeNumber("whiteBalance", static_cast<long long>(value));
    }
    return ok;
}

// With apply false the position is only recorded and the camera does not move, though a camera
// must still be present. With apply true a failed move stores nothing. The camera gets the raw bit
// pattern, the file the signed number.
#define HX_CAMERA_POSITION_SET(name, key)                                                          \
    bool CameraDevice::name(unsigned long value, bool apply)                                       \
    {                                                                                              \
        const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);                   \
        if (!m_camera)                                                                             \
            return false;                                                                          \
        if (apply && !m_camera->name(value))                                                       \
            return false;                                                                          \
        storeNumber(key, positionOf(value));                                                       \
        return true;                                                                               \
    }

HX_CAMERA_POSITION_SET(setPan, "pan")
HX_CAMERA_POSITION_SET(setTilt, "tilt")
HX_CAMERA_POSITION_SET(setZoom, "zoom")
#undef HX_CAMERA_POSITION_SET

// --- held only in the settings file ----------------------------------------------------------

bool CameraDevice::getAutoFocus(unsigned char& on)
{
    // The camera is not asked, so this works without one and reports the last stored choice. If
    // nothing is stored, the call fails and on keeps its value.
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long v = 0;
    if (!remembered("autoFocus", v))
        return false;
    on = static_cast<unsigned char>(v);
    return true;
}

bool CameraDevice::getAutoWhiteBalance(unsigned char& on)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long v = 0;
    if (!remembered("autoWhiteBalance", v))
        return false;
    on = static_cast<unsigned char>(v);
    return true;
}

bool CameraDevice::getFov(short& degrees)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long index = 0;
    // Index 0 is 65 degrees, 1 is 78, and every other index is 95, including the 3 that
    // getSoloFrame looks for. With nothing stored degrees stays as the caller set it, although the
    // result is still true.
    if (remembered("degreeIndex", index))
        degrees = index == 0 ? 65 : index == 1 ? 78 : 95;
    return true;
}

bool CameraDevice::getSoloFrame(bool& on)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long index = 0;
    // Solo framing has no key of its own; it is index 3 of the field-of-view setting, so storing
    // another index turns it off. A missing value counts as off.
    on = remembered("degreeIndex", index) && index == 3;
    return true;
}

bool CameraDevice::getFovMode(unsigned char& mode)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long v = 0;
    // This read can write: the first call on a camera without a stored mode saves "0", so the key
    // exists from then on.
    if (!remembered("fovMode", v)) {
        v = 0;
        writeConfigFile("fovMode", "0");
    }
    mode = static_cast<unsigned char>(v);
    return true;
}

bool CameraDevice::setFovMode(unsigned char mode)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    // Mode 1 first records where the camera stands now, passing false so that nothing moves.
    // Otherwise _getPan, _getTilt and _getZoom would go on returning the older stored position.
    if (mode == 1 && m_camera) {
        long v, lo, hi, st, df;
        // The axes are independent: one that cannot be read keeps its stored value. A negative
        // position survives the cast to unsigned because positionOf turns it back, so -36 is
        // stored as -36. The nested setters lock m_commandMutex again, which only a recursive
        // mutex allows.
        if (m_camera->getZoom(v, lo, hi, st, df))
            setZoom(static_cast<unsigned long>(v), false);
        if (m_camera->getPan(v, lo, hi, st, df))
            setPan(static_cast<unsigned long>(v), false);
        if (m_camera->getTilt(v, lo, hi, st, df))
            setTilt(static_cast<unsigned long>(v), false);
    }
    storeNumber("fovMode", mode);
    return true;
}

bool CameraDevice::getFps(unsigned& fps)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long v = 0;
    if (!remembered("fps", v))
        return false;
    fps = static_cast<unsigned>(v);
    return true;
}

bool CameraDevice::setFps(unsigned fps)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    // Only the file changes here. The value is stored in either case, so a false result, which
    // comes from m_forceUpdate, does not mean that it was dropped.
    storeNumber("fps", fps);
    return !m_forceUpdate;
}

bool CameraDevice::getResolution(unsigned& width, unsigned& height)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long w = 0, h = 0;
    // The results are ignored on purpose of the zero start values: a missing key yields 0 for that
    // side while the method still returns true, so callers have to check for 0.
    remembered("resolutionW", w);
    remembered("resolutionH", h);
    width = static_cast<unsigned>(w);
    height = static_cast<unsigned>(h);
    return true;
}

bool CameraDevice::setResolution(unsigned width, unsigned height)
{
    // One lock spans both writes, so getResolution on another thread cannot see the new height
    // with the old width.
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    storeNumber("resolutionH", height);
    storeNumber("resolutionW", width);
    return !m_forceUpdate;
}

// Stores all three values under a single lock, which separate calls to setResolution and setFps
// would not do; another thread could read between those.
bool CameraDevice::setFPSAndResolution(unsigned width, unsigned height, unsigned fps)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    storeNumber("resolutionH", height);
    storeNumber("resolutionW", width);
    storeNumber("fps", fps);
    return !m_forceUpdate;
}

// configDefaults has no entry for this key, so a caller must be ready for false until a mode has
// been stored.
bool CameraDevice::getOutputmode(unsigned char& mode)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long v = 0;
    if (!remembered("outputMode", v))
        return false;
    mode = static_cast<unsigned char>(v);
    return true;
}

bool CameraDevice::setOutputmode(unsigned char mode)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    storeNumber("outputMode", mode);
    // 0 selects MJPG and 1 YUV. Any other mode is still stored and returned by getOutputmode, but
    // the stream format stays what it was.
    if (mode == 0)
        setStreamFormat("MJPG");
    else if (mode == 1)
        setStreamFormat("YUV");
    return true;
}

std::string CameraDevice::streamFormat() const
{
    // The command lock is taken before the format lock, in the same order as in setStreamFormat.
    // Reversing it in one place could deadlock two threads. The string is copied while both are
    // held.
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    std::lock_guard<std::mutex> lock(m_streamFormatMutex);
    return m_streamFormat;
}

void CameraDevice::setStreamFormat(const std::string& format)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    std::lock_guard<std::mutex> lock(m_streamFormatMutex);
    m_streamFormat = format;
}

bool CameraDevice::getGrayHistogramState()
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long v = 0;
    // Only a stored 1 counts as on; a missing key or another number reads as off.
    return remembered("grayHistogramState", v) && v == 1;
}

bool CameraDevice::setGrayHistogramState(bool on)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    storeNumber("grayHistogramState", on ? 1 : 0);
    return true;
}

bool CameraDevice::_getWhiteBalanceWithRGB(unsigned char& r, unsigned char& g, unsigned char& b, bool& enable)
{
    const std::lock_guard<std::recursive_mutex> commandLock(m_commandMutex);
    long v = 0;
    // Each output is changed only if its key is stored, and the result is true regardless, so the
    // caller should set all four beforehand. The components are returned even when enable is
    // false.
    if (remembered("whiteBalanceR", v))
        r = static_cast<unsigned char>(v);
    if (remembered("whiteBalanceG", v))
        g = static_cast<unsigned char>(v);
    if (remembered("whiteBalanceB", v))
        b = static_cast<unsigned char>(v);
    if (remembered("whiteBalanceRGBEnable", v))
        enable = v != 0;
    return true;
}
#endif
