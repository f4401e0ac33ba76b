/*
 * Describes USB devices in umockdev's text format and loads them into the mock tree. The small
 * functions each return records for one piece of a device, ending in a blank line, with the child
 * ahead of its parent. The constructor joins them into one description and adds it in a single
 * call, whereas addDongle() cuts its own description up again and adds the records in reverse, so
 * that a running monitor sees a device being plugged in.
 */
#include "ManagerTestBed.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace hxtest {

namespace {

// Common start of the device paths. The names follow sysfs: 1-3.1 is bus 1, port 3, then port 1 of
// the hub there.
const char* kRoot = "/devices/pci0000:00/0000:00:14.0/usb1";

// Consumer (id 1), telephony (id 2), vendor 0xFF00 (ids 3 and 4).
const char* kRxDescriptor = "050C0901A101850115002501750895018102C0"
                            "050B0905A101850215002501750895018102C0"
                            "0600FF0901A10185037508953F810285049 53F81028503953F9102C0";
// Sits on interface 1 of the receiver, where the enumeration test expects one collection.
const char* kTxDescriptor = "0600FF0901A101150026FF0075089540810295409102C0";
// The arrival test expects four collections from this one, and so four HID events for a single
// hidraw node.
const char* kDongleDescriptor = "050C0901A1018510750895018102C0"
                                "050B0905A1018520750895018102C0"
                                "0690FF0901A10185557508953F81028555953F9102C0"
                                "0690FF0902A10185417508953F81028541953F9102C0";

// The number is written as two hex digits, so interface 0 becomes "00".
std::string usbInterface(const std::string& path, int number)
{
    char num[8];
    std::snprintf(num, sizeof num, "%02x", number);
    return "P: " + path + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=" + num + "\n\n";
}

// Returns three records: hidraw node, HID device, USB interface. addDongle() depends on this order
// and on the blank lines between them.
std::string hidInterface(const std::string& usbPath, const std::string& usbName, int number, const std::string& hidName,
                         const std::string& hidId, const std::string& descriptor, const std::string& node)
{
    std::string intfPath = usbPath + "/" + usbName + ":1." + std::to_string(number);
    std::string hidPath = intfPath + "/" + hidName;
    // Seen from the node's directory, the device link climbs out of node, hidraw and the HID
    // device to the interface, then goes down into hidName, which is the HID device itself. The
    // descriptors may contain spaces for legibility, so they are stripped before use as hex data.
    return "P: " + hidPath + "/hidraw/" + node + "\nN: " + node + "\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/" + node +
           "\nL: device=../../../" + hidName + "\n\n" + "P: " + hidPath + "\nE: SUBSYSTEM=hid\nE: HID_ID=" + hidId +
           "\nE: HID_NAME=Emulated " + hidName + "\nE: HID_UNIQ=\nH: report_descriptor=" + hexWithoutSpaces(descriptor.c_str()) +
           "\n\n" + usbInterface(intfPath, number);
}

// caps decides whether the node counts as a camera: video0 gets ":capture:" and is listed, video1
// gets ":" and is not.
std::string videoNode(const std::string& intfPath, const std::string& node, const std::string& caps)
{
    return "P: " + intfPath + "/video4linux/" + node + "\nN: " + node + "\nE: SUBSYSTEM=video4linux\nE: DEVNAME=/dev/" +
           node + "\nE: ID_V4L_CAPABILITIES=" + caps + "\nE: ID_V4L_PRODUCT=L50 Camera\nA: name=L50 Camera\n\n";
}

} // namespace

