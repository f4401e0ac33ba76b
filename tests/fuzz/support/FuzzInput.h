#pragma once
// Takes leading control bytes off a fuzz input.
#include <cstddef>
#include <cstdint>

namespace hxfuzz {

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t byte() { return m_size ? (--m_size, *m_data++) : 0; }
    // Low byte first (two statements: the order of calls within one expression is unspecified).
    uint16_t u16()
    {
        const uint16_t low = byte();
        const uint16_t high = byte();
        return static_cast<uint16_t>(low | (high << 8));
    }
    // Up to count bytes; count is cut to what is left.
    const uint8_t* take(size_t& count)
    {
        if (count > m_size)
            count = m_size;
        const uint8_t* at = m_data;
        m_data += count;
        m_size -= count;
        return at;
    }
    const uint8_t* data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
};

} // namespace hxfuzz
