#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace xuflash {

// The records the module reports about itself, as received, with readers for the fields in use.
struct DeviceAttributes {
    std::array<uint8_t, 3> version{};        // selector 1
    std::array<uint8_t, 45> hardware{};      // state 0x2A
    std::array<uint8_t, 111> software{};     // state 0x2B
    std::array<uint8_t, 9> application{};    // state 0x2C
    std::array<uint8_t, 213> usb{};          // state 0x2D
    std::array<uint8_t, 68> video{};         // state 0x2E
    std::array<uint8_t, 6> audio{};          // state 0x2F
    std::array<uint8_t, 5> status{};         // selector 2

    unsigned versionMajor() const { return version[1]; }
    unsigned versionMinor() const { return version[0]; }

    uint32_t chipId() const;
    uint32_t flashBytes() const;

    // Software-information texts at 0, 32 (the device model) and 64.
    std::string softwareText(size_t offset) const;
    std::string model() const { return softwareText(32); }
    unsigned socVersion(int index) const { return software[96 + index]; }

    unsigned vendorId() const;
    unsigned productId() const;
    unsigned releaseNumber() const;
    std::string serialNumber() const;
    std::string productText() const;
    unsigned maxSpeed() const { return usb[200]; }
    bool hasVideo() const { return usb[202] != 0; }
    bool hasAudio() const { return usb[203] != 0; }

    uint32_t statusFlags() const;
    unsigned currentSpeed() const { return status[4]; }

    static const char* speedName(unsigned code);
    static const char* errorName(unsigned code);
};

} // namespace xuflash
