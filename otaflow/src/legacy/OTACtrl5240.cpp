/*
 * Selects a frame pause of 100, a 60-second limit and a padded last frame.
 */
#include "legacy/OTACtrl5240.h"

namespace HXOTA {

OTACtrl5240::OTACtrl5240(WriteFunction writeFn, ReadFunction readFn)
    : OTACtrlWindowed(std::move(writeFn), std::move(readFn), 100, 60, FailedWrite::EndTransfer, true)
{
}

} // namespace HXOTA
