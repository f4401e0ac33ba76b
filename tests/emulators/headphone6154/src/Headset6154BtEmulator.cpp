/*
 * Plays the headset's side of the Bluetooth command protocol: Answer takes one command and returns
 * the frames to send back, reading or changing the shared model on the way. A reply carries the
 * command's id plus 0x10000, and a command that Answer does not know gets no frame. The
 * notification builders make frames from the values passed in and leave the model alone. Partner
 * events that are to arrive late wait in m_held, under a lock of its own, until TakeHeldEvents
 * collects them.
 */
#include <hxemu/Headset6154BtEmulator.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace hxemu {

Headset6154BtEmulator::Headset6154BtEmulator(std::shared_ptr<Headset6154Model> model) : m_model(std::move(model)) {}

std::vector<uint8_t> Headset6154BtEmulator::PartnerListPayload() const
{
    std::lock_guard<std::mutex> lock(m_model->mutex);
    std::vector<uint8_t> p{static_cast<uint8_t>(m_model->partners.size())};
    for (const auto& partner : m_model->partners) {
        // The length byte counts itself, the connected byte, a six-byte address and the name, so a
        // name of 5 characters gives 8 + 5 = 13.
        p.push_back(static_cast<uint8_t>(8 + partner.name.size()));
        p.push_back(partner.connected ? 1 : 0);
        p.insert(p.end(), partner.mac.begin(), partner.mac.end());
        p.insert(p.end(), partner.name.begin(), partner.name.end());
    }
    return p;
}

std::vector<uint8_t> Headset6154BtEmulator::BatteryNotification(uint8_t level) const
{
    // The same id as the reply to command 0x103, so a receiver cannot tell a notification from an
    // answer by its id.
    return ReplyFrame(0x10103, {level});
}

std::vector<uint8_t> Headset6154BtEmulator::ChargeNotification(uint8_t charging) const
{
    return ReplyFrame(0x10104, {charging});
}

std::vector<uint8_t> Headset6154BtEmulator::MicrophoneNotification(uint8_t on) const
{
    return ReplyFrame(0x10195, {on});
}

std::vector<uint8_t> Headset6154BtEmulator::PartnerNotification(const Partner6154& partner) const
{
    std::vector<uint8_t> p{static_cast<uint8_t>(partner.connected ? 1 : 0)};
    p.insert(p.end(), partner.mac.begin(), partner.mac.end());
    p.insert(p.end(), partner.name.begin(), partner.name.end());
    return ReplyFrame(0x10B97, p);
}

std::vector<uint8_t> Headset6154BtEmulator::Flag(uint32_t command, uint8_t value) const
{
    // A flagReply of 0 or more replaces the value in the reply only; what the caller stored in the
    // model stays. Command 0x181 with value 1 and flagReply 0 is answered by 0x10181 carrying 0.
    const int forced = flagReply.load();
    return ReplyFrame(command + 0x10000, {static_cast<uint8_t>(forced >= 0 ? forced : value)});
}

// Finds the partner by its whole address and returns 1 when the change was made, 0 when no partner
// has that address. Takes the model's lock itself, so the caller must not hold it.
uint8_t Headset6154BtEmulator::PartnerCommand(uint32_t command, const std::vector<uint8_t>& mac)
{
    std::lock_guard<std::mutex> lock(m_model->mutex);
    auto& partners = m_model->partners;
    auto it = std::find_if(partners.begin(), partners.end(), [&](const Partner6154& p) { return p.mac == mac; });
    if (it == partners.end())
        return 0;
    if (command == 0xB81)
        it->connected = false;
    else if (command == 0xB82)
        it->connected = true;
    else
        partners.erase(it);
    return 1;
}

std::vector<std::vector<uint8_t>> Headset6154BtEmulator::TakeHeldEvents()
{
    std::lock_guard<std::mutex> lock(m_heldMutex);
    std::vector<std::vector<uint8_t>> held;
    // The swap empties m_held under the lock, so an event is handed out once.
    held.swap(m_held);
    return held;
}

