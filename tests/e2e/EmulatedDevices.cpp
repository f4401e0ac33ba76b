/*
 * Turns device names into emulated hardware that can be plugged, unplugged and made to misbehave.
 * Plug picks the route by name: the test bed for HID and Bluetooth devices, the installed video
 * system for cameras, and a posted hot-plug event for cameras and the 5120. m_mutex guards the
 * shared state and is not recursive, so methods that need IsPlugged call it before they lock.
 * m_plugged says what is in at the moment, while cameras and serial update ports are kept after an
 * unplug, so a later plug finds them with their state.
 */
#include "EmulatedDevices.h"

#include "SerialOtaBed.h"
#include "ShellDeviceBed.h"
#include "Speaker5120Emulator.h"

#include <hxemu/Headset6150Emulator.h>
#include <hxemu/Hid5110Emulator.h>
#include <hxemu/Speaker5102Emulator.h>
#include <hxemu/Speaker5110Emulator.h>

#include "Camera5236SerialEmulator.h"
#include "CameraEmulator.h"
#include "FakeVideoSystem.h"

#include <hxemu/CameraModuleEmulator.h>
#include <hxemu/EmulatedCameraSystem.h>
#include <hxemu/LegacyOtaDevice.h>
#include <hxemu/LegacyOtaLine.h>

#include <HXDevice/HotplugMonitor.h>
#include <Vexlen/CameraDisplayName.h>
#include <Vexlen/VideoSystem.h>

#include <linux/videodev2.h>

#include <umockdev.h>

#include <unistd.h>

#include <cstdio>

