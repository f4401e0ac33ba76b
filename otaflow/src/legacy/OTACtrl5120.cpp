/*
 * Sets the frame size and waits of one model and derives its progress time from them; the transfer
 * itself is inherited. The time is set again in both setUpgradVersion() and prepare().
 */
#include "legacy/OTACtrl5120.h"

namespace HXOTA {

OTACtrl5120::OTACtrl5120(WriteFunction writeFn, ReadFunction readFn)
    : OTACtrlLeagcy(std::move(writeFn), std::move(readFn))
{
    m_payloadSize = 4082;
    m_framePauseUs = 100;
    m_restoreSec = 30;
}

int OTACtrl5120::modelProgressTimeLen() const
{
    // With the values set here and the inherited defaults this is 30 + 90 + 25 + 5 = 150 seconds.
    return m_restoreSec + m_installSec + m_verifySec + m_marginSec;
}

void OTACtrl5120::setUpgradVersion(const std::string& current, const std::string& target,
                              const std::string& deviceKind)
{
    OTACtrlLeagcy::setUpgradVersion(current, target, deviceKind);
    setProgressTimeLen(modelProgressTimeLen());
}

bool OTACtrl5120::prepare()
{
    // Every update starts from the model's own durations.
    setProgressTimeLen(modelProgressTimeLen());
    return OTACtrlLeagcy::prepare();
}

} // namespace HXOTA
