/*
 * Builds command frames and takes event frames apart. Both have a three-byte start, a 32-bit id
 * with the high byte first, a 16-bit total length with the low byte first, then the payload and
 * one closing byte. Commands start with 08 EE and events with 09 FF, so Parse() rejects what
 * Build() makes.
 */
#include <HXDevice/BtFrame.h>

namespace BtFrame {

std::vector<uint8_t> Build(uint32_t commandId, const std::vector<uint8_t>& parameters)
{
    const std::size_t total = parameters.size() + MinFrameSize;
    std::vector<uint8_t> frame;
    frame.reserve(total);
    frame.push_back(0x08);
    frame.push_back(0xEE);
    frame.push_back(0x00);
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.push_back(static_cast<uint8_t>(commandId >> shift));
    frame.push_back(static_cast<uint8_t>(total & 0xFF));
    frame.push_back(static_cast<uint8_t>((total >> 8) & 0xFF));
    frame.insert(frame.end(), parameters.begin(), parameters.end());
    // The closing byte is the sum of all bytes before it, modulo 256.
    unsigned sum = 0;
    for (uint8_t byte : frame)
        sum += byte;
    frame.push_back(static_cast<uint8_t>(sum & 0xFF));
    return frame;
}

// The outputs are written only once the checks have passed; on false they keep their old values.
bool Parse(const std::vector<uint8_t>& frame, uint32_t& eventId, std::vector<uint8_t>& payload)
{
    if (frame.size() < MinFrameSize || frame[0] != 0x09 || frame[1] != 0xFF)
        return false;
    const std::size_t length = static_cast<std::size_t>(frame[7]) | (static_cast<std::size_t>(frame[8]) << 8);
    if (length != frame.size())
        return false;
    eventId = (static_cast<uint32_t>(frame[3]) << 24) | (static_cast<uint32_t>(frame[4]) << 16) |
              (static_cast<uint32_t>(frame[5]) << 8) | static_cast<uint32_t>(frame[6]);
    payload.assign(frame.begin() + HeaderSize, frame.end() - 1);
    return true;
}

} // namespace BtFrame