namespace e2e {

namespace {

// The names the dongle reports for each Bluetooth device (they select the device class).
const char* BluetoothName(const std::string& name)
{
    if (name == "headset6150")
        return "Parleo E33";
    if (name == "speaker5102")
        return "Tolvar Parleo";
    // Only speaker5110 gets this far, since Plug sends just the names accepted by IsBluetooth. A
    // further Bluetooth device needs its own branch here and in MakeBluetooth, or it would pass
    // for the 5110.
    return "Parleo R14";
}

// Makes a new emulator at each plug, so silence set by StopAnswering or a battery level set
// earlier does not outlast a replug.
std::shared_ptr<hxemu::BtSpeakerEmulator> MakeBluetooth(const std::string& name)
{
    if (name == "headset6150") {
        auto headset = std::make_shared<hxemu::Headset6150Emulator>();
        headset->SetIdentity("3.1.4", "E33-SERIAL-0042", {1, 2, 3, 4, 5, 6});
        return headset;
    }
    if (name == "speaker5102")
        return std::make_shared<hxemu::Speaker5102Emulator>("1.0.2", "SP5102000000001");
    return std::make_shared<hxemu::Speaker5110Emulator>(1, 7, "SP5110000000001");
}

bool IsBluetooth(const std::string& name)
{
    return name == "headset6150" || name == "speaker5102" || name == "speaker5110";
}

bool IsCamera(const std::string& name)
{
    // Tests for the prefix. The colon matters: "camera:5240" passes, while "camera5236" does not
    // and has a plug route of its own.
    return name.rfind("camera:", 0) == 0;
}

constexpr uint16_t kCamera5248 = 0x5248;
// A camera's update port carries the maker's vendor id only in its update mode.
constexpr int kMakersVendor = 0x4B5D;
constexpr int kNotInUpdateMode = 0x1234;
constexpr uint16_t kCamera5236 = 0x5236;
const char* const kWebcam5236 = "camera5236";
const char* const kSpeakerphone5110 = "usb:5110";

// The 5248's upgrade unit on a fake node: the module emulator answers each query.
class ModuleUnit : public hxemu::IFakeExtensionUnit {
public:
    // Shares ownership of the module: each plug makes a new node and a new unit, but the module
    // behind them, and with it the camera's state, stays the same.
    explicit ModuleUnit(std::shared_ptr<hxemu::CameraModuleEmulator> module) : m_module(std::move(module)) {}
    uint16_t controlLength(uint8_t selector) override
    {
        uint8_t length[2] = {0, 0};
        if (m_module->query(selector, static_cast<uint8_t>(vexlen::UvcQuery::GetLen), length, 2) != 0)
            return 0;
        // The length arrives low byte first: the bytes 3C 01 give 0x3C + 0x100 = 316. A failed
        // query counts as length 0.
        return static_cast<uint16_t>(length[0] | (length[1] << 8));
    }
    uint8_t controlInfo(uint8_t selector) override
    {
        // Stays 0 when the query writes nothing, as its result is not looked at here.
        uint8_t info = 0;
        m_module->query(selector, static_cast<uint8_t>(vexlen::UvcQuery::GetInfo), &info, 1);
        return info;
    }
    int getCurrent(uint8_t selector, uint8_t* data, uint16_t size) override
    {
        return m_module->query(selector, static_cast<uint8_t>(vexlen::UvcQuery::GetCur), data, size);
    }
    int setCurrent(uint8_t selector, const uint8_t* data, uint16_t size) override
    {
        // The module's query takes one writable buffer for reads and writes alike, so the constant
        // input is copied first.
        std::vector<uint8_t> bytes(data, data + size);
        return m_module->query(selector, static_cast<uint8_t>(vexlen::UvcQuery::SetCur), bytes.data(), size);
    }

private:
    std::shared_ptr<hxemu::CameraModuleEmulator> m_module;
};

// The interface record udev gives for a camera's capture node.
UsbInfo CameraRecord(const std::string& captureNode, uint16_t productId, const std::string& port)
{
    UsbInfo info;
    info.Type = 3;
    info.VID = 0x4B5D;
    info.PID = productId;
    // The text after the node name is 70 characters long, which leaves 89 for the node in this
    // buffer. The vendor id is spelled out in the format and has to agree with VID above; product
    // 0x5236 becomes "pid_5236".
    char path[160];
    std::snprintf(path, sizeof path, "%s#vid_4b5d&pid_%04x&mi_00#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global",
                  captureNode.c_str(), productId);
    info.Path = path;
    info.LocationPath = port;
    return info;
}

// The USB interface a camera-home camera's capture node hangs off (its video control
// interface): after the two audio interfaces on the V31, V33 and L70 (and a third on the L70).
int CaptureInterface(unsigned long productId)
{
    switch (productId) {
    case 0x5230:
    case 0x5232:
        return 2;
    case 0x5244:
        return 3;
    default:
        return 0;
    }
}

// What udev gives for a camera-home camera's capture node.
UsbInfo CameraHomeRecord(const hxemu::CameraEmulator& camera)
{
    // Built afresh for arrival and for removal, and in Unplug only after the camera has left the
    // video system, so it depends on facts that the emulator still gives then. LocationPath is the
    // last part of the device path: ".../usb1/1-5" gives "1-5".
    const vexlen::VideoNodeFacts facts = camera.captureFacts();
    UsbInfo info;
    info.Type = 3;
    info.VID = facts.vendorId;
    info.PID = facts.productId;
    info.Path = vexlen::CameraDisplayName::interfacePath(facts);
    info.LocationPath = facts.usbDeviceSysPath.substr(facts.usbDeviceSysPath.find_last_of('/') + 1);
    return info;
}

} // namespace

// From here until the destructor, the process's camera access goes to m_video, so the object has
// to exist before the program lists its cameras.
EmulatedDevices::EmulatedDevices()
    : m_bed(std::make_unique<shelltest::ShellDeviceBed>()), m_video(std::make_shared<hxemu::FakeVideoSystem>())
{
    vexlen::VideoSystem::install(m_video);
}

// The explicit clear is needed because m_serialUpdates is declared before m_bed: members are
// destroyed in reverse order, so without it the bed would go first and the emulators would be left
// on closed lines.
EmulatedDevices::~EmulatedDevices()
{
    // The emulators' threads end while the test bed still holds their lines.
    m_serialUpdates.clear();
    vexlen::VideoSystem::install(nullptr);
}

// The 5230 counts here too, though its port serves the log and not an update. Names are compared
// whole, so another spelling of the same product id does not match.
bool EmulatedDevices::HasSerialUpdate(const std::string& name)
{
    return name == "camera:5230" || name == "camera:5238" || name == "camera:5240" || name == "camera:5244" ||
           name == kSpeakerphone5110;
}

// Call with m_mutex held. The port number is 200 plus the process id modulo 300 plus the ports
// made so far: process 1234 gets 234 for its first port and 235 for its second.
bool EmulatedDevices::AddSerialUpdate(const std::string& name, uint16_t productId, std::string& error)
{
    // The port stays on the test bed through an unplug, so a second plug has nothing to add and
    // keeps the fault that was set.
    if (m_serialUpdates.count(name))
        return true;
    // The serial library locks its ports by node name across processes: numbers of this run's own.
    const int number = 200 + static_cast<int>(getpid() % 300) + m_serialPorts;
    hxtest::SerialOtaPort port;
    // The speakerphone shows its serial port as the maker's all the time, a camera in its
    // update mode only.
    port.vendorId = productId == 0x5110 ? kMakersVendor : kNotInUpdateMode;
    // The 5230 in its recovery mode is the maker's serial port 0019.
    port.productId = productId == 0x5230 ? 0x0019 : productId;
    port.serial = "SN" + std::to_string(productId);
    // A refusal leaves no entry and does not raise m_serialPorts, so the next try uses the same
    // numbers again.
    if (!m_bed->Bed().addFromString(hxtest::SerialPortRecord(number, 20 + m_serialPorts, port))) {
        error = "the update port of " + name + " was refused by the test bed";
        return false;
    }
    ++m_serialPorts;
    SerialUpdate& update = m_serialUpdates[name];
    update.node = "/dev/ttyACM" + std::to_string(number);
    update.number = number;
    // The counter has gone up already, hence the minus one: the first port was recorded as bus
    // port 20, and SetSerialVendor builds its paths from this value.
    update.busPort = 20 + m_serialPorts - 1;
    // The device's end of the port: the emulator reads here what the program writes to the node.
    update.fd = umockdev_testbed_get_dev_fd(m_bed->Bed().raw(), update.node.c_str());
    // Has to be set before StartSerialUpdate, which chooses the emulator by it.
    update.productId = productId;
    StartSerialUpdate(name);
    return true;
}

// Puts the emulator on the port, or replaces it with a new one after a change of fault. Call with
// m_mutex held.
void EmulatedDevices::StartSerialUpdate(const std::string& name)
{
    SerialUpdate& update = m_serialUpdates[name];
    // The line holds a reference to the device, so it goes before the device is replaced below. It
    // also keeps two lines from reading the same descriptor.
    update.line.reset();
    if (update.productId == 0x5230) {
        // The log emulator is made once and takes no update fault; its behaviour is changed
        // through its script in SetLogAnswered.
        if (!update.logSide)
            update.logSide = std::make_unique<hxemu::Camera5236SerialEmulator>(update.fd);
        return;
    }
    hxemu::LegacyOtaDevice::Config config;
    // The 5238 takes the last branch together with the 5240.
    config.model = update.productId == 0x5244   ? hxemu::LegacyOtaDevice::Model::VideoBar5244
                   : update.productId == 0x5110 ? hxemu::LegacyOtaDevice::Model::Speakerphone
                                                : hxemu::LegacyOtaDevice::Model::Camera5240;
    config.faults.silentAfterFrames = update.fault.silentAfterFrames;
    config.faults.resultCode0 = update.fault.resultCode0;
    config.faults.resultCode1 = update.fault.resultCode1;
    update.device = std::make_unique<hxemu::LegacyOtaDevice>(config);
    // Made last, since from here on the line answers with the device and the faults set up above.
    update.line = std::make_unique<hxemu::LegacyOtaLine>(update.fd, *update.device, hxemu::LegacyOtaLine::Faults(), false);
}

void EmulatedDevices::SetSerialVendor(const SerialUpdate& update, int vendorId)
{
    char vendor[8];
    // The mask keeps the id to four hex digits, as udev writes it: 0x4B5D becomes "4b5d".
    std::snprintf(vendor, sizeof vendor, "%04x", vendorId & 0xFFFF);
    const std::string usb = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-" + std::to_string(update.busPort);
    // The id stands in two places, as a property of the tty and as an attribute of its USB parent.
    // Both are changed so that a reader of either gets the same answer.
    m_bed->Bed().setProperty(usb + "/1-" + std::to_string(update.busPort) + ":1.0/tty/ttyACM" +
                                 std::to_string(update.number),
                             "ID_VENDOR_ID", vendor);
    m_bed->Bed().setAttribute(usb, "idVendor", vendor);
}

void EmulatedDevices::FollowModeSwitches()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_serialUpdates) {
        // The speakerphone's port has no camera behind it and is skipped, so it keeps the vendor
        // id that Plug and Unplug give it.
        const auto camera = m_cameras.find(entry.first);
        if (camera == m_cameras.end() || !camera->second)
            continue;
        const std::vector<uint16_t> modes = camera->second->unit()->modes();
        // modesSeen remembers how far the camera's list of mode writes was handled, so each write
        // counts once. Writes since the last call are replayed in order: 0x0106 then 0x0101 ends
        // outside the update mode. Other modes only move the position on.
        for (; entry.second.modesSeen < modes.size(); ++entry.second.modesSeen) {
            // 0x0106 is the update mode; a restore (0x0101) brings the camera back.
            const uint16_t mode = modes[entry.second.modesSeen];
            if (mode == 0x0106)
                SetSerialVendor(entry.second, kMakersVendor);
            else if (mode == 0x0101)
                SetSerialVendor(entry.second, kNotInUpdateMode);
        }
    }
}

