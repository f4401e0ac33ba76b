/*
 * Translates between raw HID reports and typed messages for the 6154 headset. Both directions put
 * the id in the first two bytes, high byte first, and the payload after it. Parse picks the type
 * of the payload from the id, and Build pads the report with zeros.
 */
#include <HXDevice/HidDevice6154Praser.h>

#include <algorithm>

using namespace HidDevice6154Types;

bool HidDevice6154Praser::Parse(const std::vector<uint8_t>& bytes, HardwareType::DeviceMessage<ResponseCmd>& message) const
{
    // The fixed payload indexes below rely on a full report, so a shorter one is refused with
    // message untouched.
    if (bytes.size() < kReportSize)
        return false;
    const unsigned id = static_cast<unsigned>(bytes[0] << 8 | bytes[1]);
    std::vector<uint8_t> p(bytes.begin() + 2, bytes.end());
    message.id = static_cast<ResponseCmd>(id);
    message.isResponse = true;
    message.isEvent = id == 0x6011 || id == 0x6012 || id == 0x6024 || id == 0x601E;
    if (id == 0x6010) {
        message.payload = Headphone6154Types::DecodeDeviceInfo(p);
    } else if (id == 0x6011 || id == 0x601D || id == 0x6026) {
        message.payload = static_cast<int>(p[0]);
    } else if (id == 0x601B || id == 0x601C) {
        // Low byte first: 0x2C, 0x01 gives 300.
        message.payload = static_cast<int>(p[0] | (p[1] << 8));
    } else if (id == 0x601E) {
        // 0x601E also lies in the 0x6012 to 0x6022 range tested further down, so it must be caught
        // before it, as must 0x601B to 0x601D.
        Headphone6154Types::PartnerInfo partner;
        partner.Connected = p[0] != 0;
        partner.Mac.assign(p.begin() + 1, p.begin() + 7);
        partner.Name.assign(p.begin() + 7, std::find(p.begin() + 7, p.begin() + 39, uint8_t{0}));
        message.payload = partner;
    } else if ((id >= 0x6012 && id <= 0x6022) || id == 0x6024 || id == 0x6025) {
        message.payload = p[0] != 0;
    } else {
        message.payload = std::move(p);
    }
    return true;
}

std::vector<uint8_t> HidDevice6154Praser::Build(const HardwareType::DeviceCommand<RequestCmd>& command) const
{
    // A payload that is too long gives an empty report instead of a cut one.
    if (command.payload.size() > kMaxPayload)
        return {};
    std::vector<uint8_t> report(kReportSize, 0);
    report[0] = static_cast<uint8_t>(command.id >> 8);
    report[1] = static_cast<uint8_t>(command.id & 0xFF);
    std::copy(command.payload.begin(), command.payload.end(), report.begin() + 2);
    return report;
}
