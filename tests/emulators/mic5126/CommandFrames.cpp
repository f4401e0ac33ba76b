/*
 * Decodes command frames from a host and builds the answering frames, including deliberately wrong
 * ones. HostFrameDecoder keeps its position between calls, so a frame may arrive in pieces of any
 * size, and it hands over a frame once the checksum matches. ReplyBuilder assembles a status byte
 * and tagged items into a payload, which faultyReply() alters if asked and wraps through
 * deviceFrame(). The item reader and the little-endian helpers serve the same payload layout.
 */
#include "CommandFrames.h"

namespace hxemu {

// Drops a half-received frame but keeps the count of bad frames.
void HostFrameDecoder::reset()
{
    m_state = State::Sync;
    m_frame.clear();
}

void HostFrameDecoder::feed(const uint8_t* bytes, size_t count, const std::function<void(const HostFrame&)>& onFrame)
{
    for (size_t i = 0; i < count; ++i) {
        const uint8_t b = bytes[i];
        switch (m_state) {
        case State::Sync:
            if (b == 0xFF) {
                m_frame.assign(1, b);
                m_state = State::Direction;
            }
            break;
        case State::Direction:
            if (b == 0x08) {
                m_frame.push_back(b);
                // A repeated FF stays in this state, since it may be the real start: FF FF 08
                // still opens a frame, with a single FF stored.
                m_state = State::Header;
            } else if (b != 0xFF) {
                m_state = State::Sync;
            }
            break;
        case State::Header:
            m_frame.push_back(b);
            if (m_frame.size() == 9) {
                m_payloadLength = m_frame[7] | (m_frame[8] << 8);
                // An empty payload must skip the Payload state, which stores a byte before it
                // compares lengths and would take the checksum as data.
                m_state = m_payloadLength ? State::Payload : State::Checksum;
            }
            break;
        case State::Payload:
            m_frame.push_back(b);
            if (m_frame.size() == 9 + m_payloadLength)
                m_state = State::Checksum;
            break;
        case State::Checksum: {
            unsigned sum = 0;
            for (uint8_t x : m_frame)
                sum += x;
            // Back to Sync before the callback, so idle() is already true inside onFrame. After a
            // bad checksum the dropped bytes are not searched for another frame start.
            m_state = State::Sync;
            if ((sum & 0xFF) != b) {
                ++m_badFrames;
                break;
            }
            HostFrame frame;
            frame.functionType = m_frame[2];
            frame.slaveId = m_frame[3];
            frame.flags = m_frame[4];
            frame.cmd = static_cast<uint16_t>(m_frame[5] | (m_frame[6] << 8));
            // The checksum byte was not stored in m_frame, so what follows the nine header bytes
            // is exactly the payload.
            frame.payload.assign(m_frame.begin() + 9, m_frame.end());
            onFrame(frame);
            break;
        }
        }
    }
}

std::vector<uint8_t> deviceFrame(uint16_t cmd, uint8_t functionType, uint8_t slaveId, const std::vector<uint8_t>& payload)
{
    // Command and length go low byte first: command 0x0826 is sent as 26 08. The length field has
    // 16 bits, so the payload must not exceed 65535 bytes.
    std::vector<uint8_t> frame = {0xFF,
                                  0x09,
                                  functionType,
                                  slaveId,
                                  0x00,
                                  static_cast<uint8_t>(cmd & 0xFF),
                                  static_cast<uint8_t>(cmd >> 8),
                                  static_cast<uint8_t>(payload.size() & 0xFF),
                                  static_cast<uint8_t>(payload.size() >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    unsigned sum = 0;
    for (uint8_t x : frame)
        sum += x;
    frame.push_back(static_cast<uint8_t>(sum & 0xFF));
    return frame;
}

// Appends to items without clearing it, and items read before a failure stay there. From index 1,
// the bytes 00 A1 02 10 20 00 00 give one item, tag A1 with value 10 20, and the trailing zeros
// are skipped.
bool readItems(const std::vector<uint8_t>& data, size_t from, std::vector<EmuItem>& items)
{
    size_t i = from;
    while (i < data.size()) {
        // Zero bytes after the last item are padding.
        bool padding = true;
        for (size_t k = i; k < data.size() && padding; ++k)
            padding = data[k] == 0;
        if (padding)
            return true;
        // The first test makes sure the length byte exists before the second one reads it.
        if (i + 1 >= data.size() || i + 2 + data[i + 1] > data.size())
            return false;
        EmuItem item;
        item.tag = data[i];
        item.value.assign(data.begin() + static_cast<long>(i) + 2, data.begin() + static_cast<long>(i) + 2 + data[i + 1]);
        items.push_back(item);
        i += 2 + data[i + 1];
    }
    return true;
}

// The length is one byte, so a value may hold at most 255 bytes. Returning the builder lets calls
// be chained.
ReplyBuilder& ReplyBuilder::item(uint8_t tag, const std::vector<uint8_t>& value)
{
    m_bytes.push_back(tag);
    m_bytes.push_back(static_cast<uint8_t>(value.size()));
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
    return *this;
}

ReplyBuilder& ReplyBuilder::text(uint8_t tag, const std::string& value)
{
    return item(tag, std::vector<uint8_t>(value.begin(), value.end()));
}

// Writes the lowest bytes first: 0x1234 in 2 bytes becomes 34 12. The count must not exceed 8, the
// width of the value.
ReplyBuilder& ReplyBuilder::le(uint8_t tag, uint64_t value, int bytes)
{
    std::vector<uint8_t> v;
    for (int k = 0; k < bytes; ++k)
        v.push_back(static_cast<uint8_t>(value >> (8 * k)));
    return item(tag, v);
}

uint64_t littleEndian(const std::vector<uint8_t>& bytes)
{
    uint64_t value = 0;
    // Starts at the last, most significant byte: 34 12 gives 0x12, then 0x1234. An empty vector
    // gives 0, and beyond 8 bytes the highest ones are shifted out.
    for (size_t k = bytes.size(); k-- > 0;)
        value = (value << 8) | bytes[k];
    return value;
}

bool applyFault(Fault fault, uint16_t& replyCmd, std::vector<uint8_t>& payload)
{
    switch (fault) {
    case Fault::None:
    // Left untouched here because the checksum does not exist until the frame is built;
    // faultyReply() handles it.
    case Fault::BadChecksum:
        return true;
    case Fault::OtherCommand:
        // Two candidates are needed so that the result differs from the true command even when
        // that is 0x826.
        replyCmd = static_cast<uint16_t>(replyCmd == 0x826 ? 0x829 : 0x826);
        return true;
    case Fault::BadStatus:
        if (payload.empty())
            payload.push_back(1);
        else
            payload[0] = 1;
        return true;
    case Fault::CutItems:
        // The last item claims three more bytes than the reply holds.
        payload.push_back(0xA1);
        // Length 4 with one value byte present makes readItems() fail on this item.
        payload.push_back(0x04);
        payload.push_back(0x01);
        return true;
    case Fault::Silence:
        return false;
    }
    return true;
}

// Hands out the fault and, unless it is persistent, clears it, so the next call returns None.
Fault FaultSetting::take()
{
    const Fault taken = fault;
    if (!persistent)
        fault = Fault::None;
    return taken;
}

// Takes the payload by value, so the caller's reply stays intact for later use.
std::vector<uint8_t> faultyReply(Fault fault, uint16_t replyCmd, uint8_t functionType, uint8_t slaveId,
                                 std::vector<uint8_t> payload)
{
    if (!applyFault(fault, replyCmd, payload))
        return {};
    std::vector<uint8_t> frame = deviceFrame(replyCmd, functionType, slaveId, payload);
    // Changed after framing, so that the other faults go out with a correct checksum and fail for
    // their own reason. A checksum of FF wraps to 00.
    if (fault == Fault::BadChecksum)
        frame.back() = static_cast<uint8_t>(frame.back() + 1);
    return frame;
}

} // namespace hxemu
