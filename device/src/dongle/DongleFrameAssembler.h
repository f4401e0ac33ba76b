#pragma once
// Bluetooth frames inside dongle reports: a frame travels as fragments of at most 60 data bytes,
// each fragment's payload being [fragments still to follow][valid bytes][60 data bytes].

#include <cstddef>
#include <cstdint>
#include <vector>

class DongleFrameAssembler {
public:
    static constexpr size_t kDataPerFragment = 60;
    static constexpr size_t kPayloadSize = 62;
    // A Bluetooth frame's length field is 16 bits; nothing longer is a frame.
    static constexpr size_t kMaxFrameBytes = 65535;

    // The 62-byte payloads that carry frame, in sending order (one for a frame of up to 60 bytes).
    static std::vector<std::vector<uint8_t>> Split(const std::vector<uint8_t>& frame);

    // Adds one received fragment payload. True when it was the last fragment of a frame, which
    // is then moved to frame and the buffer emptied. A frame that grows beyond kMaxFrameBytes is
    // dropped as a whole (overflowed is set) and reassembly restarts with the next frame.
    bool Append(const std::vector<uint8_t>& payload, std::vector<uint8_t>& frame, bool& overflowed);
    void Clear();
    size_t BufferedBytes() const { return m_buffer.size(); }

private:
    std::vector<uint8_t> m_buffer;
    bool m_overflow = false;
};
