/*
 * Works out the CRC bit by bit without a table; an empty input gives 0.
 */
#include "DfuCrc32.h"

namespace HidDfu {

uint32_t Crc32(const uint8_t* data, std::size_t length)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        // The low bit subtracted from 0 gives a mask of all ones or zero, which applies the
        // polynomial without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

} // namespace HidDfu
