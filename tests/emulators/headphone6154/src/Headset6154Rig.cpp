/*
 * Builds a plugged-in headset out of three parts: a umockdev tree for enumeration, a fake bus node
 * for the traffic and the emulator that answers it. A written report goes from the fake device to
 * the emulator on the writer's thread, and the reply comes back through the sink as an input
 * report of the same device.
 */
#include <hxemu/Headset6154Rig.h>

#include <HXTransfer/HXHidApiEx.h>

#include <stdexcept>
#include <string>

namespace hxemu {

namespace {

// Vendor page 0xFF00 usage 1: 63-byte input and output reports of id 0x60.
const char* kDescriptor = "0600FF0901A10185607508953F81028560953F9102C0";

// Describes the chain from the hidraw node up through the HID device, USB interface and USB device
// to the root hub. The node name and the ids are spelled out here and must agree with kNode, kVid
// and kPid. A blank line ends each device's record.
std::string Description()
{
    const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb1/1-3";
    const std::string intf = usb + "/1-3:1.3";
    const std::string hid = intf + "/0003:4B5D:6154.0007";
    std::string d;
    d += "P: " + hid + "/hidraw/hidraw7\nN: hidraw7\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/hidraw7\n"
         "L: device=../../../0003:4B5D:6154.0007\n\n";
    d += "P: " + hid + "\nE: SUBSYSTEM=hid\nE: HID_ID=0003:00004B5D:00006154\nE: HID_NAME=" +
         std::string(Headset6154Rig::kProduct) + "\nE: HID_UNIQ=" + std::string(Headset6154Rig::kSerialNumber) +
         "\nH: report_descriptor=" + kDescriptor + "\n\n";
    d += "P: " + intf + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=03\n\n";
    d += "P: " + usb + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: idVendor=4b5d\nA: idProduct=6154\n"
         "A: bcdDevice=0109\nA: manufacturer=Helmix\nA: product=" + std::string(Headset6154Rig::kProduct) +
         "\nA: serial=" + std::string(Headset6154Rig::kSerialNumber) +
         "\nA: bNumInterfaces= 4\nA: busnum=1\nA: devnum=3\nA: devpath=3\n\n";
    d += "P: /devices/pci0000:00/0000:00:14.0/usb1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: idVendor=1d6b\n"
         "A: idProduct=0002\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=1\n\n";
    return d;
}

} // namespace

Headset6154Rig::Headset6154Rig(std::shared_ptr<Headset6154Model> model) : m_emulator(std::move(model))
{
    if (!m_bed.addFromString(Description()))
        throw std::runtime_error("6154 rig: device description refused");
    m_device = m_bus->Add(kNode);
    m_device->SetWriteHandler([this](const FakeHidDevice::Report& report) { m_emulator.HandleOutputReport(report); });
    // A weak reference, so the emulator's sink does not keep the device alive; a reply after the
    // device has gone is dropped.
    std::weak_ptr<FakeHidDevice> device = m_device;
    m_emulator.SetInputSink([device](const std::vector<uint8_t>& report) {
        if (auto d = device.lock())
            d->PushInputReport(report);
    });
}

Headset6154Rig::~Headset6154Rig()
{
    // An open handle can keep the fake device alive after the rig. Clearing the write handler,
    // which holds a plain pointer to the rig, stops later writes from reaching a destroyed
    // emulator.
    m_emulator.SetInputSink(nullptr);
    m_device->SetWriteHandler(nullptr);
}

std::shared_ptr<HXHidApiEx> Headset6154Rig::Open() const
{
    return HXHidApiEx::Create(kVid, kPid, kUsagePage);
}

void Headset6154Rig::Unplug()
{
    // The device stays in the bus and in the mock tree, but its operations fail and the bus
    // refuses to open it again.
    m_device->Disconnect();
}

} // namespace hxemu
