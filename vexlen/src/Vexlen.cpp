/*
 * Implements the public facade by forwarding to one implementation object, m_impl, which
 * openDevice or getDeviceId creates on first need. Most calls check that it exists and is open and
 * otherwise return false, 0 or an empty string; the size and rate setters need only that it
 * exists. closeDevice and releaseController stop streaming before they delete an open
 * implementation, after which the next openDevice builds a new one. The facade keeps its own copy
 * of the log callback so that it can pass it on to an implementation created later.
 */
#include <Vexlen/Vexlen.h>
#include <Vexlen/VideoSystem.h>

#include "CameraCtrlerLinux.h"
#include "VexlenBase.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The facade's unsigned long carries a 32-bit pattern (a negative pan or tilt as its two's
// complement), whatever the width of long.
long signedValue(unsigned long value)
{
    // Only the low 32 bits count: 0xFFFFFFF6 gives -10, and so does 0xFFFFFFFFFFFFFFF6 where long
    // has 64 bits.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Each byte becomes two hex digits and a space, with a newline at the end: {0x0a, 0xff} gives "0a
// ff " and the newline. An empty range gives just the newline.
std::string hexDump(const unsigned char* bytes, size_t count)
{
    std::string text;
    text.reserve(count * 3 + 1);
    // Room for two digits, the space and the terminating null.
    char item[4];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(item, sizeof item, "%02x ", bytes[i]);
        text += item;
    }
    return text + "\n";
}

} // namespace

Vexlen::Vexlen() = default;

Vexlen::Vexlen(std::shared_ptr<vexlen::IVideoSystem> system) : m_system(std::move(system)) {}

Vexlen::~Vexlen()
{
    delete m_impl;
}

// The caller makes sure that m_impl is null, as the old pointer is overwritten. A system given to
// the constructor wins over the one that VideoSystem::current supplies.
void Vexlen::createImplementation(const std::string& matchText, const std::string& devicePath,
                                  bool withLog)
{
    std::shared_ptr<vexlen::IVideoSystem> system = m_system ? m_system : vexlen::VideoSystem::current();
    m_impl = new vexlen::CameraCtrlerLinux(matchText, devicePath, 0, 0, std::move(system));
    if (withLog && m_logCallBack)
        m_impl->setLogCallBack(m_logCallBack);
}

// The match text and path count only when no implementation exists yet. If getDeviceId has created
// one already, that object is opened with the values it was built with. The two int arguments are
// ignored.
bool Vexlen::openDevice(std::string matchText, std::string devicePath, int, int)
{
    if (!m_impl)
        createImplementation(matchText, devicePath, true);
    return m_impl->openDevice();
}

void Vexlen::closeDevice()
{
    // Logged even when nothing is open.
    if (m_logCallBack)
        m_logCallBack("Vexlen closeDevice");
    // An implementation that exists but is not open is kept, so it can still be opened later;
    // releaseController is the call that drops it in either state.
    if (m_impl && m_impl->isOpened()) {
        if (m_impl->isOpened())
            m_impl->stopStreaming();
        m_impl->closeDevice();
        delete m_impl;
        // The null pointer is what makes openDevice create a fresh object and the other methods
        // see no device.
        m_impl = nullptr;
    }
}

void Vexlen::releaseController()
{
    if (!m_impl)
        return;
    if (m_impl->isOpened())
        m_impl->stopStreaming();
    delete m_impl;
    m_impl = nullptr;
}

bool Vexlen::isOpened()
{
    return m_impl && m_impl->isOpened();
}

// Works without an open device. The implementation made here has no device path and is not given
// the log callback.
int Vexlen::getDeviceId(std::string matchText)
{
    if (!m_impl)
        createImplementation(matchText, std::string(), false);
    return m_impl->getDeviceId(matchText);
}

// Each use defines a facade method that calls the implementation method of the same name, so the
// two names must match. When the device is not open, the references are left unchanged.
#define VEXLEN_RANGE_GETTER(name)                                                                  \
    bool Vexlen::name(long& value, long& min, long& max, long& step, long& defaultValue)           \
    {                                                                                              \
        return isOpened() && m_impl->name(value, min, max, step, defaultValue);                    \
    }
VEXLEN_RANGE_GETTER(getBrightness)
VEXLEN_RANGE_GETTER(getContrast)
VEXLEN_RANGE_GETTER(getSaturation)
VEXLEN_RANGE_GETTER(getSharpness)
VEXLEN_RANGE_GETTER(getWhiteBalance)
VEXLEN_RANGE_GETTER(getFocus)
VEXLEN_RANGE_GETTER(getPan)
VEXLEN_RANGE_GETTER(getTilt)
VEXLEN_RANGE_GETTER(getZoom)
#undef VEXLEN_RANGE_GETTER

#define VEXLEN_SETTER(name)                                                                        \
    bool Vexlen::name(unsigned long value)                                                         \
    {                                                                                              \
        if (!isOpened())                                                                           \
            return false;                                                                          \
        long v = signedValue(value);                                                               \
        return m_impl->name(&v);                                                                   \
    }
