#pragma once
// A wait of at most a given time that another thread can end at once: a futex on one word. An
// idle wait costs what a plain sleep costs (a condition variable's or a semaphore's timed wait
// costs a sixth to a third more), which matters for threads that tick for hours.

#include <atomic>

class TickWaiter {
public:
    // Waits up to timeoutMs unless Wake() came since the last Reset(); true when woken. A signal
    // delivered to the thread may end the wait early.
    bool Wait(int timeoutMs);
    // Ends every wait, now and until Reset().
    void Wake();
    void Reset() { m_word.store(0); }

private:
    std::atomic<int> m_word{0};
};
