/*
 * Plays the headset's side of the command protocol: Answer takes a decoded command, reads or
 * changes the stored state and returns the reply frames, or none when it does not know the command
 * or the parameter count is wrong. Tests reach the same state through the public accessors. Each
 * accessor locks the one non-recursive mutex itself, so code already holding it must not call
 * them. The notification builders only frame the value they are given and leave the stored state
 * alone.
 */
#include <hxemu/Headset6150Emulator.h>

namespace hxemu {

Headset6150Emulator::Headset6150Emulator()
{
    // InfoPayload reads several of these keys with at(), which throws on a missing one, so they
    // must exist from the start. 0x197 is left out because Answer serves it from m_micMute.
    for (uint32_t id : {0x191u, 0x192u, 0x193u, 0x194u, 0x195u, 0x196u, 0x198u, 0x199u, 0x19Au, 0x19Bu})
        m_settings[id] = 0;
    m_settings[0x198] = 0x20;
}

uint32_t Headset6150Emulator::ReplyIdOf(uint32_t command)
{
    // The noise-cancelling query keeps the plain numbering: its reply is also the notification.
    if (command == 0x198)
        return 0x10198;
    // 0x189 becomes 0x1010189, while 0x191 falls through and becomes 0x10191. The second range
    // spans 0x198 only because that id has already returned above.
    if ((command >= 0x189 && command <= 0x18B) || (command >= 0x197 && command <= 0x19B))
        return 0x1010000 + command;
    return 0x10000 + command;
}

void Headset6150Emulator::SetSetting(uint32_t getterCommand, uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings[getterCommand] = value;
}

uint8_t Headset6150Emulator::Setting(uint32_t getterCommand) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_settings.find(getterCommand);
    // An id that was never stored reads as 0, and the lookup does not add it to the map.
    return it == m_settings.end() ? 0 : it->second;
}

void Headset6150Emulator::SetIdentity(std::string firmwareVersion, std::string serialNumber,
                                      std::vector<uint8_t> payloadMac)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_firmwareVersion = std::move(firmwareVersion);
    m_serialNumber = std::move(serialNumber);
    m_payloadMac = std::move(payloadMac);
}

void Headset6150Emulator::SetBattery(uint8_t level, uint8_t charging)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_battery = level;
    m_charging = charging;
}

void Headset6150Emulator::SetNoiseByte(uint8_t raw)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_noiseByte = raw;
}

void Headset6150Emulator::SetMicMute(uint8_t muted)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_micMute = muted;
}

void Headset6150Emulator::SetColor(uint8_t color)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_color = color;
}

void Headset6150Emulator::SetEqualizer(uint16_t index, std::vector<uint8_t> bands)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_eqIndex = index;
    m_eqBands = std::move(bands);
}

uint16_t Headset6150Emulator::EqIndex() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_eqIndex;
}

std::vector<uint8_t> Headset6150Emulator::EqBands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_eqBands;
}

void Headset6150Emulator::SetUsageStatistics(std::vector<uint8_t> bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_usage = std::move(bytes);
}

std::vector<uint8_t> Headset6150Emulator::InfoPayload() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The record starts zeroed, so text or lists shorter than their field leave zeros behind them
    // and longer ones are cut. A serial number of 16 or more characters fills its field with no
    // terminator.
    std::vector<uint8_t> p(51, 0);
    p[0] = m_battery;
    p[1] = m_charging;
    // The index goes low byte first: 0x0102 is sent as 02 01.
    p[2] = static_cast<uint8_t>(m_eqIndex & 0xFF);
    p[3] = static_cast<uint8_t>(m_eqIndex >> 8);
    for (size_t i = 0; i < 8 && i < m_eqBands.size(); ++i)
        p[4 + i] = m_eqBands[i];
    const uint32_t flags[] = {0x191, 0x192, 0x193, 0x194, 0x195, 0x196};
    for (size_t i = 0; i < 6; ++i)
        p[12 + i] = m_settings.at(flags[i]);
    for (size_t i = 0; i < 5 && i < m_firmwareVersion.size(); ++i)
        p[18 + i] = static_cast<uint8_t>(m_firmwareVersion[i]);
    for (size_t i = 0; i < 16 && i < m_serialNumber.size(); ++i)
        p[23 + i] = static_cast<uint8_t>(m_serialNumber[i]);
    for (size_t i = 0; i < 6 && i < m_payloadMac.size(); ++i)
        p[39 + i] = m_payloadMac[i];
    p[45] = m_micMute;
    // This byte is separate from setting 0x198; a 0x188 command changes that setting but not this
    // byte.
    p[46] = m_noiseByte;
    p[47] = m_settings.at(0x199);
    p[48] = m_settings.at(0x19A);
    p[49] = m_settings.at(0x19B);
    p[50] = m_color;
    return p;
}

