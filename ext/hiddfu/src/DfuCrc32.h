#pragma once
#include <cstddef>
#include <cstdint>

namespace HidDfu {
// CRC-32 (IEEE 802.3, reflected, initial and final value 0xFFFFFFFF).
uint32_t Crc32(const uint8_t* data, std::size_t length);
}
