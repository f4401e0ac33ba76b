/*
 * Guards every forwarded call against an empty controller. When the registry yields none for the
 * product id, m_ctrl stays null: starts and queries then return false, and setters and stop do
 * nothing. A false from start can therefore mean an unsupported product as well as an update that
 * was refused.
 */
#include <HXOTAFlow/HXOTAFlow.h>
#include "OTAControllerRegistry.h"
#include "OTACtrlBase.h"

HXOTAFlow::HXOTAFlow(WriteFunction writeFn, ReadFunction readFn, int vid, int pid)
    : m_ctrl(HXOTA::OTAControllerRegistry::create(std::move(writeFn), std::move(readFn), vid, pid))
{
}

// With empty functions, the base controller's writeData and readData return 0 without transferring
// anything.
HXOTAFlow::HXOTAFlow(int vid, int pid) : HXOTAFlow(WriteFunction(), ReadFunction(), vid, pid) {}

HXOTAFlow::HXOTAFlow(const HXOTAFlow& other) = default;
HXOTAFlow& HXOTAFlow::operator=(const HXOTAFlow& other) = default;
HXOTAFlow::~HXOTAFlow() = default;

bool HXOTAFlow::start(const std::string& filePath, ProgressCallback onProgress, ResultCallback onResult)
{
    if (!m_ctrl)
        return false;
    // Replaces the whole path map with a single entry under key "1". During a running update the
    // controller ignores this, and the start below is refused too.
    m_ctrl->setFilePaths({{"1", filePath}});
    return m_ctrl->start(std::move(onProgress), std::move(onResult));
}

bool HXOTAFlow::start(ProgressCallback onProgress, ResultCallback onResult)
{
    return m_ctrl && m_ctrl->start(std::move(onProgress), std::move(onResult));
}

void HXOTAFlow::stop()
{
    if (m_ctrl)
        m_ctrl->stop();
}

bool HXOTAFlow::isOtaing() const
{
    return m_ctrl && m_ctrl->isOtaing();
}

bool HXOTAFlow::needUpgrade(const std::string& current, const std::string& offered)
{
    return m_ctrl && m_ctrl->needUpgrade(current, offered);
}

void HXOTAFlow::setFilePaths(const std::map<std::string, std::string>& filePaths)
{
    if (m_ctrl)
        m_ctrl->setFilePaths(filePaths);
}

void HXOTAFlow::setProgressTimeLen(int seconds)
{
    if (m_ctrl)
        m_ctrl->setProgressTimeLen(seconds);
}

void HXOTAFlow::setUpgradVersion(const std::string& current, const std::string& target,
                                 const std::string& deviceKind)
{
    if (m_ctrl)
        m_ctrl->setUpgradVersion(current, target, deviceKind);
}

void HXOTAFlow::setTiming(const HXOTA::OTATiming& timing)
{
    if (m_ctrl)
        m_ctrl->setTiming(timing);
}
