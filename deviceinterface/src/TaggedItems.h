#pragma once
// The item form of the command protocol: one tag byte, one length byte, the value; numbers
// little-endian. Lookups check every length against the data they are given.

#include <cstdint>
#include <string>
#include <vector>

namespace hxdi {

struct Item {
    const unsigned char* value = nullptr;
    int length = 0;
};

class TaggedItems {
public:
    enum class Lookup { Found, Absent, Truncated };

    // The first byte equal to tag (scanning byte by byte from 0) starts the item.
    static Lookup find(const unsigned char* data, int length, unsigned char tag, Item& item);
    // Up to the first 8 value bytes as a little-endian number; 0 when not found.
    static uint64_t number(const unsigned char* data, int length, unsigned char tag);
    static std::string text(const unsigned char* data, int length, unsigned char tag);
    // True when the items from data[0] on tile the data exactly (no item runs past the end).
    static bool intact(const unsigned char* data, int length);
    // A successful reply: at least minLength bytes, status 0, items after it intact.
    static bool replyOk(const unsigned char* reply, int result, int minLength = 1);
    static uint64_t littleEndian(const unsigned char* bytes, int count);
};

// Builds a request payload of items.
class ItemWriter {
public:
    ItemWriter& item(unsigned char tag, const void* value, int length);
    ItemWriter& u8(unsigned char tag, unsigned char value);
    ItemWriter& u16(unsigned char tag, uint16_t value);
    ItemWriter& u32(unsigned char tag, uint32_t value);
    ItemWriter& raw(const void* bytes, int length);
    ItemWriter& le32(uint32_t value);
    unsigned char* data() { return m_bytes.data(); }
    int size() const { return static_cast<int>(m_bytes.size()); }
    const std::vector<unsigned char>& bytes() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};

} // namespace hxdi
