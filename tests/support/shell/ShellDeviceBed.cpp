/*
 * Builds a simulated USB tree for the shell's tests in two matching halves: sysfs records in a
 * umockdev test bed, through which devices are found, and fake HID nodes under the same /dev
 * names, which carry reports to and from the emulators. Each Add method picks a node name, wires
 * the node and only then adds the records; the matching Remove method takes both halves away and
 * moves on to the next node name. Records() and the methods built on it show what HotplugMonitor
 * makes of the tree. The 5120 speaker runs on a pseudo-terminal instead, and Bluetooth devices are
 * attached to the dongle emulator.
 */
#include "ShellDeviceBed.h"

#include "Speaker5120Emulator.h"

#include <hxemu/BtSpeakerEmulator.h>
#include <hxemu/DonglePeerAdapter.h>

#include <HXDevice/DongleNameTables.h>
#include <HXDevice/HotplugMonitor.h>

#include <cstdio>
#include <stdexcept>

namespace shelltest {

namespace {

// Written without /sys, as the P: lines of the records need it. Code that wants the full sysfs
// path puts /sys in front.
const char* kRoot = "/devices/pci0000:00/0000:00:14.0/usb1";

// Consumer control (0x10), telephony (0x20), vendor page 0xFF90: commands and events (0x55),
// firmware data (0x41).
const char* kDongleDescriptor = "050C0901A1018510750895018102C0"
                                "050B0905A1018520750895018102C0"
                                "0690FF0901A10185557508953F81028555953F9102C0"
                                "0690FF0902A10185417508953F9102C0";
// Consumer control (0x10), telephony (0x20), vendor page 0xFF00 (0x30), and the command
// collection on vendor page 0xFF0A (0x60 both ways).
const char* kHeadsetDescriptor = "050C0901A1018510750895018102C0"
                                 "050B0905A1018520750895018102C0"
                                 "0600FF0902A1018530750895018102C0"
                                 "060AFF0901A10185607508953F81028560953F9102C0";
// Consumer (1), telephony (2), vendor page 0xFF00 with the command reports (3) and audio (4).
const char* kReceiverDescriptor = "050C0901A101850115002501750895018102C0"
                                  "050B0905A101850215002501750895018102C0"
                                  "0600FF0901A10185037508953F81028504953F81028503953F9102C0";
// A transmitter's one vendor collection with the command reports (3).
const char* kTransmitterDescriptor = "0600FF0901A10185037508953F81028503953F9102C0";

// The USB 5110 speakerphone: telephony page with its data (1), frame (2) and command (4) reports.
const char* kSpeakerphone5110Descriptor = "050B0901A101150026FF007508850195018102850295018102850495029102C0";

// The sysfs path of the hidraw node of a HID interface as HidInterface lays it out.
std::string HidrawSysPath(const std::string& usbPath, const std::string& usbName, int number,
                          const std::string& hidName, const std::string& node)
{
    // Must give the same path as the records of HidInterface(), because Remove() sends its uevent
    // there. Interface 3 of device 1-4 with node hidraw7 ends in
    // /1-4/1-4:1.3/<hidName>/hidraw/hidraw7.
    return "/sys" + usbPath + "/" + usbName + ":1." + std::to_string(number) + "/" + hidName + "/hidraw/" + node;
}

// umockdev keeps a removed device's node name: a device plugged in again gets another node, as
// the kernel may give it.
std::string NodeName(int base, int generation)
{
    // Base 6 gives hidraw6, then hidraw16, then hidraw26. The bases used here run from 5 to 10, so
    // their last digits differ and steps of ten never make two devices share a name.
    return "hidraw" + std::to_string(base + 10 * generation);
}

std::string UsbInterface(const std::string& path, int number)
{
    // The interface number is written as two hex digits, so 3 becomes "03". The blank line at the
    // end of the record is what AddTree() splits on.
    char text[8];
    std::snprintf(text, sizeof text, "%02x", number);
    return "P: " + path + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=" + text + "\n\n";
}

// The hidraw node, its hid device and its USB interface, parents last.
std::string HidInterface(const std::string& usbPath, const std::string& usbName, int number,
                         const std::string& hidName, const std::string& hidId, const std::string& product,
                         const std::string& serial, const char* descriptor, const std::string& node)
{
    // Stops at the USB interface. The caller has to append the record of the USB device itself,
    // which is the parent of all three.
    const std::string intfPath = usbPath + "/" + usbName + ":1." + std::to_string(number);
    const std::string hidPath = intfPath + "/" + hidName;
    return "P: " + hidPath + "/hidraw/" + node + "\nN: " + node + "\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/" + node +
           "\nL: device=../../../" + hidName + "\n\n" + "P: " + hidPath + "\nE: SUBSYSTEM=hid\nE: HID_ID=" + hidId +
           "\nE: HID_NAME=" + product + "\nE: HID_UNIQ=" + serial +
           "\nH: report_descriptor=" + hxtest::hexWithoutSpaces(descriptor) + "\n\n" + UsbInterface(intfPath, number);
}

std::string UsbDevice(const std::string& path, const std::string& vidPid, const std::string& bcd,
                      const std::string& product, const std::string& serial, int interfaces, int devnum,
                      const std::string& devpath)
{
    // vidPid must have the form "4b5d:6160": the first four characters are the vendor, and
    // everything after the colon is the product. The blank after bNumInterfaces= is the padding
    // sysfs gives a one-digit count.
    return hxtest::usbDeviceRecord(path, "A: idVendor=" + vidPid.substr(0, 4) + "\nA: idProduct=" + vidPid.substr(5) +
                                             "\nA: bcdDevice=" + bcd + "\nA: manufacturer=Helmix\nA: product=" +
                                             product + "\nA: serial=" + serial + "\nA: bNumInterfaces= " +
                                             std::to_string(interfaces) + "\nA: busnum=1\nA: devnum=" +
                                             std::to_string(devnum) + "\nA: devpath=" + devpath + "\n");
}

} // namespace

// The cable emulator is built from the headset model, so m_headset6154 must be declared before
// m_headset6154Cable in the class: members are initialised in the order of their declaration.
ShellDeviceBed::ShellDeviceBed() : m_headset6154(std::make_shared<hxemu::Headset6154Model>()),
                                   m_headset6154Cable(m_headset6154)
{
    // The root hub comes first because the paths of all later devices lie below it.
    if (!m_bed.addFromString(hxtest::usbDeviceRecord(
            kRoot, "A: idVendor=1d6b\nA: idProduct=0002\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=1\n")))
        throw std::runtime_error("shell bed: root hub refused");
    // Units 1 and 2 are the transmitters; unit 0, the receiver, keeps its emulator's initial
    // state. The unit number keeps the two apart: unit 2 gets the serial TX5126000002 and a MAC
    // ending in 0x62.
    for (int unit = 1; unit <= 2; ++unit) {
        hxemu::Mic5126State state = m_mic[unit].state();
        state.deviceType = 9;
        state.subDeviceType = static_cast<uint8_t>(unit);
        state.sn = "TX512600000" + std::to_string(unit);
        state.mac = {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, static_cast<uint8_t>(0x60 + unit)};
        m_mic[unit].setState(state);
    }
}

ShellDeviceBed::~ShellDeviceBed()
{
    // The sinks and write handlers point into this object, while a node can outlive it in the
    // hands of whoever shares it. They are cut first, so that a late write cannot reach an
    // emulator that is gone.
    m_dongle.SetInputSink(nullptr);
    m_headset6154Cable.SetInputSink(nullptr);
    for (const auto& node : m_nodes) {
        node->SetWriteHandler(nullptr);
        node->SetWriteRefuser(nullptr);
    }
    // The speaker emulator works on the master descriptor of m_pty, so it has to go before the
    // pair does.
    m_speaker.reset();
    m_pty.reset();
}

void ShellDeviceBed::AddTree(const std::string& tree, Plugged& plugged)
{
    std::vector<std::string> records;
    // Each record keeps its closing blank line: "P: a\n\nP: b\n\n" is cut into "P: a\n\n" and "P:
    // b\n\n". Text without a final blank line still yields a last record.
    for (size_t start = 0; start < tree.size();) {
        size_t end = tree.find("\n\n", start);
        end = end == std::string::npos ? tree.size() : end + 2;
        records.push_back(tree.substr(start, end - start));
        start = end;
    }
    // The text lists children before parents, but a device can only be added below a parent that
    // exists, so the records go in from the back.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (!m_bed.addFromString(*it))
            throw std::runtime_error("shell bed: device record refused");
        // Returns the rest of the line after the key: "E: DEVNAME=" gives "/dev/hidraw6". A
        // missing key gives an empty string, by which Remove() knows that the record has no device
        // node.
        const auto field = [&](const std::string& key) {
            const size_t at = it->find(key);
            return at == std::string::npos ? std::string() : it->substr(at + key.size(), it->find('\n', at) - at - key.size());
        };
        plugged.records.push_back({field("P: "), field("E: SUBSYSTEM="), field("E: DEVNAME=")});
    }
}

