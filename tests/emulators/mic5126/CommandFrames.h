#pragma once
// Device side of the command protocol for emulators: decodes host frames byte by byte and
// builds device frames, from the wire layout alone.
//
//   FF 08 func slave flags cmd(2, LE) len(2, LE) payload checksum   host -> device
//   FF 09 ...                                                        device -> host
// checksum = low 8 bits of the sum of all bytes before it (from FF).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hxemu {

struct HostFrame {
    uint8_t functionType = 0;
    uint8_t slaveId = 0;
    uint8_t flags = 0;
    uint16_t cmd = 0;
    std::vector<uint8_t> payload;
};

class HostFrameDecoder {
public:
    // Feeds bytes; every whole frame goes to onFrame. Frames with a wrong checksum are counted
    // and dropped.
    void feed(const uint8_t* bytes, size_t count, const std::function<void(const HostFrame&)>& onFrame);
    int badFrames() const { return m_badFrames; }
    // No frame begun: the next byte is looked at as a frame start.
    bool idle() const { return m_state == State::Sync; }
    void reset();

private:
    enum class State { Sync, Direction, Header, Payload, Checksum };
    State m_state = State::Sync;
    std::vector<uint8_t> m_frame;
    size_t m_payloadLength = 0;
    int m_badFrames = 0;
};

// A device frame: FF 09 func slave flags cmd len payload checksum.
std::vector<uint8_t> deviceFrame(uint16_t cmd, uint8_t functionType, uint8_t slaveId,
                                 const std::vector<uint8_t>& payload);

// Items of a request or reply: tag, length, value.
struct EmuItem {
    uint8_t tag = 0;
    std::vector<uint8_t> value;
};

// Walks the items of data (false when one runs past the end).
bool readItems(const std::vector<uint8_t>& data, size_t from, std::vector<EmuItem>& items);

class ReplyBuilder {
public:
    explicit ReplyBuilder(uint8_t status = 0) { m_bytes.push_back(status); }
    ReplyBuilder& item(uint8_t tag, const std::vector<uint8_t>& value);
    ReplyBuilder& text(uint8_t tag, const std::string& value);
    ReplyBuilder& u8(uint8_t tag, uint8_t value) { return item(tag, {value}); }
    ReplyBuilder& le(uint8_t tag, uint64_t value, int bytes);
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

uint64_t littleEndian(const std::vector<uint8_t>& bytes);

// What an emulator can be told to do wrong with its next replies.
enum class Fault {
    None,
    OtherCommand,   // answers with the reply of another command
    BadStatus,      // status byte 1
    CutItems,       // the last item's length runs past the end of the reply
    Silence,        // no answer (the host's 500 ms run out)
    BadChecksum,    // checksum byte off by one
};

// Applies a fault to a reply payload and command; returns false for Silence.
bool applyFault(Fault fault, uint16_t& replyCmd, std::vector<uint8_t>& payload);

// The fault of the next replies: a one-shot fault is used up by the reply that takes it.
struct FaultSetting {
    Fault fault = Fault::None;
    bool persistent = false;
    Fault take();
};

// The device frame answering with replyCmd and payload, with the fault applied; empty for
// Silence.
std::vector<uint8_t> faultyReply(Fault fault, uint16_t replyCmd, uint8_t functionType, uint8_t slaveId,
                                 std::vector<uint8_t> payload);

} // namespace hxemu
