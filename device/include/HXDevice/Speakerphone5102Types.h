#pragma once
// Protocol ids and records of the Bluetooth speakerphone 5102 (and 5104).

#include <cstdint>
#include <string>
#include <vector>

enum class Cmd5102Speakerphone : uint32_t {
    GetSpeakerphoneInfo = 0x101,
    GetMicrophoneMute = 0x10A,
};

enum class Event5102Speakerphone : uint32_t {
    SpeakerphoneInfo = 0x010101,
    MicrophoneMute = 0x01010A, // reply, and sent on its own when the mute state changes
};

struct BtDevice5102Info {
    uint8_t flag = 0;
    std::string firmwareVersion;
    std::string serialNumber;
    std::vector<uint8_t> data;
    std::string name;
};