std::shared_ptr<hxemu::FakeHidDevice> ShellDeviceBed::Node(const std::string& node)
{
    auto device = m_bus->Add("/dev/" + node);
    // The node stays in m_nodes after an unplug, so that OpenNodeHandles() still counts handles
    // left open on it and the destructor can still clear its handlers.
    m_nodes.push_back(device);
    return device;
}

void ShellDeviceBed::AddDongle()
{
    // The name is set first, since DongleHidrawSysPath() reads it below. The node is wired before
    // AddTree(), so that a listener which opens the device as soon as its record appears finds it
    // answering.
    m_dongleNode = NodeName(6, m_dongleGeneration);
    auto node = Node(m_dongleNode);
    node->SetWriteHandler([this](const hxemu::FakeHidDevice::Report& report) { m_dongle.HandleOutputReport(report); });
    node->SetWriteRefuser([this](const hxemu::FakeHidDevice::Report& report) { return m_dongle.RefusesReport(report); });
    // The sink holds the node weakly, so the emulator does not keep it alive; a report for a node
    // that no longer exists is dropped.
    std::weak_ptr<hxemu::FakeHidDevice> weak = node;
    m_dongle.SetInputSink([weak](const std::vector<uint8_t>& report) {
        if (auto device = weak.lock())
            device->PushInputReport(report);
    });
    const std::string usb = std::string(kRoot) + "/1-2";
    m_donglePlugged = {usb, {{DongleHidrawSysPath(), m_dongleNode}}, {}};
    AddTree(HidInterface(usb, "1-2", 0, "0003:4B5D:6160.0006", "0003:00004B5D:00006160", "Helmix Bluetooth Dongle",
                         "DG6160A001", kDongleDescriptor, m_dongleNode) +
            UsbDevice(usb, "4b5d:6160", "0200", "Bluetooth Dongle", "DG6160A001", 3, 2, "2"),
            m_donglePlugged);
}

