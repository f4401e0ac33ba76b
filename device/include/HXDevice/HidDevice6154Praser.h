#pragma once
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Headphone6154Types.h>
#include <HXDevice/IPraser.h>

#include <cstdint>
#include <vector>

// Codec of the 6154 headset's 64-byte HID reports: id high byte, id low byte, payload.
// Values: DeviceInfo, int (numbers), bool (flags), PartnerInfo, or the payload bytes.
class HXDEVICE_EXPORT HidDevice6154Praser
    : public IPraser<HidDevice6154Types::RequestCmd, HidDevice6154Types::ResponseCmd> {
public:
    static constexpr std::size_t kReportSize = 64;
    static constexpr std::size_t kMaxPayload = 62;

    bool Parse(const std::vector<uint8_t>& bytes,
               HardwareType::DeviceMessage<HidDevice6154Types::ResponseCmd>& message) const override;
    // Empty (nothing is written) for a payload longer than one report carries.
    std::vector<uint8_t> Build(const HardwareType::DeviceCommand<HidDevice6154Types::RequestCmd>& command) const override;
};
