/*
 * Repeats failed writes within a 240-second limit and leaves the last frame short.
 */
#include "legacy/OTACtrl5244.h"

namespace HXOTA {

OTACtrl5244::OTACtrl5244(WriteFunction writeFn, ReadFunction readFn)
    : OTACtrlWindowed(std::move(writeFn), std::move(readFn), 10, 240, FailedWrite::Repeat, false)
{
}

} // namespace HXOTA