std::string ShellDeviceBed::DongleHidrawSysPath() const
{
    // Follows m_dongleNode, which changes in AddDongle() and not in RemoveDongle(). After an
    // unplug this still names the old node until the dongle is added again.
    return "/sys" + std::string(kRoot) + "/1-2/1-2:1.0/0003:4B5D:6160.0006/hidraw/" + m_dongleNode;
}

void ShellDeviceBed::AddHeadset6154Cable()
{
    m_headset6154Node = NodeName(7, m_headset6154Generation);
    auto node = Node(m_headset6154Node);
    node->SetWriteHandler(
        [this](const hxemu::FakeHidDevice::Report& report) { m_headset6154Cable.HandleOutputReport(report); });
    std::weak_ptr<hxemu::FakeHidDevice> weak = node;
    m_headset6154Cable.SetInputSink([weak](const std::vector<uint8_t>& report) {
        if (auto device = weak.lock())
            device->PushInputReport(report);
    });
    const std::string usb = std::string(kRoot) + "/1-4";
    // Read from the model on each plug-in, so a serial number the test has changed there shows up
    // in the new records.
    const std::string serial = m_headset6154->serialNumber;
    m_headset6154Plugged = {
        usb, {{HidrawSysPath(usb, "1-4", 3, "0003:4B5D:6154.0007", m_headset6154Node), m_headset6154Node}}, {}};
    AddTree(HidInterface(usb, "1-4", 3, "0003:4B5D:6154.0007", "0003:00004B5D:00006154", "Helmix E33 Mono", serial,
                         kHeadsetDescriptor, m_headset6154Node) +
            UsbDevice(usb, "4b5d:6154", "0109", "Helmix E33 Mono", serial, 4, 3, "4"),
            m_headset6154Plugged);
}

