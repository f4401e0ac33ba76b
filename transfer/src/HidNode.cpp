/*
 * Shares one open HID device node among several subscribers. Acquire() returns the live node for a
 * path or opens a new one, whose reader thread takes reports from the device and lets Route() copy
 * them into the matching subscription queues. Read() waits on a queue, not on the device. m_mutex
 * guards the subscriptions and the stop and failure flags, while m_ioMutex serialises writes and
 * the feature and input report requests.
 */
#include "HidNode.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace HXHid {

namespace {

std::mutex g_registryMutex;
// Weak references, so the registry does not keep a node open after its last user lets go.
std::map<std::string, std::weak_ptr<HidNode>> g_registry;

} // namespace

std::shared_ptr<HidNode> HidNode::Acquire(const std::string& nodePath)
{
    // Held across the open, so two callers asking for the same path cannot both open the device.
    std::lock_guard<std::mutex> lock(g_registryMutex);
    auto it = g_registry.find(nodePath);
    if (it != g_registry.end()) {
        std::shared_ptr<HidNode> node = it->second.lock();
        // A failed node has lost its reader and cannot recover, so a fresh one takes its place in
        // the registry.
        if (node && !node->Failed())
            return node;
    }
    std::shared_ptr<IHidDeviceOpener> opener = HidDeviceOpener();
    std::unique_ptr<IHidDevice> device = opener ? opener->Open(nodePath) : nullptr;
    if (!device)
        return nullptr;
    std::shared_ptr<HidNode> node(new HidNode(nodePath, std::move(device)));
    g_registry[nodePath] = node;
    return node;
}

HidNode::HidNode(std::string nodePath, std::unique_ptr<IHidDevice> device)
    : m_nodePath(std::move(nodePath)), m_device(std::move(device))
{
    m_reader = std::thread([this] { ReaderLoop(); });
}

HidNode::~HidNode()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    // A wake asked before the reader's next read starts ends that read.
    m_device->WakeRead();
    if (m_reader.joinable())
        m_reader.join();
    {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        auto it = g_registry.find(m_nodePath);
        // The entry may already belong to a newer node that replaced this one after a failure;
        // only an expired entry is removed.
        if (it != g_registry.end() && it->second.expired())
            g_registry.erase(it);
    }
    m_device.reset();
}

void HidNode::ReaderLoop()
{
    std::vector<uint8_t> buffer(4096);
    // A device whose read cannot be woken is read in slices of kReaderPollMs, so that m_stop is
    // noticed between them.
    const int timeoutMs = m_device->CanWakeRead() ? -1 : kReaderPollMs;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
        }
        int n = m_device->Read(buffer.data(), buffer.size(), timeoutMs);
        if (n > 0) {
            Route(buffer.data(), static_cast<size_t>(n));
        } else if (n < 0) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_failed = true;
            m_changed.notify_all();
            return;
        }
    }
}

void HidNode::Route(const uint8_t* report, size_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint8_t id = report[0];
    for (auto& entry : m_subscriptions) {
        Subscription& s = entry.second;
        // The first byte is taken as the report id and looked up in a bit set: id 18 is bit 2 of
        // byte 2. A subscription to every report skips this test.
        if (!s.everyReport && !(s.ids[id / 8] & (1u << (id % 8))))
            continue;
        // A slow subscriber loses its oldest reports first, and the other queues are unaffected.
        if (s.queue.size() >= kQueueLimit)
            s.queue.pop_front();
        s.queue.emplace_back(report, report + length);
    }
    m_changed.notify_all();
}

bool HidNode::Failed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failed;
}

int HidNode::SubscribeAll()
{
    return AddSubscription(true, ReportIds{});
}

int HidNode::Subscribe(const ReportIds& ids)
{
    return AddSubscription(false, ids);
}

int HidNode::AddSubscription(bool everyReport, const ReportIds& ids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Numbers count upwards, so a handle kept after Unsubscribe() does not match a later
    // subscription.
    int id = m_nextSubscription++;
    Subscription& subscription = m_subscriptions[id];
    subscription.everyReport = everyReport;
    subscription.ids = ids;
    return id;
}

void HidNode::Unsubscribe(int subscription)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_subscriptions.erase(subscription);
    }
    // Wakes a Read() still waiting on the erased subscription, which then returns -1.
    m_changed.notify_all();
}

void HidNode::WakeReads()
{
    // Taking the lock orders the wake after a reader's look at its flag.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
    }
    m_changed.notify_all();
}

int HidNode::Read(int subscription, uint8_t* buffer, size_t length, int timeoutMs,
                  const std::atomic<bool>* cancel)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto cancelled = [&] { return cancel && cancel->load(); };
    auto ready = [&] {
        auto it = m_subscriptions.find(subscription);
        return it == m_subscriptions.end() || !it->second.queue.empty() || m_failed || m_stop || cancelled();
    };
    if (timeoutMs < 0)
        m_changed.wait(lock, ready);
    else if (!m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready))
        return 0;
    // Looked up again because the wait releases the lock and the subscription may have been erased
    // meanwhile.
    auto it = m_subscriptions.find(subscription);
    if (it == m_subscriptions.end())
        return -1;
    // Queued reports come before a failure or a cancel: the -1 appears once the queue is drained,
    // and a cancel gives 0.
    if (it->second.queue.empty())
        return m_failed || m_stop ? -1 : 0;
    std::vector<uint8_t> report = std::move(it->second.queue.front());
    it->second.queue.pop_front();
    // A report longer than the buffer is cut, and its remainder is dropped with it: 64 bytes read
    // into 16 give 16.
    size_t n = std::min(length, report.size());
    if (n)
        std::memcpy(buffer, report.data(), n);
    return static_cast<int>(n);
}

int HidNode::Write(const uint8_t* data, size_t length)
{
    // A separate lock from m_mutex, so a slow transfer does not stop the reader from routing
    // reports.
    std::lock_guard<std::mutex> lock(m_ioMutex);
    return m_device->Write(data, length);
}

int HidNode::GetFeatureReport(uint8_t* buffer, size_t length)
{
    std::lock_guard<std::mutex> lock(m_ioMutex);
    return m_device->GetFeatureReport(buffer, length);
}

int HidNode::GetInputReport(uint8_t* buffer, size_t length)
{
    std::lock_guard<std::mutex> lock(m_ioMutex);
    return m_device->GetInputReport(buffer, length);
}

} // namespace HXHid
