#pragma once
#include <HXUtils/HXUtilsExport.h>

#include <string>

namespace HXUtils {

// The USB port path of a device: the hub-port numbers from the root-hub port down to the
// device's own port, joined by "." (for example "1.4.2").
//
// Accepts a sysfs device path ("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4.2"), a
// udev devpath ("/devices/.../1-4.2"), a bare kernel device name ("1-4.2"), or the value of the
// sysfs "devpath" attribute ("4.2"). The nearest USB device at or above the given node counts:
// an interface ("1-4.2:1.0") or any node below it (a tty, hidraw or block device) gives the
// path of its USB device. Root hubs ("usb1"), and paths with no USB device, give "".
HXUTILS_EXPORT std::string usbPortPath(const std::string& sysPathOrDevpath);

// True when name is a USB device's kernel name ("1-4.2"), not an interface or a root hub.
HXUTILS_EXPORT bool isUsbDeviceName(const std::string& name);

} // namespace HXUtils