void ShellDeviceBed::AddMicSet()
{
    // Three devices behind one hub: the receiver on port 1 and the transmitters on ports 2 and 3.
    // They are gathered into one tree and one Plugged, so they come and go together.
    const std::string hub = std::string(kRoot) + "/1-3";
    m_micSetPlugged = {hub, {}, {}};
    std::string tree;
    for (int unit = 0; unit < 3; ++unit) {
        m_micNodes[unit] = NodeName(8 + unit, m_micSetGeneration);
        const std::string node = m_micNodes[unit];
        auto device = Node(node);
        std::weak_ptr<hxemu::FakeHidDevice> weak = device;
        // Points at an element of the member array, which lives as long as the bed. The loop
        // variable could not be captured by reference, as it is gone when the handler runs.
        hxemu::Mic5126Emulator* emulator = &m_mic[unit];
        device->SetWriteHandler([emulator, weak](const hxemu::FakeHidDevice::Report& report) {
            // This emulator returns its replies instead of using a sink, so they are pushed to the
            // node within the write that caused them.
            auto replies = emulator->handleOutputReport(report.data(), report.size());
            if (auto d = weak.lock())
                for (const auto& reply : replies)
                    d->PushInputReport(reply);
        });
        const std::string name = "1-3." + std::to_string(unit + 1);
        const std::string usb = hub + "/" + name;
        const std::string serial = emulator->state().sn;
        char hidName[32];
        // The HID name counts in hex and the node name in decimal: unit 2 is 0003:4B5D:5126.000A
        // on its first node, hidraw10.
        std::snprintf(hidName, sizeof hidName, "0003:4B5D:5126.%04X", 8 + unit);
        // The receiver has its HID interface at number 0, the transmitters at number 1. The choice
        // must agree with the HidInterface() calls below, or the remove uevent would name a path
        // that does not exist.
        m_micSetPlugged.nodes.emplace_back(HidrawSysPath(usb, name, unit == 0 ? 0 : 1, hidName, node), node);
        if (unit == 0)
            tree += HidInterface(usb, name, 0, hidName, "0003:00004B5D:00005126", "Helmix W40 RX", serial,
                                 kReceiverDescriptor, node);
        else
            tree += HidInterface(usb, name, 1, hidName, "0003:00004B5D:00005126", "Helmix W40 TX", serial,
                                 kTransmitterDescriptor, node);
        tree += UsbDevice(usb, "4b5d:5126", "0104", unit == 0 ? "W40 RX" : "W40 TX", serial, 2, 5 + unit,
                          "3." + std::to_string(unit + 1));
    }
    // The hub is appended last because AddTree() works backwards and its three children need it
    // first.
    tree += hxtest::usbDeviceRecord(hub, "A: idVendor=1a40\nA: idProduct=0101\nA: bcdDevice=0111\n"
                                         "A: product=USB 2.0 Hub\nA: bNumInterfaces= 1\nA: busnum=1\nA: devnum=4\n"
                                         "A: devpath=3\n");
    AddTree(tree, m_micSetPlugged);
}

// Needs AddMicSet() first, as the drive hangs below that unit's USB device. Unit 1 becomes host6
// on port 1-3.2, with the disk sdb as 8:16 and its partition sdb1 as 8:17. Returns an empty string
// when the records are refused.
std::string ShellDeviceBed::AddMicDrive(int unit, const std::string& folder)
{
    const std::string n = std::to_string(5 + unit);
    const std::string port = "1-3." + std::to_string(unit + 1);
    const std::string usb = std::string(kRoot) + "/1-3/" + port;
    const std::string scsi = usb + "/" + port + ":1.2/host" + n + "/target" + n + ":0:0/" + n + ":0:0:0";
    const std::string name = std::string("sd") + char('a' + unit);
    const std::string disk = scsi + "/block/" + name;
    const std::string major = "8:" + std::to_string(16 * unit);
    const std::string minor = "8:" + std::to_string(16 * unit + 1);
    if (!m_bed.addFromString("P: " + disk + "/" + name + "1\nE: SUBSYSTEM=block\nE: DEVTYPE=partition\nA: dev=" +
                             minor + "\nA: partition=1\n\n"
                             "P: " + disk + "\nE: SUBSYSTEM=block\nE: DEVTYPE=disk\nA: dev=" + major + "\n\n"
                             "P: " + scsi + "\nE: SUBSYSTEM=scsi\n\n"
                             "P: " + usb + "/" + port + ":1.2\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n\n"))
        return std::string();
    // Blanks of a mount point are written as \040 in the table.
    std::string escaped;
    // The fields of the table are separated by blanks, so "/tmp/My Mic" has to appear as
    // "/tmp/My\040Mic" to stay one field.
    for (char c : folder)
        escaped += c == ' ' ? std::string("\\040") : std::string(1, c);
    // Lines add up over the calls, so the file written after a second drive lists both. Unit 1
    // mounted on /tmp/b gives "41 22 8:17 / /tmp/b rw,nosuid - vfat /dev/sdb1 rw".
    m_mountInfo += "4" + std::to_string(unit) + " 22 " + minor + " / " + escaped + " rw,nosuid - vfat /dev/" + name +
                   "1 rw\n";
    return m_scratch.write("mountinfo", m_mountInfo);
}

