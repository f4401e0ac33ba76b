#pragma once
// Present device interfaces of the four watched kinds as UsbInfo records (Linux: udev and sysfs).
#include <HXDevice/UsbInfo.h>

#include <string>
#include <vector>

struct udev;
struct udev_device;

namespace UsbEnumeration {

enum Kind : int { UsbDevice = 1, Hid = 2, Capture = 3, Serial = 4 };

// The interfaces one udev node carries (a hidraw node one per top-level collection).
struct NodeInterfaces {
    std::string sysPath;
    std::vector<UsbInfo> infos;
};

// Present interfaces of one kind, in udev's enumeration order.
std::vector<NodeInterfaces> EnumerateInterfaceDevices(udev* context, int kind);
// The interfaces of a node that just arrived; empty for a node of no watched kind.
std::vector<UsbInfo> InterfacesOfNode(udev_device* device);

} // namespace UsbEnumeration
