#pragma once
#include <hxemu/BtSpeakerEmulator.h>

#include <string>

namespace hxemu {

// Command 0x101 → 0x010101 with firmware version (5 bytes) and serial number (16 bytes), each
// zero-padded; command 0x10A → 0x01010A with the mute byte (1 muted). MuteEvent builds the
// frame the speakerphone sends when its mute state changes.
class Speaker5102Emulator : public BtSpeakerEmulator {
public:
    Speaker5102Emulator(std::string firmwareVersion, std::string serialNumber);

    void SetMuted(bool muted);
    std::vector<uint8_t> MuteEvent(uint8_t muted) const;

    std::atomic<int> infoPayloadSize{21};   // bytes of the information payload sent
    std::atomic<bool> emptyMuteReply{false}; // 0x01010A with no payload byte

protected:
    std::vector<std::vector<uint8_t>> Answer(const BtCommand& command) override;

private:
    std::string m_firmwareVersion;
    std::string m_serialNumber;
    std::atomic<uint8_t> m_muted{0};
};

} // namespace hxemu
