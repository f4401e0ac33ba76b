#pragma once
// The device's replies of the serial update: 09 FF, one byte, four command bytes (big-endian
// 0x07nn, nn the sub-command), a u16 total length (payload + 10), the payload and the sum
// modulo 256 of every byte before it. A reply record holds the frame without its two sync
// bytes: record byte 3 is 0x07, byte 4 the sub-command, the payload starts at byte 7.
//
// The parser keeps what it has received across reads: a serial line splits and joins data as
// it likes, so every complete reply is handed out in order, whatever the reads. A bad frame
// (a length outside 10..514, a wrong checksum) is dropped alone and the parser looks for the
// next sync bytes.

#include <QtGlobal>

#include <array>
#include <vector>

namespace LegacyOta {

struct OtaReply {
    static constexpr int kCapacity = 512;
    std::array<uchar, kCapacity> buffer{};
    int count = 0; // bytes stored, checksum included

    bool isOtaCommand() const { return buffer[3] == 0x07; }
    int subCommand() const { return buffer[4]; }
    int payloadLength() const { return count - 8; }
    // Payload byte i; 0 past the payload.
    uchar payload(int i) const { return i >= 0 && i < payloadLength() ? buffer[size_t(7 + i)] : 0; }
    // Payload bytes 0-3 as a little-endian u32 (missing bytes read as 0).
    quint32 payloadU32() const;
};

class OtaReplyParser {
public:
    // Feeds received bytes; returns the replies completed by them, in order.
    std::vector<OtaReply> feed(const uchar* data, int length);
    // Drops a partly received reply.
    void reset();
    // Frames dropped since construction (overlong, too short, bad checksum).
    int errors() const { return m_errors; }

private:
    enum class State { Header, Command, Body };
    void dropFrame();

    State m_state = State::Header;
    OtaReply m_current;
    int m_position = 0;
    int m_payloadLength = -1;
    uchar m_sum = 0;
    int m_errors = 0;
};

} // namespace LegacyOta
