#pragma once
// A speakerphone on the far side of the dongle's SPP link: it decodes each command frame
// (08 EE 00, id big-endian, length little-endian, parameters, additive checksum) byte by byte
// and answers with reply frames (09 FF, any byte, id big-endian, length little-endian, payload,
// checksum). Misbehaviour is set through the public knobs.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace hxemu {

struct BtCommand {
    uint32_t id = 0;
    std::vector<uint8_t> parameters;
};

class BtSpeakerEmulator {
public:
    virtual ~BtSpeakerEmulator() = default;

    // The frames sent back for one received chunk (none for a refused or ignored frame).
    std::vector<std::vector<uint8_t>> OnCommandFrame(const std::vector<uint8_t>& frame);

    // A device-to-host frame of the given id and payload.
    static std::vector<uint8_t> ReplyFrame(uint32_t id, const std::vector<uint8_t>& payload, uint8_t byte2 = 0x00);
    // Decodes a host-to-device frame; false when any byte of the layout is wrong.
    static bool DecodeCommand(const std::vector<uint8_t>& frame, BtCommand& command);

    // Knobs.
    std::atomic<bool> silent{false};        // answers nothing
    std::atomic<int> answerTwice{0};        // sends each reply twice when set
    std::atomic<uint32_t> replaceReplyId{0}; // when non-zero, replies carry this id instead

    // What arrived.
    int CommandCount() const;
    int RefusedFrameCount() const;
    std::vector<BtCommand> Commands() const;

protected:
    // Reply frames for one well-formed command.
    virtual std::vector<std::vector<uint8_t>> Answer(const BtCommand& command) = 0;

private:
    mutable std::mutex m_mutex;
    std::vector<BtCommand> m_commands;
    int m_refused = 0;
};

} // namespace hxemu
