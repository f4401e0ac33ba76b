#pragma once
// The emulated dongle 6160 with a headset behind it, for the audio sources: a headset device
// object that the dongle builds for the connected device, a switch that makes the dongle refuse
// its audio-forwarding command a number of times, and collectors of the sources' signals.

#include <hxemu/Dongle6160Rig.h>

#include <HXDevice/Dongle6160.h>
#include <HXDevice/IBtDevice.h>
#include <HXDevice/IBtDeviceFactory.h>
#include <HXMultimedia/IHXAudioDevice.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace mmtest {

class FakeHeadset : public IBtDevice {
public:
    FakeHeadset(std::weak_ptr<IDongle> dongle) : IBtDevice(std::move(dongle), "A6150") {}
    bool MicrophoneState() override { return microphoneOn.load(); }
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::Bluetooth; }
    HXDeviceType::DeviceType DeviceType() override { return HXDeviceType::Headset6150; }
    std::string FirmwareVersion() override { return "1.0.0"; }
    std::string SN() override { return "HS-SN-7"; }
    bool Open() override { return true; }
    bool Close() override { return true; }
    // The headset reports its microphone switched on or muted.
    void ReportMicrophone(bool on)
    {
        microphoneOn.store(on);
        MicrophoneStateChangledSubscriber().on_next(on);
    }
    std::atomic<bool> microphoneOn{false};
};

class FakeHeadsetFactory : public IBtDeviceFactory {
public:
    std::shared_ptr<IBtDevice> Create(std::weak_ptr<IDongle> dongle) override
    {
        auto device = std::make_shared<FakeHeadset>(std::move(dongle));
        std::lock_guard<std::mutex> lock(mutex);
        last = device;
        return device;
    }
    std::shared_ptr<FakeHeadset> Last()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return last;
    }
    std::mutex mutex;
    std::shared_ptr<FakeHeadset> last;
};

// Values of one signal, collected on whichever thread emits them.
template <typename T>
class Collector {
public:
    void Add(const T& value)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_values.push_back(value);
            m_threads.push_back(std::this_thread::get_id());
        }
        m_changed.notify_all();
    }
    bool WaitForCount(size_t n, int timeoutMs = 5000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_values.size() >= n; });
    }
    // Runs the Qt event loop of this thread until n values arrived.
    bool PumpForCount(size_t n, int timeoutMs = 5000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Count() < n) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    std::vector<T> Values()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values;
    }
    std::vector<std::thread::id> Threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_values.clear();
        m_threads.clear();
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values.size();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<T> m_values;
    std::vector<std::thread::id> m_threads;
};

// Collects every signal of one source. direct: in the emitting thread; otherwise queued to
// the collecting thread.
struct SignalLog {
    void Attach(IHXAudioDevice* device, bool direct);
    Collector<AudioDataParam> audio;
    Collector<ConnectStateParam> connections;
    Collector<AudioDeviceState> states;
    Collector<bool> microphone;
    Collector<bool> microphoneAvailable;
};

class DongleAudioRig {
public:
    DongleAudioRig();
    ~DongleAudioRig();

    hxemu::Dongle6160Emulator& Emulator() { return m_rig.Emulator(); }
    std::shared_ptr<Dongle6160> dongle;
    std::shared_ptr<FakeHeadsetFactory> factory = std::make_shared<FakeHeadsetFactory>();

    // Connects a headset and waits until the dongle published its device object.
    std::shared_ptr<FakeHeadset> ConnectHeadset();
    // The next count audio-forwarding commands with value on are answered with a refusal.
    void RefuseForwarding(bool on, int count);
    // Sends one audio frame and keeps at most a few in flight: the HID node buffers only 64
    // reports, as hidraw does, and a test sends far faster than the dongle's 7.5 ms per frame.
    bool SendAudio(uint8_t channel, const std::vector<uint8_t>& frame);
    // Audio-forwarding commands (0x5557) with this value that the dongle received, refused or not.
    int ForwardingCommands(bool on) const;
    // The dongle leaves the USB bus, and the device manager closes it as it does for a removed
    // dongle (which lets go of its connected headset).
    void Unplug();

private:
    hxemu::Dongle6160Rig m_rig;
    hxrx::subscription m_audioCount;
    std::mutex m_audioMutex;
    std::condition_variable m_audioDelivered;
    size_t m_audioSent = 0;
    size_t m_audioReceived = 0;
    std::atomic<int> m_refuseOn{0};
    std::atomic<int> m_refuseOff{0};
    std::atomic<int> m_onCommands{0};
    std::atomic<int> m_offCommands{0};
};

} // namespace mmtest