void ShellDeviceBed::Remove(Plugged& plugged)
{
    // An empty path means not plugged in, so a second removal does nothing.
    if (plugged.usbPath.empty())
        return;
    for (const auto& [sysPath, node] : plugged.nodes) {
        // The uevent names a sysfs path and therefore has to be sent before removeDevice() takes
        // that path away.
        m_bed.uevent(sysPath, "remove");
        m_bus->Remove("/dev/" + node);
    }
    m_bed.removeDevice("/sys" + plugged.usbPath);
    // umockdev leaves the bus and class links and the device node of a removed device, which a
    // later add of the same name trips over; a real unplug takes them away too.
    const std::string sys = m_bed.sysRoot();
    // Cuts the four characters of "/sys" off the end, which leaves the root of the test bed. The
    // recorded node names start with "/dev/" and are appended to it as they are.
    const std::string root = sys.substr(0, sys.size() - 4);
    for (const Plugged::Record& record : plugged.records) {
        // The links are named after the last part of the device path, such as 1-2:1.0. Both the
        // bus and the class place are tried for every record, and a remove that finds nothing is
        // ignored.
        const std::string name = record.path.substr(record.path.rfind('/') + 1);
        std::remove((sys + "/bus/" + record.subsystem + "/devices/" + name).c_str());
        std::remove((sys + "/class/" + record.subsystem + "/" + name).c_str());
        if (!record.node.empty())
            std::remove((root + record.node).c_str());
    }
    // Empties usbPath as well, which marks the device as unplugged.
    plugged = Plugged();
}

// Takes the bare node name, such as hidraw6, and returns false when no such node is on the bus,
// for instance after an unplug.
bool ShellDeviceBed::PushInputReport(const std::string& node, const std::vector<uint8_t>& report)
{
    auto device = m_bus->Device("/dev/" + node);
    if (!device)
        return false;
    device->PushInputReport(report);
    return true;
}

void ShellDeviceBed::RemoveDongle()
{
    // The sink is cut before the node goes, so the emulator has nowhere to send reports while
    // unplugged. AddDongle() sets a new sink on the next node, hidraw16 after the first removal.
    m_dongle.SetInputSink(nullptr);
    Remove(m_donglePlugged);
    ++m_dongleGeneration;
}

void ShellDeviceBed::RemoveHeadset6154Cable()
{
    m_headset6154Cable.SetInputSink(nullptr);
    Remove(m_headset6154Plugged);
    ++m_headset6154Generation;
}

// No emulator is wired up: the caller gets the node and plays the device itself, by setting a
// write handler and pushing input reports.
std::shared_ptr<hxemu::FakeHidDevice> ShellDeviceBed::AddSpeakerphone5110()
{
    const std::string node = NodeName(5, m_speakerphone5110Generation);
    auto device = Node(node);
    const std::string usb = std::string(kRoot) + "/1-7";
    const std::string hid = "0003:4B5D:5110.0008";
    m_speakerphone5110Plugged = {usb, {{HidrawSysPath(usb, "1-7", 0, hid, node), node}}, {}};
    AddTree(HidInterface(usb, "1-7", 0, hid, "0003:00004B5D:00005110", "Speakerphone", "R14",
                         kSpeakerphone5110Descriptor, node) +
                UsbDevice(usb, "4b5d:5110", "0100", "Speakerphone", "R14", 1, 8, "7"),
            m_speakerphone5110Plugged);
    return device;
}

void ShellDeviceBed::RemoveSpeakerphone5110()
{
    Remove(m_speakerphone5110Plugged);
    ++m_speakerphone5110Generation;
}