// Works only for a name whose port has a log emulator, which is the 5230 after its first plug. The
// script is replaced as a whole, so its other settings go back to their defaults.
bool EmulatedDevices::SetLogAnswered(const std::string& name, bool answered, std::string& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_serialUpdates.find(name);
    if (found == m_serialUpdates.end() || !found->second.logSide) {
        error = name + " has no log port yet: plug it first";
        return false;
    }
    hxemu::Camera5236SerialEmulator::Script script;
    script.answerLogStart = answered;
    found->second.logSide->setScript(script);
    return true;
}

// The 5230 is refused because its port has no update device. The fault is stored and the emulator
// restarted with it, which drops a transfer in progress; passing a default UpdateFault brings
// normal answers back.
bool EmulatedDevices::SetUpdateFault(const std::string& name, const UpdateFault& fault, std::string& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_serialUpdates.find(name);
    if (found == m_serialUpdates.end() || found->second.logSide) {
        error = name + " has no update port yet: plug it first";
        return false;
    }
    found->second.fault = fault;
    StartSerialUpdate(name);
    return true;
}

bool EmulatedDevices::IsPlugged(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_plugged.count(name) > 0;
}

// IsPlugged and the plug helpers each take m_mutex themselves, so they are called before this
// method locks it. The branches below the lock share the last two lines, which record the name
// only once the device is in.
bool EmulatedDevices::Plug(const std::string& name, std::string& error)
{
    if (IsPlugged(name)) {
        error = name + " is plugged in already";
        return false;
    }
    if (IsBluetooth(name))
        return PlugBluetooth(name, error);
    if (IsCamera(name))
        return PlugCamera(name, error);
    if (name == kWebcam5236)
        return PlugWebcam5236(error);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (name == "dongle") {
        m_bed->AddDongle();
    } else if (name == "headset6154") {
        m_bed->AddHeadset6154Cable();
    } else if (name == "micset") {
        m_bed->AddMicSet();
    } else if (name == kSpeakerphone5110) {
        m_speakerphone5110 = std::make_unique<hxemu::Hid5110Emulator>(m_bed->AddSpeakerphone5110(), 2, 5,
                                                                      "5110SERIAL000001", 80);
        if (!AddSerialUpdate(name, 0x5110, error))
            return false;
        // Needed on a second plug: Unplug gave the port the other vendor id, and AddSerialUpdate
        // returns at once for a port that exists.
        SetSerialVendor(m_serialUpdates[name], kMakersVendor);
    } else if (name == "speaker5120") {
        // udev announces the serial port of a USB device; the pty is no USB device, so its
        // interface record goes to the monitor directly.
        const UsbInfo record = m_bed->Speaker5120Record();
        // Made and attached on the first plug only. It outlives an unplug, so the received image
        // can still be read afterwards.
        if (!m_speaker5120Update) {
            hxemu::LegacyOtaDevice::Config config;
            config.flow = hxemu::LegacyOtaDevice::Flow::SinglePass;
            // The verdicts come apart on the line, as the device checks and installs.
            config.verifyDelayMs = 200;
            config.installDelayMs = 1000;
            m_speaker5120Update = std::make_shared<hxemu::LegacyOtaDevice>(config);
            m_bed->Speaker5120()->attachUpdateTarget(m_speaker5120Update);
            // The tour's offer is 3.5.0: the speakerphone runs it once the image is in.
            hxemu::Speaker5120State state = m_bed->Speaker5120()->state();
            // Three digits for each part: 003 005 000 is 3.5.0. The state is read, changed and
            // written back so that its other fields keep their values.
            state.versionAfterUpdate = "003005000";
            m_bed->Speaker5120()->setState(state);
        }
        // Posted after the update target is attached, so the program cannot meet the speakerphone
        // without it.
        HotplugMonitor::Default().PostHotplugEvent(Arrived, record);
    } else {
        error = "unknown device \"" + name + "\"";
        return false;
    }
    m_plugged.insert(name);
    return true;
}

