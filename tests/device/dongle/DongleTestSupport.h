/*
 * Frames travel through these classes in a loop: FakeBtDevice sends through the dongle's Write,
 * the emulator passes the frame to EchoHeadset, and the reversed bytes come back to the device
 * through the handler it registered in Open. The factory keeps what it creates, so a test can
 * inspect a device that the dongle built. Counters are atomic and lists are collected, because the
 * dongle may call from a thread other than the test's.
 */
#pragma once
// Test doubles around the dongle: a Bluetooth device object that uses the dongle as its
// transport, the factory that builds it, a headset that echoes frames behind the emulated
// dongle, and a wait for a condition.

#include <hxemu/Dongle6160Emulator.h>

#include <HXDevice/IBtDevice.h>
#include <HXDevice/IBtDeviceFactory.h>
#include <HXDevice/IDongle.h>

#include <hxtest/Collector.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

// Waits until the condition holds; false after timeoutMs.
inline bool Eventually(const std::function<bool()>& condition, int timeoutMs = 5000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the deadline, so it is asked at least once even with a
    // timeout of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class FakeBtDevice : public IBtDevice, public IDataReceivedEventHandler {
public:
    FakeBtDevice(std::weak_ptr<IDongle> dongle, std::string sn) : IBtDevice(std::move(dongle), "A6150"), m_sn(std::move(sn)) {}
    // Closes here because the dongle was given a plain pointer to this object as its handler,
    // which must be removed before the object goes.
    ~FakeBtDevice() override { Close(); }

    bool MicrophoneState() override { return true; }
    HXDeviceType::TransferType TransferType() override { return HXDeviceType::Bluetooth; }
    HXDeviceType::DeviceType DeviceType() override { return HXDeviceType::Headset6150; }
    std::string FirmwareVersion() override { return "1.0.0"; }
    std::string SN() override
    {
        ++snReads;
        return m_sn;
    }
    bool Open() override
    {
        // The device holds the dongle weakly and asks for it at each use. Opening succeeds even
        // without one, but then no frames arrive.
        if (auto dongle = Dongle())
            dongle->AddDataReceivedEventHandler(this);
        opened = true;
        return true;
    }
    bool Close() override
    {
        // The exchange lets one call do the work, so an explicit Close followed by the destructor
        // counts as one close.
        if (opened.exchange(false)) {
            if (auto dongle = Dongle())
                dongle->RemoveDataReceivedEventHandler(this);
            ++closes;
        }
        return true;
    }
    void HandleDataReceived(const std::vector<uint8_t>& frame) override { frames.Add(frame); }
    int Send(const std::vector<uint8_t>& frame)
    {
        auto dongle = Dongle();
        // Without a dongle this returns 0, the same value the dongle's Write gives when it refuses
        // a frame.
        return dongle ? dongle->Write(frame) : 0;
    }

    std::atomic<int> snReads{0};
    std::atomic<int> closes{0};
    std::atomic<bool> opened{false};
    Collector<std::vector<uint8_t>> frames;

private:
    std::string m_sn;
};

class FakeBtDeviceFactory : public IBtDeviceFactory {
public:
    std::shared_ptr<IBtDevice> Create(std::weak_ptr<IDongle> dongle) override
    {
        // The serial number is copied now, so a test must set sn before the dongle builds the
        // device.
        auto device = std::make_shared<FakeBtDevice>(std::move(dongle), sn);
        std::lock_guard<std::mutex> lock(mutex);
        // This second reference keeps the device alive after the dongle lets go of it, so closes
        // can still be read. The destructor's Close therefore runs no earlier than the factory's
        // release.
        created.push_back(device);
        return device;
    }
    std::shared_ptr<FakeBtDevice> Last()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return created.empty() ? nullptr : created.back();
    }
    std::string sn = "BT-SN-1";
    std::mutex mutex;
    std::vector<std::shared_ptr<FakeBtDevice>> created;
};

// A headset behind the dongle that answers every frame with the same bytes reversed.
class EchoHeadset : public hxemu::Dongle6160Peer {
public:
    explicit EchoHeadset(hxemu::Dongle6160Emulator& emulator) : m_emulator(emulator) {}
    void OnFrameFromHost(const std::vector<uint8_t>& frame) override
    {
        // Answers from within the emulator's callback. The reversed order distinguishes an echo
        // from the frame that was sent, unless the bytes read the same both ways.
        m_emulator.SendFrameToHost(std::vector<uint8_t>(frame.rbegin(), frame.rend()));
    }

private:
    // Held by reference, so the emulator must outlive the headset.
    hxemu::Dongle6160Emulator& m_emulator;
};
