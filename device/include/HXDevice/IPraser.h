#pragma once
#include <HXDevice/HardwareType.h>

#include <cstdint>
#include <vector>

// The codec of one framed protocol. A codec holds no state.
template <typename Cmd, typename Event>
class IPraser {
public:
    virtual ~IPraser() = default;
    // True when the bytes are one valid message, which is then written to the message (its
    // flags start as a reply only).
    virtual bool Parse(const std::vector<uint8_t>& bytes, HardwareType::DeviceMessage<Event>& message) const = 0;
    // The complete bytes to write for the command.
    virtual std::vector<uint8_t> Build(const HardwareType::DeviceCommand<Cmd>& command) const = 0;
};
