#pragma once
// Waiting for a signal that another thread emits. QSignalSpy::wait counts from the moment it is
// called, so a signal that came between the action and the wait is never seen and the wait runs
// out; this waits until the spy holds `count` signals, those already received included.

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

namespace hxtest {

inline bool WaitForSignals(QSignalSpy& spy, int timeoutMs, int count = 1)
{
    QDeadlineTimer deadline(timeoutMs);
    while (spy.count() < count) {
        if (deadline.hasExpired())
            return false;
        spy.wait(int(qBound<qint64>(1, deadline.remainingTime(), 50)));
    }
    return true;
}

} // namespace hxtest
