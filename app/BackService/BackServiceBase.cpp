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
    std::lock_guard<std::mutex> control(m_controlLock);
    m_triggered = true;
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

bool BackServiceBase::WaitTick()
{
    if (!m_stopped)
        m_wake.Wait(kTickMs);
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
            if ((m_triggered.load() && m_triggered.exchange(false)) || ticksLeft == 0)
                break;
            --ticksLeft;
        }
        if (!ContinueAfterStep(DoService()))
            return;
    }
}
