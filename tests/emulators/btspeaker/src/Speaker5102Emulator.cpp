/*
 * Answers two requests, both recognised only when they carry no parameters: an information block
 * and the mute state. SetMuted changes the byte that the next mute request returns, and MuteEvent
 * frames a value chosen by the caller without touching that byte. A command that matches neither
 * gets an empty list, meaning no reply frames.
 */
#include <hxemu/Speaker5102Emulator.h>

#include <algorithm>

namespace hxemu {

Speaker5102Emulator::Speaker5102Emulator(std::string firmwareVersion, std::string serialNumber)
    : m_firmwareVersion(std::move(firmwareVersion)), m_serialNumber(std::move(serialNumber))
{
}

void Speaker5102Emulator::SetMuted(bool muted)
{
    m_muted.store(muted ? 1 : 0);
}

std::vector<uint8_t> Speaker5102Emulator::MuteEvent(uint8_t muted) const
{
    return ReplyFrame(0x01010A, {muted}, 0x5A);
}

std::vector<std::vector<uint8_t>> Speaker5102Emulator::Answer(const BtCommand& command)
{
    if (command.id == 0x101 && command.parameters.empty()) {
        std::vector<uint8_t> payload(21, 0);
        std::copy_n(m_firmwareVersion.begin(), std::min<std::size_t>(5, m_firmwareVersion.size()), payload.begin());
        std::copy_n(m_serialNumber.begin(), std::min<std::size_t>(16, m_serialNumber.size()), payload.begin() + 5);
        // Resized only after the full 21 bytes are laid out, so a setting of 10 cuts the serial
        // number after its fifth character and a larger one adds zeros.
        payload.resize(static_cast<std::size_t>(infoPayloadSize.load()), 0);
        return {ReplyFrame(0x010101, payload)};
    }
    if (command.id == 0x10A && command.parameters.empty()) {
        if (emptyMuteReply.load())
            return {ReplyFrame(0x01010A, {})};
        return {ReplyFrame(0x01010A, {m_muted.load()})};
    }
    return {};
}

} // namespace hxemu
