#pragma once
// Puts a Bluetooth device emulator behind the dongle emulator: every frame the host sends over
// the SPP link goes to the device, and its replies go back as the dongle's fragments.

#include <hxemu/BtSpeakerEmulator.h>
#include <hxemu/Dongle6160Emulator.h>

#include <atomic>
#include <memory>

namespace hxemu {

class DonglePeerAdapter : public Dongle6160Peer {
public:
    DonglePeerAdapter(std::shared_ptr<BtSpeakerEmulator> device, Dongle6160Emulator& dongle)
        : m_device(std::move(device)), m_dongle(dongle)
    {
    }
    void OnFrameFromHost(const std::vector<uint8_t>& frame) override
    {
        for (const auto& reply : m_device->OnCommandFrame(frame))
            m_dongle.SendFrameToHost(reply);
    }
    // Sends an unsolicited frame of the device.
    void Notify(const std::vector<uint8_t>& frame) { m_dongle.SendFrameToHost(frame); }

private:
    std::shared_ptr<BtSpeakerEmulator> m_device;
    Dongle6160Emulator& m_dongle;
};

} // namespace hxemu
