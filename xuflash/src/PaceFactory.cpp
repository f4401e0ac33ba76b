/*
 * Supplies the real-time waits and the default-constructed limits for a run.
 */
#include "PaceFactory.h"

namespace xuflash {

std::unique_ptr<Pace> makePace(const std::atomic<bool>* cancelFlag)
{
    return std::make_unique<Pace>(cancelFlag);
}

CBtlUvcUpgrade::Limits defaultLimits() { return CBtlUvcUpgrade::Limits(); }

} // namespace xuflash
