// The wireless microphone's update frames: SIMC report parsing, the SLIP decoder and the Secure
// DFU reply reader, with the device's reports taken from the input. Input: a stream of steps,
// each one byte (the step in the low 2 bits; the expected DFU opcode and length above), one
// length byte (up to 64) and that many report bytes.
#include "mic5126/SimcOta.h"

#include "FuzzInput.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Device {
    std::vector<uint8_t> report;
    bool pending = false;
};

int writeReport(const uint8_t*, int length, void*) { return length; }

int readReport(uint8_t* buffer, int capacity, int, void* context)
{
    auto* device = static_cast<Device*>(context);
    if (!device->pending)
        return 0; // timed out
    device->pending = false;
    const int n = std::min(capacity, static_cast<int>(device->report.size()));
    if (n > 0)
        std::memcpy(buffer, device->report.data(), static_cast<size_t>(n));
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Device device;
    HXOTA::ota_register_callbacks(writeReport, readReport, [](const char*, void*) {}, &device);
    HXOTA::ota_set_pause_scale(0);
    HXOTA::slip_decode_reset();
    hxfuzz::Input input(data, size);
    while (input.size()) {
        const uint8_t step = input.byte();
        size_t count = input.byte() % (HXOTA::kSimcReportSize + 1);
        const uint8_t* report = input.take(count);
        device.report.assign(report, report + count);
        device.pending = true;
        switch (step & 3) {
        case 0:
            if (count)
                HXOTA::recv_data_simpsc_parse(device.report.data(), static_cast<int>(count));
            break;
        case 1:
            for (uint8_t byte : device.report)
                HXOTA::slip_decode_add_byte(byte);
            if (HXOTA::slip_decoded().size() > 4096)
                std::abort();
            break;
        case 2:
            HXOTA::read_one_slip_with_timeout(1, static_cast<uint8_t>(step >> 2), (step >> 4) & 0x0F);
            break;
        default:
            if (step & 4)
                HXOTA::wait_upgrade_ui_req_rsp(1);
            else
                HXOTA::wait_upgrade_req_rsp(1);
            break;
        }
    }
    HXOTA::ota_register_callbacks(nullptr, nullptr, nullptr, nullptr);
    return 0;
}
