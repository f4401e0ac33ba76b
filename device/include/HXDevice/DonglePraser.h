#pragma once
// Codec of the dongle's 64-byte HID reports: [id high][id low][62 payload bytes].

#include <HXDevice/DongleTypes.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IPraser.h>

#include <any>
#include <cstddef>
#include <cstdint>
#include <vector>

class HXDEVICE_EXPORT DonglePraser : public IPraser<DongleTypes::Cmd6150Dongle, DongleTypes::Event6150Dongle> {
public:
    static constexpr std::size_t kReportSize = 64;
    static constexpr std::size_t kMaxPayload = 62;

    // The report of a 16-bit id and its payload, zero-filled to 64 bytes. A payload longer than
    // 62 bytes cannot be carried: the result is then empty, so that no report goes out.
    static std::vector<uint8_t> BuildReport(uint16_t id, const std::vector<uint8_t>& payload);

    // Decodes the 62 payload bytes of a report of the given id into its value: bool for flags,
    // int for numbers, a byte vector for addresses (host order), the firmware version (4 bytes)
    // and Bluetooth data (all 62 bytes), std::string for the name, and the DongleTypes records.
    // Ids without a rule give an empty value.
    static std::any Decode(uint16_t id, const uint8_t* payload);

    bool Parse(const std::vector<uint8_t>& bytes,
               HardwareType::DeviceMessage<DongleTypes::Event6150Dongle>& message) const override;
    std::vector<uint8_t> Build(const HardwareType::DeviceCommand<DongleTypes::Cmd6150Dongle>& command) const override;
};