void ShellDeviceBed::RemoveMicSet()
{
    // The emulators in m_mic are not reset, so a set that is plugged in again keeps the state it
    // had.
    Remove(m_micSetPlugged);
    ++m_micSetGeneration;
}

int ShellDeviceBed::OpenNodeHandles() const
{
    int handles = 0;
    // Covers unplugged nodes too, so a handle that was not closed after a removal still counts.
    for (const auto& node : m_nodes)
        handles += node->OpenHandles();
    return handles;
}

std::vector<UsbInfo> ShellDeviceBed::Records() const
{
    // Each call runs a monitor of its own and copies its list before stopping it, so the result
    // shows the tree as it is now.
    HotplugMonitor monitor(true);
    monitor.Start();
    std::vector<UsbInfo> records = monitor.CurrentDevices();
    monitor.Stop();
    return records;
}

UsbInfo ShellDeviceBed::Record(const std::string& pathPart) const
{
    for (const UsbInfo& info : Records())
        if (ToUpperString(info.Path).find(pathPart) != std::string::npos)
            return info;
    return UsbInfo();
}

UsbInfo ShellDeviceBed::DongleRecord() const
{
    // COL03 is the third collection in kDongleDescriptor, the one with the 0x55 reports. A
    // collection added before it would shift the number.
    return Record("VID_4B5D&PID_6160&MI_00&COL03");
}

UsbInfo ShellDeviceBed::Headset6154CableRecord() const
{
    // MI_03 is the interface number given in AddHeadset6154Cable(), and COL04 the fourth
    // collection of kHeadsetDescriptor, with the 0x60 reports.
    return Record("VID_4B5D&PID_6154&MI_03&COL04");
}

UsbInfo ShellDeviceBed::ReceiverRecord() const
{
    return Record("VID_4B5D&PID_5126&MI_00&COL03");
}

UsbInfo ShellDeviceBed::TransmitterRecord(int unit) const
{
    // Both transmitters have the same vendor, product and interface number, so only the node tells
    // them apart. The '#' ends the node name; without it /dev/hidraw1 would also match
    // /dev/hidraw10.
    const std::string node = "/dev/" + m_micNodes[unit];
    for (const UsbInfo& info : Records())
        if (info.Path.rfind(node + "#", 0) == 0)
            return info;
    return UsbInfo();
}

UsbInfo ShellDeviceBed::Speaker5120Record()
{
    // The terminal and its emulator are made on the first call and kept, so later calls describe
    // the same port. The record is filled in by hand, since this speaker has no entry in the
    // simulated tree and Records() does not list it.
    if (!m_pty) {
        m_pty = std::make_unique<hxtest::PtyPair>();
        m_speaker = std::make_unique<hxemu::Speaker5120Emulator>(m_pty->masterFd());
    }
    UsbInfo info;
    info.Type = 4;
    info.VID = 0x4B5D;
    info.PID = 0x5120;
    info.PortName = m_pty->slaveName();
    info.Path = m_pty->slaveName() + "#vid_4b5d&pid_5120&mi_00#{86e0d1e0-8089-11d0-9ce4-08003e301f73}";
    info.LocationPath = "5";
    return info;
}

void ShellDeviceBed::ConnectBluetooth(const std::string& name, std::shared_ptr<hxemu::BtSpeakerEmulator> device)
{
    auto peer = std::make_unique<hxemu::DonglePeerAdapter>(std::move(device), m_dongle);
    hxemu::Dongle6160BtDevice bt;
    bt.name = name;
    bt.sppUuid = GetSppUuidByName(name);
    // The dongle is given a plain pointer, so m_peer has to keep the adapter alive. It is replaced
    // only after the connect, so a previous adapter still exists until the dongle has the new one.
    m_dongle.ConnectDevice(bt, peer.get(), true);
    m_peer = std::move(peer);
}

bool ShellDeviceBed::NotifyBluetooth(const std::vector<uint8_t>& frame)
{
    // m_peer stays set after DisconnectBluetooth(), so the dongle is asked as well whether a
    // device is connected.
    if (!m_peer || !m_dongle.DeviceConnected())
        return false;
    m_peer->Notify(frame);
    return true;
}

void ShellDeviceBed::DisconnectBluetooth()
{
    m_dongle.DisconnectDevice(true);
}

} // namespace shelltest
