#pragma once
#include "CBtlUvcUpgrade.h"
#include "Pace.h"

#include <atomic>
#include <memory>

namespace xuflash {

// The waits and bounds a run of the library uses (real time outside tests).
std::unique_ptr<Pace> makePace(const std::atomic<bool>* cancelFlag);
CBtlUvcUpgrade::Limits defaultLimits();

} // namespace xuflash
