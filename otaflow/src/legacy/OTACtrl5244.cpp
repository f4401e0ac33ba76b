#include <HXOTAFlow/OTACtrl5244.h>

namespace HXOTA {

OTACtrl5244::OTACtrl5244(WriteFunction writeFn, ReadFunction readFn)
    : OTACtrlLeagcy(std::move(writeFn), std::move(readFn))
{
    m_payloadSize = 498;
    m_framePauseUs = 10;
    m_restoreSec = 70;
    m_replyForm = ReplyForm::Scanning;
}

int OTACtrl5244::modelProgressTimeLen() const
{
    return m_restoreSec + m_installSec + m_marginSec;
}

void OTACtrl5244::setUpgradVersion(const std::string& current, const std::string& target,
                              const std::string& deviceKind)
{
    OTACtrlLeagcy::setUpgradVersion(current, target, deviceKind);
    setProgressTimeLen(modelProgressTimeLen());
}

bool OTACtrl5244::prepare()
{
    // Every update starts from the model's own durations.
    setProgressTimeLen(modelProgressTimeLen());
    return OTACtrlLeagcy::prepare();
}

void OTACtrl5244::run()
{
    runWindowed();
}

bool OTACtrl5244::sendFrames(uint32_t start)
{
    WindowPolicy policy;
    policy.limitSec = 240;
    policy.failedWrite = FailedWrite::Repeat;
    policy.fullLastFrame = false;
    return sendFramesWindowed(start, policy);
}

} // namespace HXOTA
