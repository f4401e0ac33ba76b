#pragma once
// One open hidraw node shared by every open collection of it. hidraw hands every input report
// to every open handle, so a node is opened once; its reader routes each report to the
// collections that declare its report id, each buffering the last kQueueLimit reports.

#include <HXTransfer/IHidDevice.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace HXHid {

class HidNode {
public:
    using ReportIds = std::array<uint8_t, 32>;  // bit n of byte n/8: report id n

    // The node's shared handle, opened through the installed opener; null when it cannot open.
    static std::shared_ptr<HidNode> Acquire(const std::string& nodePath);
    ~HidNode();

    // A subscription gets every input report of the node, or only those whose first byte (the
    // report id) is in ids.
    int SubscribeAll();
    int Subscribe(const ReportIds& ids);
    // Wakes a pending Read of the subscription (it returns -1).
    void Unsubscribe(int subscription);
    // One report of the subscription: bytes, 0 on timeout, -1 after an error or unsubscribe.
    // With cancel, also 0 once cancel is true and WakeReads was called after it was set.
    int Read(int subscription, uint8_t* buffer, size_t length, int timeoutMs,
             const std::atomic<bool>* cancel = nullptr);
    // Makes every pending Read look at its cancel flag again.
    void WakeReads();
    int Write(const uint8_t* data, size_t length);
    int GetFeatureReport(uint8_t* buffer, size_t length);
    int GetInputReport(uint8_t* buffer, size_t length);
    // The node's read failed (device removed); it is not handed out again.
    bool Failed();

    static constexpr size_t kQueueLimit = 64;
    // How long one read of a device that cannot be woken waits before the reader checks whether
    // to stop; a device that can be woken is read without a timeout.
    static constexpr int kReaderPollMs = 50;

private:
    struct Subscription {
        bool everyReport = false;
        ReportIds ids{};
        std::deque<std::vector<uint8_t>> queue;
    };

    HidNode(std::string nodePath, std::unique_ptr<IHidDevice> device);
    void ReaderLoop();
    void Route(const uint8_t* report, size_t length);
    int AddSubscription(bool everyReport, const ReportIds& ids);

    const std::string m_nodePath;
    std::unique_ptr<IHidDevice> m_device;
    std::mutex m_ioMutex;  // writes and report requests

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<int, Subscription> m_subscriptions;
    int m_nextSubscription = 1;
    bool m_failed = false;
    bool m_stop = false;
    std::thread m_reader;
};

} // namespace HXHid
