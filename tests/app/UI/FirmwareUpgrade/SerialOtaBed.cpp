/*
 * Builds a simulated USB bus with serial ports for the update tests, using umockdev. The
 * constructor turns a list of ports into one text description, adds a root hub and loads it all
 * into the test bed. Node names, device ends and later vendor changes are then worked out from the
 * port's index alone, so the numbering has to match the constructor's.
 */
#include "SerialOtaBed.h"

#include <umockdev.h>

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cstdio>
#include <stdexcept>

namespace hxtest {

namespace {

// Always four digits, padded with zeros: 0x2 gives "0002". The mask keeps larger values from
// needing more.
std::string hex4(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value & 0xFFFF);
    return text;
}

} // namespace

// Describes one port as three linked records, the tty, its USB interface and the USB device, each
// closed by a blank line.
std::string SerialPortRecord(int number, int busPort, const SerialOtaPort& port)
{
    const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb1/1-" + std::to_string(busPort);
    const std::string intf = usb + "/1-" + std::to_string(busPort) + ":1.0";
    const std::string tty = "ttyACM" + std::to_string(number);
    const std::string vid = hex4(port.vendorId);
    const std::string pid = hex4(port.productId);
    return "P: " + intf + "/tty/" + tty + "\nN: " + tty + "\nE: DEVNAME=/dev/" + tty + "\nE: SUBSYSTEM=tty\n" +
           "E: ID_VENDOR_ID=" + vid + "\nE: ID_MODEL_ID=" + pid + "\nE: ID_SERIAL_SHORT=" + port.serial +
           "\nE: ID_VENDOR=Helmix\nE: ID_MODEL=Serial_" + pid + "\nL: device=../../../1-" + std::to_string(busPort) +
           ":1.0\n\n" + "P: " + intf + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nE: DRIVER=cdc_acm\n" +
           "A: bInterfaceNumber=00\n\n" + "P: " + usb + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: busnum=1\n" +
           "A: devnum=" + std::to_string(busPort + 1) + "\nA: idVendor=" + vid + "\nA: idProduct=" + pid +
           "\nA: serial=" + port.serial + "\nA: devpath=" + std::to_string(busPort) + "\nA: bNumInterfaces= 2\n\n";
}

SerialOtaBed::SerialOtaBed(int base, const std::vector<SerialOtaPort>& ports) : m_base(base)
{
    std::string description;
    // Port i sits on bus port i + 2 with device number i + 3; number 1 belongs to the root hub.
    // setVendor() relies on the same offset.
    for (size_t i = 0; i < ports.size(); ++i)
        description += SerialPortRecord(base + int(i), int(i) + 2, ports[i]);
    description += "P: /devices/pci0000:00/0000:00:14.0/usb1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n"
                   "A: busnum=1\nA: devnum=1\nA: idVendor=1d6b\nA: idProduct=0002\n\n";
    if (!m_bed.addFromString(description))
        throw std::runtime_error("serial update test bed: device description refused");
}

std::string SerialOtaBed::node(int index) const
{
    return "/dev/ttyACM" + std::to_string(m_base + index);
}

int SerialOtaBed::deviceFd(int index) const
{
    return umockdev_testbed_get_dev_fd(m_bed.raw(), node(index).c_str());
}

void SerialOtaBed::setVendor(int index, int vendorId)
{
    const std::string busPort = std::to_string(index + 2);
    const std::string usb = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-" + busPort;
    // The vendor is stored twice, as a property of the tty and as an attribute of the USB device.
    // Both change, so that either way of looking it up agrees.
    m_bed.setProperty(usb + "/1-" + busPort + ":1.0/tty/ttyACM" + std::to_string(m_base + index), "ID_VENDOR_ID",
                      hex4(vendorId));
    m_bed.setAttribute(usb, "idVendor", hex4(vendorId));
}

int SerialOtaLineRate(int deviceFd)
{
    // On the device end the terminal requests read the host end's settings.
    struct termios2 tio;
    // Gives the output speed as a plain number, or -1 when the request fails.
    return ioctl(deviceFd, TCGETS2, &tio) == 0 ? int(tio.c_ospeed) : -1;
}

} // namespace hxtest
