/*
 * Packs and unpacks data channel packets, checking the lengths before any payload byte is copied.
 */
#include "UvcPacket.h"

#include "ByteOrder.h"

#include <cstring>

namespace xuflash {

std::vector<uint8_t> UvcPacket::build(uint8_t type, uint32_t offset, uint32_t total,
                                      const uint8_t* payload, uint32_t length, size_t channelBytes)
{
    // The header size is tested first because the unsigned subtraction would wrap for a smaller
    // channel. A 3085-byte channel takes 3072 payload bytes, not 3073.
    if (channelBytes < kHeaderBytes || length > channelBytes - kHeaderBytes || (length && !payload))
        return {};
    std::vector<uint8_t> wire(channelBytes, 0);
    wire[0] = type;
    writeLe32(&wire[1], offset);
    writeLe32(&wire[5], total);
    writeLe32(&wire[9], length);
    if (length)
        std::memcpy(&wire[kHeaderBytes], payload, length);
    return wire;
}

bool UvcPacket::parse(const uint8_t* wire, size_t size, UvcPacket& packet)
{
    if (!wire || size < kHeaderBytes)
        return false;
    const uint32_t length = readLe32(wire + 9);
    // The length comes from the wire and must be checked before the copy; a refused packet leaves
    // the output untouched.
    if (length > size - kHeaderBytes)
        return false;
    packet.type = wire[0];
    packet.offset = readLe32(wire + 1);
    packet.total = readLe32(wire + 5);
    packet.payload.assign(wire + kHeaderBytes, wire + kHeaderBytes + length);
    return true;
}

} // namespace xuflash
