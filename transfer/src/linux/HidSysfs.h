#pragma once
// What sysfs knows about one hidraw node beyond hidapi's record.

#include <cstdint>
#include <string>
#include <vector>

namespace HXHid {

struct HidNodeSysfs {
    bool found = false;
    std::vector<uint8_t> reportDescriptor;
    int interfaceNumber = -1;    // bInterfaceNumber of the USB interface, -1 when not on USB
    bool composite = false;      // the USB device has more than one interface
    std::string usbParentText;   // see ComposeUsbParentText
};

// nodePath: "/dev/hidraw3".
HidNodeSysfs ReadHidNodeSysfs(const std::string& nodePath);

} // namespace HXHid
