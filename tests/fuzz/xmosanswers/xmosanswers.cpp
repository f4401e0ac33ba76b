// The answers of the XMOS control interface. Input: the count the input-report request returned
// (one signed byte: negative for a failed request, beyond 64 for a driver that says more than it
// gave), the payload length asked for (one signed byte), then the report as it came (cut or
// padded with zeros to 64 bytes). An answer is taken only when the report holds the id and the
// whole payload; it is the report's bytes from byte 1, and nothing past the payload is written.
// Then the two queries the update makes, the control version (1 byte) and the firmware version
// (3 bytes), read the same report.
#include "UI/FirmwareUpgrade/Xmos/XmosAnswer.h"

#include "FuzzInput.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

using LegacyOta::XmosAnswer::kMaxPayload;
using LegacyOta::XmosAnswer::kReportBytes;

void Check(const std::array<uint8_t, kReportBytes>& report, int received, int length)
{
    // The answer buffer has room for the longest payload, and a guard after it.
    std::array<uint8_t, kMaxPayload + 8> answer;
    answer.fill(0xA5);
    const bool taken = LegacyOta::XmosAnswer::Payload(report.data(), received, length, answer.data());
    const bool whole = length >= 1 && length <= kMaxPayload && received >= 1 + length;
    if (taken != whole)
        std::abort();
    const size_t written = taken ? size_t(length) : 0;
    if (taken && std::memcmp(answer.data(), report.data() + 1, written) != 0)
        std::abort();
    for (size_t i = written; i < answer.size(); ++i) {
        if (answer[i] != 0xA5)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::Input input(data, size);
    const int received = int8_t(input.byte());
    const int length = int8_t(input.byte());
    std::array<uint8_t, kReportBytes> report{};
    size_t count = kReportBytes;
    const uint8_t* bytes = input.take(count);
    std::memcpy(report.data(), bytes, count);
    Check(report, received, length);
    Check(report, received, 1);
    Check(report, received, 3);
    return 0;
}
