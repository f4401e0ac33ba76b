#pragma once
// The frame format of the devices reached over Bluetooth through the dongle.
//
// Command (host to device): 08 EE 00, command id (32-bit big-endian), total length n + 10
// (16-bit little-endian), n parameter bytes, checksum (low 8 bits of the sum of all bytes before).
// Reply or event (device to host): 09 FF, one byte not examined, event id (32-bit big-endian),
// total length (16-bit little-endian, equal to the bytes received), payload, checksum (not
// examined).

#include <HXDevice/HXDeviceExport.h>
#include <HXDevice/IPraser.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace BtFrame {

constexpr std::size_t HeaderSize = 9;
constexpr std::size_t MinFrameSize = 10;

HXDEVICE_EXPORT std::vector<uint8_t> Build(uint32_t commandId, const std::vector<uint8_t>& parameters);

// Frame checks of a received frame; on success the event id and the payload (checksum excluded).
HXDEVICE_EXPORT bool Parse(const std::vector<uint8_t>& frame, uint32_t& eventId, std::vector<uint8_t>& payload);

} // namespace BtFrame

// Base of the Bluetooth device codecs: the shared frame layer; a codec decodes the payload of
// each event id (and marks events) in Decode.
template <typename Cmd, typename Event>
class BtFramePraser : public IPraser<Cmd, Event> {
public:
    bool Parse(const std::vector<uint8_t>& bytes, HardwareType::DeviceMessage<Event>& message) const override
    {
        uint32_t id = 0;
        std::vector<uint8_t> payload;
        if (!BtFrame::Parse(bytes, id, payload))
            return false;
        message.id = static_cast<Event>(id);
        message.isEvent = false;
        message.isResponse = true;
        Decode(std::move(payload), message);
        return true;
    }

    std::vector<uint8_t> Build(const HardwareType::DeviceCommand<Cmd>& command) const override
    {
        return BtFrame::Build(static_cast<uint32_t>(command.id), command.payload);
    }

protected:
    // Sets the message's payload (and flags) from the frame's payload; id is already set.
    virtual void Decode(std::vector<uint8_t> payload, HardwareType::DeviceMessage<Event>& message) const
    {
        message.payload = std::move(payload);
    }
};
