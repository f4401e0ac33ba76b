/*
 * Builds a fake USB dongle with one hidraw node and connects it to the dongle emulator, so host
 * code can open it like real hardware. Reports written by the host pass through the device's write
 * handler into the emulator, and the emulator's input reports come back through the sink. The
 * constructor makes these connections and the destructor takes them down again.
 */
#include <hxemu/Dongle6160Rig.h>

#include <HXTransfer/HXHidApiEx.h>

#include <stdexcept>

namespace hxemu {

namespace {

// Consumer control (id 0x10), telephony (id 0x20), vendor page 0xFF90 usage 1 with 63-byte
// input and output reports of id 0x55 (commands, events), usage 2 with 63-byte output reports
// of id 0x41 (firmware data).
const char* kDescriptor = "050C0901A1018510750895018102C0"
                          "050B0905A1018520750895018102C0"
                          "0690FF0901A10185557508953F81028555953F9102C0"
                          "0690FF0902A10185417508953F9102C0";

// Four records run from the hidraw node up through its HID parent and USB interface to the USB
// device, followed by the root hub. A blank line ends each record. The ids 4B5D:6160 appear in the
// paths, HID_ID and the idVendor/idProduct attributes, so change them together.
std::string Description()
{
    const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb1/1-2";
    const std::string intf = usb + "/1-2:1.0";
    const std::string hid = intf + "/0003:4B5D:6160.0006";
    std::string d;
    d += "P: " + hid + "/hidraw/hidraw6\nN: hidraw6\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/hidraw6\n"
         "L: device=../../../0003:4B5D:6160.0006\n\n";
    d += "P: " + hid + "\nE: SUBSYSTEM=hid\nE: HID_ID=0003:00004B5D:00006160\nE: HID_NAME=Helmix Bluetooth Dongle\n"
         "E: HID_UNIQ=" + std::string(Dongle6160Rig::kSerialNumber) + "\nH: report_descriptor=" + kDescriptor + "\n\n";
    d += "P: " + intf + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n\n";
    d += "P: " + usb + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: idVendor=4b5d\nA: idProduct=6160\n"
         "A: bcdDevice=0200\nA: manufacturer=Helmix\nA: product=Bluetooth Dongle\nA: serial=" +
         std::string(Dongle6160Rig::kSerialNumber) + "\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=2\nA: devpath=2\n\n";
    d += "P: /devices/pci0000:00/0000:00:14.0/usb1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: idVendor=1d6b\n"
         "A: idProduct=0002\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=1\n\n";
    return d;
}

} // namespace

Dongle6160Rig::Dongle6160Rig()
{
    if (!m_bed.addFromString(Description()))
        throw std::runtime_error("dongle rig: device description refused");
    m_device = m_bus->Add(kNode);
    m_device->SetWriteRefuser([this](const FakeHidDevice::Report& report) { return m_emulator.RefusesReport(report); });
    m_device->SetWriteHandler([this](const FakeHidDevice::Report& report) {
        m_emulator.HandleOutputReport(report);
        // An emulator told to unplug takes the HID node with it.
        if (m_emulator.Unplugged())
            m_device->Disconnect();
    });
    // A weak pointer keeps the sink from prolonging the device's life; a report that arrives after
    // the device is gone is dropped.
    std::weak_ptr<FakeHidDevice> device = m_device;
    m_emulator.SetInputSink([device](const std::vector<uint8_t>& report) {
        if (auto d = device.lock())
            d->PushInputReport(report);
    });
}

Dongle6160Rig::~Dongle6160Rig()
{
    // The write callbacks capture this, and the device is shared, so they are cleared before the
    // rig's members go away.
    m_emulator.SetInputSink(nullptr);
    m_device->SetWriteHandler(nullptr);
    m_device->SetWriteRefuser(nullptr);
}

std::shared_ptr<HXHidApiEx> Dongle6160Rig::OpenCommandCollection() const
{
    return HXHidApiEx::Create(kVid, kPid, kCommandUsagePage);
}

void Dongle6160Rig::Unplug()
{
    m_emulator.Unplug();
    m_device->Disconnect();
}

} // namespace hxemu
