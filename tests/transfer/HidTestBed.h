#pragma once
// A umockdev device tree with hidraw nodes for the HID tests:
//  - bus 1, root-hub port 3: composite device 4b5d:5126 ("RX123"), interface 0 with three
//    top-level collections (report ids 1; 2; 3 and 4), interface 1 with one unnumbered collection;
//  - bus 1, port 2 of the hub on root-hub port 4: single-interface device 4b5d:6160 without a
//    serial string, one interface with four collections (report ids 0x10; 0x20; 0x55 commands;
//    0x41 firmware data);
//  - bus 1, root-hub port 5: device 4b5d:5110 whose product string cannot be read.

#include <hxtest/UMockdevBed.h>

#include <umockdev.h>

#include <string>

namespace hxtest {

// The sysfs path of the emulated root hub (bus 1).
constexpr const char* kHidBedUsbRoot = "/devices/pci0000:00/0000:00:14.0/usb1";

// The umockdev-record lines of USB interface `number` of the USB device at usbPath (kernel name
// usbName), with its hid device (descriptor in hex, spaces allowed) and hidraw node ("hidraw0").
std::string hidInterfaceRecord(const std::string& usbPath, const std::string& usbName, int number,
                               const std::string& hidName, const std::string& hidId, const std::string& uniq,
                               const std::string& descriptor, const std::string& node);

// A "handle-ioctl" handler that answers the check that an opened node is a hidraw node
// (the descriptor size request) and refuses every other request.
gboolean answerHidrawDescriptorSize(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer);

struct HidTestBed {
    UMockdevBed bed;
    HidTestBed();

    static constexpr const char* kRxNode = "/dev/hidraw0";      // 5126 interface 0
    static constexpr const char* kTxNode = "/dev/hidraw1";      // 5126 interface 1
    static constexpr const char* kDongleNode = "/dev/hidraw2";  // 6160
    static constexpr const char* kNoProductNode = "/dev/hidraw3";
};

} // namespace hxtest
