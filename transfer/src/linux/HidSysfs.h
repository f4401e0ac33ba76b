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

// The USB parent text (see ComposeUsbParentText) of a USB device's kernel name and its
// "idVendor", "idProduct" and "serial" attributes as sysfs gives them.
std::string UsbParentTextOf(const std::string& name, const std::string& idVendor, const std::string& idProduct,
                            const std::string& serial);

} // namespace HXHid
