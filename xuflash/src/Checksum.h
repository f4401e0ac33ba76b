#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace xuflash {

using Md5Digest = std::array<uint8_t, 16>;

// CRC-32 (IEEE 802.3) of records and MD5 of files.
class Checksum {
public:
    static uint32_t crc32(const uint8_t* data, size_t size);
    static bool md5(const uint8_t* data, size_t size, Md5Digest& digest);
    static bool md5File(const std::string& path, Md5Digest& digest);
    // 32 lower-case hexadecimal digits.
    static std::string hex(const Md5Digest& digest);
};

} // namespace xuflash
