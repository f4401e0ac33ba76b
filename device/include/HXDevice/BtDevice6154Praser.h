#pragma once
#include <HXDevice/BtFrame.h>
#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/Headphone6154Types.h>

#include <vector>

// Codec of the 6154 headset over Bluetooth. Values: DeviceInfo, int (numbers), bool (flags),
// vector<PartnerInfo>, PartnerInfo, or the payload bytes. A number or flag reply without a
// payload byte stays bytes, so the request reading it ends with a type mismatch.
class HXDEVICE_EXPORT BtDevice6154Praser
    : public BtFramePraser<BtDevice6154Types::RequestCmd, BtDevice6154Types::ResponseCmd> {
public:
    // Entries in payload order; decoding stops at an entry shorter than 8 bytes or one that runs
    // past the payload, keeping the entries before it.
    static std::vector<Headphone6154Types::PartnerInfo> DecodePartnerList(const std::vector<uint8_t>& payload);
    // A payload of 8 bytes or fewer gives a default record.
    static Headphone6154Types::PartnerInfo DecodePartnerChange(const std::vector<uint8_t>& payload);

protected:
    void Decode(std::vector<uint8_t> payload,
                HardwareType::DeviceMessage<BtDevice6154Types::ResponseCmd>& message) const override;
};
