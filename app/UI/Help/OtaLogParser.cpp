/*
 * Builds the host's command frames and decodes the camera's reply stream byte by byte. A read unit
 * passes from feedUnit through feedByte to handleFrame, which sends a checked frame on to
 * handleHeader or handleData. The header has to come first, because it sets the chunk length,
 * frame capacity and read unit that the data frames depend on. The state leaves Reading once, for
 * Finished or Failed, and feedUnit then ignores further bytes.
 */
#include "UI/Help/OtaLogParser.h"

#include <QDebug>
#include <QLoggingCategory>

#include <atomic>
#include <cstring>
#include <new>

namespace OtaLogFrames {

QByteArray BuildFrame(uint8_t command, const QByteArray& payload)
{
    // The 10 covers six fixed bytes, the command, two length bytes and the checksum.
    const int length = payload.size() + 10;
    QByteArray frame;
    frame.reserve(length);
    frame.append(char(0x08)).append(char(0xEE)).append(3, char(0x00)).append(char(0x08));
    frame.append(char(command));
    frame.append(char(length & 0xFF)).append(char((length >> 8) & 0xFF));
    frame.append(payload);
    unsigned sum = 0;
    for (char byte : frame)
        sum += uint8_t(byte);
    // For the log request the sum is 0x109, so the checksum byte is 0x09.
    frame.append(char(sum & 0xFF));
    return frame;
}

QByteArray LogRequest()
{
    return BuildFrame(0x01);
}

QByteArray RestartCommand()
{
    return BuildFrame(0x04, QByteArray(1, char(0x01)));
}

} // namespace OtaLogFrames

namespace {

// The per-frame lines of a log read; off unless the category is enabled.
Q_LOGGING_CATEGORY(otaLog, "helmix.otalog", QtInfoMsg)

std::atomic<int> g_damage{0};

uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

} // namespace

OtaLogParser::OtaLogParser(bool oneShortOfCount, qint64 limitBytes)
    : m_oneShort(oneShortOfCount), m_limitBytes(limitBytes)
{
}

int OtaLogParser::damageCount()
{
    return g_damage.load();
}

void OtaLogParser::fail(const char* why)
{
    m_state = State::Failed;
    m_failure = why;
    m_block.reset();
    m_blockBytes = 0;
}

void OtaLogParser::feedUnit(const char* data, int size)
{
    qCDebug(otaLog) << "reader_recv" << size;
    m_unitDamaged = false;
    for (int i = 0; i < size && m_state == State::Reading; ++i) {
        if (m_unitDamaged) {
            // Counts the bytes that follow a damaged frame within the same unit. At the fifth the
            // parser goes back to looking for 0x09, dropping a frame begun in that tail.
            if (g_damage.fetch_add(1) + 1 >= 5) {
                m_parserState = 0;
                g_damage.store(0);
            }
        } else if (i == 0) {
            g_damage.store(0);
        }
        feedByte(uint8_t(data[i]));
    }
}

void OtaLogParser::feedByte(uint8_t byte)
{
    switch (m_parserState) {
    case 0:
        if (byte == 0x09)
            m_parserState = 1;
        return;
    case 1:
        if (byte == 0xFF) {
            m_parserState = 2;
            m_writeIndex = 0;
            m_checksum = 0x08; // 0x09 + 0xFF
        } else {
            m_parserState = 0;
        }
        return;
    default:
        break;
    }
    // Checked before the store, so a frame with a bad length field cannot write past the buffer.
    if (m_writeIndex >= m_frameCapacity) {
        m_parserState = 0;
        m_unitDamaged = true;
        return;
    }
    m_frame[m_writeIndex++] = byte;
    if (m_writeIndex >= 8) {
        // Offsets 7 and 8 of the frame: the length counts from 0x09 to the checksum.
        const int length = m_frame[5] | (m_frame[6] << 8);
        // The leading 09 FF is not stored, hence the 2: a 23-byte frame is complete at 21 stored
        // bytes. The last byte is compared before it would be added to the sum.
        if (m_writeIndex == length - 2) {
            m_parserState = 0;
            if (byte == m_checksum)
                handleFrame();
            else
                m_unitDamaged = true;
            return;
        }
    }
    m_checksum = uint8_t(m_checksum + byte);
}

