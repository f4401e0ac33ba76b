#pragma once
// A umockdev device tree with hidraw nodes for the HID tests:
//  - bus 1, root-hub port 3: composite device 4b5d:5126 ("RX123"), interface 0 with three
//    top-level collections (report ids 1; 2; 3 and 4), interface 1 with one unnumbered collection;
//  - bus 1, port 2 of the hub on root-hub port 4: single-interface device 4b5d:6160 without a
//    serial string, one interface with four collections (report ids 0x10; 0x20; 0x55 commands;
//    0x41 firmware data);
//  - bus 1, root-hub port 5: device 4b5d:5110 whose product string cannot be read.

#include <hxtest/UMockdevBed.h>

#include <string>

namespace hxtest {

struct HidTestBed {
    UMockdevBed bed;
    HidTestBed();

    static constexpr const char* kRxNode = "/dev/hidraw0";      // 5126 interface 0
    static constexpr const char* kTxNode = "/dev/hidraw1";      // 5126 interface 1
    static constexpr const char* kDongleNode = "/dev/hidraw2";  // 6160
    static constexpr const char* kNoProductNode = "/dev/hidraw3";
};

} // namespace hxtest
