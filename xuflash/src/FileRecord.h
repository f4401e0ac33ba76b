#pragma once
#include "Checksum.h"

#include <array>
#include <cstdint>
#include <string>

namespace xuflash {

// The 165-byte record that announces a file in either direction: name with extension and
// without directory (128 bytes, zero-padded), size (32-bit little-endian), MD5 (16), 17 zeros.
struct FileRecord {
    static constexpr size_t kBytes = 165;
    static constexpr size_t kNameBytes = 128;
    static constexpr size_t kMaxNameLength = 127;

    std::string name;
    uint32_t size = 0;
    Md5Digest md5{};

    // False when the name does not fit into 127 characters.
    bool build(std::array<uint8_t, kBytes>& bytes) const;
    // The name is read up to its first zero within its 128 bytes.
    static FileRecord parse(const std::array<uint8_t, kBytes>& bytes);
};

} // namespace xuflash
