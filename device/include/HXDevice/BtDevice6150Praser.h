#pragma once
#include <HXDevice/BtFrame.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Headphone6150Types.h>

#include <cstdint>
#include <vector>

// Codec of the dongle headset: Bluetooth frames; the information reply becomes a
// BtDevice6150Info, single-value replies a uint8_t, everything else a byte vector. A payload too
// short for its id makes the frame refused.
class HXDEVICE_EXPORT BtDevice6150Praser : public IPraser<Cmd6150Headphone, Event6150Headphone> {
public:
    static constexpr std::size_t kInfoMinPayload = 49;

    bool Parse(const std::vector<uint8_t>& bytes, HardwareType::DeviceMessage<Event6150Headphone>& message) const override;
    std::vector<uint8_t> Build(const HardwareType::DeviceCommand<Cmd6150Headphone>& command) const override;

    // The record of an information payload (at least kInfoMinPayload bytes).
    static BtDevice6150Info DecodeInfo(const std::vector<uint8_t>& payload);
    // Mode code and flags from the noise-cancelling byte.
    static uint8_t DecodeMode(uint8_t value);
    static uint8_t DecodeModeFlags(uint8_t value);
};