// Must be entered without the lock, since IsPlugged and Plug take it. The inner Plug goes no
// deeper, as the dongle is no Bluetooth name, and the dongle stays in even if the device is
// refused afterwards.
bool EmulatedDevices::PlugBluetooth(const std::string& name, std::string& error)
{
    if (!IsPlugged("dongle") && !Plug("dongle", error))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty name means that the dongle is free; Unplug clears it for the device as well as for
    // the dongle.
    if (!m_bluetoothName.empty()) {
        error = "the dongle holds " + m_bluetoothName + " already (one Bluetooth device at a time)";
        return false;
    }
    m_bluetooth = MakeBluetooth(name);
    m_bed->ConnectBluetooth(BluetoothName(name), m_bluetooth);
    m_bluetoothName = name;
    m_plugged.insert(name);
    return true;
}

bool EmulatedDevices::PlugCamera(const std::string& name, std::string& error)
{
    // Skips the seven characters of "camera:" and reads the rest as hex: "camera:5248" gives
    // 0x5248. The 5248 is passed on before the lock because PlugModuleCamera locks for itself.
    const unsigned long productId = std::stoul(name.substr(7), nullptr, 16);
    if (productId == kCamera5248)
        return PlugModuleCamera(name, error);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The lookup adds an empty slot for a new name, so the size below already counts it: the first
    // camera gets index 1 - 1 = 0, the second index 1.
    auto& camera = m_cameras[name];
    if (camera) {
        // The same emulator comes back with its list of mode writes, which keeps the position
        // stored in modesSeen valid.
        camera->replugInto(*m_video);
    } else {
        // Each camera on nodes of its own: /dev/video0 and 1, 2 and 3, ...
        const int index = static_cast<int>(m_cameras.size()) - 1;
        hxemu::CameraEmulator::Identity identity =
            hxemu::CameraEmulator::identityFor(static_cast<uint16_t>(productId), index);
        identity.interfaceNumber = CaptureInterface(productId);
        camera = std::make_unique<hxemu::CameraEmulator>(identity);
        camera->unit()->setLayout(hxemu::CameraFeatureUnit::Layout::CameraHome);
        camera->plugInto(*m_video);
    }
    if (!camera) {
        error = "no camera " + name;
        return false;
    }
    // The serial port is made before the camera is announced, so it is there when the program
    // reacts to the arrival.
    if (HasSerialUpdate(name) && !AddSerialUpdate(name, static_cast<uint16_t>(productId), error))
        return false;
    // udev announces the capture node to the hot-plug monitor as it appears.
    HotplugMonitor::Default().PostHotplugEvent(Arrived, CameraHomeRecord(*camera));
    m_plugged.insert(name);
    return true;
}

