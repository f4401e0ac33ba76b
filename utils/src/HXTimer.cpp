/*
 * Counts milliseconds between two readings of a tick source; isFinish and isWaiting are opposites
 * built on gone().
 */
#include <HXUtils/HXTimer.h>

#include <chrono>

HXTimer::HXTimer() : m_ticks(&HXTimer::steadyTicks) {}

HXTimer::HXTimer(TickSource ticks) : m_ticks(ticks ? ticks : &HXTimer::steadyTicks) {}

int64_t HXTimer::steadyTicks()
{
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void HXTimer::start() { m_startTicks = m_ticks(); }

int HXTimer::gone() const
{
    // 10000 ticks of 100 ns make 1 ms; the division drops the rest.
    const int64_t elapsedMs = (m_ticks() - m_startTicks) / 10000;
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(elapsedMs)));
}

bool HXTimer::isFinish(int ms) const
{
    // As doubles, the difference cannot overflow.
    return static_cast<double>(gone()) - static_cast<double>(ms) > 0.0;
}

bool HXTimer::isWaiting(int ms) const { return !isFinish(ms); }
