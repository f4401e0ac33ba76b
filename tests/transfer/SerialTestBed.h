#pragma once
// A umockdev tree with serial ports for the extended serial transport (run under
// umockdev-wrapper; link hx_test_pty_serial). Each node is a pseudo-terminal whose other end
// the test reads and writes as the device:
//  - /dev/ttyACM0: 4b5d:5120 "Tolvar" "Parleo" "SN5120" on port 2 of the hub on root-hub port 4;
//  - /dev/ttyACM1: 4b5d:5248 on root-hub port 3, interface 2 of a composite device;
//  - /dev/rfcomm0: a Bluetooth serial port (not on USB).

#include <hxtest/UMockdevBed.h>

#include <string>

namespace hxtest {

class SerialTestBed {
public:
    SerialTestBed();
    // The device end of a node's pseudo-terminal (owned by the test bed).
    int deviceFd(const std::string& node) const;
    UMockdevBed& bed() { return m_bed; }

private:
    UMockdevBed m_bed;
};

} // namespace hxtest
