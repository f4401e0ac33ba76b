#pragma once
// Message records of the framed device protocols.

#include <any>
#include <cstdint>
#include <vector>

namespace HardwareType {

// One unsolicited device message as handed to a subscriber.
template <typename E>
struct DeviceEvent {
    E id{};
    std::any payload;
};

// What a codec makes of one received chunk. A message may be both a reply and an event.
template <typename E>
struct DeviceMessage {
    bool isEvent = false;   // goes to the subscriber
    bool isResponse = true; // goes to a waiting request
    E id{};
    std::any payload;
};

// One command to send: its id and parameter bytes.
template <typename Cmd>
struct DeviceCommand {
    Cmd id{};
    std::vector<uint8_t> payload;
};

} // namespace HardwareType
