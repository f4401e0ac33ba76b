#include "BackService/BackServiceBase.h"

#include <chrono>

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
    std::lock_guard<std::mutex> control(m_controlLock);
    m_triggered = true;
}

void BackServiceBase::Stop()
{
    quit();
    {
        std::lock_guard<std::mutex> tick(m_tickLock);
        m_stopped = true;
    }
    m_tickWake.notify_all();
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

bool BackServiceBase::WaitTick()
{
    std::unique_lock<std::mutex> tick(m_tickLock);
    m_tickWake.wait_for(tick, std::chrono::milliseconds(kTickMs), [this] { return m_stopped.load(); });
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
        qint64 ticksLeft = m_intervalMs / kTickMs;
        for (;;) {
            if (!WaitTick())
                return;
            if (m_triggered.exchange(false) || ticksLeft == 0)
                break;
            --ticksLeft;
        }
        if (!ContinueAfterStep(DoService()))
            return;
    }
}
