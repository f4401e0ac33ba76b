#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace HXOTA {

// Frames of the legacy update protocol: 08 EE 00, a big-endian command, the total length
// (little-endian 16 bits), the body and an additive checksum.
namespace LegacyFrame {

constexpr int kControlFrameSize = 26;
constexpr int kDataHeaderSize = 13;
constexpr int kDataOverhead = 14;
// 09 FF, one byte, four event bytes, length, four value bytes, checksum.
constexpr int kMinReplySize = 14;

enum class ReplyError { None, Head, Length, Checksum };

uint8_t checksum(const uint8_t* bytes, size_t count);

// Data frame n + 14 bytes: head, 00 00 07 03, length, 32-bit index, payload, checksum.
std::vector<uint8_t> buildData(uint32_t index, const uint8_t* payload, uint32_t count);
void buildDataInto(std::vector<uint8_t>& frame, uint32_t index, const uint8_t* payload,
                                    uint32_t count);

// Control frame, 26 bytes, sent before the data frames.
std::vector<uint8_t> buildControl(uint32_t payloadSize, uint32_t fileSize,
                                                   uint32_t frameCount, uint16_t versionField);

// The second dot-separated field of a version text as a 16-bit number; 0 when missing or not a
// decimal number that fits.
uint16_t versionField(const std::string& version);

// A reply taken whole (the single-reply form): the length field must equal count.
// Copies min(capacity, length - 3) bytes from frame byte 2 into body; returns the count, 0 when refused.
int parseReply(const uint8_t* bytes, int count, uint8_t* body, int capacity,
                                ReplyError* error);

// A reply found inside a longer read (the scanning form): the frame's own length must fit the
// bytes from its start, and the checksum covers that length.
int parseReplyAt(const uint8_t* bytes, int count, uint8_t* body, int capacity,
                                  ReplyError* error);

// First position i where bytes i, i+1 are 09 FF and byte i + 6 equals kind; -1 when none.
int findReply(const uint8_t* bytes, int count, uint8_t kind);

} // namespace LegacyFrame
} // namespace HXOTA