VEXLEN_SETTER(setBrightness)
VEXLEN_SETTER(setContrast)
VEXLEN_SETTER(setSaturation)
VEXLEN_SETTER(setSharpness)
VEXLEN_SETTER(setWhiteBalance)
VEXLEN_SETTER(setFocus)
VEXLEN_SETTER(setPan)
VEXLEN_SETTER(setTilt)
VEXLEN_SETTER(setZoom)
#undef VEXLEN_SETTER

bool Vexlen::getAutoFocus(unsigned char& on)
{
    return isOpened() && m_impl->getAutoFocus(on);
}

bool Vexlen::getAutoWhiteBalance(unsigned char& on)
{
    return isOpened() && m_impl->getAutoWhiteBalance(on);
}

bool Vexlen::setAutoFocus(unsigned char on)
{
    // The implementation takes a pointer; it points at this call's own copy, so a change made
    // through it does not reach the caller.
    return isOpened() && m_impl->setAutoFocus(&on);
}

bool Vexlen::setAutoWhiteBalance(unsigned char on)
{
    return isOpened() && m_impl->setAutoWhiteBalance(&on);
}

bool Vexlen::setResolution(unsigned width, unsigned height)
{
    // An open device is not required, so the size can be set between creating the implementation
    // and opening it.
    if (!m_impl)
        return false;
    m_impl->log("setResolution w: " + std::to_string(width) + " h: " + std::to_string(height));
    return m_impl->setResolution(&width, &height);
}

bool Vexlen::setFPS(unsigned fps)
{
    if (!m_impl)
        return false;
    m_impl->log("setFPS  fps: " + std::to_string(fps));
    return m_impl->setFPS(&fps);
}

bool Vexlen::setFPSAndResolution(unsigned width, unsigned height, unsigned fps)
{
    if (!m_impl)
        return false;
    m_impl->log("setFPSAndResolution w: " + std::to_string(width) + " h: " + std::to_string(height)
                + " fps: " + std::to_string(fps));
    return m_impl->setFPSAndResolution(width, height, fps);
}

int Vexlen::getWidth()
{
    return m_impl ? m_impl->width() : 0;
}

int Vexlen::getHeight()
{
    return m_impl ? m_impl->height() : 0;
}

int Vexlen::getBuffSize()
{
    return m_impl ? m_impl->buffSize() : 0;
}

bool Vexlen::getStreamingFlag()
{
    return isOpened() && m_impl->streamingFlag();
}

bool Vexlen::startStreaming(FrameCallBack frameCallBack, std::string streamName)
{
    return isOpened() && m_impl->startStreaming(frameCallBack, streamName);
}

void Vexlen::stopStreaming()
{
    if (isOpened())
        m_impl->stopStreaming();
}

bool Vexlen::grabFrame(unsigned char* buffer, int)
{
    return isOpened() && m_impl->grabFrame(buffer);
}

// m_impl must not be null; both callers have checked isOpened. It runs after the transfer, so for
// GET the dump shows the buffer as the read left it.
void Vexlen::logExtensionTransfer(const char* direction, int selector, const unsigned char* buffer,
                                  int length, bool result)
{
    // Skips building the hex text when no callback would receive it.
    if (!m_impl->hasLog())
        return;
    const std::string prefix = std::string("[XU ") + direction + "] ";
    unsigned char selectorBytes[4];
    const uint32_t cs = static_cast<uint32_t>(selector);
    for (int i = 0; i < 4; ++i)
        selectorBytes[i] = static_cast<unsigned char>(cs >> (8 * i));
    m_impl->log(prefix + "CS");
    m_impl->log(hexDump(selectorBytes, sizeof selectorBytes));
    // A null buffer leaves out the BUFF section, and a length of 0 or less leaves out just the
    // dump.
    if (buffer) {
        m_impl->log(prefix + "BUFF");
        if (length > 0)
            m_impl->log(hexDump(buffer, static_cast<size_t>(length)));
    }
    m_impl->log(prefix + (result ? "true" : "false"));
}

bool Vexlen::executeExtendGetCmd(int selector, unsigned char* buffer, int length, int unit)
{
    if (!isOpened())
        return false;
    // Unit, selector and length go by address, so the log below shows selector and length as the
    // implementation left them.
    bool result = m_impl->executeExtendGetCmd(&unit, &selector, buffer, &length);
    logExtensionTransfer("GET", selector, buffer, length, result);
    return result;
}

bool Vexlen::executeExtendSetCmd(int selector, unsigned char* buffer, int length, int unit)
{
    if (!isOpened())
        return false;
    bool result = m_impl->executeExtendSetCmd(&unit, &selector, buffer, &length);
    logExtensionTransfer("SET", selector, buffer, length, result);
    return result;
}

void Vexlen::setLogCallBack(LogCallBack logCallBack)
{
    // Copied here and moved only below, so that both the facade and the current implementation
    // hold the callback.
    m_logCallBack = logCallBack;
    if (m_impl)
        m_impl->setLogCallBack(std::move(logCallBack));
}

std::string Vexlen::getVideoNode()
{
    return isOpened() ? m_impl->videoNode() : std::string();
}

void Vexlen::setErrorCallBack(ErrorCallBack errorCallBack)
{
    // The callback is not kept in the facade, so it reaches only an implementation that exists at
    // this moment.
    if (m_impl)
        m_impl->setErrorCallBack(std::move(errorCallBack));
}
