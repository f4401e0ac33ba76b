/*
 * Models one hidraw node as a queue of input reports, a log of writes and two tables of prepared
 * answers. Handles share the device and its input queue, so a queued report goes to a single
 * reader. One mutex guards the state, and one condition variable serves both waiting reads and
 * WaitForWrites, which is why changes notify all waiters. Once disconnected, a device stays so.
 */
#include <hxemu/FakeHidDevice.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace hxemu {

void FakeHidDevice::PushInputReport(const Report& report)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // As on hidraw, a report that arrives while no handle is open is lost.
        if (m_disconnected || m_openHandles == 0)
            return;
        m_input.push_back(report);
    }
    m_changed.notify_all();
}

void FakeHidDevice::SetWriteHandler(WriteHandler handler)
{
    // A write that has already copied the previous handler still calls it after this returns.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writeHandler = std::move(handler);
}

void FakeHidDevice::SetFeatureReport(uint8_t reportId, const Report& report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_features[reportId] = report;
}

void FakeHidDevice::SetInputReport(uint8_t reportId, const Report& report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inputReports[reportId] = report;
}

void FakeHidDevice::SetWriteFails(bool fails)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writeFails = fails;
}

void FakeHidDevice::SetWriteRefuser(WriteRefuser refuser)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writeRefuser = std::move(refuser);
}

void FakeHidDevice::SetWakeable(bool wakeable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wakeable = wakeable;
}

bool FakeHidDevice::Wakeable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_wakeable;
}

void FakeHidDevice::Disconnect()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_disconnected = true;
        // Unread reports are discarded, so none is delivered after the unplug.
        m_input.clear();
    }
    m_changed.notify_all();
}

bool FakeHidDevice::Disconnected() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_disconnected;
}

std::vector<FakeHidDevice::Report> FakeHidDevice::Writes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}

bool FakeHidDevice::WaitForWrites(size_t n, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counts the writes since the device was created, not since this call: if two were logged
    // before, waiting for n = 2 returns at once.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_writes.size() >= n; });
}

size_t FakeHidDevice::PendingInputReports() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_input.size();
}

std::vector<int> FakeHidDevice::ReadTimeouts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<int>(m_readTimeouts.begin(), m_readTimeouts.end());
}

int FakeHidDevice::OpenCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openCount;
}

int FakeHidDevice::OpenHandles() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openHandles;
}

void FakeHidDevice::HandleOpened()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_openCount;
    ++m_openHandles;
}

void FakeHidDevice::HandleClosed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Closing the last handle drops what was not read, so the next open starts with an empty
    // queue. Each call must match one HandleOpened, or the count no longer tells whether anyone is
    // listening.
    if (--m_openHandles == 0)
        m_input.clear();
}

void FakeHidDevice::Wake(ReadWake& wake)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag persists until a read consumes it, so a wake that comes just before the read
        // starts is not lost. Several wakes before that read count as one.
        wake.pending = true;
    }
    m_changed.notify_all();
}

int FakeHidDevice::Read(uint8_t* buffer, size_t length, int timeoutMs, ReadWake* wake)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Keeps the log bounded: the 65th read pushes out the first timeout.
    if (m_readTimeouts.size() >= kKeptReadTimeouts)
        m_readTimeouts.pop_front();
    m_readTimeouts.push_back(timeoutMs);
    auto ready = [&] { return m_disconnected || !m_input.empty() || (wake && wake->pending); };
    // A negative timeout waits without limit, and 0 only polls.
    if (timeoutMs < 0)
        m_changed.wait(lock, ready);
    else if (!m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready))
        return 0;
    // The wake is tested first and used up here. Reports already queued stay for the next read,
    // and on a disconnected device this read returns 0 and the next one -1.
    if (wake && wake->pending) {
        wake->pending = false;
        return 0;
    }
    if (m_disconnected)
        return -1;
    Report report = std::move(m_input.front());
    m_input.pop_front();
    // A report longer than the buffer is cut and its tail lost: 64 bytes read into 16 return 16,
    // and the other 48 do not come with the next read.
    size_t n = std::min(length, report.size());
    // An empty report has no data to copy (and may have no storage).
    if (n > 0)
        std::memcpy(buffer, report.data(), n);
    return static_cast<int>(n);
}

int FakeHidDevice::Write(const uint8_t* data, size_t length)
{
    WriteHandler handler;
    Report report(data, data + length);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The refuser runs with the device locked, so it must not call the device's own methods. A
        // refused write is neither logged nor passed to the handler.
        if (m_disconnected || m_writeFails || (m_writeRefuser && m_writeRefuser(report)))
            return -1;
        m_writes.push_back(report);
        handler = m_writeHandler;
    }
    m_changed.notify_all();
    // Called without the lock, since an emulator answers from here through PushInputReport, which
    // takes it. The report is already in the log by then.
    if (handler)
        handler(report);
    return static_cast<int>(length);
}

// The caller must hold m_mutex. On entry the first buffer byte names the wanted report id, hence
// the refusal of a zero length; the stored answer then overwrites the buffer from that byte on. An
// id with no prepared answer gives -1, and a long answer is cut to the buffer.
int FakeHidDevice::Answer(const std::map<uint8_t, Report>& table, uint8_t* buffer, size_t length)
{
    if (m_disconnected || length == 0)
        return -1;
    auto it = table.find(buffer[0]);
    if (it == table.end())
        return -1;
    size_t n = std::min(length, it->second.size());
    std::memcpy(buffer, it->second.data(), n);
    return static_cast<int>(n);
}

int FakeHidDevice::GetFeatureReport(uint8_t* buffer, size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Answer(m_features, buffer, length);
}

int FakeHidDevice::GetInputReport(uint8_t* buffer, size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Answer(m_inputReports, buffer, length);
}

} // namespace hxemu
