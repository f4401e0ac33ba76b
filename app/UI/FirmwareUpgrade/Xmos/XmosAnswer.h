#pragma once
// The answers of the XMOS control interface: an input report (report id 0x41) whose bytes from
// byte 1 on are the payload the read command asked for.
#include <cstdint>

namespace LegacyOta {
namespace XmosAnswer {

constexpr int kReportBytes = 64;
constexpr int kMaxPayload = 60;

// Copies the first length payload bytes of a received report (kReportBytes long) into answer.
// received is what the input-report request returned, the report id included (negative when it
// failed); false, with answer untouched, when that is shorter than the id and the payload, or
// length is not 1 to kMaxPayload.
bool Payload(const uint8_t* report, int received, int length, uint8_t* answer);

} // namespace XmosAnswer
} // namespace LegacyOta
