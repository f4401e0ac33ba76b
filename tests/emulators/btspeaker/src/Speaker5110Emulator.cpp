/*
 * Answers the parameterless information request with one frame built from the version numbers and
 * serial number given at construction, and every other command with no frames. The reply length is
 * read from a setting at each request.
 */
#include <hxemu/Speaker5110Emulator.h>

#include <algorithm>

namespace hxemu {

Speaker5110Emulator::Speaker5110Emulator(uint16_t major, uint16_t minor, std::string serialNumber)
    : m_major(major), m_minor(minor), m_serialNumber(std::move(serialNumber))
{
}

std::vector<std::vector<uint8_t>> Speaker5110Emulator::Answer(const BtCommand& command)
{
    if (command.id != 0x0101 || !command.parameters.empty())
        return {};
    // 9 filler bytes, 4 version bytes and 16 serial characters make 29; a shorter serial number
    // leaves zeros behind it.
    std::vector<uint8_t> payload(29, 0);
    for (std::size_t i = 0; i < 9; ++i)
        payload[i] = static_cast<uint8_t>(0xA0 + i); // unused by the host
    // Low byte first: a major number of 0x0102 is sent as 02 01.
    payload[9] = static_cast<uint8_t>(m_major);
    payload[10] = static_cast<uint8_t>(m_major >> 8);
    payload[11] = static_cast<uint8_t>(m_minor);
    payload[12] = static_cast<uint8_t>(m_minor >> 8);
    std::copy_n(m_serialNumber.begin(), std::min<std::size_t>(16, m_serialNumber.size()), payload.begin() + 13);
    payload.resize(static_cast<std::size_t>(infoPayloadSize.load()), 0);
    return {ReplyFrame(0x010101, payload)};
}

} // namespace hxemu
