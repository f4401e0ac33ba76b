#pragma once
// USB serial ports in a umockdev tree for the serial update (run under umockdev-wrapper; link
// hx_serial_ota_bed). Each port is a CDC ACM interface of its own USB device with the vendor
// and product id given, its node a pseudo-terminal whose other end is the device's. Nodes are
// numbered from a base of the test's own: the serial library locks ports by node name across
// processes, and test programs run side by side.

#include <hxtest/UMockdevBed.h>

#include <string>
#include <vector>

namespace hxtest {

struct SerialOtaPort {
    int vendorId = 0x4B5D;
    int productId = 0;
    std::string serial = "SN0";
};

// The umockdev records of one port: /dev/ttyACM<number> on its own USB device at bus port
// 1-<busPort>, below the root hub /devices/pci0000:00/0000:00:14.0/usb1 (not part of them).
std::string SerialPortRecord(int number, int busPort, const SerialOtaPort& port);

class SerialOtaBed {
public:
    // The ports become /dev/ttyACM<base>, /dev/ttyACM<base + 1>, ...
    SerialOtaBed(int base, const std::vector<SerialOtaPort>& ports);
    std::string node(int index) const;
    // The device end of a port's pseudo-terminal (owned by the test bed).
    int deviceFd(int index) const;
    UMockdevBed& bed() { return m_bed; }
    // The port's USB device and node show another vendor id from now on (a device that comes
    // up as the maker's serial port after a mode switch).
    void setVendor(int index, int vendorId);

private:
    UMockdevBed m_bed;
    int m_base;
};

// The rate the host set on the line, bits per second (-1 when unreadable).
int SerialOtaLineRate(int deviceFd);

} // namespace hxtest