// The 5248 conference bar: a camera module behind its upgrade unit on nodes of its own, and its
// capture node's interface record for the device manager (udev's camera announcement).
bool EmulatedDevices::PlugModuleCamera(const std::string& name, std::string& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The name can differ although the product is the same: "camera:05248" also reads as 0x5248.
    // Unplug compares names, so only the first spelling is accepted.
    if (m_module) {
        if (name != m_moduleName) {
            error = "one camera module at a time";
            return false;
        }
    } else {
        m_module = std::make_shared<hxemu::CameraModuleEmulator>();
        m_moduleName = name;
        // Nodes after those of the camera-home cameras that may come.
        const hxemu::CameraEmulator::Identity nodes = hxemu::CameraEmulator::identityFor(kCamera5248, 8);
        m_moduleCaptureNode = nodes.captureNode;
        m_moduleMetadataNode = nodes.metadataNode;
        m_moduleRecord = CameraRecord(m_moduleCaptureNode, kCamera5248, "1-12");
    }
    // A new node for each plug, with the kept module behind it. Only the capture node carries the
    // upgrade unit; the metadata node gets an empty fake.
    auto node = std::make_shared<hxemu::FakeVideoNode>();
    node->attachUnit(hxemu::EmulatedCameraSystem::kModuleUnitId, std::make_shared<ModuleUnit>(m_module));
    for (const bool capture : {true, false}) {
        vexlen::VideoNodeFacts facts;
        facts.devNode = capture ? m_moduleCaptureNode : m_moduleMetadataNode;
        // Drops the five characters of "/dev/": "/dev/video4" becomes "video4".
        facts.sysName = facts.devNode.substr(5);
        facts.card = "Helmix L50 Conference Bar";
        facts.driver = "uvcvideo";
        facts.deviceCaps = capture ? (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING)
                                   : (V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING);
        // The port 1-12 appears here, in the interface name and in m_moduleRecord; all three have
        // to agree for the node and the record to describe one device.
        facts.usbDeviceSysPath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-12";
        facts.usbInterfaceName = "1-12:1.0";
        facts.interfaceNumber = 0;
        facts.vendorId = 0x4B5D;
        facts.productId = kCamera5248;
        facts.manufacturer = "Helmix";
        facts.product = "Helmix L50";
        // The video system keeps its entry for an unplugged node, so a later plug only puts a new
        // node behind it. The facts are used the first time only.
        if (m_moduleListed)
            m_video->replug(facts.devNode, capture ? node : std::make_shared<hxemu::FakeVideoNode>());
        else
            m_video->addNode(facts, hxemu::EmulatedCameraSystem::descriptors(0x4B5D, kCamera5248, true),
                             capture ? node : std::make_shared<hxemu::FakeVideoNode>());
    }
    // Set after the loop, so that both nodes take the same branch in one plug.
    m_moduleListed = true;
    HotplugMonitor::Default().PostHotplugEvent(Arrived, m_moduleRecord);
    m_plugged.insert(name);
    return true;
}

