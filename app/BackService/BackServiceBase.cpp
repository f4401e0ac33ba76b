#include "BackService/BackServiceBase.h"

BackServiceBase::BackServiceBase(QObject* parent) : QThread(parent) {}

BackServiceBase::~BackServiceBase()
{
    StopAndWait();
}

void BackServiceBase::SetInterval(int seconds)
{
    m_intervalMs = static_cast<qint64>(seconds) * 1000;
}

void BackServiceBase::Start()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> control(m_controlLock);
            if (!m_stopped)
                return;
            if (!isRunning()) {
                m_wake.Reset();
                m_stopped = false;
                start(QThread::InheritPriority);
                return;
            }
        }
        // A loop that has decided to end may still be leaving run(), where QThread::start would
        // do nothing. Wait for it outside the lock, which the loop may still take on its way out.
        wait();
    }
}

void BackServiceBase::Trigger()
{
    {
        std::lock_guard<std::mutex> control(m_controlLock);
        m_triggered = true;
    }
    // The loop sleeps until its countdown ends: woken, it waits for the next tick instead.
    m_wake.Wake();
}

void BackServiceBase::Stop()
{
    quit();
    m_stopped = true;
    m_wake.Wake();
    if (QThread::currentThread() == this)
        return;
    std::lock_guard<std::mutex> wait(m_runLock);
}

void BackServiceBase::StopAndWait()
{
    Stop();
    wait();
}

bool BackServiceBase::DoService()
{
    return false;
}

bool BackServiceBase::WaitUntil(qint64 deadlineMs)
{
    const qint64 left = deadlineMs - m_clock.elapsed();
    if (!m_stopped && left > 0 && m_wake.Wait(int(left))) {
        // Woken by a trigger or a stop: a stop sets its flag before it wakes, so it is seen
        // below; a later one wakes the next wait.
        m_wake.Reset();
    }
    return !m_stopped;
}

bool BackServiceBase::ContinueAfterStep(bool keepRunning)
{
    std::lock_guard<std::mutex> control(m_controlLock);
    if (keepRunning || m_triggered)
        return true;
    m_stopped = true;
    return false;
}

void BackServiceBase::run()
{
    std::lock_guard<std::mutex> running(m_runLock);
    for (;;) {
        // Ticks fall every 100 ms from here; the step runs at tick n + 1 of the countdown n, or
        // at the first tick after a trigger. The thread sleeps from one such tick to the next
        // instead of waking at every tick.
        const qint64 countdownEnd = m_intervalMs / kTickMs + 1;
        m_clock.start();
        qint64 tick = 0;
        for (;;) {
            const qint64 next = m_triggered.load() ? tick + 1 : countdownEnd;
            if (!WaitUntil(next * kTickMs))
                return;
            tick = m_clock.elapsed() / kTickMs;
            if (tick < next)
                continue; // woken early by a trigger
            tick = next;
            if ((m_triggered.load() && m_triggered.exchange(false)) || tick >= countdownEnd)
                break;
        }
        if (!ContinueAfterStep(DoService()))
            return;
    }
}
