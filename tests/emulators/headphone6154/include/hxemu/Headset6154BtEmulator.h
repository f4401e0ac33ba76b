#pragma once
// The 6154 headset over Bluetooth, behind the dongle: commands 0x1xx, 0x281 and 0xBxx answered
// with reply id command + 0x10000, the partner list, and the notifications it sends.

#include <hxemu/BtSpeakerEmulator.h>
#include <hxemu/Headset6154Model.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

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

    // When the partner event of an accepted connect or disconnect is sent.
    enum PartnerEvents { PartnerEventsNever = 0, PartnerEventsInTime = 1, PartnerEventsHeld = 2 };
    // In time: right behind the reply; held: kept until the test takes them (TakeHeldEvents).
    std::atomic<int> partnerEvents{PartnerEventsNever};
    // The partner events held back so far, in order; they are forgotten here.
    std::vector<std::vector<uint8_t>> TakeHeldEvents();

    // Faults.
    std::atomic<int> answerDelayMs{0}; // every answer waits this long on the sender's thread
    std::atomic<int> infoPayloadSize{45};
    std::atomic<int> flagReply{-1}; // when >= 0, every flag reply carries this byte
    std::atomic<int> numberDelta{0}; // added to the echoed auto power-off and equaliser index

protected:
    std::vector<std::vector<uint8_t>> Answer(const BtCommand& command) override;

private:
    std::vector<uint8_t> Flag(uint32_t command, uint8_t value) const;
    uint8_t PartnerCommand(uint32_t command, const std::vector<uint8_t>& mac);

    std::shared_ptr<Headset6154Model> m_model;
    std::mutex m_heldMutex;
    std::vector<std::vector<uint8_t>> m_held;
};

} // namespace hxemu
