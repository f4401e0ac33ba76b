/*
 * Turns 6154 payloads into the types that BtDevice6154 asks for. Decode first marks the message as
 * event or response by its id, then KindOf picks the decoder for that id. A scalar payload that is
 * too short is passed on as raw bytes, so receivers must check the type they get.
 */
#include <HXDevice/BtDevice6154Praser.h>

#include <algorithm>

using namespace BtDevice6154Types;
using Headphone6154Types::PartnerInfo;

namespace {

enum class Kind { Info, Number, Flag, Number16, PartnerList, PartnerChange, Bytes };

bool In(uint32_t id, uint32_t first, uint32_t last)
{
    return id >= first && id <= last;
}

// An id not listed here becomes Bytes and keeps its raw payload.
Kind KindOf(uint32_t id)
{
    if (id == 0x10101)
        return Kind::Info;
    if (id == 0x10103 || id == 0x10186 || id == 0x10196)
        return Kind::Number;
    if (id == 0x10104 || id == 0x10195 || In(id, 0x10181, 0x10184) || In(id, 0x10191, 0x10194) ||
        In(id, 0x10B81, 0x10B84))
        return Kind::Flag;
    if (id == 0x10201 || id == 0x10281)
        return Kind::Number16;
    if (id == 0x10B01)
        return Kind::PartnerList;
    if (id == 0x10B97)
        return Kind::PartnerChange;
    return Kind::Bytes;
}

// Here end is an index into p, not a length. The text stops at the first zero byte, or at end if
// there is none.
std::string Text(const std::vector<uint8_t>& p, std::size_t from, std::size_t end)
{
    auto b = p.begin() + static_cast<std::ptrdiff_t>(from);
    auto e = p.begin() + static_cast<std::ptrdiff_t>(end);
    return std::string(b, std::find(b, e, uint8_t{0}));
}

} // namespace

// The first byte is the record count. A record holds its own length, a connected byte, six address
// bytes and the name: in 01 0A 01, six address bytes, 'A', 'B', the length 10 covers everything
// after the count, and the name is "AB".
std::vector<PartnerInfo> BtDevice6154Praser::DecodePartnerList(const std::vector<uint8_t>& p)
{
    std::vector<PartnerInfo> partners;
    if (p.empty())
        return partners;
    const unsigned count = p[0];
    std::size_t at = 1;
    for (unsigned i = 0; i < count; ++i) {
        if (at >= p.size())
            break;
        const std::size_t length = p[at];
        // Eight bytes are the fixed part of a record, and its end must lie within the payload. A
        // bad record ends the loop, and those decoded before it are kept.
        if (length < 8 || at + length > p.size())
            break;
        PartnerInfo partner;
        partner.Connected = p[at + 1] != 0;
        partner.Mac.assign(p.begin() + static_cast<std::ptrdiff_t>(at + 2), p.begin() + static_cast<std::ptrdiff_t>(at + 8));
        partner.Name = Text(p, at + 8, at + length);
        partners.push_back(std::move(partner));
        at += length;
    }
    return partners;
}

// Like a list record but without the length byte, so the name starts at 7. With eight bytes or
// fewer, a default PartnerInfo comes back.
PartnerInfo BtDevice6154Praser::DecodePartnerChange(const std::vector<uint8_t>& p)
{
    PartnerInfo partner;
    if (p.size() <= 8)
        return partner;
    partner.Connected = p[0] != 0;
    partner.Mac.assign(p.begin() + 1, p.begin() + 7);
    partner.Name = Text(p, 7, p.size());
    return partner;
}

void BtDevice6154Praser::Decode(std::vector<uint8_t> payload, HardwareType::DeviceMessage<ResponseCmd>& message) const
{
    const uint32_t id = message.id;
    // These ids can answer a request or arrive unasked, so they are marked as events while
    // isResponse is left as it was.
    if (id == BatteryLevelReply || id == ChargeStatusReply || id == MicrophoneStateReply)
        message.isEvent = true;
    // This one is purely a notification, so it must not be taken for the reply to a waiting
    // request.
    if (id == PartnerChanged) {
        message.isEvent = true;
        message.isResponse = false;
    }
    switch (KindOf(id)) {
    case Kind::Info:
        message.payload = Headphone6154Types::DecodeDeviceInfo(payload);
        return;
    case Kind::Number:
        if (payload.empty())
            break;
        message.payload = static_cast<int>(payload[0]);
        return;
    case Kind::Flag:
        if (payload.empty())
            break;
        message.payload = payload[0] != 0;
        return;
    case Kind::Number16:
        if (payload.size() < 2)
            break;
        // Low byte first: 0x02, 0x01 gives 0x0102, or 258.
        message.payload = static_cast<int>(payload[0] | (payload[1] << 8));
        return;
    case Kind::PartnerList:
        message.payload = DecodePartnerList(payload);
        return;
    case Kind::PartnerChange:
        message.payload = DecodePartnerChange(payload);
        return;
    case Kind::Bytes:
        break;
    }
    // Reached for Bytes and for scalar payloads that were too short, whose cases break instead of
    // returning.
    message.payload = std::move(payload);
}
