#pragma once
// A dongle whose SPP link leads to a speakerphone emulator: each written frame goes to the
// emulator, and its replies come back to the registered handlers, either on the writer's thread
// (Inline) or from the dongle's own delivery thread (Threaded, as the real dongle's event task).

#include <HXDevice/IBtDevice.h>
#include <HXDevice/IDongle.h>
#include <hxemu/BtSpeakerEmulator.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hxemu {

class LoopbackDongle : public IDongle {
public:
    enum class Delivery { Inline, Threaded };

    LoopbackDongle(std::shared_ptr<BtSpeakerEmulator> speaker, Delivery delivery);
    ~LoopbackDongle() override;

    // IHXTransfer
    bool IsOpen() override;
    int Write(const std::vector<uint8_t>& frame) override;

    // IHXDevice
    std::string ProductCode() override { return "A6160"; }
    std::string DeviceId() override;
    HXDeviceType::DeviceType DeviceType() override { return HXDeviceType::Dongle6160; }
    std::string FirmwareVersion() override { return "1.0"; }
    std::string SN() override { return "DONGLE0001"; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    std::vector<std::shared_ptr<IHXDevice>> ChildrenDevice() override { return {}; }

    // IDongle
    int ConnectBtDeviceCount() override { return m_spp.load() ? 1 : 0; }
    std::string ConnectBtName() override;
    std::vector<uint8_t> ConnectBtMacAddress() override;
    bool Reboot() override { return false; }
    bool IsConnectedSPP() override { return m_spp.load(); }
    std::shared_ptr<IBtDevice> ConnectDevice() override;
    bool MicrophoneAvailable() override { return m_microphoneAvailable.load(); }
    std::vector<uint8_t> MacAddress() override { return {1, 2, 3, 4, 5, 6}; }
    bool IsCrashed() override { return m_crashed.load(); }
    std::vector<uint8_t> CurrentConnectSPPUUID() override { return {}; }

    // Test controls.
    void SetSppConnected(bool up) { m_spp.store(up); }
    void SetOpen(bool open) { m_open.store(open); }
    void SetCrashed(bool crashed) { m_crashed.store(crashed); }
    void SetConnectName(std::string name);
    void SetConnectMac(std::vector<uint8_t> mac);
    void SetDeviceId(std::string id) override;
    void SetConnectDevice(std::weak_ptr<IBtDevice> device);
    void EmitMicrophoneAvailable(bool available);
    // Delay of the replies (Threaded only).
    void SetReplyDelay(std::chrono::milliseconds delay) { m_replyDelayUs.store(delay.count() * 1000); }
    // Sends a device-to-host frame as if the speakerphone had sent it.
    void Inject(const std::vector<uint8_t>& frame, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Waits until every queued frame has been delivered (Threaded).
    void Flush();
    int NameQueries() const { return m_nameQueries.load(); }
    int MacQueries() const { return m_macQueries.load(); }

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::vector<uint8_t> frame;
    };
    void Deliver(const std::vector<uint8_t>& frame) { OnDataReceived(frame); }
    void Enqueue(std::vector<uint8_t> frame, std::chrono::steady_clock::duration delay);
    void DeliveryLoop();

    std::shared_ptr<BtSpeakerEmulator> m_speaker;
    Delivery m_delivery;
    std::atomic<bool> m_spp{true};
    std::atomic<bool> m_open{true};
    std::atomic<bool> m_crashed{false};
    std::atomic<bool> m_microphoneAvailable{false};
    std::atomic<long long> m_replyDelayUs{0};
    std::atomic<int> m_nameQueries{0};
    std::atomic<int> m_macQueries{0};

    std::mutex m_stateMutex;
    std::string m_name = "Speaker";
    std::vector<uint8_t> m_mac = {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F};
    std::string m_deviceId = "DONGLEPATH";
    std::weak_ptr<IBtDevice> m_connectDevice;

    std::mutex m_queueMutex;
    std::condition_variable m_queueCondition;
    std::deque<Pending> m_queue;
    bool m_delivering = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace hxemu
