// The dongle's report decoder and the reassembly of Bluetooth frames from report fragments.
// Input: a stream of 64-byte reports (the last one zero-filled).
#include <HXDevice/DonglePraser.h>

#include "DongleFrameAssembler.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DonglePraser praser;
    DongleFrameAssembler assembler;
    for (size_t at = 0; at < size; at += DonglePraser::kReportSize) {
        std::vector<uint8_t> report(DonglePraser::kReportSize, 0);
        std::copy(data + at, data + std::min(size, at + DonglePraser::kReportSize), report.begin());
        HardwareType::DeviceMessage<DongleTypes::Event6150Dongle> message;
        praser.Parse(report, message);
        const uint16_t id = static_cast<uint16_t>(report[0] << 8 | report[1]);
        const std::vector<uint8_t> payload(report.begin() + 2, report.end());
        DonglePraser::Decode(id, payload.data());
        std::vector<uint8_t> frame;
        bool overflowed = false;
        if (assembler.Append(payload, frame, overflowed)) {
            if (frame.size() > DongleFrameAssembler::kMaxFrameBytes)
                std::abort();
            // A reassembled frame splits back into fragments that reassemble to it.
            DongleFrameAssembler again;
            std::vector<uint8_t> back;
            bool last = false;
            for (const auto& fragment : DongleFrameAssembler::Split(frame))
                last = again.Append(fragment, back, overflowed);
            if (!frame.empty() && (!last || back != frame))
                std::abort();
        }
        if (assembler.BufferedBytes() > DongleFrameAssembler::kMaxFrameBytes)
            std::abort();
    }
    return 0;
}
