/*
 * Adapts the inherited windowed update to several models through constructor arguments. The
 * constructor stores them in m_policy and in the inherited settings. run() enters the shared
 * procedure, which comes back through the virtual sendFrames(), where the stored policy is handed
 * to the window loop.
 */
#include "legacy/OTACtrlWindowed.h"

namespace HXOTA {

OTACtrlWindowed::OTACtrlWindowed(WriteFunction writeFn, ReadFunction readFn, int framePauseUs, int limitSec,
                                 FailedWrite failedWrite, bool fullLastFrame)
    : OTACtrlLeagcy(std::move(writeFn), std::move(readFn))
{
    m_policy.limitSec = limitSec;
    m_policy.failedWrite = failedWrite;
    m_policy.fullLastFrame = fullLastFrame;
    m_payloadSize = 498;
    m_framePauseUs = framePauseUs;
    m_restoreSec = 70;
    // Needed because the reply may sit anywhere within a longer read.
    m_replyForm = ReplyForm::Scanning;
}

int OTACtrlWindowed::modelProgressTimeLen() const
{
    // With the values set here and the inherited defaults this is 70 + 90 + 5 = 165 seconds; the
    // transfer time is not included.
    return m_restoreSec + m_installSec + m_marginSec;
}

void OTACtrlWindowed::setUpgradVersion(const std::string& current, const std::string& target,
                                       const std::string& deviceKind)
{
    OTACtrlLeagcy::setUpgradVersion(current, target, deviceKind);
    setProgressTimeLen(modelProgressTimeLen());
}

bool OTACtrlWindowed::prepare()
{
    // Every update starts from the model's own durations.
    setProgressTimeLen(modelProgressTimeLen());
    return OTACtrlLeagcy::prepare();
}

void OTACtrlWindowed::run()
{
    runWindowed();
}

bool OTACtrlWindowed::sendFrames(uint32_t start)
{
    return sendFramesWindowed(start, m_policy);
}

} // namespace HXOTA
