/*
 * Runs a request and reply loopback in memory: a write is logged and handed to the device function
 * on the caller's thread, and the reports it returns join a queue that read() empties from the
 * front. One mutex guards the open flag, the log and the queue, and a condition variable wakes a
 * reader on new reports or on close. While closed, write() and read() return -2.
 */
#include "EmuReportTransfer.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace hxemu {

bool EmuReportTransfer::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = !m_openFails;
    return m_open;
}

void EmuReportTransfer::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = false;
    m_ready.notify_all();
}

bool EmuReportTransfer::IsOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

int EmuReportTransfer::write(uint8_t* data, int length)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_open)
            return -2;
        if (m_writeFails)
            return -1;
        m_written.emplace_back(data, data + length);
    }
    // Called without the mutex, so the device function may itself call inject() or written()
    // without a deadlock.
    auto replies = m_device(data, static_cast<size_t>(length));
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& report : replies)
        m_reports.push_back(std::move(report));
    m_ready.notify_all();
    return length;
}

int EmuReportTransfer::read(uint8_t* buffer, int length, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_open)
        return -2;
    if (!m_ready.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                          [this] { return !m_reports.empty() || !m_open; }))
        return 0;
    // A close during the wait wins over reports still queued.
    if (!m_open)
        return -1;
    std::vector<uint8_t> report = std::move(m_reports.front());
    m_reports.pop_front();
    // The whole report is popped even if length is smaller, so its tail is lost.
    int count = std::min(length, static_cast<int>(report.size()));
    std::memcpy(buffer, report.data(), static_cast<size_t>(count));
    return count;
}

void EmuReportTransfer::inject(std::vector<uint8_t> report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reports.push_back(std::move(report));
    m_ready.notify_all();
}

int EmuReportTransfer::writes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_written.size());
}

std::vector<std::vector<uint8_t>> EmuReportTransfer::written() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_written;
}

} // namespace hxemu
