// The library's entry points for tests: the same run, with waits that pass at once (a cancel
// request still ends them) and small bounds on the waits that count module answers.
#include "PaceFactory.h"

#include <atomic>

namespace xuflash {

namespace {
class FastPace : public Pace {
public:
    using Pace::Pace;
    bool sleepMs(unsigned) override { return !cancelled(); }
};
} // namespace

std::unique_ptr<Pace> makePace(const std::atomic<bool>* cancelFlag)
{
    return std::make_unique<FastPace>(cancelFlag);
}

CBtlUvcUpgrade::Limits defaultLimits()
{
    CBtlUvcUpgrade::Limits limits;
    limits.notReadyReads = 50;
    limits.flashReads = 1000;
    return limits;
}

} // namespace xuflash
