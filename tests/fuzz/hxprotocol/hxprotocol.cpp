// The command-protocol frame parser fed a stream in chunks. The first byte picks the set-up
// (bit 0: HID report id 0x01 on every chunk, bit 1: device-side parser, bits 2-7: output buffer
// size in 16-byte steps); then each chunk is one length byte and that many bytes.
#include <HXProtocol/HXProtocol.h>

#include "FuzzInput.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::Input input(data, size);
    const uint8_t setup = input.byte();
    HXProtocol protocol((setup & 2) ? HXProtocol::Device : HXProtocol::Host,
                        [](std::string) {});
    protocol.setDebugInfoEnable(true);
    protocol.addSecretCommand(0x0102);
    if (setup & 1)
        protocol.setReportID(0x01, true);
    const int outLength = (setup >> 2) * 16 + 1;
    std::vector<unsigned char> out(static_cast<size_t>(outLength));
    while (input.size()) {
        size_t count = input.byte();
        const uint8_t* chunk = input.take(count);
        unsigned short cmd = 0;
        unsigned char extra = 0;
        int result = protocol.parseData(cmd, extra, chunk, static_cast<int>(count), out.data(),
                                        outLength);
        // Frames still whole in the unconsumed bytes come out without new input.
        for (int guard = 0; result != HXProtocol::kIncomplete && guard < 4096; ++guard) {
            if (result > outLength)
                std::abort();
            result = protocol.parseData(cmd, extra, nullptr, 0, out.data(), outLength);
        }
        if (protocol.missingBytes() < 0)
            std::abort();
    }
    const int pending = protocol.remainingSize();
    std::vector<unsigned char> rest(static_cast<size_t>(pending) + 1);
    if (protocol.remainingData(rest.data(), static_cast<int>(rest.size())) != pending
        || protocol.remainingSize() != 0)
        std::abort();
    return 0;
}
