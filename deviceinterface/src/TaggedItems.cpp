/*
 * Reads and builds byte sequences of tagged items. Both number and text go through find, which
 * hands back a pointer into the caller's buffer, so that buffer has to outlive the Item. A reply
 * passes replyOk when its status byte and the layout behind it hold. ItemWriter appends to one
 * vector, and its methods return the writer so that calls can be chained.
 */
#include "TaggedItems.h"

#include <algorithm>
#include <cstring>

namespace hxdi {

TaggedItems::Lookup TaggedItems::find(const unsigned char* data, int length, unsigned char tag, Item& item)
{
    if (!data || length <= 0)
        return Lookup::Absent;
    for (int i = 0; i < length; ++i) {
        if (data[i] != tag)
            continue;
        // The length byte itself must exist before data[i + 1] is read, so the order of the two
        // tests matters.
        if (i + 1 >= length || i + 2 + data[i + 1] > length)
            return Lookup::Truncated;
        item.value = data + i + 2;
        item.length = data[i + 1];
        return Lookup::Found;
    }
    return Lookup::Absent;
}

uint64_t TaggedItems::littleEndian(const unsigned char* bytes, int count)
{
    uint64_t value = 0;
    // More than 8 bytes would shift the first ones out of the result. Bytes 34 12 give 0x12, then
    // 0x1234.
    count = std::min(count, 8);
    for (int k = count - 1; k >= 0; --k)
        value = (value << 8) | bytes[k];
    return value;
}

uint64_t TaggedItems::number(const unsigned char* data, int length, unsigned char tag)
{
    Item item;
    if (find(data, length, tag, item) != Lookup::Found)
        return 0;
    return littleEndian(item.value, item.length);
}

std::string TaggedItems::text(const unsigned char* data, int length, unsigned char tag)
{
    Item item;
    if (find(data, length, tag, item) != Lookup::Found)
        return {};
    const unsigned char* end = std::find(item.value, item.value + item.length, 0);
    return std::string(item.value, end);
}

bool TaggedItems::intact(const unsigned char* data, int length)
{
    int i = 0;
    while (i < length) {
        if (i + 1 >= length || i + 2 + data[i + 1] > length)
            return false;
        i += 2 + data[i + 1];
    }
    return true;
}

bool TaggedItems::replyOk(const unsigned char* reply, int result, int minLength)
{
    // The size test comes first so that reply[0] exists; a lone status byte 0 passes, as no items
    // are intact too.
    return result >= std::max(1, minLength) && reply[0] == 0 && intact(reply + 1, result - 1);
}

// The length must lie within 0 to 255, the range of its single byte.
ItemWriter& ItemWriter::item(unsigned char tag, const void* value, int length)
{
    m_bytes.push_back(tag);
    m_bytes.push_back(static_cast<unsigned char>(length));
    return raw(value, length);
}

ItemWriter& ItemWriter::u8(unsigned char tag, unsigned char value) { return item(tag, &value, 1); }

ItemWriter& ItemWriter::u16(unsigned char tag, uint16_t value)
{
    unsigned char b[2] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
    return item(tag, b, 2);
}

ItemWriter& ItemWriter::u32(unsigned char tag, uint32_t value)
{
    m_bytes.push_back(tag);
    m_bytes.push_back(4);
    return le32(value);
}

ItemWriter& ItemWriter::le32(uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        m_bytes.push_back(static_cast<unsigned char>(value >> (8 * k)));
    return *this;
}

ItemWriter& ItemWriter::raw(const void* bytes, int length)
{
    if (length > 0) {
        auto* p = static_cast<const unsigned char*>(bytes);
        m_bytes.insert(m_bytes.end(), p, p + length);
    }
    return *this;
}

} // namespace hxdi
