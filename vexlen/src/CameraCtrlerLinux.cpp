/*
 * Forwards camera calls to one V4l2Camera, which does the device work. openDevice() searches for
 * the camera and binds it, closeDevice() and the destructor release it, and the inherited m_closed
 * flag records the state that isOpened() reports. The property and extension calls do not look at
 * m_closed; they go straight to m_camera, so their result without a bound camera is whatever
 * m_camera answers. Streaming calls answer false, while the resolution and rate setters accept
 * their values without storing them.
 */
#include "CameraCtrlerLinux.h"

namespace vexlen {

// matchText is copied into the base and only then moved into m_camera. Bases are initialised
// before members, so the base still receives the full text; moving it in the base call would leave
// m_camera with nothing dependable to match.
CameraCtrlerLinux::CameraCtrlerLinux(std::string matchText, std::string devicePath, int first,
                                     int second, std::shared_ptr<IVideoSystem> system)
    : VexlenBase(matchText, std::move(devicePath), first, second),
      m_camera(std::move(matchText), std::move(system))
{
}

// Releases the camera while the base part of the object still exists, so an owner may destroy the
// controller without calling closeDevice() first.
CameraCtrlerLinux::~CameraCtrlerLinux()
{
    m_camera.close();
}

// The text is not examined; the answer is 0 for any argument.
int CameraCtrlerLinux::getDeviceId(std::string)
{
    return 0;
}

// Works in two stages: findMatch() fills facts with the chosen node, then bind() takes hold of it.
// m_closed is cleared only after bind() succeeds, so a match alone does not make isOpened() turn
// true.
bool CameraCtrlerLinux::openDevice()
{
    // This list serves the log alone; the choice of camera below does not read it.
    auto nodes = m_camera.captureNodes();
    log("存在的UVC设备为:");
    for (const auto& node : nodes)
        log(node.second);
    VideoNodeFacts facts;
    if (m_camera.findMatch(facts)) {
        if (m_camera.bind(facts)) {
            log("打开UVC成功");
            m_closed = false;
        }
    } else {
        log("打开UVC失败");
        m_closed = true;
    }
    return true;
}

void CameraCtrlerLinux::closeDevice()
{
    m_camera.close();
    m_closed = true;
}

bool CameraCtrlerLinux::startStreaming(FrameCallBack, std::string)
{
    return false;
}

bool CameraCtrlerLinux::grabFrame(unsigned char*)
{
    return false;
}

// Reports the flag left by openDevice() and closeDevice() and does not ask the device, so a camera
// unplugged in between does not change the answer by itself.
bool CameraCtrlerLinux::isOpened()
{
    return !m_closed;
}

// The first parameter, the unit, is ignored and may be null. selector and length are dereferenced
// unchecked, so both must point to valid values, and buffer must suit the given length.
bool CameraCtrlerLinux::executeExtendGetCmd(int*, int* selector, unsigned char* buffer, int* length)
{
    return m_camera.extensionGet(*selector, buffer, *length);
}

bool CameraCtrlerLinux::executeExtendSetCmd(int*, int* selector, unsigned char* buffer, int* length)
{
    return m_camera.extensionSet(*selector, buffer, *length);
}

// The setters read the value through the pointer at once and do not keep it, so it must be
// non-null but need only live for the call.
bool CameraCtrlerLinux::setBrightness(long* value) { return m_camera.set(CameraProperty::Brightness, *value); }
bool CameraCtrlerLinux::setSharpness(long* value) { return m_camera.set(CameraProperty::Sharpness, *value); }
bool CameraCtrlerLinux::setSaturation(long* value) { return m_camera.set(CameraProperty::Saturation, *value); }
bool CameraCtrlerLinux::setContrast(long* value) { return m_camera.set(CameraProperty::Contrast, *value); }
bool CameraCtrlerLinux::setWhiteBalance(long* value) { return m_camera.set(CameraProperty::WhiteBalance, *value); }
bool CameraCtrlerLinux::setFocus(long* value) { return m_camera.set(CameraProperty::Focus, *value); }
bool CameraCtrlerLinux::setPan(long* value) { return m_camera.set(CameraProperty::Pan, *value); }
bool CameraCtrlerLinux::setTilt(long* value) { return m_camera.set(CameraProperty::Tilt, *value); }
bool CameraCtrlerLinux::setZoom(long* value) { return m_camera.set(CameraProperty::Zoom, *value); }

// The automatic modes have no property of their own: they are addressed by the property they
// govern, here WhiteBalance, and through setAuto() instead of set().
bool CameraCtrlerLinux::setAutoWhiteBalance(unsigned char* on)
{
    return m_camera.setAuto(CameraProperty::WhiteBalance, *on);
}

bool CameraCtrlerLinux::setAutoFocus(unsigned char* on)
{
    return m_camera.setAuto(CameraProperty::Focus, *on);
}

// Resolution and rate only matter for streaming, which this implementation does not do.
bool CameraCtrlerLinux::setResolution(unsigned*, unsigned*) { return true; }
bool CameraCtrlerLinux::setFPSAndResolution(unsigned, unsigned, unsigned) { return true; }
bool CameraCtrlerLinux::setFPS(unsigned*) { return true; }

// The getters hand all five references on in the order value, minimum, maximum, step, default.
// They share one type, so the compiler would not notice two of them swapped.
bool CameraCtrlerLinux::getBrightness(long& v, long& mn, long& mx, long& st, long& df)
{
    return m_camera.getWithRange(CameraProperty::Brightness, v, mn, mx, st, df);
}
bool CameraCtrlerLinux::getSharpness(long& v, long& mn, long& mx, long& st, long& df)
{
    return m_camera.getWithRange(CameraProperty::Sharpness, v, mn, mx, st, df);
}
bool CameraCtrlerLinux::getSaturation(long& v, long& mn, long& mx, long& st, long& df)
{
    return m_camera.getWithRange(CameraProperty::Saturation, v, mn, mx, st, df);
}
bool CameraCtrlerLinux::getContrast(long& v, long& mn, long& mx, long& st, long& df)
{
    return m_camera.getWithRange(CameraProperty::Contrast, v, mn, mx, st, df);
}
bool CameraCtrlerLinux::getWhiteBalance(long& v, long& mn, long& mx, long& st, long& df)
{
    return m_camera.getWithRange(CameraProperty::WhiteBalance, v, mn, mx, st, df);
}
bool CameraCtrlerLinux::getFocus(long& v, long& mn, long& mx, long& st, long& df)
{
    return m_camera.getWithRange(CameraProperty::Focus, v, mn, mx, st, df);
}
// Pan and tilt pass through unscaled like the other properties; this class does no conversion
// between degrees and arc-seconds.
bool CameraCtrlerLinux::getPan(long& v, long& mn, long& mx, long& st, long& df)
{
    return m_camera.getWithRange(CameraProperty::Pan, v, mn, mx, st, df);
}
bool CameraCtrlerLinux::getTilt(long& v, long& mn, long& mx, long& st, long& df)
{
    return m_camera.getWithRange(CameraProperty::Tilt, v, mn, mx, st, df);
}
bool CameraCtrlerLinux::getZoom(long& v, long& mn, long& mx, long& st, long& df)
{
    return m_camera.getWithRange(CameraProperty::Zoom, v, mn, mx, st, df);
}

bool CameraCtrlerLinux::getAutoWhiteBalance(unsigned char& on)
{
    return m_camera.getAuto(CameraProperty::WhiteBalance, on);
}

bool CameraCtrlerLinux::getAutoFocus(unsigned char& on)
{
    return m_camera.getAuto(CameraProperty::Focus, on);
}

// An empty function is refused and the one stored earlier stays in place, so this call cannot be
// used to remove a callback.
bool CameraCtrlerLinux::setErrorCallBack(ErrorCallBack errorCallBack)
{
    if (!errorCallBack)
        return false;
    m_errorCallBack = std::move(errorCallBack);
    return true;
}

// Both the base, whose log() reports the opening steps, and m_camera need the function. The base
// call comes first because the move afterwards gives up this copy.
void CameraCtrlerLinux::setLogCallBack(LogCallBack logCallBack)
{
    VexlenBase::setLogCallBack(logCallBack);
    m_camera.setLogCallBack(std::move(logCallBack));
}

std::string CameraCtrlerLinux::videoNode()
{
    return m_camera.boundNode();
}

} // namespace vexlen
