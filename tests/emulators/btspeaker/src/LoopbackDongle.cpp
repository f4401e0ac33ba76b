/*
 * Carries written frames to the speakerphone emulator and its replies back through OnDataReceived.
 * Inline replies arrive before Write returns; Threaded ones wait in a queue sorted by due time
 * until DeliveryLoop hands them over. The queue mutex covers the queue and the two flags that
 * DeliveryLoop and Flush wait on, and a separate state mutex covers the name, address, id and
 * connected device.
 */
#include <hxemu/LoopbackDongle.h>

#include <algorithm>

namespace hxemu {

LoopbackDongle::LoopbackDongle(std::shared_ptr<BtSpeakerEmulator> speaker, Delivery delivery)
    : IDongle(nullptr), m_speaker(std::move(speaker)), m_delivery(delivery)
{
    if (m_delivery == Delivery::Threaded)
        m_thread = std::thread([this] { DeliveryLoop(); });
}

LoopbackDongle::~LoopbackDongle()
{
    {
        // Setting the flag under the lock keeps the thread from missing it between its check and
        // its wait.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stop = true;
    }
    m_queueCondition.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool LoopbackDongle::IsOpen()
{
    return m_open.load();
}

int LoopbackDongle::Write(const std::vector<uint8_t>& frame)
{
    if (!m_spp.load() || !m_open.load())
        return 0; // refused, as the dongle refuses while the link is down
    // Without a speaker the frame is accepted and gets no reply.
    std::vector<std::vector<uint8_t>> replies = m_speaker ? m_speaker->OnCommandFrame(frame)
                                                          : std::vector<std::vector<uint8_t>>();
    for (auto& reply : replies) {
        if (m_delivery == Delivery::Inline)
            Deliver(reply);
        else
            Enqueue(std::move(reply), std::chrono::microseconds(m_replyDelayUs.load()));
    }
    return static_cast<int>(frame.size());
}

void LoopbackDongle::Inject(const std::vector<uint8_t>& frame, std::chrono::milliseconds delay)
{
    // Inline delivery ignores the delay and runs the handlers on the caller's thread.
    if (m_delivery == Delivery::Inline)
        Deliver(frame);
    else
        Enqueue(frame, delay);
}

void LoopbackDongle::Enqueue(std::vector<uint8_t> frame, std::chrono::steady_clock::duration delay)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // A frame queued with 50 ms delay is overtaken by one queued just after it with none.
        Pending pending{std::chrono::steady_clock::now() + delay, std::move(frame)};
        // Keep the queue ordered by due time; equal times keep their order.
        auto at = std::upper_bound(m_queue.begin(), m_queue.end(), pending.due,
                                   [](const auto& due, const Pending& p) { return due < p.due; });
        m_queue.insert(at, std::move(pending));
    }
    m_queueCondition.notify_all();
}

void LoopbackDongle::DeliveryLoop()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    for (;;) {
        // Checked before the queue, so frames still waiting at destruction are dropped.
        if (m_stop)
            return;
        if (m_queue.empty()) {
            m_queueCondition.wait(lock);
            continue;
        }
        // The wait ends at the due time or on a notification; either way the loop starts over,
        // since an earlier frame may now be in front.
        if (m_queue.front().due > std::chrono::steady_clock::now()) {
            m_queueCondition.wait_until(lock, m_queue.front().due);
            continue;
        }
        std::vector<uint8_t> frame = std::move(m_queue.front().frame);
        m_queue.pop_front();
        // The frame has left the queue but not reached the handlers yet; this flag keeps Flush
        // waiting for it.
        m_delivering = true;
        // Delivery runs unlocked, so a handler can call Write or Inject, which take this mutex to
        // queue more.
        lock.unlock();
        Deliver(frame);
        lock.lock();
        m_delivering = false;
        m_queueCondition.notify_all();
    }
}

void LoopbackDongle::Flush()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    // Also waits out frames with a delay, and returns at once for Inline, whose queue stays empty.
    // Calling it from a handler on the delivery thread would block, as m_delivering clears only
    // after the handler returns.
    m_queueCondition.wait(lock, [this] { return m_stop || (m_queue.empty() && !m_delivering); });
}

std::string LoopbackDongle::DeviceId()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_deviceId;
}

void LoopbackDongle::SetDeviceId(std::string id)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_deviceId = std::move(id);
}

std::string LoopbackDongle::ConnectBtName()
{
    ++m_nameQueries;
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_name;
}

std::vector<uint8_t> LoopbackDongle::ConnectBtMacAddress()
{
    ++m_macQueries;
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_mac;
}

std::shared_ptr<IBtDevice> LoopbackDongle::ConnectDevice()
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // Null once the device is gone, as the dongle holds only a weak reference.
    return m_connectDevice.lock();
}

void LoopbackDongle::SetConnectName(std::string name)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_name = std::move(name);
}

void LoopbackDongle::SetConnectMac(std::vector<uint8_t> mac)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_mac = std::move(mac);
}

void LoopbackDongle::SetConnectDevice(std::weak_ptr<IBtDevice> device)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_connectDevice = std::move(device);
}

void LoopbackDongle::EmitMicrophoneAvailable(bool available)
{
    // Stored before the event, so a subscriber that calls MicrophoneAvailable already reads the
    // new value.
    m_microphoneAvailable.store(available);
    MicrophoneAvailableSubscriber().on_next(available);
}

} // namespace hxemu
