/*
 * Selects a frame pause of 1000, a 60-second limit and a padded last frame.
 */
#include "legacy/OTACtrl5238.h"

namespace HXOTA {

OTACtrl5238::OTACtrl5238(WriteFunction writeFn, ReadFunction readFn)
    : OTACtrlWindowed(std::move(writeFn), std::move(readFn), 1000, 60, FailedWrite::EndTransfer, true)
{
}

} // namespace HXOTA
