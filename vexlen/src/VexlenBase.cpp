/*
 * Supplies the shared defaults of the implementation side: size and rate are merely stored, log
 * lines go to the callback if there is one, and stopping streaming means clearing a flag.
 */
#include "VexlenBase.h"

VexlenBase::VexlenBase(std::string matchText, std::string devicePath, int first, int second)
    : m_matchText(std::move(matchText)), m_devicePath(std::move(devicePath)), m_first(first),
      m_second(second)
{
}

VexlenBase::~VexlenBase() = default;

void VexlenBase::stopStreaming()
{
    log("stopStreaming");
    m_streaming = false;
    // Waits until a current holder of m_lock2 lets go; the flag is cleared first so that holder
    // can see it.
    std::lock_guard<std::mutex> lock(m_lock2);
}

bool VexlenBase::setResolution(unsigned* width, unsigned* height)
{
    m_width = static_cast<int>(*width);
    m_height = static_cast<int>(*height);
    return true;
}

bool VexlenBase::setFPS(unsigned* fps)
{
    m_fps = static_cast<int>(*fps);
    return true;
}

void VexlenBase::setLogCallBack(LogCallBack logCallBack)
{
    m_logCallBack = std::move(logCallBack);
}

std::string VexlenBase::videoNode()
{
    return {};
}

void VexlenBase::log(const std::string& line) const
{
    if (m_logCallBack)
        m_logCallBack(line);
}