std::vector<uint8_t> Headset6150Emulator::BatteryNotification(uint8_t level) const
{
    return ReplyFrame(0x10103, {level});
}

std::vector<uint8_t> Headset6150Emulator::ChargeNotification(uint8_t charging) const
{
    return ReplyFrame(0x10104, {charging});
}

std::vector<uint8_t> Headset6150Emulator::NoiseModeNotification(uint8_t mode) const
{
    return ReplyFrame(0x10198, {mode});
}

std::vector<uint8_t> Headset6150Emulator::MicMuteNotification(uint8_t muted) const
{
    return ReplyFrame(0x1010197, {muted});
}

std::vector<uint8_t> Headset6150Emulator::ValueReply(uint32_t command, uint8_t value) const
{
    if (emptyValueReplies.load())
        return ReplyFrame(ReplyIdOf(command), {});
    return ReplyFrame(ReplyIdOf(command), {value});
}

std::vector<std::vector<uint8_t>> Headset6150Emulator::Answer(const BtCommand& command)
{
    const uint32_t id = command.id;
    const auto& params = command.parameters;
    if (id == 0x101) {
        // Each ignored request takes one off the counter. If another thread changes it first, the
        // failed exchange reloads left, and the loop ends with a normal answer once it reads 0.
        for (int left = ignoreInfoRequests.load(); left > 0;) {
            if (ignoreInfoRequests.compare_exchange_weak(left, left - 1))
                return {};
        }
        // InfoPayload takes the mutex itself, so it is not held here. The resize then cuts the 51
        // bytes or pads them with zeros.
        std::vector<uint8_t> payload = InfoPayload();
        payload.resize(static_cast<size_t>(infoPayloadSize.load()), 0);
        return {ReplyFrame(0x10101, payload)};
    }
    if (id == 0x103 || id == 0x104) {
        // Holding the lock across ValueReply works because that method reads only its arguments
        // and an atomic.
        std::lock_guard<std::mutex> lock(m_mutex);
        return {ValueReply(id, id == 0x103 ? m_battery : m_charging)};
    }
    if (id == 0x110) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {ReplyFrame(0x10110, m_usage)};
    }
    if (id == 0x197) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return {ValueReply(id, m_micMute)};
    }
    if ((id >= 0x191 && id <= 0x196) || (id >= 0x198 && id <= 0x19B))
        return {ValueReply(id, Setting(id))};
    if ((id >= 0x181 && id <= 0x186) || (id >= 0x188 && id <= 0x18B)) {
        if (params.size() != 1)
            return {};
        // A setter's id plus 0x10 is its getter: 0x181 stores under 0x191, 0x18B under 0x19B. The
        // received value is what gets stored; echoDelta alters only the reply, where the sum wraps
        // to a byte, so 0xFF with a delta of 1 echoes 0x00.
        SetSetting(id + 0x10, params[0]);
        return {ValueReply(id, static_cast<uint8_t>(params[0] + echoDelta.load()))};
    }
    if (id == 0x281) {
        // The two index bytes are required, but the bands after them may be missing, which stores
        // an empty list.
        if (params.size() < 2)
            return {};
        // Low byte first: parameters 34 12 (hex) give index 0x1234.
        const uint16_t index = static_cast<uint16_t>(params[0] | (params[1] << 8));
        SetEqualizer(index, std::vector<uint8_t>(params.begin() + 2, params.end()));
        const uint16_t echoed = static_cast<uint16_t>(index + eqEchoDelta.load());
        std::vector<uint8_t> reply{static_cast<uint8_t>(echoed & 0xFF), static_cast<uint8_t>(echoed >> 8)};
        // A size of 1 keeps only the low index byte, and sizes above 2 add zeros.
        reply.resize(static_cast<size_t>(eqReplySize.load()), 0);
        return {ReplyFrame(0x10281, reply)};
    }
    return {};
}

} // namespace hxemu
