/*
 * Composes an emulated sysfs tree as one umockdev description string and loads it when a
 * HidTestBed is constructed. The constructor alternates between hidInterfaceRecord, which links a
 * hidraw node, its hid device and its USB interface, and usbDeviceRecord, which adds the USB
 * device above them through a shared path prefix. Descriptors are written as spaced hex and packed
 * when a record is built. The ioctl handler stands apart: the constructor does not connect it, so
 * a test that opens a node has to do so.
 */
#include "HidTestBed.h"

#include <linux/hidraw.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace hxtest {

namespace {

// Consumer (id 1), telephony (id 2), vendor 0xFF00 (input ids 3 and 4, output id 3).
const char* kRxDescriptor =
    "050C0901A1018501150025017508950181 02C0"
    "050B0905A1018502150025017508950181 02C0"
    "0600FF0901A10185037508953F8102 85049 53F8102 8503953F9102C0";
// One unnumbered vendor collection, 64-byte input and output reports.
const char* kTxDescriptor = "0600FF0901A1011500 26FF007508954081029540 9102C0";
// Four collections: ids 0x10; 0x20; 0x55 (commands); 0x41 (firmware data).
const char* kDongleDescriptor =
    "050C0901A1018510750895018102C0"
    "050B0905A1018520750895018102C0"
    "0690FF0901A1018555750895 3F81028555953F9102C0"
    "0690FF0902A1018541750895 3F81028541953F9102C0";

} // namespace

std::string hidInterfaceRecord(const std::string& usbPath, const std::string& usbName, int number,
                               const std::string& hidName, const std::string& hidId, const std::string& uniq,
                               const std::string& descriptor, const std::string& node)
{
    // Interface directories are named after the device, configuration 1 and the interface: "1-4.2"
    // with number 0 becomes "1-4.2:1.0". Sixteen bytes hold the text of every int.
    char intf[16];
    snprintf(intf, sizeof intf, ":1.%d", number);
    std::string intfPath = usbPath + "/" + usbName + intf;
    std::string hidPath = intfPath + "/" + hidName;
    char num[8];
    snprintf(num, sizeof num, "%02x", number);
    // The three records nest by path, and a blank line ends each one. The device link starts in
    // hidPath/hidraw/node; three steps up lead to intfPath, so adding hidName lands on hidPath.
    return "P: " + hidPath + "/hidraw/" + node + "\nN: " + node + "\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/" + node +
           "\nL: device=../../../" + hidName + "\n\n" +
           "P: " + hidPath + "\nE: SUBSYSTEM=hid\nE: HID_ID=" + hidId + "\nE: HID_NAME=Emulated " + hidName +
           "\nE: HID_UNIQ=" + uniq + "\nH: report_descriptor=" + hexWithoutSpaces(descriptor.c_str()) + "\n\n" +
           "P: " + intfPath + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=" + num + "\n\n";
}

gboolean answerHidrawDescriptorSize(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer)
{
    // TRUE tells umockdev that the request was handled, so it is returned on the refusing paths
    // too.
    if (umockdev_ioctl_client_get_request(client) != HIDIOCGRDESCSIZE) {
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        return TRUE;
    }
    GError* error = nullptr;
    // The argument is a pointer in the client's memory, so it has to be resolved before it can be
    // written. Failure is reported to the client as EFAULT.
    UMockdevIoctlData* size = umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, sizeof(int), &error);
    if (!size) {
        g_clear_error(&error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return TRUE;
    }
    // A fixed size for every node, not derived from its descriptor.
    int value = 64;
    std::memcpy(size->data, &value, sizeof value);
    umockdev_ioctl_client_complete(client, 0, 0);
    return TRUE;
}

HidTestBed::HidTestBed()
{
    std::string root = kHidBedUsbRoot;
    std::string rx = root + "/1-3";
    std::string hub = root + "/1-4";
    std::string dongle = hub + "/1-4.2";
    std::string noProduct = root + "/1-5";
    std::string d;
    // Both interfaces carry the same HID ids and serial; the instance suffix (0001, 0002) and the
    // interface number tell them apart.
    d += hidInterfaceRecord(rx, "1-3", 0, "0003:4B5D:5126.0001", "0003:00004B5D:00005126", "RX123", kRxDescriptor, "hidraw0");
    d += hidInterfaceRecord(rx, "1-3", 1, "0003:4B5D:5126.0002", "0003:00004B5D:00005126", "RX123", kTxDescriptor, "hidraw1");
    d += usbDeviceRecord(rx, "A: idVendor=4b5d\nA: idProduct=5126\nA: bcdDevice=0102\nA: manufacturer=Helmix\n"
                       "A: product=W40 RX\nA: serial=RX123\nA: bNumInterfaces= 2\nA: busnum=1\nA: devnum=3\nA: devpath=3\n");
    // The empty HID_UNIQ agrees with the device record below, which has no serial attribute.
    d += hidInterfaceRecord(dongle, "1-4.2", 0, "0003:4B5D:6160.0003", "0003:00004B5D:00006160", "", kDongleDescriptor, "hidraw2");
    d += usbDeviceRecord(dongle, "A: idVendor=4b5d\nA: idProduct=6160\nA: bcdDevice=0200\nA: manufacturer=Helmix\n"
                           "A: product=Bluetooth Dongle\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=5\nA: devpath=4.2\n");
    d += usbDeviceRecord(hub, "A: idVendor=05e3\nA: idProduct=0608\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=4\nA: devpath=4\n");
    d += hidInterfaceRecord(noProduct, "1-5", 0, "0003:4B5D:5110.0004", "0003:00004B5D:00005110", "", kTxDescriptor, "hidraw3");
    // Without a product attribute there is no file to read the product string from; manufacturer
    // and serial are left out as well.
    d += usbDeviceRecord(noProduct, "A: idVendor=4b5d\nA: idProduct=5110\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=6\nA: devpath=5\n");
    d += usbDeviceRecord(root, "A: idVendor=1d6b\nA: idProduct=0002\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=1\n");
    // Throwing stops a test from running against a missing or partial tree.
    if (!bed.addFromString(d))
        throw std::runtime_error("HID test bed: device description refused");
}

} // namespace hxtest
