#pragma once
// A umockdev tree of the maker's devices for the enumeration and hot-plug tests:
//  - root-hub port 3: the 5126 receiver's hub chip 1a40:0101 (rev 0111), and on its port 1 the
//    5126 receiver, a composite device: interface 0 with three HID collections, interface 1
//    (transmitter side) with one;
//  - root-hub port 4: camera 5248, its capture node video0 and uvcvideo's metadata node video1;
//  - root-hub port 5: speakerphone 5120, a serial port ttyACM0 on interface 0;
//  - root-hub port 6: a 6160 dongle (HID on interface 0 of three) whose serial string can't be
//    read, added on request (adding emits the "add" uevents).
#include <hxtest/UMockdevBed.h>

#include <string>

namespace hxtest {

struct ManagerTestBed {
    UMockdevBed bed;
    ManagerTestBed();
    // Adds the dongle's tree and returns the sysfs path of its hidraw node.
    std::string addDongle();
};

} // namespace hxtest
