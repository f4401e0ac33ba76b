#pragma once
// A time limit chosen so that a timer started now, with it, would expire 25 ms past a whole
// second of the monotonic clock. Qt moves a coarse timer's expiry onto a nearby round second (up
// to 5 % of its interval, so 50 ms or more here), which then ends that much before its time; a
// precise timer does not. A test that measures how long a limited wait lasted sees the difference.

#include <time.h>

namespace hxtest {

// A limit between atLeastMs and atLeastMs + 1000 (atLeastMs of 1000 or more).
inline int RoundSecondLimitMs(int atLeastMs)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long nowFractionMs = now.tv_nsec / 1000000;
    const long wanted = 25;
    const long end = (nowFractionMs + atLeastMs) % 1000;
    return atLeastMs + static_cast<int>((wanted - end + 1000) % 1000);
}

} // namespace hxtest
