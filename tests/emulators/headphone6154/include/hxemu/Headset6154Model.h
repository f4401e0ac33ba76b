#pragma once
// The state of one 6154 headset, shared by its Bluetooth and USB emulators so that a setting
// made over one transport is seen over the other.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace hxemu {

struct Partner6154 {
    bool connected = false;
    std::vector<uint8_t> mac;
    std::string name;
};

class Headset6154Model {
public:
    mutable std::mutex mutex; // guards every field below
    uint8_t battery = 70;
    uint8_t charging = 0;
    uint16_t eqIndex = 0;
    std::vector<uint8_t> eqBands = std::vector<uint8_t>(8, 0);
    uint8_t muteVoicePrompt = 0;
    uint8_t powerOnLight = 1;
    uint8_t muteLight = 0;
    uint8_t busyLight = 0;
    uint8_t microphone = 1;
    std::string firmwareVersion = "1.0.9";
    std::string serialNumber = "6154SN0000000007";
    std::vector<uint8_t> mac{0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6};
    uint8_t autoPowerOff = 30;
    uint8_t multiDevice = 1;
    uint8_t connectedCount = 1;
    std::vector<Partner6154> partners;

    // The 45-byte information payload as the headset lays it out.
    std::vector<uint8_t> InfoPayload() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<uint8_t> p(45, 0);
        p[0] = battery;
        p[1] = charging;
        p[2] = static_cast<uint8_t>(eqIndex & 0xFF);
        p[3] = static_cast<uint8_t>(eqIndex >> 8);
        for (size_t i = 0; i < 8 && i < eqBands.size(); ++i)
            p[4 + i] = eqBands[i];
        p[12] = muteVoicePrompt;
        p[13] = powerOnLight;
        p[14] = muteLight;
        p[15] = busyLight;
        p[16] = microphone;
        for (size_t i = 0; i < 5 && i < firmwareVersion.size(); ++i)
            p[17 + i] = static_cast<uint8_t>(firmwareVersion[i]);
        for (size_t i = 0; i < 16 && i < serialNumber.size(); ++i)
            p[22 + i] = static_cast<uint8_t>(serialNumber[i]);
        for (size_t i = 0; i < 6 && i < mac.size(); ++i)
            p[38 + i] = mac[i];
        p[44] = autoPowerOff;
        return p;
    }
};

} // namespace hxemu
