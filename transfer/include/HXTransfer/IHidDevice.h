#pragma once
// The seam between the HID transport and one opened HID node: open, timed read, write and the
// report requests. Production reads the hidraw node itself (hidapi only enumerates); tests
// install a fake opener. Everything above
// this interface (enumeration, sharing one handle per node, routing reports by report id, the
// transports) is the same in both.

#include <HXTransfer/HXTransferExport.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace HXHid {

class IHidDevice {
public:
    virtual ~IHidDevice() = default;
    // One input report as the node delivers it (a non-zero report id stays the first byte).
    // timeoutMs < 0 waits without limit. Bytes placed, 0 when the timeout passed, -1 on error.
    virtual int Read(uint8_t* buffer, size_t length, int timeoutMs) = 0;
    // data[0] is the report id (0 for unnumbered reports). Bytes written or -1.
    virtual int Write(const uint8_t* data, size_t length) = 0;
    // buffer[0] holds the report id on entry. Bytes read (with the id) or -1.
    virtual int GetFeatureReport(uint8_t* buffer, size_t length) = 0;
    virtual int GetInputReport(uint8_t* buffer, size_t length) = 0;
    // Whether WakeRead ends a Read waiting on another thread. A device that cannot be woken is
    // read with a finite timeout by whoever has to stop its reader.
    virtual bool CanWakeRead() const { return false; }
    // Makes the Read waiting now, or else the next Read, return 0 at once. Any thread.
    virtual void WakeRead() {}
};

class IHidDeviceOpener {
public:
    virtual ~IHidDeviceOpener() = default;
    // Opens a node ("/dev/hidraw3"); null when it cannot be opened.
    virtual std::unique_ptr<IHidDevice> Open(const std::string& nodePath) = 0;
};

// Replaces the opener used for every later open (null restores the hidraw one). Nodes open at
// the time keep the device they were opened with.
HXTRANSFER_EXPORT void SetHidDeviceOpener(std::shared_ptr<IHidDeviceOpener> opener);
HXTRANSFER_EXPORT std::shared_ptr<IHidDeviceOpener> HidDeviceOpener();

} // namespace HXHid
