/*
 * Translates between raw dongle reports and the messages the engine works with. A report is a
 * two-byte id, high byte first, followed by the payload; Parse checks its size, and Decode chooses
 * by id which C++ type goes into the std::any. Whoever takes the reply must ask for exactly that
 * type. The two flags Parse sets tell whether a message is an answer, an event of its own, or
 * both.
 */
#include <HXDevice/DonglePraser.h>

#include <algorithm>
#include <string>

namespace {

using Event = DongleTypes::Event6150Dongle;

std::vector<uint8_t> Address(const uint8_t* p, std::size_t from)
{
    // On the wire the address is in the opposite order of the host's.
    std::vector<uint8_t> mac(6);
    // The wire bytes 66 55 44 33 22 11 become 11 22 33 44 55 66.
    for (std::size_t i = 0; i < 6; ++i)
        mac[i] = p[from + 5 - i];
    return mac;
}

std::string Text(const uint8_t* p, std::size_t from)
{
    const uint8_t* begin = p + from;
    // The end is that of the payload, whatever from is, so text without a closing zero stops there
    // instead of running past the report.
    const uint8_t* end = p + DonglePraser::kMaxPayload;
    return std::string(begin, std::find(begin, end, 0));
}

bool IsEventOnly(uint16_t id)
{
    return id == 0x5542 || id == 0x5556 || id == 0x5562;
}

} // namespace

std::vector<uint8_t> DonglePraser::BuildReport(uint16_t id, const std::vector<uint8_t>& payload)
{
    // An empty vector signals a payload that does not fit; a report that fits always has
    // kReportSize bytes, zero-filled at the end.
    if (payload.size() > kMaxPayload)
        return {};
    std::vector<uint8_t> report(kReportSize, 0);
    report[0] = static_cast<uint8_t>(id >> 8);
    report[1] = static_cast<uint8_t>(id & 0xFF);
    std::copy(payload.begin(), payload.end(), report.begin() + 2);
    return report;
}

// Reads at fixed offsets without checking, so p must point to kMaxPayload readable bytes. Parse
// ensures this by its size test.
std::any DonglePraser::Decode(uint16_t id, const uint8_t* p)
{
    switch (id) {
    case 0x5541: // addresses
    case 0x5550:
    case 0x5553:
    case 0x555A:
        return Address(p, 0);
    case 0x5542: {
        DongleTypes::EVTBTConnectStateParam record;
        record.state = p[0];
        record.mac = Address(p, 1);
        record.name = Text(p, 7);
        return record;
    }
    case 0x5501: // flags
    case 0x5502:
    case 0x5543:
    case 0x5554:
    case 0x5558:
        // Only 1 is true; other nonzero values read as false.
        return p[0] == 1;
    case 0x5556: {
        DongleTypes::EVTAudioDataParam record;
        record.channel = p[1];
        record.headerByte = static_cast<char>(p[0]);
        // Takes the 57 bytes at payload offsets 2 to 58.
        record.data.assign(p + 2, p + 59);
        return record;
    }
    case 0x5557: // signed numbers
    case 0x5561:
        // The step through int8_t keeps the sign: 0xFB becomes -5, not 251.
        return static_cast<int>(static_cast<int8_t>(p[0]));
    case 0x5559: // numbers 0-255
    case 0x555C:
    case 0x555D:
    case 0x5560:
    case 0x5563:
    case 0x5564:
        return static_cast<int>(p[0]);
    case 0x555B:
        return Text(p, 0);
    case 0x555E:
        return std::vector<uint8_t>(p, p + 4);
    case 0x555F: {
        DongleTypes::EVTBTAudioChannelParam record;
        record.channel = p[0];
        record.mode = p[1];
        return record;
    }
    case 0x5562:
        return std::vector<uint8_t>(p, p + kMaxPayload);
    default:
        // An unknown id gives an empty std::any. Parse still accepts the report, and a typed
        // request for it ends in SyncUnknown.
        return {};
    }
}

bool DonglePraser::Parse(const std::vector<uint8_t>& bytes, HardwareType::DeviceMessage<Event>& message) const
{
    if (bytes.size() != kReportSize)
        return false;
    const uint16_t id = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
    message.id = static_cast<Event>(id);
    message.payload = Decode(id, bytes.data() + 2);
    if (IsEventOnly(id)) {
        message.isEvent = true;
        message.isResponse = false;
    } else if (id == 0x555F) {
        // This id can answer a request and can also arrive unasked, so both flags are set.
        message.isEvent = true;
        message.isResponse = true;
    } else {
        message.isEvent = false;
        message.isResponse = true;
    }
    return true;
}

std::vector<uint8_t> DonglePraser::Build(const HardwareType::DeviceCommand<DongleTypes::Cmd6150Dongle>& command) const
{
    return BuildReport(static_cast<uint16_t>(command.id), command.payload);
}
