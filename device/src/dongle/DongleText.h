#pragma once
// Small text helpers of the dongle sources (the device library does not link the utility
// library's Common).

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace DongleText {

// Every occurrence of from replaced by to; the search goes on behind the inserted text.
inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

// "0A FF 10 ": two upper-case hexadecimal digits and a blank per byte.
inline std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string text;
    text.reserve(bytes.size() * 3);
    char digits[4];
    for (uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", b);
        text += digits;
    }
    return text;
}

} // namespace DongleText
