// Linux enumeration of the watched interfaces through libudev and sysfs.
#include "../UsbEnumeration.h"

#include <HXTransfer/HidApiEx.h>
#include <HXUtils/UsbPortPath.h>
#include <Vexlen/CameraDisplayName.h>

#include <libudev.h>
#include <linux/videodev2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace UsbEnumeration {

namespace {

const char* kUsbDeviceClass = "#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
const char* kSerialClass = "#{86e0d1e0-8089-11d0-9ce4-08003e301f73}";

// libudev returns null for a missing value, and a std::string must not be built from null.
std::string text(const char* value) { return value ? std::string(value) : std::string(); }

std::string attribute(udev_device* device, const char* name)
{
    std::string value = text(udev_device_get_sysattr_value(device, name));
    // Strips the line end and padding, so that "1d6b\n" compares and joins into a path as "1d6b".
    while (!value.empty() && (value.back() == '\n' || value.back() == ' '))
        value.pop_back();
    return value;
}

unsigned long hexAttribute(udev_device* device, const char* name)
{
    std::string value = attribute(device, name);
    // sysfs writes these ids in hex without a prefix: "1d6b" gives 0x1d6b. A missing attribute
    // gives 0.
    return value.empty() ? 0 : std::strtoul(value.c_str(), nullptr, 16);
}

// The result is borrowed: it is either the argument itself or a parent that libudev ties to the
// argument's lifetime. Callers must not unref it, nor use it after the node is released.
udev_device* usbDeviceOf(udev_device* device)
{
    const char* devtype = udev_device_get_devtype(device);
    const char* subsystem = udev_device_get_subsystem(device);
    if (subsystem && devtype && std::strcmp(subsystem, "usb") == 0 && std::strcmp(devtype, "usb_device") == 0)
        return device;
    return udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device");
}

int interfaceNumberOf(udev_device* device)
{
    udev_device* intf = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_interface");
    if (!intf)
        return -1;
    std::string number = attribute(intf, "bInterfaceNumber");
    // The number is hexadecimal, so "0a" is interface 10; -1 stands for no USB interface or no
    // number.
    return number.empty() ? -1 : static_cast<int>(std::strtol(number.c_str(), nullptr, 16));
}

bool isComposite(udev_device* usb)
{
    // More than one interface makes a device composite. strtol skips leading blanks, and a missing
    // attribute counts as 0, so as not composite.
    return std::strtol(attribute(usb, "bNumInterfaces").c_str(), nullptr, 10) > 1;
}

// Ids, release number, strings and port paths of the USB device above a node.
void fillUsbFacts(UsbInfo& info, udev_device* usb)
{
    // A null device leaves info as it was; hidInterfaces then fills the ids and strings itself.
    if (!usb)
        return;
    info.VID = static_cast<uint16_t>(hexAttribute(usb, "idVendor"));
    info.PID = static_cast<uint16_t>(hexAttribute(usb, "idProduct"));
    info.BcdDevice = static_cast<uint16_t>(hexAttribute(usb, "bcdDevice"));
    info.Manufacturer = attribute(usb, "manufacturer");
    info.Product = attribute(usb, "product");
    info.SerialNumber = attribute(usb, "serial");
    info.LocationPath = HXUtils::usbPortPath(text(udev_device_get_syspath(usb)));
    // Cuts the last port off: a LocationPath of "1-2.3" gives "1-2", while "1-2" has no dot and
    // gives an empty hub path.
    size_t dot = info.LocationPath.rfind('.');
    info.HubLocationPath = dot == std::string::npos ? std::string() : info.LocationPath.substr(0, dot);
}

std::string nodeOf(udev_device* device)
{
    // Falls back to the sysfs path for nodes without a device file.
    const char* node = udev_device_get_devnode(device);
    return node ? std::string(node) : text(udev_device_get_syspath(device));
}

// Ids parsed from the interface path win; the USB descriptor fills in what the path lacks.
void takeIdsFromPath(UsbInfo& info)
{
    uint16_t vid = ParseIdAfterTag(info.Path, "vid");
    uint16_t pid = ParseIdAfterTag(info.Path, "pid");
    // 0 means the tag was not found, so the value from fillUsbFacts stays. Path must therefore be
    // set, and the USB facts filled, before this runs. The tags are matched in lower case only.
    if (vid)
        info.VID = vid;
    if (pid)
        info.PID = pid;
}

std::vector<UsbInfo> usbDeviceInterfaces(udev_device* device)
{
    // USB interface nodes share the subsystem "usb" with whole devices. For them usbDeviceOf
    // returns the parent, so the pointers differ and the node is dropped; each device is reported
    // once, not again for each interface.
    udev_device* usb = usbDeviceOf(device);
    if (usb != device)
        return {};
    UsbInfo info;
    info.Type = UsbDevice;
    fillUsbFacts(info, usb);
    if (info.LocationPath.empty())
        return {}; // a root hub
    // The text is at most 28 characters plus the terminator, since all three fields are 16 bits
    // wide and print as four digits.
    char ids[48];
    std::snprintf(ids, sizeof ids, "#vid_%04x&pid_%04x&rev_%04x#", info.VID, info.PID, info.BcdDevice);
    info.Path = nodeOf(device) + ids + text(udev_device_get_sysname(device)) + kUsbDeviceClass;
    return {info};
}

// One record per top-level collection of the hidraw node.
std::vector<UsbInfo> hidInterfaces(udev_device* device)
{
    std::string node = nodeOf(device);
    udev_device* usb = usbDeviceOf(device);
    std::vector<UsbInfo> infos;
    // 0, 0 matches every vendor and product; the loop then keeps the entries of this node. The
    // list is freed once after the loop, by which time the strings have been copied into the
    // records.
    HXHid::hid_device_info* all = HXHid::hid_enumerate(0, 0);
    for (HXHid::hid_device_info* d = all; d; d = d->next) {
        if (node != d->node_path || !d->path)
            continue;
        UsbInfo info;
        info.Type = Hid;
        fillUsbFacts(info, usb);
        // A HID node without a USB ancestor, such as a Bluetooth one, takes its ids and strings
        // from the HID list.
        if (!usb) {
            info.VID = d->vendor_id;
            info.PID = d->product_id;
            info.BcdDevice = d->release_number;
            info.Manufacturer = HXHid::WideToUtf8(d->manufacturer_string);
            info.Product = HXHid::WideToUtf8(d->product_string);
            info.SerialNumber = HXHid::WideToUtf8(d->serial_number);
        }
        info.Path = d->path;
        takeIdsFromPath(info);
        infos.push_back(info);
    }
    HXHid::hid_free_enumeration(all);
    return infos;
}

// Capture nodes only: uvcvideo's metadata nodes are no cameras.
std::vector<UsbInfo> captureInterfaces(udev_device* device)
{
    // udev's rules set this property, which is why the hot-plug monitor has to listen to the
    // "udev" source and not to raw kernel events. The colons on both sides make the search match a
    // whole word of the list.
    std::string caps = text(udev_device_get_property_value(device, "ID_V4L_CAPABILITIES"));
    vexlen::VideoNodeFacts facts;
    if (caps.find(":capture:") != std::string::npos)
        facts.deviceCaps = V4L2_CAP_VIDEO_CAPTURE;
    if (!facts.isCapture())
        return {};
    udev_device* usb = usbDeviceOf(device);
    UsbInfo info;
    info.Type = Capture;
    fillUsbFacts(info, usb);
    facts.devNode = nodeOf(device);
    facts.sysName = text(udev_device_get_sysname(device));
    facts.card = text(udev_device_get_property_value(device, "ID_V4L_PRODUCT"));
    // Nodes without the udev property use the name the driver gives in sysfs.
    if (facts.card.empty())
        facts.card = attribute(device, "name");
    // A camera that is not on USB keeps only its node, sysfs name and card; the other facts stay
    // at their defaults.
    if (usb) {
        facts.usbDeviceSysPath = text(udev_device_get_syspath(usb));
        udev_device* intf = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_interface");
        facts.usbInterfaceName = intf ? text(udev_device_get_sysname(intf)) : std::string();
        facts.interfaceNumber = interfaceNumberOf(device);
        facts.vendorId = info.VID;
        facts.productId = info.PID;
        facts.manufacturer = info.Manufacturer;
        facts.product = info.Product;
        facts.serial = info.SerialNumber;
    }
    // The path is composed from the facts, so they have to be complete here; takeIdsFromPath then
    // reads the ids back from it.
    info.Path = vexlen::CameraDisplayName::interfacePath(facts);
    takeIdsFromPath(info);
    return {info};
}

// Serial ports on USB (ttyACM, ttyUSB); other terminals are not reported.
std::vector<UsbInfo> serialInterfaces(udev_device* device)
{
    udev_device* usb = usbDeviceOf(device);
    const char* node = udev_device_get_devnode(device);
    if (!usb || !node)
        return {};
    UsbInfo info;
    info.Type = Serial;
    fillUsbFacts(info, usb);
    std::string instance = HXHid::ComposeInstancePath(info.VID, info.PID, interfaceNumberOf(device),
                                                      isComposite(usb), 0, 1);
    // Lower case matters here, because takeIdsFromPath looks for "vid" and "pid" in lower case.
    info.Path = std::string(node) + "#" + ToLowerString(instance) + kSerialClass;
    // The full device file, for example /dev/ttyACM0, not just its last part.
    info.PortName = node;
    takeIdsFromPath(info);
    return {info};
}

const char* subsystemOf(int kind)
{
    switch (kind) {
    case UsbDevice: return "usb";
    case Hid: return "hidraw";
    case Capture: return "video4linux";
    case Serial: return "tty";
    default: return nullptr;
    }
}

} // namespace

