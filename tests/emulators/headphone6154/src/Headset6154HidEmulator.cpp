/*
 * Answers the headset's USB reports from the shared model. HandleOutputReport records what was
 * written, splits off the 16-bit id and passes the payload to Answer, whose result goes through
 * Send to the input sink as a padded 64-byte report. m_mutex guards the sink and the record, while
 * the settings are guarded by the model's own mutex.
 */
#include <hxemu/Headset6154HidEmulator.h>

namespace hxemu {

Headset6154HidEmulator::Headset6154HidEmulator(std::shared_ptr<Headset6154Model> model) : m_model(std::move(model)) {}

void Headset6154HidEmulator::SetInputSink(InputSink sink)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sink = std::move(sink);
}

std::vector<uint8_t> Headset6154HidEmulator::Report(uint16_t id, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> report(64, 0);
    // The high byte goes first, the reverse of the equaliser index inside a payload: id 0x6011 is
    // sent as 60 11.
    report[0] = static_cast<uint8_t>(id >> 8);
    report[1] = static_cast<uint8_t>(id & 0xFF);
    for (size_t i = 0; i < payload.size() && i < 62; ++i)
        report[2 + i] = payload[i];
    return report;
}

void Headset6154HidEmulator::Send(uint16_t id, const std::vector<uint8_t>& payload)
{
    InputSink sink;
    {
        // The sink is copied under the lock and called outside it, so it may call back into this
        // emulator without deadlock. With no sink set, the report is dropped.
        std::lock_guard<std::mutex> lock(m_mutex);
        sink = m_sink;
    }
    if (sink)
        sink(Report(id, payload));
}

std::vector<std::vector<uint8_t>> Headset6154HidEmulator::Received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

void Headset6154HidEmulator::HandleOutputReport(const std::vector<uint8_t>& report)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded before the checks, so Received also shows reports that are too short or that
        // arrive while the emulator is silent.
        m_received.push_back(report);
    }
    if (report.size() < 2 || silent.load())
        return;
    const uint16_t id = static_cast<uint16_t>(report[0] << 8 | report[1]);
    const std::vector<uint8_t> payload(report.begin() + 2, report.end());
    const std::vector<uint8_t> reply = Answer(id, payload);
    if (!reply.empty() || id == 0x6010)
        Send(id, reply);
}

std::vector<uint8_t> Headset6154HidEmulator::Answer(uint16_t id, const std::vector<uint8_t>& p)
{
    Headset6154Model& m = *m_model;
    // InfoPayload takes the model's lock itself, so it has to be called before the lock below.
    if (id == 0x6010)
        return m.InfoPayload();
    const int forced = flagReply.load();
    auto flag = [forced](uint8_t value) { return std::vector<uint8_t>{static_cast<uint8_t>(forced >= 0 ? forced : value)}; };
    // A setter sent without a payload stores 0.
    const uint8_t v = p.empty() ? 0 : p[0];
    std::lock_guard<std::mutex> lock(m.mutex);
    // Setters answer with a success flag of 1, not the value stored; the reading id returns the
    // value. Storing 0 through 0x6013 replies 1, and 0x6014 then replies 0, unless flagReply
    // overrides both.
    switch (id) {
    case 0x6011: return {m.battery};
    case 0x6012: return flag(m.charging);
    case 0x6013: m.muteVoicePrompt = v; return flag(1);
    case 0x6014: return flag(m.muteVoicePrompt);
    case 0x6015: m.powerOnLight = v; return flag(1);
    case 0x6016: return flag(m.powerOnLight);
    case 0x6017: m.muteLight = v; return flag(1);
    case 0x6018: return flag(m.muteLight);
    case 0x6019: m.busyLight = v; return flag(1);
    case 0x601A: return flag(m.busyLight);
    case 0x601C: {
        if (p.size() < 2)
            return {};
        m.eqIndex = static_cast<uint16_t>(p[0] | (p[1] << 8));
        m.eqBands.assign(p.begin() + 2, p.begin() + 10);
        // Only the echo is shifted. Index 0x00FF with a delta of 1 is stored as 0x00FF and echoed
        // as 00 01, low byte first.
        const uint16_t echoed = static_cast<uint16_t>(m.eqIndex + eqDelta.load());
        return {static_cast<uint8_t>(echoed & 0xFF), static_cast<uint8_t>(echoed >> 8)};
    }
    case 0x601D: return {m.connectedCount};
    case 0x6024: return flag(m.microphone);
    case 0x6025: m.autoPowerOff = v; return flag(1);
    case 0x6026: return {m.autoPowerOff};
    default: return {};
    }
}

} // namespace hxemu
