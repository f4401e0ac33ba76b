/*
 * Registers a textual device tree with the test bed, adds the matching node to the fake HID bus
 * and connects its writes to the emulator. Each report written to the node goes through the
 * emulator, and the replies are pushed back as input reports. The tree comes first, and
 * construction throws if it is refused.
 */
#include "Mic5126Rig.h"

#include <stdexcept>
#include <string>

namespace hxemu {

namespace {

// Vendor page 0xFF00 usage 1: input and output reports of id 3, 63 bytes each.
const char* kDescriptor = "0600FF0901A10185037508953F81028503953F9102C0";

// Node name and ids are spelled out here and must agree with kNode, kVid and kPid.
std::string Description()
{
    const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb1/1-6";
    const std::string intf = usb + "/1-6:1.3";
    const std::string hid = intf + "/0003:4B5D:5126.0007";
    std::string d;
    d += "P: " + hid + "/hidraw/hidraw7\nN: hidraw7\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/hidraw7\n"
         "L: device=../../../0003:4B5D:5126.0007\n\n";
    d += "P: " + hid + "\nE: SUBSYSTEM=hid\nE: HID_ID=0003:00004B5D:00005126\nE: HID_NAME=Helmix Wireless Mic RX\n"
         "E: HID_UNIQ=RX5126000123\nH: report_descriptor=" + std::string(kDescriptor) + "\n\n";
    d += "P: " + intf + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=03\n\n";
    d += "P: " + usb + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: idVendor=4b5d\nA: idProduct=5126\n"
         "A: bcdDevice=0104\nA: manufacturer=Helmix\nA: product=Wireless Mic RX\nA: serial=RX5126000123\n"
         "A: bNumInterfaces= 4\nA: busnum=1\nA: devnum=6\nA: devpath=6\n\n";
    d += "P: /devices/pci0000:00/0000:00:14.0/usb1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: idVendor=1d6b\n"
         "A: idProduct=0002\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=1\n\n";
    return d;
}

} // namespace

Mic5126Rig::Mic5126Rig()
{
    if (!m_bed.addFromString(Description()))
        throw std::runtime_error("5126 rig: device description refused");
    m_device = m_bus->Add(kNode);
    // The device stores the handler, so a captured shared_ptr would make it own itself and never
    // be freed.
    std::weak_ptr<FakeHidDevice> device = m_device;
    m_device->SetWriteHandler([this, device](const FakeHidDevice::Report& report) {
        auto replies = m_emulator.handleOutputReport(report.data(), report.size());
        if (auto d = device.lock())
            for (const auto& reply : replies)
                d->PushInputReport(reply);
    });
}

// The handler captures this, and the shared device can outlive the rig and its emulator.
Mic5126Rig::~Mic5126Rig() { m_device->SetWriteHandler(nullptr); }

} // namespace hxemu
