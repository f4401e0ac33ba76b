#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace xuflash {

// One packet of the module's data channel (selector 6). On the wire it always fills the whole
// control: type (1), payload offset (4), total length (4), payload length (4), payload, zeros;
// numbers little-endian.
struct UvcPacket {
    static constexpr size_t kHeaderBytes = 13;
    static constexpr uint32_t kMaxPayloadBytes = 3072;

    // Types the host sends.
    static constexpr uint8_t kRecord = 0;
    static constexpr uint8_t kData = 1;
    // Types the module answers with; any other type is data.
    static constexpr uint8_t kTransferInfo = 1;
    static constexpr uint8_t kNotReady = 2;
    static constexpr uint8_t kEnd = 3;
    static constexpr uint8_t kError = 4;

    uint8_t type = 0;
    uint32_t offset = 0;
    uint32_t total = 0;
    std::vector<uint8_t> payload;

    uint32_t length() const { return static_cast<uint32_t>(payload.size()); }

    // The wire form of channelBytes bytes; empty when the header and payload do not fit.
    static std::vector<uint8_t> build(uint8_t type, uint32_t offset, uint32_t total,
                                      const uint8_t* payload, uint32_t length, size_t channelBytes);
    // Reads a packet; false when the buffer is shorter than the header or the payload length
    // runs past its end.
    static bool parse(const uint8_t* wire, size_t size, UvcPacket& packet);
};

} // namespace xuflash
