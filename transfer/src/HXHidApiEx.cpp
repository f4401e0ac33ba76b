/*
 * Wraps one shared HID collection and offers its reports in two ways. OpenTransfer() opens the
 * collection and starts a background task that hands reports to OnDataReceived(), while
 * OpenTransferEx() with a nonzero mode starts no task and leaves the caller to pull reports
 * through ReadEvent(). The lower-case methods pass straight through to the collection. Closing and
 * destruction both wait for the task, because it works on this object through a raw pointer.
 */
#include <HXTransfer/HXHidApiEx.h>
#include <HXTransfer/HidApiEx.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr int kReportSize = 64;

} // namespace

HXHidApiEx::HXHidApiEx(std::shared_ptr<HXHidApi> hid) : m_hid(std::move(hid)) {}

HXHidApiEx::~HXHidApiEx()
{
    // A transport destroyed while open stops its task; the shared collection stays as it is.
    m_stopTask = true;
    // The task may be blocked in a read without a time limit, so the flag alone would go
    // unnoticed. It is set first so that the woken read finds it.
    if (m_hid)
        m_hid->WakeReads();
    WaitReceiveTask();
}

std::shared_ptr<HXHidApiEx> HXHidApiEx::Create(std::shared_ptr<HXHidApi> hid)
{
    if (!hid)
        return nullptr;
    return std::shared_ptr<HXHidApiEx>(new HXHidApiEx(std::move(hid)));
}

std::shared_ptr<HXHidApiEx> HXHidApiEx::Create(uint16_t vid, uint16_t pid, uint16_t usagePage)
{
    return Create(HXHidApi::Create(vid, pid, usagePage));
}

std::shared_ptr<HXHidApiEx> HXHidApiEx::Create(const char* path)
{
    return Create(HXHidApi::Create(path));
}

std::vector<std::shared_ptr<HXHidApiEx>> HXHidApiEx::Enum(uint16_t vid, uint16_t pid, uint16_t usagePage)
{
    std::vector<std::shared_ptr<HXHidApiEx>> result;
    for (auto& hid : HXHidApi::Enum(vid, pid, usagePage))
        result.push_back(Create(std::move(hid)));
    return result;
}

bool HXHidApiEx::OpenTransfer()
{
    if (IsOpen())
        return true;
    if (!m_hid || !m_hid->Open())
        return false;
    m_eventMode = false;
    StartReceiveTask();
    return true;
}

bool HXHidApiEx::CloseTransfer()
{
    // The close comes before the wait: m_stopTask is not set here, so the task ends because its
    // read returns or IsOpen() turns false. Waiting first could block for good. The wait also runs
    // when the collection is already closed, since the task may still be finishing.
    if (IsOpen())
        m_hid->Close();
    WaitReceiveTask();
    return true;
}

bool HXHidApiEx::IsOpen()
{
    return m_hid && m_hid->IsOpen();
}

int HXHidApiEx::Write(const std::vector<uint8_t>& data)
{
    if (!m_hid)
        return -2;
    return m_hid->Write(data.data(), static_cast<unsigned>(data.size()));
}

// Asks the device for an input report instead of taking one from the read queue. On zero or an
// error, data keeps its old content, whereas ReadEvent() empties it.
int HXHidApiEx::Read(std::vector<uint8_t>& data)
{
    if (!m_hid)
        return -2;
    uint8_t buffer[kReportSize] = {0};
    int n = m_hid->GetInputReport(buffer, sizeof buffer);
    if (n > 0)
        data.assign(buffer, buffer + n);
    return n;
}

bool HXHidApiEx::open()
{
    return m_hid && m_hid->Open();
}

void HXHidApiEx::close()
{
    if (m_hid)
        m_hid->Close();
}

int HXHidApiEx::write(uint8_t* data, int length)
{
    if (!m_hid)
        return -2;
    // Checked before the cast, which would turn -1 into 4294967295.
    if (length < 0)
        return -1;
    return m_hid->Write(data, static_cast<unsigned>(length));
}

int HXHidApiEx::read(uint8_t* buffer, int length, int timeoutMs)
{
    if (!m_hid)
        return -2;
    if (length < 0)
        return -1;
    return m_hid->Read(buffer, static_cast<unsigned>(length), timeoutMs);
}

