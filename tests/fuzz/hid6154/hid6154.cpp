// The codec of the 6154 headset's HID reports and the record decoder behind it. Input: the
// bytes as one report (any length), then cut into 64-byte reports; the first two bytes and the
// rest also make a command whose report must parse back to it.
#include <HXDevice/Headphone6154Types.h>
#include <HXDevice/HidDevice6154Praser.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using HidDevice6154Types::ResponseCmd;
using Message = HardwareType::DeviceMessage<ResponseCmd>;

// Calls abort instead of using assert, so a broken rule still stops the run in builds that define
// NDEBUG.
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Searches the string's full length, so it also finds a NUL kept inside the text, which a C-string
// scan would take for its end.
bool HasNul(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}

void CheckInfo(const Headphone6154Types::DeviceInfo& info, const std::vector<uint8_t>& p)
{
    // A payload that is too short must leave the text and list fields empty. This return also
    // guards the fixed offsets below, which reach p[44].
    if (p.size() < Headphone6154Types::kDeviceInfoSize) {
        Check(info.FirmwareVersion.empty() && info.SN.empty() && info.Mac.empty() && info.EqBands.empty());
        return;
    }
    Check(info.BatteryLevel == p[0] && info.AutoPowerOff == p[44]);
    Check(info.EqBands.size() == 8 && std::equal(info.EqBands.begin(), info.EqBands.end(), p.begin() + 4));
    Check(info.Mac.size() == 6 && std::equal(info.Mac.begin(), info.Mac.end(), p.begin() + 38));
    Check(info.FirmwareVersion.size() <= 5 && !HasNul(info.FirmwareVersion));
    Check(info.SN.size() <= 16 && !HasNul(info.SN));
    // The length check above has to come first: with at most 16 characters the comparison ends at
    // p[37], just before the Mac at p[38]. The cast matters where char is signed, since byte 0xE9
    // would otherwise compare as a negative number.
    Check(std::equal(info.SN.begin(), info.SN.end(), p.begin() + 22,
                     [](char c, uint8_t byte) { return static_cast<uint8_t>(c) == byte; }));
}

// What a parsed report must hold, whichever id it carries.
void CheckMessage(const std::vector<uint8_t>& report, const Message& message)
{
    // The id is sent high byte first: 0x60, 0x10 gives 0x6010. Reading two bytes relies on
    // ParseReport calling this only for a report of at least kReportSize bytes.
    const unsigned id = static_cast<unsigned>(report[0] << 8 | report[1]);
    const std::vector<uint8_t> p(report.begin() + 2, report.end());
    Check(static_cast<unsigned>(message.id) == id && message.isResponse);
    Check(message.payload.has_value());
    // The pointer form of any_cast gives null on another type instead of throwing, so the chain
    // can try one type after another.
    if (const auto* info = std::any_cast<Headphone6154Types::DeviceInfo>(&message.payload)) {
        Check(id == 0x6010);
        CheckInfo(*info, p);
    } else if (const auto* number = std::any_cast<int>(&message.payload)) {
        // Comparing only the low byte fits both a one-byte value and a two-byte one sent low byte
        // first: 0x34, 0x12 read as 0x1234 still matches p[0].
        Check(*number >= 0 && *number <= 0xFFFF && (*number & 0xFF) == p[0]);
    } else if (const auto* flag = std::any_cast<bool>(&message.payload)) {
        Check(*flag == (p[0] != 0));
    } else if (const auto* partner = std::any_cast<Headphone6154Types::PartnerInfo>(&message.payload)) {
        Check(id == 0x601E && partner->Connected == (p[0] != 0));
        Check(partner->Mac.size() == 6 && std::equal(partner->Mac.begin(), partner->Mac.end(), p.begin() + 1));
        Check(partner->Name.size() <= 32 && !HasNul(partner->Name));
    } else if (const auto* bytes = std::any_cast<std::vector<uint8_t>>(&message.payload)) {
        Check(*bytes == p);
    } else {
        std::abort(); // a value of no known kind
    }
}

void ParseReport(const std::vector<uint8_t>& report)
{
    HidDevice6154Praser praser;
    Message message;
    const bool parsed = praser.Parse(report, message);
    // Length alone decides acceptance, whatever the id: a shorter report must be refused, a longer
    // one accepted.
    Check(parsed == (report.size() >= HidDevice6154Praser::kReportSize));
    if (parsed)
        CheckMessage(report, message);
}

// A command's report parses back to the command's id with its payload in front.
void RoundTrip(const uint8_t* data, size_t size)
{
    if (size < 2)
        return;
    HardwareType::DeviceCommand<HidDevice6154Types::RequestCmd> command;
    command.id = static_cast<HidDevice6154Types::RequestCmd>(data[0] << 8 | data[1]);
    command.payload.assign(data + 2, data + size);
    HidDevice6154Praser praser;
    const std::vector<uint8_t> report = praser.Build(command);
    // A payload that does not fit must give an empty report, not a truncated one.
    if (command.payload.size() > HidDevice6154Praser::kMaxPayload) {
        Check(report.empty());
        return;
    }
    Check(report.size() == HidDevice6154Praser::kReportSize);
    Check(std::equal(command.payload.begin(), command.payload.end(), report.begin() + 2));
    // Bytes after the payload must be zero: a 3-byte payload fills bytes 2 to 4, and the padding
    // starts at byte 5.
    Check(std::all_of(report.begin() + 2 + static_cast<std::ptrdiff_t>(command.payload.size()), report.end(),
                      [](uint8_t byte) { return byte == 0; }));
    Message message;
    Check(praser.Parse(report, message) && message.id == command.id);
    CheckMessage(report, message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> whole(data, data + size);
    ParseReport(whole);
    // The last piece may be short: 150 bytes give pieces of 64, 64 and 22, and the 22-byte one
    // must be refused.
    for (size_t at = 0; at < size; at += HidDevice6154Praser::kReportSize) {
        const size_t end = std::min(size, at + HidDevice6154Praser::kReportSize);
        ParseReport(std::vector<uint8_t>(data + at, data + end));
    }
    // Decodes the input with no id in front, so the payload can have any length, including those
    // below kDeviceInfoSize.
    CheckInfo(Headphone6154Types::DecodeDeviceInfo(whole), whole);
    RoundTrip(data, size);
    return 0;
}
