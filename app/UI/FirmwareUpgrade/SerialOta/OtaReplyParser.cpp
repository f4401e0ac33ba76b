/*
 * Picks complete replies out of a raw byte stream, one byte at a time. feed steps through Header,
 * Command and Body, filling m_current and adding to m_sum on the way, and the length field tells
 * it which byte is the checksum. A matching checksum copies the record into the result, while a
 * mismatch or a bad length goes through dropFrame; both ways end in reset.
 */
#include "UI/FirmwareUpgrade/SerialOta/OtaReplyParser.h"

#include <QDebug>

namespace LegacyOta {

namespace {
constexpr uchar kSync0 = 0x09;
constexpr uchar kSync1 = 0xFF;
constexpr uchar kSyncSum = uchar(kSync0 + kSync1);
// Record positions: 0 the free byte, 1-4 the command, 5-6 the length, 7 the payload.
constexpr int kLengthHigh = 6;
constexpr int kPayloadAt = 7;
} // namespace

quint32 OtaReply::payloadU32() const
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(payload(i)) << (8 * i);
    return value;
}

void OtaReplyParser::reset()
{
    // m_sum and m_current stay as they are, since the second sync byte sets both afresh.
    m_state = State::Header;
    m_position = 0;
    m_payloadLength = -1;
}

void OtaReplyParser::dropFrame()
{
    ++m_errors;
    reset();
}

std::vector<OtaReply> OtaReplyParser::feed(const uchar* data, int length)
{
    std::vector<OtaReply> replies;
    for (int i = 0; data && i < length; ++i) {
        const uchar byte = data[i];
        switch (m_state) {
        case State::Header:
            if (byte == kSync0)
                m_state = State::Command;
            break;
        case State::Command:
            if (byte == kSync1) {
                m_state = State::Body;
                m_current = OtaReply();
                m_position = 0;
                m_payloadLength = -1;
                m_sum = kSyncSum;
            } else if (byte != kSync0) {
                // Reached only for a byte other than 09: a repeated 09 may be the real start, so
                // 09 09 FF still opens a frame.
                m_state = State::Header;
            }
            break;
        case State::Body:
            if (m_payloadLength >= 0 && m_position == kPayloadAt + m_payloadLength) {
                if (byte == m_sum) {
                    m_current.buffer[size_t(m_position)] = byte;
                    m_current.count = m_payloadLength + 8;
                    replies.push_back(m_current);
                    reset();
                } else {
                    qDebug().noquote() << QString::asprintf("[ota] reply 0x%02x dropped: checksum %02x, expected %02x",
                                                            m_current.buffer[4], byte, m_sum);
                    dropFrame();
                }
                break;
            }
            m_current.buffer[size_t(m_position)] = byte;
            m_sum = uchar(m_sum + byte);
            if (m_position == kLengthHigh) {
                // Low byte first: 0C 00 gives a total of 12, so 2 payload bytes and the checksum
                // at record byte 9.
                const int total = m_current.buffer[5] | (m_current.buffer[6] << 8);
                m_payloadLength = total - 10;
                // The checksum must fit the buffer too: the largest total, 514, means 504 payload
                // bytes and the checksum at index 511.
                if (m_payloadLength < 0 || kPayloadAt + m_payloadLength >= OtaReply::kCapacity) {
                    qDebug().noquote() << QString::asprintf("[ota] reply dropped: length %d", total);
                    dropFrame();
                    break;
                }
            }
            ++m_position;
            break;
        }
    }
    return replies;
}

} // namespace LegacyOta
