#pragma once
// Protocol ids and records of the speakerphone 5110 over Bluetooth.

#include <cstdint>
#include <string>
#include <vector>

enum class Cmd5110Speakerphone : uint32_t {
    GetSpeakerphoneInfo = 0x0101,
};

enum class Event5110Speakerphone : uint32_t {
    SpeakerphoneInfo = 0x010101,
};

struct BtDevice5110Info {
    uint8_t state = 0; // no reply field fills it
    std::string firmwareVersion;
    std::string serialNumber;
    std::vector<uint8_t> data;
    std::string name;
};
