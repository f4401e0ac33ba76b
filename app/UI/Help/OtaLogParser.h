#pragma once
// The camera's log transfer over its recovery-mode serial port: the host's command frames and a
// parser of the camera's reply stream. Replies start 09 FF, carry a little-endian frame length
// at offset 7 and end with an additive checksum; a log header (command 0x02) announces the chunk
// length c, the total length and the packet count N, and N data frames (command 0x03) of c log
// bytes follow, each with its packet index. The parser collects them into one block.
//
// Sizes are checked before anything is allocated: c and N must be positive and the block no
// larger than the limit given; a frame that grows past its buffer is dropped.

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>

namespace OtaLogFrames {

// 08 EE 00 00 00 08 command, the frame length n + 10 (little-endian), the payload, the sum of
// all bytes before the checksum modulo 256.
QByteArray BuildFrame(uint8_t command, const QByteArray& payload = QByteArray());
// The log request: 08 EE 00 00 00 08 01 0A 00 09.
QByteArray LogRequest();
// The restart after a log read: 08 EE 00 00 00 08 04 0B 00 01 0E.
QByteArray RestartCommand();

} // namespace OtaLogFrames

class OtaLogParser {
public:
    static constexpr int kHeaderUnitBytes = 23;
    static constexpr int kMinFrameBuffer = 512;
    // The largest chunk length a header may announce.
    static constexpr int kMaxChunkBytes = 4096;

    enum class State { Reading, Finished, Failed };

    // oneShortOfCount: the 5240 and 5238 cameras end one packet before the announced count.
    OtaLogParser(bool oneShortOfCount, qint64 limitBytes);

    // Called with (i + 1, N + 1) for every data packet and (100, 100) at the end.
    void setProgress(std::function<void(int value, int max)> progress) { m_progress = std::move(progress); }

    // How many bytes the reader hands over at a time: 23 until a header arrived, then c + 14.
    int readUnit() const { return m_readUnit; }
    // Feeds one read unit.
    void feedUnit(const char* data, int size);

    State state() const { return m_state; }
    // Why the read failed, for the log.
    const char* failure() const { return m_failure; }
    // The finished block (the parser lets go of it) and its reported length.
    std::unique_ptr<char[]> takeBlock() { return std::move(m_block); }
    int reportedLength() const { return m_reportedLength; }
    qint64 blockBytes() const { return m_blockBytes; }

    // The damage counter shared by every parser of the process.
    static int damageCount();

private:
    void feedByte(uint8_t byte);
    void handleFrame();
    void handleHeader(const uint8_t* payload, int size);
    void handleData(const uint8_t* payload, int size);
    void fail(const char* why);

    bool m_oneShort;
    qint64 m_limitBytes;
    State m_state = State::Reading;
    const char* m_failure = "";
    std::function<void(int, int)> m_progress;

    int m_parserState = 0;
    int m_writeIndex = 0;
    int m_frameCapacity = kMinFrameBuffer;
    uint8_t m_frame[kMaxChunkBytes + 12] = {};
    uint8_t m_checksum = 0;
    bool m_unitDamaged = false;

    uint32_t m_totalLength = 0;
    uint32_t m_packetCount = 0;
    int m_chunkLength = 13;
    bool m_headerSeen = false;
    int m_readUnit = kHeaderUnitBytes;

    std::unique_ptr<char[]> m_block;
    qint64 m_blockBytes = 0;
    int m_reportedLength = 0;
};
