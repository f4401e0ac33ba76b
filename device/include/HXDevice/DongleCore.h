#pragma once
// The dongle's protocol core: the request/response engine over the dongle's HID transfer, with
// the operations that carry a Bluetooth frame to the dongle and that drive its firmware update.

#include <HXDevice/DongleTypes.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IDeviceEventSubscriber.h>
#include <HXLogger/HXLogger.h>

#include <any>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class IHXTransfer;
class DongleSyncCore;

class HXDEVICE_EXPORT DongleCore {
public:
    using Cmd = DongleTypes::Cmd6150Dongle;
    using Event = DongleTypes::Event6150Dongle;
    // Pauses the calling thread for the given milliseconds (tests replace it).
    using Sleeper = std::function<void(unsigned int)>;

    static constexpr unsigned int kBluetoothAckTimeoutMs = 1000;
    static constexpr unsigned int kFragmentIntervalMs = 500;
    static constexpr unsigned int kUpgradeModeTimeoutMs = 10000;
    static constexpr std::size_t kFragmentData = 60;
    // The remaining-fragments byte counts at most 255 followers.
    static constexpr std::size_t kMaxBluetoothFrame = 256 * kFragmentData;

    DongleCore(std::shared_ptr<IHXTransfer> transfer, std::shared_ptr<HXLog::HXLogger> logger);
    ~DongleCore();
    DongleCore(const DongleCore&) = delete;
    DongleCore& operator=(const DongleCore&) = delete;

    bool Open();
    bool Close();
    void SetSubscriber(IDeviceEventSubscriber<Event>* subscriber);
    void SetSleeper(Sleeper sleeper);
    // Through the sleeper when one is set, else a real sleep.
    void Pause(unsigned int ms);

    // One request under the request mutex: drops a stale reply of the expected id, writes the
    // report and waits for the reply. A reply of another type than out gives 8; a payload of
    // more than 62 bytes gives 4 and nothing is written. The out value is untouched on failure.
    int Request(Cmd command, const std::vector<uint8_t>& payload, Event expected, bool& out, unsigned int timeoutMs);
    int Request(Cmd command, const std::vector<uint8_t>& payload, Event expected, int& out, unsigned int timeoutMs);
    int Request(Cmd command, const std::vector<uint8_t>& payload, Event expected, std::vector<uint8_t>& out,
                unsigned int timeoutMs);
    int Request(Cmd command, const std::vector<uint8_t>& payload, Event expected, std::string& out,
                unsigned int timeoutMs);
    int Request(Cmd command, const std::vector<uint8_t>& payload, Event expected,
                DongleTypes::EVTBTAudioChannelParam& out, unsigned int timeoutMs);

    // Writes one command report without waiting (and without the request mutex): 0 written,
    // 1 the transport failed, 3 not open, 4 a payload of more than 62 bytes.
    int Send(Cmd command, const std::vector<uint8_t>& payload);
    // Writes a report as it stands (the firmware data reports), through the core's write.
    int WriteReport(const std::vector<uint8_t>& report);

    // Waits for a reply of the id (0: do not wait); the entry is emptied afterwards.
    int WaitEvent(Event id, bool& out, unsigned int timeoutMs);
    int WaitEvent(Event id, int& out, unsigned int timeoutMs);
    void ResetEvent(Event id);

    // Carries one Bluetooth frame in 0x5561 fragments and waits for the dongle's
    // acknowledgement: 0 delivered, 6 not acknowledged with 1, 2 no acknowledgement, 4 a frame
    // too long to describe, or the failed write's result.
    int WriteBluetoothData(const std::vector<uint8_t>& frame);

    // Firmware update: asks for update mode (0x5555, reply 0x5502) under the request mutex.
    int EnterUpgradeMode(uint8_t mode, bool& entered);
    // True when a load warning (0x5560 with 255) was waiting; the entry is emptied.
    bool IsLoadWarning();
    // Waits for the dongle's verdict (0x5501).
    int WaitUpgradeResult(unsigned int timeoutMs, bool& succeeded);

    int LastResult() const { return m_lastResult.load(); }

private:
    template <typename T>
    int TypedRequest(Cmd command, const std::vector<uint8_t>& payload, Event expected, T& out, unsigned int timeoutMs);
    template <typename T>
    int TypedWait(Event id, T& out, unsigned int timeoutMs);
    int Transmit(const std::vector<uint8_t>& payload, Cmd command);

    std::shared_ptr<DongleSyncCore> m_core;
    std::atomic<int> m_lastResult{0};
    std::mutex m_requestMutex;
    std::shared_ptr<HXLog::HXLogger> m_logger;
    Sleeper m_sleeper;
    std::mutex m_sleeperMutex;
};