std::vector<std::vector<uint8_t>> Headset6154BtEmulator::Answer(const BtCommand& command)
{
    // The delay is served before any lock is taken, so other users of the model are not held up by
    // it.
    if (const int delay = answerDelayMs.load(); delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    const uint32_t id = command.id;
    const auto& params = command.parameters;
    Headset6154Model& m = *m_model;
    uint8_t* setting = nullptr;
    // 0x181-0x184 set and 0x191-0x194 read the same four flags.
    switch (id & 0xF0F) {
    case 0x101: setting = &m.muteVoicePrompt; break;
    case 0x102: setting = &m.powerOnLight; break;
    case 0x103: setting = &m.muteLight; break;
    case 0x104: setting = &m.busyLight; break;
    default: break;
    }
    if (id == 0x101) {
        // InfoPayload, PartnerListPayload and PartnerCommand lock the model themselves. Their
        // commands must be dealt with before Answer takes that same non-recursive mutex further
        // down, or the thread would lock it twice.
        std::vector<uint8_t> payload = m.InfoPayload();
        // Cuts the payload short or pads it with zeros, so a size of 40 drops the last five of its
        // 45 bytes.
        payload.resize(static_cast<size_t>(infoPayloadSize.load()), 0);
        return {ReplyFrame(0x10101, payload)};
    }
    if (id == 0xB01)
        return {ReplyFrame(0x10B01, PartnerListPayload())};
    if (id >= 0xB81 && id <= 0xB83) {
        const uint8_t done = PartnerCommand(id, params);
        std::vector<std::vector<uint8_t>> frames{Flag(id, done)};
        // An event needs a change that succeeded and a partner still in the list; 0xB83 has just
        // erased its partner, so only the flag is sent.
        if (done && id != 0xB83 && partnerEvents.load() != PartnerEventsNever) {
            Partner6154 changed;
            {
                std::lock_guard<std::mutex> lock(m.mutex);
                for (const auto& partner : m.partners)
                    if (partner.mac == params)
                        changed = partner;
            }
            const std::vector<uint8_t> event = PartnerNotification(changed);
            // An event in time follows the flag in the same batch of frames; otherwise it is held
            // back.
            if (partnerEvents.load() == PartnerEventsInTime) {
                frames.push_back(event);
            } else {
                std::lock_guard<std::mutex> lock(m_heldMutex);
                m_held.push_back(event);
            }
        }
        return frames;
    }
    std::lock_guard<std::mutex> lock(m.mutex);
    if (id == 0x103)
        return {ReplyFrame(0x10103, {m.battery})};
    if (id == 0x104)
        return {Flag(id, m.charging)};
    if (id >= 0x181 && id <= 0x184 && setting) {
        if (params.size() != 1)
            return {};
        *setting = params[0];
        return {Flag(id, params[0])};
    }
    if (id >= 0x191 && id <= 0x194 && setting)
        return {Flag(id, *setting)};
    if (id == 0x195)
        return {Flag(id, m.microphone)};
    if (id == 0x186) {
        if (params.size() != 1)
            return {};
        m.autoPowerOff = params[0];
        // The delta alters the echo only: setting 30 with a delta of 1 stores 30 and replies 31.
        // The cast wraps the sum to one byte.
        return {ReplyFrame(0x10186, {static_cast<uint8_t>(params[0] + numberDelta.load())})};
    }
    if (id == 0x196)
        return {ReplyFrame(0x10196, {m.autoPowerOff})};
    if (id == 0x281) {
        if (params.size() < 2)
            return {};
        // The index comes low byte first, so 02 01 means 0x0102. The parameters after it replace
        // the bands whatever their number, even with none.
        m.eqIndex = static_cast<uint16_t>(params[0] | (params[1] << 8));
        m.eqBands.assign(params.begin() + 2, params.end());
        const uint16_t echoed = static_cast<uint16_t>(m.eqIndex + numberDelta.load());
        return {ReplyFrame(0x10281, {static_cast<uint8_t>(echoed & 0xFF), static_cast<uint8_t>(echoed >> 8)})};
    }
    if (id == 0xB84) {
        if (params.size() != 1)
            return {};
        m.multiDevice = params[0];
        // Reports success rather than the stored value, which 0xB94 reads back.
        return {Flag(id, 1)};
    }
    if (id == 0xB94)
        return {ReplyFrame(0x10B94, {m.multiDevice})};
    return {};
}

} // namespace hxemu
