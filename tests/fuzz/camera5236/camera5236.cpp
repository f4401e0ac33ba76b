// The 5236 camera's serial side: the splitter that cuts received bytes into frames, and the log
// reader's handling of status and log-piece frames. Input: chunks as they arrive, each one
// length byte and that many bytes.
#include <HXDevice/CameraLogReader.h>
#include <HXDevice/CameraSerialLink.h>

#include "FuzzInput.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    hxfuzz::Input input(data, size);
    CameraLogReader reader(0x2E7E, 0x5236, nullptr);
    HXCamera::CameraSerialLink link(nullptr, nullptr);
    size_t received = 0;
    size_t framed = 0;
    while (input.size()) {
        size_t count = input.byte();
        const uint8_t* chunk = input.take(count);
        const std::vector<uint8_t> bytes(chunk, chunk + count);
        received += count;
        for (const auto& frame : link.split(bytes)) {
            framed += frame.size();
            HXCamera::CameraSerialLink::isValidReply(frame);
            if (frame.size() >= 7)
                HXCamera::CameraSerialLink::commandOf(frame);
        }
        if (framed > received)
            std::abort(); // frames hold no byte that was not received
        reader.handleDataReceived(bytes);
    }
    return 0;
}