void OtaLogParser::handleFrame()
{
    // m_frame holds frame offsets 2 .. L-1: offset 5 at index 3, the command at 4, the payload
    // from 7 up to the checksum.
    qCDebug(otaLog) << "process_ota_cmd";
    if (m_frame[3] != 0x08)
        return;
    const uint8_t* payload = m_frame + 7;
    // Takes off the seven bytes ahead of the payload and the checksum behind it.
    const int size = m_writeIndex - 8;
    qCDebug(otaLog) << "process_log_cad total" << m_totalLength;
    switch (m_frame[4]) {
    case 0x02:
        handleHeader(payload, size);
        break;
    case 0x03:
        handleData(payload, size);
        break;
    default:
        break;
    }
}

void OtaLogParser::handleHeader(const uint8_t* payload, int size)
{
    if (size < 11)
        return;
    const int chunk = payload[1] | (payload[2] << 8);
    const uint32_t total = Le32(payload + 3);
    const uint32_t count = Le32(payload + 7);
    // With one packet fewer than announced, a count of 1 would leave an empty block.
    if (chunk <= 0 || count == 0 || (m_oneShort && count < 2)) {
        fail("log header without chunk length or packets");
        return;
    }
    if (chunk > kMaxChunkBytes) {
        fail("log header chunk length too large");
        return;
    }
    // Worked out in 64 bits: a 32-bit count times at most 4096 cannot overflow.
    const qint64 packets = m_oneShort ? qint64(count) - 1 : qint64(count);
    if (packets * chunk > m_limitBytes) {
        fail("log larger than the limit");
        return;
    }
    qDebug().noquote() << "process_log_cad 02" << chunk << total << count;
    m_chunkLength = chunk;
    m_totalLength = total;
    m_packetCount = count;
    m_headerSeen = true;
    // A data frame takes c + 14 bytes: 9 up to the payload, 4 of index, c of log and the checksum.
    // Without 09 FF that is c + 12, which at the largest chunk just fills m_frame.
    m_frameCapacity = qMax(kMinFrameBuffer, chunk + 12);
    m_readUnit = chunk + 14;
}

void OtaLogParser::handleData(const uint8_t* payload, int size)
{
    if (!m_headerSeen || size < 4 + m_chunkLength)
        return;
    const uint32_t index = Le32(payload);
    const qint64 packets = m_oneShort ? qint64(m_packetCount) - 1 : qint64(m_packetCount);
    // With N = 10 the last index is 9, or 8 for a camera that ends one short. The index alone
    // decides, not how many packets arrived.
    const bool complete = m_oneShort ? qint64(index) + 2 == qint64(m_packetCount)
                                     : qint64(index) + 1 == qint64(m_packetCount);
    if (!m_block) {
        m_blockBytes = packets * m_chunkLength;
        // Zero-filled, so a packet that was lost leaves zeros in its place.
        m_block.reset(new (std::nothrow) char[size_t(m_blockBytes)]());
        if (!m_block) {
            fail("no memory for the log");
            return;
        }
    }
    qCDebug(otaLog) << "process_log_cad 03:" << index << m_packetCount;
    if (m_progress)
        m_progress(int(qMin<qint64>(qint64(index) + 1, INT32_MAX)), int(qMin<qint64>(qint64(m_packetCount) + 1, INT32_MAX)));
    const qint64 offset = qint64(index) * m_chunkLength;
    // A packet whose index lies beyond the block is not copied.
    if (offset + m_chunkLength <= m_blockBytes)
        std::memcpy(m_block.get() + offset, payload + 4, size_t(m_chunkLength));
    if (!complete)
        return;
    // One short with N = 10 and c = 1024 reports 9 * 1024 = 9216 bytes; otherwise the header's
    // total counts.
    const qint64 reported = m_oneShort ? qint64(m_chunkLength) * (qint64(index) + 1) : qint64(m_totalLength);
    // The length reported never reaches past the block.
    m_reportedLength = int(qMin(reported, m_blockBytes));
    m_state = State::Finished;
    if (m_progress)
        m_progress(100, 100);
}
