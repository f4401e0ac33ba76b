/*
 * Collects what udev and sysfs hold on a hidraw node: its report descriptor, its USB interface
 * number, whether the USB device is composite, and a Windows-style text for the USB parent.
 * ReadHidNodeSysfs climbs from the node to its ancestors and passes the chosen parent's sysfs path
 * to ComposeUsbParentText, which reads the attributes and lets UsbParentTextOf format them. Pieces
 * that cannot be found leave their fields at the defaults.
 */
#include "HidSysfs.h"

#include <HXTransfer/HidApiEx.h>

#include <libudev.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace HXHid {

namespace {

// One deleter for both handle types, so that every return path drops its udev reference.
struct UdevDeleter {
    void operator()(udev* u) const { udev_unref(u); }
    void operator()(udev_device* d) const { udev_device_unref(d); }
};
using UdevPtr = std::unique_ptr<udev, UdevDeleter>;
using UdevDevicePtr = std::unique_ptr<udev_device, UdevDeleter>;

std::string attribute(udev_device* device, const char* name)
{
    // A null device and an absent attribute both give an empty string, so callers test one case.
    // The value is copied because udev owns it.
    const char* value = device ? udev_device_get_sysattr_value(device, name) : nullptr;
    return value ? std::string(value) : std::string();
}

std::vector<uint8_t> readBinary(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    uint8_t buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

std::string baseName(const std::string& path)
{
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

HidNodeSysfs ReadHidNodeSysfs(const std::string& nodePath)
{
    HidNodeSysfs info;
    UdevPtr u(udev_new());
    if (!u)
        return info;
    UdevDevicePtr hidraw(udev_device_new_from_subsystem_sysname(u.get(), "hidraw", baseName(nodePath).c_str()));
    if (!hidraw)
        return info;
    info.found = true;
    // Parents are owned by their child: no unref.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw.get(), "hid", nullptr);
    // Read as a file and not through attribute(), whose C string would end at the first zero byte
    // of the descriptor.
    if (hid)
        info.reportDescriptor = readBinary(std::string(udev_device_get_syspath(hid)) + "/report_descriptor");
    udev_device* intf = udev_device_get_parent_with_subsystem_devtype(hidraw.get(), "usb", "usb_interface");
    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(hidraw.get(), "usb", "usb_device");
    // Off USB the interface number stays -1 and the parent text empty, while found and the
    // descriptor are still filled in.
    if (!intf || !usb)
        return info;
    std::string number = attribute(intf, "bInterfaceNumber");
    // The attribute is hexadecimal: "0a" gives 10.
    if (!number.empty())
        info.interfaceNumber = static_cast<int>(std::strtol(number.c_str(), nullptr, 16));
    // A missing attribute reads as 0, so the device then counts as not composite.
    info.composite = std::atoi(attribute(usb, "bNumInterfaces").c_str()) > 1;
    // The parent node of a composite device's interfaces is the device itself; a
    // single-interface device hangs directly below its hub.
    udev_device* parent = info.composite ? usb : udev_device_get_parent_with_subsystem_devtype(usb, "usb", "usb_device");
    if (parent)
        info.usbParentText = ComposeUsbParentText(udev_device_get_syspath(parent));
    return info;
}

std::string ComposeUsbParentText(const std::string& usbDeviceSysPath)
{
    UdevPtr u(udev_new());
    if (!u)
        return {};
    UdevDevicePtr device(udev_device_new_from_syspath(u.get(), usbDeviceSysPath.c_str()));
    if (!device)
        return {};
    const char* sysname = udev_device_get_sysname(device.get());
    const std::string name = sysname ? sysname : "";
    // A root hub such as "usb1" is described by its name alone, so its ids are not read.
    if (name.empty() || name.compare(0, 3, "usb") == 0)
        return UsbParentTextOf(name, {}, {}, {});
    return UsbParentTextOf(name, attribute(device.get(), "idVendor"), attribute(device.get(), "idProduct"),
                           attribute(device.get(), "serial"));
}

// The last part is the serial, or the kernel name when there is none: "1-4" with "1a2b", "00c3"
// and no serial gives USB\VID_1A2B&PID_00C3\1-4, and with serial "S1" it ends in \S1.
std::string UsbParentTextOf(const std::string& name, const std::string& idVendor, const std::string& idProduct,
                            const std::string& serial)
{
    if (name.empty())
        return {};
    if (name.compare(0, 3, "usb") == 0)
        return "USB\\ROOT_HUB\\" + name;
    if (idVendor.empty() || idProduct.empty())
        return {};
    // Two four-digit ids need 18 bytes with the terminator; snprintf would cut longer text.
    char ids[32];
    std::snprintf(ids, sizeof ids, "VID_%04lX&PID_%04lX", std::strtoul(idVendor.c_str(), nullptr, 16),
                  std::strtoul(idProduct.c_str(), nullptr, 16));
    return std::string("USB\\") + ids + "\\" + (serial.empty() ? name : serial);
}

} // namespace HXHid
