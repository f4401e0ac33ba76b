/*
 * Turns each command frame into the reply frames that a derived class's Answer supplies.
 * OnCommandFrame drives the path: it decodes the frame, counts or records it, then applies the
 * silent, id and repeat knobs in that order. The knobs are atomics and can change while another
 * thread sends, whereas the command list and refused count share the mutex.
 */
#include <hxemu/BtSpeakerEmulator.h>

#include <algorithm>

namespace hxemu {

bool BtSpeakerEmulator::DecodeCommand(const std::vector<uint8_t>& frame, BtCommand& command)
{
    // Three prefix bytes, four of id, two of length and the checksum make 10, so the fixed indexes
    // below stay in range.
    if (frame.size() < 10)
        return false;
    if (frame[0] != 0x08 || frame[1] != 0xEE || frame[2] != 0x00)
        return false;
    uint32_t id = 0;
    for (int i = 3; i < 7; ++i)
        id = (id << 8) | frame[i];
    // The length counts the whole frame, checksum included: a command without parameters carries
    // 0A 00.
    const std::size_t length = frame[7] | (frame[8] << 8);
    if (length != frame.size())
        return false;
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        sum += frame[i];
    // Only the low byte of the sum counts: 08 EE 00 00 00 01 01 0A 00 adds up to 258, so the
    // checksum is 02.
    if (static_cast<uint8_t>(sum) != frame.back())
        return false;
    command.id = id;
    command.parameters.assign(frame.begin() + 9, frame.end() - 1);
    return true;
}

std::vector<uint8_t> BtSpeakerEmulator::ReplyFrame(uint32_t id, const std::vector<uint8_t>& payload, uint8_t byte2)
{
    const std::size_t total = payload.size() + 10;
    std::vector<uint8_t> frame(total, 0);
    const uint8_t header[9] = {0x09, 0xFF, byte2,
                               static_cast<uint8_t>(id >> 24), static_cast<uint8_t>(id >> 16),
                               static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id),
                               static_cast<uint8_t>(total), static_cast<uint8_t>(total >> 8)};
    std::copy(header, header + 9, frame.begin());
    std::copy(payload.begin(), payload.end(), frame.begin() + 9);
    // Drops the placeholder that total counted, so the checksum pushed below lands in the last
    // byte.
    frame.pop_back();
    unsigned sum = 0;
    for (uint8_t byte : frame)
        sum += byte;
    frame.push_back(static_cast<uint8_t>(sum));
    return frame;
}

std::vector<std::vector<uint8_t>> BtSpeakerEmulator::OnCommandFrame(const std::vector<uint8_t>& frame)
{
    BtCommand command;
    if (!DecodeCommand(frame, command)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_refused;
        return {};
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded before the silent check, so an unanswered command still shows in Commands.
        m_commands.push_back(command);
    }
    if (silent.load())
        return {};
    std::vector<std::vector<uint8_t>> replies = Answer(command);
    const uint32_t replaced = replaceReplyId.load();
    if (replaced != 0) {
        for (auto& reply : replies) {
            reply[3] = static_cast<uint8_t>(replaced >> 24);
            reply[4] = static_cast<uint8_t>(replaced >> 16);
            reply[5] = static_cast<uint8_t>(replaced >> 8);
            reply[6] = static_cast<uint8_t>(replaced);
        }
    }
    if (answerTwice.load()) {
        // The count is taken first because the list grows in the loop; replies A, B become A, B,
        // A, B.
        const std::size_t n = replies.size();
        for (std::size_t i = 0; i < n; ++i)
            replies.push_back(replies[i]);
    }
    return replies;
}

int BtSpeakerEmulator::CommandCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_commands.size());
}

int BtSpeakerEmulator::RefusedFrameCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refused;
}

std::vector<BtCommand> BtSpeakerEmulator::Commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

} // namespace hxemu
