/*
 * Converts a file announcement to and from its fixed 165-byte form, with numbers and texts at the
 * same offsets both ways.
 */
#include "FileRecord.h"

#include "ByteOrder.h"

#include <cstring>

namespace xuflash {

bool FileRecord::build(std::array<uint8_t, kBytes>& bytes) const
{
    // Supplies the zeros after the name and behind the MD5; a refused name leaves the buffer
    // zeroed.
    bytes.fill(0);
    if (name.size() > kMaxNameLength)
        return false;
    std::memcpy(bytes.data(), name.data(), name.size());
    writeLe32(&bytes[128], size);
    std::memcpy(&bytes[132], md5.data(), md5.size());
    return true;
}

FileRecord FileRecord::parse(const std::array<uint8_t, kBytes>& bytes)
{
    FileRecord record;
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    record.name.assign(text, strnlen(text, kNameBytes));
    record.size = readLe32(&bytes[128]);
    std::memcpy(record.md5.data(), &bytes[132], record.md5.size());
    return record;
}

} // namespace xuflash
