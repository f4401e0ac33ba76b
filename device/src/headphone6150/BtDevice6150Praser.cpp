/*
 * Turns received frames into typed 6150 messages, and commands into frames. BtFrame handles the
 * framing and yields an id and a payload; the id alone decides how the payload is decoded. The
 * device info reply is unpacked by fixed offsets, and its later fields are read only when the
 * payload is long enough to hold them.
 */
#include <HXDevice/BtDevice6150Praser.h>

#include <algorithm>

namespace {

using Event = Event6150Headphone;

enum class ValueKind { Info, Byte, Bytes };

bool IsIn(uint32_t id, uint32_t first, uint32_t last)
{
    return id >= first && id <= last;
}

// Ids not listed here end up as Bytes, so an unknown message still reaches the caller with its raw
// payload instead of being rejected.
ValueKind KindOf(uint32_t id, bool& isEvent)
{
    isEvent = false;
    if (id == 0x10101)
        return ValueKind::Info;
    if (id == 0x10103 || id == 0x10104 || id == 0x10198 || id == 0x10201 || id == 0x1010197) {
        isEvent = true;
        return ValueKind::Byte;
    }
    if (IsIn(id, 0x10181, 0x10186) || id == 0x10188 || IsIn(id, 0x10191, 0x10196) || IsIn(id, 0x1010189, 0x101018B) ||
        IsIn(id, 0x1010199, 0x101019B))
        return ValueKind::Byte;
    return ValueKind::Bytes;
}

// A text that fills its whole width has no zero byte, and then all count bytes are taken. The
// caller must make sure that from + count stays within bytes.
std::string TextUpToZero(const std::vector<uint8_t>& bytes, std::size_t from, std::size_t count)
{
    auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(from);
    auto end = begin + static_cast<std::ptrdiff_t>(count);
    return std::string(begin, std::find(begin, end, uint8_t{0}));
}

} // namespace

bool BtDevice6150Praser::Parse(const std::vector<uint8_t>& bytes, HardwareType::DeviceMessage<Event>& message) const
{
    uint32_t id = 0;
    std::vector<uint8_t> payload;
    if (!BtFrame::Parse(bytes, id, payload))
        return false;
    bool isEvent = false;
    const ValueKind kind = KindOf(id, isEvent);
    if (kind == ValueKind::Info && payload.size() < kInfoMinPayload)
        return false;
    if (kind == ValueKind::Byte && payload.empty())
        return false;
    // The message is written only after the length checks, so a false return leaves it as the
    // caller passed it.
    message.id = static_cast<Event>(id);
    message.isResponse = true;
    message.isEvent = isEvent;
    switch (kind) {
    case ValueKind::Info:
        message.payload = DecodeInfo(payload);
        break;
    case ValueKind::Byte:
        message.payload = payload[0];
        break;
    case ValueKind::Bytes:
        message.payload = std::move(payload);
        break;
    }
    return true;
}

std::vector<uint8_t> BtDevice6150Praser::Build(const HardwareType::DeviceCommand<Cmd6150Headphone>& command) const
{
    return BtFrame::Build(static_cast<uint32_t>(command.id), command.payload);
}

// Bits 0-1 choose the high digit, and bits 4-5 equal to 2 set the low one: 0x21 gives 0x21, 0x22
// gives 0x11, and 0x00 gives 0x30.
uint8_t BtDevice6150Praser::DecodeMode(uint8_t value)
{
    const unsigned a = value & 0x03;
    const unsigned c = (value >> 4) & 0x03;
    if (a == 1)
        return c == 2 ? 0x21 : 0x20;
    if (a == 2)
        return c == 2 ? 0x11 : 0x10;
    return 0x30;
}

// A bit pair counts only when both of its bits are set: 0xC0 gives 0x01, 0xCC gives 0x03, 0x40
// gives 0.
uint8_t BtDevice6150Praser::DecodeModeFlags(uint8_t value)
{
    uint8_t flags = 0;
    if (((value >> 6) & 0x03) == 3)
        flags |= 0x01;
    if (((value >> 2) & 0x03) == 3)
        flags |= 0x02;
    return flags;
}

BtDevice6150Info BtDevice6150Praser::DecodeInfo(const std::vector<uint8_t>& p)
{
    BtDevice6150Info info;
    if (p.size() >= 45) {
        info.Battery = p[0];
        info.ChargingStatus = p[1];
        // Low byte first: 0x34 then 0x12 gives 0x1234.
        info.EqIndex = p[2] | (p[3] << 8);
        info.EqBands.assign(p.begin() + 4, p.begin() + 12);
        info.Autophonecallpickup = p[12];
        info.SmartMute = p[13];
        info.AutoaudioPause = p[14];
        info.PromptVoiceMute = p[15];
        info.MuteindicatorMute = p[16];
        info.BusyShowLedMute = p[17];
        info.FirmwareVersion = TextUpToZero(p, 18, 5);
        info.SN = TextUpToZero(p, 23, 16);
        info.Mac.assign(p.rend() - 45, p.rend() - 39); // P[44] down to P[39]
    }
    // Each size test covers the highest index its block reads, here p[48]. Fields beyond the
    // payload keep the defaults of BtDevice6150Info.
    if (p.size() >= 49) {
        info.MicMute = p[45];
        info.Mode = DecodeMode(p[46]);
        info.ModeFlags = DecodeModeFlags(p[46]);
        info.Sidetone = p[47];
        info.AutoMusicPlayMute = p[48];
    }
    if (p.size() >= 50)
        info.WearingSensitivity = p[49];
    if (p.size() >= 51)
        info.Color = p[50];
    return info;
}