// Both the enumeration at start and the arrival of a single node come through here, so a node is
// described the same way in either case.
std::vector<UsbInfo> InterfacesOfNode(udev_device* device)
{
    std::string subsystem = text(udev_device_get_subsystem(device));
    if (subsystem == "usb")
        return usbDeviceInterfaces(device);
    if (subsystem == "hidraw")
        return hidInterfaces(device);
    if (subsystem == "video4linux")
        return captureInterfaces(device);
    if (subsystem == "tty")
        return serialInterfaces(device);
    return {};
}

std::vector<NodeInterfaces> EnumerateInterfaceDevices(udev* context, int kind)
{
    std::vector<NodeInterfaces> nodes;
    const char* subsystem = subsystemOf(kind);
    // An unknown kind has no subsystem, so no enumeration is created and the result is empty.
    udev_enumerate* enumerate = subsystem ? udev_enumerate_new(context) : nullptr;
    if (!enumerate)
        return nodes;
    udev_enumerate_add_match_subsystem(enumerate, subsystem);
    udev_enumerate_scan_devices(enumerate);
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
    {
        const char* sysPath = udev_list_entry_get_name(entry);
        udev_device* device = udev_device_new_from_syspath(context, sysPath);
        // The node may have vanished between the scan and this call; it is skipped.
        if (!device)
            continue;
        std::vector<UsbInfo> infos = InterfacesOfNode(device);
        // sysPath belongs to the enumeration and is copied into the record here, before the
        // enumeration is released below.
        if (!infos.empty())
            nodes.push_back({sysPath, std::move(infos)});
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
    return nodes;
}

} // namespace UsbEnumeration
