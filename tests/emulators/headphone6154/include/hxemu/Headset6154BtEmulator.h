#pragma once
// The 6154 headset over Bluetooth, behind the dongle: commands 0x1xx, 0x281 and 0xBxx answered
// with reply id command + 0x10000, the partner list, and the notifications it sends.

#include <hxemu/BtSpeakerEmulator.h>
#include <hxemu/Headset6154Model.h>

#include <atomic>
#include <memory>

namespace hxemu {

class Headset6154BtEmulator : public BtSpeakerEmulator {
public:
    explicit Headset6154BtEmulator(std::shared_ptr<Headset6154Model> model);

    Headset6154Model& Model() { return *m_model; }

    // The partner list payload: count, then entries of length, flag, MAC, name.
    std::vector<uint8_t> PartnerListPayload() const;
    std::vector<uint8_t> BatteryNotification(uint8_t level) const;
    std::vector<uint8_t> ChargeNotification(uint8_t charging) const;
    std::vector<uint8_t> MicrophoneNotification(uint8_t on) const;
    std::vector<uint8_t> PartnerNotification(const Partner6154& partner) const;

    // Faults.
    std::atomic<int> infoPayloadSize{45};
    std::atomic<int> flagReply{-1}; // when >= 0, every flag reply carries this byte
    std::atomic<int> numberDelta{0}; // added to the echoed auto power-off and equaliser index

protected:
    std::vector<std::vector<uint8_t>> Answer(const BtCommand& command) override;

private:
    std::vector<uint8_t> Flag(uint32_t command, uint8_t value) const;
    uint8_t PartnerCommand(uint32_t command, const std::vector<uint8_t>& mac);

    std::shared_ptr<Headset6154Model> m_model;
};

} // namespace hxemu
