/*
 * Loads a fixed umockdev description with three serial nodes when a SerialTestBed is constructed,
 * and hands out the device end of a node by its path. The description covers two USB ports and one
 * Bluetooth port, so port lookup can be tested with and without USB parents.
 */
#include "SerialTestBed.h"

#include <umockdev.h>

#include <stdexcept>

namespace hxtest {

namespace {

// Records run from child to parent, and paths must agree along each chain. ttyACM0 belongs to
// interface 0 of 1-4.2, below hub 1-4; ttyACM1 to interface 2 of 1-3, whose record has no
// manufacturer or serial. rfcomm0 has no parent record.
const char* kDescription =
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4.2/1-4.2:1.0/tty/ttyACM0\nN: ttyACM0\n"
    "E: DEVNAME=/dev/ttyACM0\nE: SUBSYSTEM=tty\nL: device=../../../1-4.2:1.0\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4.2/1-4.2:1.0\nE: SUBSYSTEM=usb\n"
    "E: DEVTYPE=usb_interface\nE: DRIVER=cdc_acm\nA: bInterfaceNumber=00\nL: driver=../../../../../../bus/usb/drivers/cdc_acm\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4.2\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n"
    "A: busnum=1\nA: devnum=5\nA: idVendor=4b5d\nA: idProduct=5120\nA: manufacturer=Tolvar\n"
    "A: product=Parleo\nA: serial=SN5120\nA: devpath=4.2\nA: bNumInterfaces= 2\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-4\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n"
    "A: busnum=1\nA: devnum=2\nA: idVendor=05e3\nA: idProduct=0608\nA: devpath=4\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2/tty/ttyACM1\nN: ttyACM1\n"
    "E: DEVNAME=/dev/ttyACM1\nE: SUBSYSTEM=tty\nL: device=../../../1-3:1.2\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2\nE: SUBSYSTEM=usb\n"
    "E: DEVTYPE=usb_interface\nA: bInterfaceNumber=02\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1/1-3\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n"
    "A: busnum=1\nA: devnum=3\nA: idVendor=4b5d\nA: idProduct=5248\nA: product=L50\nA: devpath=3\n"
    "A: bNumInterfaces= 3\n\n"
    "P: /devices/pci0000:00/0000:00:14.0/usb1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n"
    "A: busnum=1\nA: devnum=1\nA: idVendor=1d6b\nA: idProduct=0002\n\n"
    "P: /devices/virtual/bluetooth/hci0/rfcomm0\nN: rfcomm0\nE: DEVNAME=/dev/rfcomm0\nE: SUBSYSTEM=tty\n\n";

} // namespace

SerialTestBed::SerialTestBed()
{
    // Without the tree later lookups would fail in confusing ways, so construction fails instead.
    if (!m_bed.addFromString(kDescription))
        throw std::runtime_error("serial test bed: device description refused");
}

// Takes the full path, such as "/dev/ttyACM0"; umockdev returns -1 for a node it does not emulate.
int SerialTestBed::deviceFd(const std::string& node) const
{
    return umockdev_testbed_get_dev_fd(m_bed.raw(), node.c_str());
}

} // namespace hxtest
