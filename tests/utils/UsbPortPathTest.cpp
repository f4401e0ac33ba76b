/*
 * Checks the text-only derivation of a USB port chain from a device name or sysfs path, and the
 * test that tells USB device names from other path parts. The paths are plain strings, so neither
 * hardware nor an emulated sysfs is needed.
 */
#include <HXUtils/UsbPortPath.h>

#include <gtest/gtest.h>

namespace {

struct PortPathCase {
    const char* input;
    const char* expected;
};

class UsbPortPathTest : public ::testing::TestWithParam<PortPathCase> {};

// The input is printed on failure, since the generated test names carry just an index.
TEST_P(UsbPortPathTest, GivesTheNearestUsbDevicesPortChain)
{
    EXPECT_EQ(HXUtils::usbPortPath(GetParam().input), GetParam().expected) << GetParam().input;
}

// From "1-4.2" the bus number and dash are removed, leaving "4.2", and a bare chain passes
// unchanged. In a path the deepest device name wins: .../1-4/1-4.2/1-4.2:1.0/... gives "4.2", not
// "4". The last cases lack a bus, a port or a link of the chain, or have a bus that is not a
// number.
INSTANTIATE_TEST_SUITE_P(
    Inputs, UsbPortPathTest,
    ::testing::Values(
        PortPathCase{"1-4.2", "4.2"},
        PortPathCase{"3-3", "3"},
        PortPathCase{"4.2", "4.2"},
        PortPathCase{"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1.4", "1.4"},
        PortPathCase{"/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1.4/2-1.4.2", "1.4.2"},
        // Interfaces of a composite device share the device's path.
        PortPathCase{"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0", "2"},
        // Nodes below an interface (block, hidraw, tty) take the USB device above them.
        PortPathCase{"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4/1-4.2/1-4.2:1.0/host3/"
                     "target3:0:0/3:0:0:0/block/sdb/sdb1",
                     "4.2"},
        PortPathCase{"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.2/0003:4B5D:5126.0001/"
                     "hidraw/hidraw0",
                     "3"},
        PortPathCase{"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-3/", "3"},
        // Root hubs, host controllers and non-USB nodes give nothing.
        PortPathCase{"/sys/devices/pci0000:00/0000:00:14.0/usb1", ""},
        PortPathCase{"/sys/devices/virtual/block/loop0", ""},
        PortPathCase{"/sys/devices/platform/serial8250/tty/ttyS0", ""},
        PortPathCase{"", ""},
        PortPathCase{"1-", ""},
        PortPathCase{"-4", ""},
        PortPathCase{"1-4..2", ""},
        PortPathCase{"a-4", ""},
        PortPathCase{"4.", ""}));

// An interface name is refused here although usbPortPath accepts a path containing one.
TEST(UsbDeviceName, AcceptsDevicesOnly)
{
    EXPECT_TRUE(HXUtils::isUsbDeviceName("1-4.2"));
    EXPECT_TRUE(HXUtils::isUsbDeviceName("10-12"));
    EXPECT_FALSE(HXUtils::isUsbDeviceName("1-4.2:1.0"));
    EXPECT_FALSE(HXUtils::isUsbDeviceName("usb1"));
    EXPECT_FALSE(HXUtils::isUsbDeviceName("0000:00:14.0"));
}

} // namespace
