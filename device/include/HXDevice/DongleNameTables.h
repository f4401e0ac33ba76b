#pragma once
// Name rules of the Bluetooth devices that the dongle connects to: the SPP service UUID and the
// product code chosen from the device's Bluetooth name.

#include <HXDevice/HXDeviceExport.h>

#include <cstdint>
#include <string>
#include <vector>

// SPP UUID of the second try for names containing "Parleo E77" (the B variant of the 6150).
HXDEVICE_EXPORT extern const char* const kSppUuid6150B;

// 16 UUID bytes for the name, or empty when no rule matches (or the name is empty).
HXDEVICE_EXPORT std::vector<uint8_t> GetSppUuidByName(const std::string& name);
// The product code for the name, or empty when no rule matches.
HXDEVICE_EXPORT std::string GetProductCodeByName(const std::string& name);
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (either case) to 16 bytes in text order; empty when the
// text, without its "-", is not exactly 32 hexadecimal digits.
HXDEVICE_EXPORT std::vector<uint8_t> UuidStringToBytes(const std::string& text);
