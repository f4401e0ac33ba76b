/*
 * Configures the inherited single-pass update with 498-byte payloads and a 70-second restore wait.
 */
#include "legacy/OTACtrl5230.h"

namespace HXOTA {

OTACtrl5230::OTACtrl5230(WriteFunction writeFn, ReadFunction readFn)
    : OTACtrlLeagcy(std::move(writeFn), std::move(readFn))
{
    m_payloadSize = 498;
    m_framePauseUs = 100;
    m_restoreSec = 70;
}

} // namespace HXOTA
