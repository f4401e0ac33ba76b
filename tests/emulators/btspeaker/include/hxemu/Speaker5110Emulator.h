#pragma once
#include <hxemu/BtSpeakerEmulator.h>

#include <string>

namespace hxemu {

// Command 0x0101 → 0x010101 with a 29-byte payload: bytes 0-8 unused, 9-10 and 11-12 the major
// and minor numbers (16-bit little-endian), 13-28 the serial number (zero-padded).
class Speaker5110Emulator : public BtSpeakerEmulator {
public:
    Speaker5110Emulator(uint16_t major, uint16_t minor, std::string serialNumber);

    std::atomic<int> infoPayloadSize{29};

protected:
    std::vector<std::vector<uint8_t>> Answer(const BtCommand& command) override;

private:
    uint16_t m_major;
    uint16_t m_minor;
    std::string m_serialNumber;
};

} // namespace hxemu
