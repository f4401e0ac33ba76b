#include <HXOTAFlow/OTACtrl5238.h>

namespace HXOTA {

OTACtrl5238::OTACtrl5238(WriteFunction writeFn, ReadFunction readFn)
    : OTACtrlLeagcy(std::move(writeFn), std::move(readFn))
{
    m_payloadSize = 498;
    m_framePauseUs = 1000;
    m_restoreSec = 70;
    m_replyForm = ReplyForm::Scanning;
}

int OTACtrl5238::modelProgressTimeLen() const
{
    return m_restoreSec + m_installSec + m_marginSec;
}

void OTACtrl5238::setUpgradVersion(const std::string& current, const std::string& target,
                              const std::string& deviceKind)
{
    OTACtrlLeagcy::setUpgradVersion(current, target, deviceKind);
    setProgressTimeLen(modelProgressTimeLen());
}

bool OTACtrl5238::prepare()
{
    // Every update starts from the model's own durations.
    setProgressTimeLen(modelProgressTimeLen());
    return OTACtrlLeagcy::prepare();
}

void OTACtrl5238::run()
{
    runWindowed();
}

bool OTACtrl5238::sendFrames(uint32_t start)
{
    WindowPolicy policy;
    policy.limitSec = 60;
    policy.failedWrite = FailedWrite::EndTransfer;
    policy.fullLastFrame = true;
    return sendFramesWindowed(start, policy);
}

} // namespace HXOTA