// The 5236 webcam: a camera on nodes of its own, found by the device manager through its capture
// node's interface record (udev's camera announcement).
bool EmulatedDevices::PlugWebcam5236(std::string& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The record is made along with the camera and kept, so that Unplug announces the removal with
    // the same one.
    if (m_webcam) {
        m_webcam->replugInto(*m_video);
    } else {
        // Nodes after those of the camera module.
        m_webcam = std::make_unique<hxemu::CameraEmulator>(hxemu::CameraEmulator::identityFor(kCamera5236, 9));
        m_webcam->unit()->setLayout(hxemu::CameraFeatureUnit::Layout::CameraHome);
        m_webcam->plugInto(*m_video);
        m_webcamRecord = CameraRecord(m_webcam->identity().captureNode, kCamera5236, "1-13");
    }
    if (!m_webcam) {
        error = "no camera 5236";
        return false;
    }
    HotplugMonitor::Default().PostHotplugEvent(Arrived, m_webcamRecord);
    m_plugged.insert(kWebcam5236);
    return true;
}

bool EmulatedDevices::Unplug(const std::string& name, std::string& error)
{
    // Beyond this check the name was plugged before, which is what lets the branches below use
    // m_webcam and the camera entries without a null test.
    if (!IsPlugged(name)) {
        error = name + " is not plugged in";
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Has to come before the IsCamera branch: the module's name starts with "camera:" too, but it
    // has no emulator in m_cameras.
    if (m_module && name == m_moduleName) {
        m_video->unplug(m_moduleCaptureNode);
        m_video->unplug(m_moduleMetadataNode);
        HotplugMonitor::Default().PostHotplugEvent(Removed, m_moduleRecord);
    } else if (name == kWebcam5236) {
        // The nodes go first and the removal is announced second, so a program that lists cameras
        // on the event no longer finds this one.
        m_webcam->unplugFrom(*m_video);
        HotplugMonitor::Default().PostHotplugEvent(Removed, m_webcamRecord);
    } else if (IsCamera(name)) {
        m_cameras[name]->unplugFrom(*m_video);
        HotplugMonitor::Default().PostHotplugEvent(Removed, CameraHomeRecord(*m_cameras[name]));
    } else if (IsBluetooth(name)) {
        m_bed->DisconnectBluetooth();
        m_bluetoothName.clear();
    } else if (name == "dongle") {
        // The Bluetooth device leaves with its dongle, so its name is erased as well; otherwise it
        // would still count as plugged and could not be plugged again.
        if (!m_bluetoothName.empty()) {
            m_plugged.erase(m_bluetoothName);
            m_bluetoothName.clear();
        }
        m_bed->RemoveDongle();
    } else if (name == "headset6154") {
        m_bed->RemoveHeadset6154Cable();
    } else if (name == "micset") {
        m_bed->RemoveMicSet();
    } else if (name == kSpeakerphone5110) {
        // The emulator ends before the bed removes the device it works on.
        m_speakerphone5110.reset();
        m_bed->RemoveSpeakerphone5110();
        // The serial port itself stays on the bed; only its vendor id changes, so it no longer
        // shows as the maker's.
        SetSerialVendor(m_serialUpdates[name], kNotInUpdateMode);
    } else if (name == "speaker5120") {
        // The pty stays open in the test bed; for the program, the removal consists of this event
        // alone.
        HotplugMonitor::Default().PostHotplugEvent(Removed, m_bed->Speaker5120Record());
    }
    m_plugged.erase(name);
    return true;
}

bool EmulatedDevices::SetBattery(const std::string& name, int level, std::string& error)
{
    if (!IsPlugged(name)) {
        error = name + " is not plugged in";
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto value = static_cast<uint8_t>(level);
    if (name == "headset6150") {
        // The cast holds because the dongle carries one device at a time and MakeBluetooth makes
        // this class for this name.
        auto headset = std::static_pointer_cast<hxemu::Headset6150Emulator>(m_bluetooth);
        headset->SetBattery(value, 0);
        // Sent unasked, so the program learns of the new level without having to query it.
        m_bed->Dongle().SendFrameToHost(headset->BatteryNotification(value));
    } else if (name == "headset6154") {
        m_bed->Headset6154()->battery = value;
    } else if (name == "micset") {
        // All three units get the same level. Each state is read, changed and set again to keep
        // its other fields.
        for (int unit = 0; unit < 3; ++unit) {
            hxemu::Mic5126State state = m_bed->MicUnit(unit).state();
            state.battery = value;
            m_bed->MicUnit(unit).setState(state);
        }
    } else {
        error = name + " reports no battery";
        return false;
    }
    return true;
}

// Only the dongle and the 6154 have a node to press buttons on; other names leave it empty, which
// decides the error text below.
bool EmulatedDevices::PressButton(const std::string& name, uint8_t reportId, uint8_t value, std::string& error)
{
    const std::string node = name == "dongle"        ? m_bed->DongleNode()
                             : name == "headset6154" ? m_bed->Headset6154Node()
                                                     : std::string();
    if (node.empty() || !IsPlugged(name)) {
        error = name + (node.empty() ? " has no button collection" : " is not plugged in");
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The release, value 0 under the same report id, follows only if the press went in. Without it
    // the button would stay down and a second press would bring no change.
    return m_bed->PushInputReport(node, {reportId, value}) && m_bed->PushInputReport(node, {reportId, 0});
}

// Makes a plugged device fall silent without a removal event, so the program has to find out by
// its own timeouts. A Bluetooth device answers again after a replug, which makes a new emulator.
bool EmulatedDevices::StopAnswering(const std::string& name, std::string& error)
{
    if (!IsPlugged(name)) {
        error = name + " is not plugged in";
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (IsBluetooth(name)) {
        m_bluetooth->silent = true;
    } else if (name == "headset6154") {
        m_bed->Headset6154Cable().silent = true;
    } else if (name == "speaker5120") {
        m_bed->Speaker5120()->setFault(hxemu::Fault::Silence, true);
    } else if (name == "micset") {
        for (int unit = 0; unit < 3; ++unit)
            m_bed->MicUnit(unit).setFault(hxemu::Fault::Silence, true);
    } else {
        error = name + " cannot be told to stop answering";
        return false;
    }
    return true;
}

// Returns a copy taken under the lock, empty before the first plug of the 5120. After an unplug it
// still gives the last image.
std::vector<uint8_t> EmulatedDevices::Speaker5120Image() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_speaker5120Update ? m_speaker5120Update->image() : std::vector<uint8_t>();
}

// False before the first plug as well, and also when all the data came but the device noted an
// error.
bool EmulatedDevices::Speaker5120ImageComplete() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_speaker5120Update && m_speaker5120Update->transferComplete() && m_speaker5120Update->errors().empty();
}

std::string EmulatedDevices::AddMicDrive(int unit, const std::string& folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bed->AddMicDrive(unit, folder);
}

} // namespace e2e