ManagerTestBed::ManagerTestBed()
{
    std::string root = kRoot;
    std::string hub = root + "/1-3";
    std::string rx = hub + "/1-3.1";
    std::string camera = root + "/1-4";
    std::string speaker = root + "/1-5";
    std::string d;
    // hidInterface() already brings the interface records, so the receiver needs just its device
    // record in addition.
    d += hidInterface(rx, "1-3.1", 0, "0003:4B5D:5126.0001", "0003:00004B5D:00005126", kRxDescriptor, "hidraw0");
    d += hidInterface(rx, "1-3.1", 1, "0003:4B5D:5126.0002", "0003:00004B5D:00005126", kTxDescriptor, "hidraw1");
    d += usbDeviceRecord(rx, "A: idVendor=4b5d\nA: idProduct=5126\nA: bcdDevice=0102\nA: manufacturer=Helmix\n"
                       "A: product=W40 RX\nA: serial=RX123\nA: bNumInterfaces= 2\nA: busnum=1\nA: devnum=4\nA: devpath=3.1\n");
    d += usbDeviceRecord(hub, "A: idVendor=1a40\nA: idProduct=0101\nA: bcdDevice=0111\nA: product=USB 2.0 Hub\n"
                        "A: bNumInterfaces= 1\nA: busnum=1\nA: devnum=3\nA: devpath=3\n");
    std::string cameraIntf = camera + "/1-4:1.0";
    d += videoNode(cameraIntf, "video0", ":capture:");
    d += videoNode(cameraIntf, "video1", ":");
    // Added once, as both video nodes belong to the same interface.
    d += usbInterface(cameraIntf, 0);
    d += usbDeviceRecord(camera, "A: idVendor=4b5d\nA: idProduct=5248\nA: bcdDevice=0100\nA: manufacturer=Helmix\n"
                           "A: product=L50 Conference Bar\nA: serial=CAM1\nA: bNumInterfaces= 4\nA: busnum=1\nA: devnum=5\nA: devpath=4\n");
    std::string speakerIntf = speaker + "/1-5:1.0";
    d += "P: " + speakerIntf + "/tty/ttyACM0\nN: ttyACM0\nE: SUBSYSTEM=tty\nE: DEVNAME=/dev/ttyACM0\n\n";
    d += usbInterface(speakerIntf, 0);
    d += usbDeviceRecord(speaker, "A: idVendor=4b5d\nA: idProduct=5120\nA: bcdDevice=0200\nA: manufacturer=Helmix\n"
                            "A: product=R18\nA: serial=SP1\nA: bNumInterfaces= 2\nA: busnum=1\nA: devnum=6\nA: devpath=5\n");
    d += usbDeviceRecord(root, "A: idVendor=1d6b\nA: idProduct=0002\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=1\n");
    // Throwing here keeps a test from running on an incomplete tree.
    if (!bed.addFromString(d))
        throw std::runtime_error("manager test bed: device description refused");
}


std::string ManagerTestBed::addDongle()
{
    std::string dongle = std::string(kRoot) + "/1-6";
    std::string tree = hidInterface(dongle, "1-6", 0, "0003:4B5D:6160.0003", "0003:00004B5D:00006160",
                                    kDongleDescriptor, "hidraw2");
    // The record has no serial attribute, which is why the tests expect an empty serial number for
    // the dongle.
    tree += usbDeviceRecord(dongle, "A: idVendor=4b5d\nA: idProduct=6160\nA: bcdDevice=0200\nA: manufacturer=Helmix\n"
                              "A: product=Bluetooth Dongle\nA: bNumInterfaces= 3\nA: busnum=1\nA: devnum=7\nA: devpath=6\n");
    // One device at a time, parents first, as the kernel adds them: each add emits its uevent.
    std::vector<std::string> records;
    // Each piece keeps its closing blank line. With "P: a\n\nP: b\n\n" the first piece is 0 to 6
    // and the second 6 to 12. A tail without a blank line would become the last piece.
    for (size_t start = 0; start < tree.size();) {
        size_t end = tree.find("\n\n", start);
        end = end == std::string::npos ? tree.size() : end + 2;
        records.push_back(tree.substr(start, end - start));
        start = end;
    }
    // Backwards means USB device, interface, HID device, hidraw node, so the parents of the node
    // exist when its uevent reaches the monitor.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (!bed.addFromString(*it))
            throw std::runtime_error("manager test bed: dongle refused");
    // Has to match the path that hidInterface() puts together from the same names above; the
    // caller uses it to send the remove uevent.
    return "/sys" + dongle + "/1-6:1.0/0003:4B5D:6160.0003/hidraw/hidraw2";
}

} // namespace hxtest
