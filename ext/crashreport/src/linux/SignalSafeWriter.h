/*
 * Collects text and numbers in a buffer supplied by the caller and passes it to write(2) when it
 * is full, flushed or the writer is destroyed. Numbers are formatted by hand, since printf is not
 * async-signal-safe. The first failed write is remembered in m_ok and stops all later output, so a
 * single Flush() at the end tells whether everything got out.
 */
#pragma once
// Buffered output to a file descriptor for signal handlers: write(2) only, no allocation, the
// buffer is the caller's.

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include <unistd.h>

namespace HXCrashReport::detail {

class SignalSafeWriter {
public:
    SignalSafeWriter(int fd, char* buffer, size_t capacity) : m_fd(fd), m_buffer(buffer), m_capacity(capacity) {}
    ~SignalSafeWriter() { Flush(); }
    SignalSafeWriter(const SignalSafeWriter&) = delete;
    SignalSafeWriter& operator=(const SignalSafeWriter&) = delete;

    void Bytes(const char* data, size_t length)
    {
        for (size_t i = 0; i < length; ++i) {
            // Needs a capacity above 0, as Flush() could not make room in an empty buffer.
            if (m_used == m_capacity)
                Flush();
            m_buffer[m_used++] = data[i];
        }
    }
    void Text(const char* text)
    {
        size_t length = 0;
        while (text[length] != '\0')
            ++length;
        Bytes(text, length);
    }
    void Decimal(int64_t value)
    {
        char digits[24];
        size_t count = 0;
        // Negating as unsigned also works for the smallest int64_t, whose magnitude
        // 9223372036854775808 does not fit the signed type.
        uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        do {
            // Digits come out last first, 305 as 5, 0, 3, and are written back to front; do-while
            // gives 0 its one digit.
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            Bytes("-", 1);
        while (count > 0)
            Bytes(&digits[--count], 1);
    }
    // "0x" and lower-case hex digits, no leading zeros.
    void Hex(uint64_t value)
    {
        static const char kDigits[] = "0123456789abcdef";
        char digits[16];
        size_t count = 0;
        do {
            digits[count++] = kDigits[value & 0x0F];
            value >>= 4;
        } while (value != 0);
        Bytes("0x", 2);
        while (count > 0)
            Bytes(&digits[--count], 1);
    }
    // False once a write has failed.
    bool Flush()
    {
        size_t done = 0;
        while (done < m_used && m_ok) {
            const ssize_t n = ::write(m_fd, m_buffer + done, m_used - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                m_ok = false;
            else
                done += static_cast<size_t>(n);
        }
        // Emptied after a failure as well, or Bytes() would write past the end of the buffer.
        m_used = 0;
        return m_ok;
    }

private:
    int m_fd;
    char* m_buffer;
    size_t m_capacity;
    size_t m_used = 0;
    bool m_ok = true;
};

} // namespace HXCrashReport::detail
