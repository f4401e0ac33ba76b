/*
 * Each kind has one slot guarded by m_mutex: the setters fill it and wake run(), which empties
 * both slots, calls m_write and puts a refused value back.
 */
#include "Camera/WbFocusWriter.h"

WbFocusWriter::WbFocusWriter(Write write) : m_write(std::move(write))
{
    // Started in the body, once all members are initialised, because run() uses the mutex and the
    // flags at once.
    m_thread = std::thread([this] { run(); });
}

WbFocusWriter::~WbFocusWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void WbFocusWriter::setPending(Kind kind, int value)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        (kind == Kind::WhiteBalance ? m_whiteBalance : m_focus) = value;
    }
    m_wake.notify_all();
}

void WbFocusWriter::setCameraReady(bool ready)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ready = ready;
    }
    m_wake.notify_all();
}

void WbFocusWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || (m_ready && (m_whiteBalance != 0 || m_focus != 0)); });
        if (m_stop)
            return;
        const int whiteBalance = m_whiteBalance;
        const int focus = m_focus;
        m_whiteBalance = 0;
        m_focus = 0;
        // The write runs unlocked, so a slider can store a newer value without waiting for the
        // camera.
        lock.unlock();
        const bool whiteBalanceTaken = whiteBalance == 0 || m_write(Kind::WhiteBalance, whiteBalance);
        const bool focusTaken = focus == 0 || m_write(Kind::Focus, focus);
        lock.lock();
        // The camera went away between the check and the write: keep what nobody replaced.
        if (!whiteBalanceTaken && m_whiteBalance == 0)
            m_whiteBalance = whiteBalance;
        if (!focusTaken && m_focus == 0)
            m_focus = focus;
        // Without this the value put back would satisfy the wait at once, and the loop would spin
        // while no camera is there.
        if (!whiteBalanceTaken || !focusTaken)
            m_ready = false;
    }
}