bool HXHidApiEx::OpenTransferEx(int mode)
{
    if (mode == 0)
        return OpenTransfer();
    // Marks event mode even if the open below fails; ReadEvent() and ClearEvent() depend on this
    // flag, and OpenTransfer() clears it when it opens the collection.
    m_eventMode = true;
    if (!IsOpen() && m_hid)
        m_hid->Open();
    return IsOpen();
}

int HXHidApiEx::ReadEvent(std::vector<uint8_t>& data, int timeoutMs)
{
    if (!m_eventMode)
        return -3;
    if (!m_hid)
        return -2;
    uint8_t buffer[kReportSize] = {0};
    int n = m_hid->Read(buffer, sizeof buffer, timeoutMs);
    data.assign(buffer, buffer + (n > 0 ? n : 0));
    return n;
}

void HXHidApiEx::ClearEvent()
{
    if (!m_eventMode || !m_hid)
        return;
    uint8_t buffer[kReportSize];
    // Discards queued reports until a read brings nothing within 1 ms or fails.
    for (;;) {
        std::fill(buffer, buffer + kReportSize, 0);
        if (m_hid->Read(buffer, sizeof buffer, 1) <= 0)
            return;
    }
}

void HXHidApiEx::StartReceiveTask()
{
    std::lock_guard<std::mutex> lock(m_taskMutex);
    // A finished task leaves a valid future behind, so validity alone does not mean it is running;
    // a zero wait tells the two apart.
    if (m_receiveTask.valid() &&
        m_receiveTask.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    m_stopTask = false;
    // The async policy forces a separate thread. A deferred task would run inside the first wait()
    // and deliver nothing until then.
    m_receiveTask = std::async(std::launch::async, [this] { ReceiveLoop(); });
}

void HXHidApiEx::ReceiveLoop()
{
    m_taskThread = std::this_thread::get_id();
    // Holds its own reference, so the collection outlives the loop.
    std::shared_ptr<HXHidApi> hid = m_hid;
    uint8_t buffer[kReportSize];
    while (!m_stopTask && hid && hid->IsOpen()) {
        std::fill(buffer, buffer + kReportSize, 0);
        // Waits for a report, a close, the device's removal or a stop (then 0).
        int n = hid->Read(buffer, sizeof buffer, -1, m_stopTask);
        if (n < 0)
            break;
        if (n > 0)
            OnDataReceived(std::vector<uint8_t>(buffer, buffer + n));
    }
    // Thread ids can be reused after a thread ends; a stale one could make WaitReceiveTask()
    // mistake another thread for the task and skip the wait.
    m_taskThread = std::thread::id();
}

void HXHidApiEx::WaitReceiveTask()
{
    // From a handler on the task itself: the task ends once the delivery returns.
    if (std::this_thread::get_id() == m_taskThread)
        return;
    std::future<void> task;
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        if (!m_receiveTask.valid())
            return;
        // Keep a shared state behind for StartReceiveTask's "still running" check.
        task = std::move(m_receiveTask);
    }
    // Waits without m_taskMutex, so a concurrent StartReceiveTask() is not held up by a long
    // delivery.
    task.wait();
}

std::string HXHidApiEx::Manufacturer() const { return m_hid ? HXHid::WideToUtf8(m_hid->Manufacturer()) : std::string(); }
std::string HXHidApiEx::Product() const { return m_hid ? HXHid::WideToUtf8(m_hid->Product()) : std::string(); }
std::string HXHidApiEx::SerialNumber() const { return m_hid ? HXHid::WideToUtf8(m_hid->SerialNumber()) : std::string(); }
std::string HXHidApiEx::Path() const { return m_hid ? m_hid->Path() : std::string(); }
std::string HXHidApiEx::UsbParentInfo() const { return m_hid ? m_hid->UsbParentInfo() : std::string(); }
uint16_t HXHidApiEx::Vid() const { return m_hid ? m_hid->Vid() : 0; }
uint16_t HXHidApiEx::Pid() const { return m_hid ? m_hid->Pid() : 0; }
