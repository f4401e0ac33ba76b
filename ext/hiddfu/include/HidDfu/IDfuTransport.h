#pragma once
// The HID collection the upgrade talks to; tests put an emulated headset behind it.

#include <HidDfu/HidDfuExport.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace HidDfu {

class IDfuTransport {
public:
    virtual ~IDfuTransport() = default;
    // One report, report id first; bytes written or -1.
    virtual int Write(const uint8_t* data, std::size_t length) = 0;
    // One input report; bytes read, 0 on time-out, -1 when the device is gone.
    virtual int Read(uint8_t* buffer, std::size_t length, int timeoutMs) = 0;
};

// Opens the collection (vid, pid, usage page, usage or 0) and sets count to the matches found;
// empty when none can be opened.
using TransportOpener =
    std::function<std::unique_ptr<IDfuTransport>(uint16_t vid, uint16_t pid, uint16_t usagePage, int usage, int& count)>;

// Replaces the hidraw opener; an empty function restores it.
HIDDFU_EXPORT void SetTransportOpener(TransportOpener opener);

} // namespace HidDfu
