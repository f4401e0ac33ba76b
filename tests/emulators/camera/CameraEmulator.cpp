/*
 * Emulates a UVC camera as a video node with V4L2 controls plus an extension unit that holds the
 * camera's own state. A block written to the unit is logged, checked against any fault set for its
 * selector and decoded into the state; a read encodes the state afresh. One mutex in the unit
 * guards state, faults and logs, so a test may change them while a host is reading. The camera
 * object derives node facts and descriptors from its identity and registers two nodes with the
 * fake system. The unit outlives a replug, while the node is built anew.
 */
#include "CameraEmulator.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace hxemu {

namespace {

// Blocks are encoded and decoded in a local buffer of this length whatever size the host passes,
// so the fixed byte offsets below stay in bounds.
constexpr uint16_t kBlockLength = 100;
// A selector outside this set, such as 15, reports length 0, which the fake node turns into
// ENOENT.
const std::set<uint8_t> kSelectors = {10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
// These have a case in encode but none in decode. Keep the two in step when a selector is added
// here.
const std::set<uint8_t> kReadOnly = {12, 14, 22, 26, 30};

// Low byte first: 20 01 reads as 0x0120.
uint16_t le16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

void putLe16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// A boolean byte as the camera takes it: 0 or 1, anything else refused.
bool flag(uint8_t byte, bool& out)
{
    // A refused byte leaves out as it was.
    if (byte > 1)
        return false;
    out = byte == 1;
    return true;
}

vexlen::ControlInfo control(uint32_t id, const char* name, int32_t min, int32_t max, int32_t step,
                            int32_t def, uint32_t type = V4L2_CTRL_TYPE_INTEGER)
{
    vexlen::ControlInfo info;
    info.id = id;
    info.name = name;
    info.minimum = min;
    info.maximum = max;
    info.step = step;
    info.defaultValue = def;
    info.type = type;
    return info;
}

} // namespace

// A length set by setControlLength wins over the usual 100, but only for a known selector. Setting
// 0 makes a known selector look absent.
uint16_t CameraFeatureUnit::controlLength(uint8_t selector)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!kSelectors.count(selector))
        return 0;
    auto it = m_lengths.find(selector);
    return it == m_lengths.end() ? kBlockLength : it->second;
}

// Bit 0 allows reading and bit 1 writing. It needs no lock because it reads only a constant set.
// An unknown selector would get 0x03 here, but the fake node asks for the length first and stops
// at 0.
uint8_t CameraFeatureUnit::controlInfo(uint8_t selector)
{
    return kReadOnly.count(selector) ? 0x01 : 0x03;
}

// Turns the selector's fault into the errno the host sees. The count comes first so that asking
// about a selector without a fault adds no map entry.
int CameraFeatureUnit::faultError(uint8_t selector)
{
    switch (m_faults.count(selector) ? m_faults[selector] : Fault::None) {
    case Fault::Refuse: return EPIPE;
    case Fault::ShortAnswer: return EIO;
    case Fault::Silent: return ETIMEDOUT;
    case Fault::None: break;
    }
    return 0;
}

// The read is counted before the fault is looked up, so reads() includes failed attempts. The
// answer is the encoded block cut or zero-filled to size: 60 gives the first 60 bytes, 120 gives
// all 100 and 20 zeros.
int CameraFeatureUnit::getCurrent(uint8_t selector, uint8_t* data, uint16_t size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_reads[selector];
    if (int error = faultError(selector))
        return error;
    uint8_t block[kBlockLength] = {};
    encode(selector, block);
    std::memset(data, 0, size);
    std::memcpy(data, block, std::min<size_t>(size, kBlockLength));
    return 0;
}

// The block is logged first, as received, so writes() also shows blocks that a fault or decode
// then refuses. A fault leaves the state unchanged.
int CameraFeatureUnit::setCurrent(uint8_t selector, const uint8_t* data, uint16_t size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writes[selector].emplace_back(data, data + size);
    if (int error = faultError(selector))
        return error;
    // Zeroed so that a block shorter than 100 bytes decodes with its absent fields as 0.
    uint8_t block[kBlockLength] = {};
    std::memcpy(block, data, std::min<size_t>(size, kBlockLength));
    return decode(selector, block) ? 0 : EPIPE;
}

// Writes only the bytes a selector uses, so the caller must pass a zeroed block of kBlockLength
// bytes and hold the lock.
void CameraFeatureUnit::encode(uint8_t selector, uint8_t* b) const
{
    const State& s = m_state;
    switch (selector) {
    case 10: b[0] = s.verticalScreen; break;
    case 11: b[0] = s.faceExposure; b[1] = s.faceExposureValue; break;
    case 12: std::memcpy(b, s.firmwareVersion.data(), std::min<size_t>(s.firmwareVersion.size(), kBlockLength)); break;
    case 13: putLe16(b, s.deviceMode); break;
    case 14: std::memcpy(b, s.serialNumber.data(), std::min<size_t>(s.serialNumber.size(), kBlockLength)); break;
    case 16:
        b[0] = s.framingMode;
        b[1] = s.framingFlag;
        putLe16(b + 2, s.framingValue);
        b[4] = s.wheelMode;
        // Bytes 5 and 6 hold the angle in one layout, byte 5 alone the top byte in the other. The
        // reset byte 7 is not echoed: a read returns 0 there even after a reset was accepted.
        if (m_layout == Layout::CameraHome)
            putLe16(b + 5, s.pickUpAngle);
        else
            b[5] = s.framingTop;
        break;
    case 17: b[0] = s.horizontalFlip; break;
    case 18: b[0] = s.antiFlicker; break;
    case 19: b[0] = s.hdr; break;
    case 20:
        b[0] = s.lightOn;
        b[1] = s.lightSecond;
        putLe16(b + 2, s.lightValue1);
        putLe16(b + 4, s.lightValue2);
        b[6] = s.lightThird;
        break;
    case 21: std::memcpy(b, s.gesture, sizeof s.gesture); break;
    // Copies the whole array without a limit, which fits because its 100 bytes equal kBlockLength.
    case 22: std::memcpy(b, s.gestureData.data(), s.gestureData.size()); break;
    case 23: b[0] = s.red; b[1] = s.green; b[2] = s.blue; b[3] = s.manualColour; break;
    case 24:
        b[0] = s.metering;
        // The four values follow the flag byte, so they start at the odd offsets 1, 3, 5 and 7.
        for (int i = 0; i < 4; ++i)
            putLe16(b + 1 + 2 * i, s.meteringArea[i]);
        break;
    case 25: b[0] = s.autoExposure; b[1] = s.autoExposureValue; break;
    case 26: b[0] = s.usbProtocolVersion; break;
    case 27: b[0] = s.aiFocus; break;
    case 28:
        for (int i = 0; i < 4; ++i)
            putLe16(b + 2 * i, s.frameOffset[i]);
        break;
    case 29: b[0] = s.soundMode; break;
    case 30: b[0] = s.forceOta; break;
    case 31: putLe16(b, s.directionalPickUp); break;
    default: break;
    }
}

// Works on a copy of the state and stores it only if the whole block is accepted, so a refused
// block changes no field. The cases may therefore assign fields before or after their checks. The
// caller holds the lock and passes a full kBlockLength block.
bool CameraFeatureUnit::decode(uint8_t selector, const uint8_t* b)
{
    State s = m_state;
    bool ok = true;
    switch (selector) {
    case 10: ok = flag(b[0], s.verticalScreen); break;
    case 11: ok = flag(b[0], s.faceExposure); s.faceExposureValue = b[1]; break;
    case 13: {
        const uint16_t mode = le16(b);
        // Four modes are accepted. 0x0101 is recorded in m_modes but leaves deviceMode alone, so
        // after 0x110 and then 0x0101 selector 13 still reads 0x110. The record goes straight into
        // the member, not the copy, hence the check before it.
        ok = mode == 0x106 || mode == 0x110 || mode == 0x120 || mode == 0x0101;
        if (ok) {
            m_modes.push_back(mode);
            if (mode != 0x0101)
                s.deviceMode = mode;
        }
        break;
    }
    case 16:
        // Limits common to both layouts; the camera-home branch narrows byte 4 from 2 to 1 and
        // also limits byte 7.
        ok = b[0] <= 2 && b[1] <= 1 && b[4] <= 2;
        s.framingMode = b[0];
        s.framingFlag = b[1];
        s.framingValue = le16(b + 2);
        s.wheelMode = b[4];
        if (m_layout == Layout::CameraHome) {
            ok = ok && b[4] <= 1 && b[7] <= 1;
            s.pickUpAngle = le16(b + 5);
            // Adds 1 for a reset and 0 otherwise. A larger byte has already cleared ok, so its sum
            // is dropped with the copy.
            s.wheelResets += b[7];
        } else {
            s.framingTop = b[5];
        }
        break;
    case 17: ok = flag(b[0], s.horizontalFlip); break;
    case 18: s.antiFlicker = b[0]; break;
    case 19: ok = flag(b[0], s.hdr); break;
    case 20:
        // Evaluation stops at the first bad flag, leaving later ones unconverted, which does not
        // matter because the copy is then discarded.
        ok = flag(b[0], s.lightOn) && flag(b[1], s.lightSecond) && flag(b[6], s.lightThird);
        s.lightValue1 = le16(b + 2);
        s.lightValue2 = le16(b + 4);
        break;
    case 21:
        // Each of the five bytes has its own upper limit, and one byte beyond it refuses them all.
        ok = b[0] <= 1 && b[1] <= 3 && b[2] <= 3 && b[3] <= 3 && b[4] <= 1;
        std::memcpy(s.gesture, b, sizeof s.gesture);
        break;
    // Byte 3 is not checked like the other flags: every nonzero value counts as true and reads
    // back as 1.
    case 23: s.red = b[0]; s.green = b[1]; s.blue = b[2]; s.manualColour = b[3] != 0; break;
    case 24:
        ok = flag(b[0], s.metering);
        for (int i = 0; i < 4; ++i)
            s.meteringArea[i] = le16(b + 1 + 2 * i);
        break;
    case 25: ok = flag(b[0], s.autoExposure); s.autoExposureValue = b[1]; break;
    case 27: ok = flag(b[0], s.aiFocus); break;
    case 28:
        for (int i = 0; i < 4; ++i)
            s.frameOffset[i] = le16(b + 2 * i);
        break;
    case 29: s.soundMode = b[0]; break;
    case 31: s.directionalPickUp = le16(b); break;
    default: ok = false; break; // read-only controls stall a write
    }
    if (ok)
        m_state = s;
    return ok;
}

// Returns a copy, so the caller holds a snapshot that later writes do not change.
CameraFeatureUnit::State CameraFeatureUnit::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

// Replaces every field, wheelResets included. To change one field, start from state() as the
// CameraEmulator constructor does.
void CameraFeatureUnit::setState(const State& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state = state;
}

// The fault stays until it is replaced; Fault::None restores normal answers.
void CameraFeatureUnit::setFault(uint8_t selector, Fault fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults[selector] = fault;
}

// Changes only how selector 16 is read and written from now on. The stored state is kept, and the
// fields of both layouts live side by side in it.
void CameraFeatureUnit::setLayout(Layout layout)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_layout = layout;
}

void CameraFeatureUnit::setControlLength(uint8_t selector, uint16_t length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lengths[selector] = length;
}

// Looks up with find because the method is const and must not add an entry; a selector never
// written gives an empty list.
std::vector<std::vector<uint8_t>> CameraFeatureUnit::writes(uint8_t selector) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_writes.find(selector);
    return it == m_writes.end() ? std::vector<std::vector<uint8_t>>{} : it->second;
}

std::vector<uint16_t> CameraFeatureUnit::modes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_modes;
}

int CameraFeatureUnit::reads(uint8_t selector) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_reads.find(selector);
    return it == m_reads.end() ? 0 : it->second;
}

// Index 1 of product 0x5236 gives /dev/video2 and /dev/video3, USB port 1-5 and serial number
// HX5236A0002. The descriptor fixture, unit number and interface number keep their defaults, so a
// model with other descriptors must set them afterwards.
CameraEmulator::Identity CameraEmulator::identityFor(uint16_t productId, int index)
{
    Identity id;
    char text[64];
    id.captureNode = "/dev/video" + std::to_string(2 * index);
    id.metadataNode = "/dev/video" + std::to_string(2 * index + 1);
    id.productId = productId;
    std::snprintf(text, sizeof text, "Helmix %04X", productId);
    id.product = text;
    id.card = id.product + ": " + id.product;
    id.usbDeviceSysPath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-" + std::to_string(4 + index);
    std::snprintf(text, sizeof text, "HX%04XA%04d", productId, index + 1);
    id.serialNumber = text;
    return id;
}

CameraEmulator::CameraEmulator() : CameraEmulator(Identity{}) {}

// makeNode reads m_identity and m_unit while m_node is being initialised, so both must stay
// declared before m_node. The body then copies the serial number into the unit, so that selector
// 14 agrees with the USB serial string.
CameraEmulator::CameraEmulator(Identity identity) : m_identity(std::move(identity)), m_node(makeNode())
{
    auto state = m_unit->state();
    state.serialNumber = m_identity.serialNumber;
    m_unit->setState(state);
}

// Builds a node with every control back at its default but attaches the existing unit. After a
// replug the image controls are fresh, while the unit keeps its state, faults and logs.
std::shared_ptr<FakeVideoNode> CameraEmulator::makeNode()
{
    auto node = std::make_shared<FakeVideoNode>();
    node->addControl(control(V4L2_CID_BRIGHTNESS, "Brightness", -64, 64, 1, 0), 0);
    node->addControl(control(V4L2_CID_CONTRAST, "Contrast", 0, 100, 1, 50), 50);
    node->addControl(control(V4L2_CID_SATURATION, "Saturation", 0, 100, 1, 60), 60);
    node->addControl(control(V4L2_CID_SHARPNESS, "Sharpness", 0, 100, 1, 50), 50);
    node->addControl(control(V4L2_CID_AUTO_WHITE_BALANCE, "White Balance, Automatic", 0, 1, 1, 1,
                             V4L2_CTRL_TYPE_BOOLEAN), 1);
    // The last argument names the switch that governs this control. White balance starts
    // automatic, so setting the temperature answers EBUSY until the switch is set to 0. Absolute
    // focus depends on automatic focus in the same way.
    node->addControl(control(V4L2_CID_WHITE_BALANCE_TEMPERATURE, "White Balance Temperature", 2800,
                             6500, 10, 4600), 4600, V4L2_CID_AUTO_WHITE_BALANCE);
    node->addControl(control(V4L2_CID_FOCUS_AUTO, "Focus, Automatic Continuous", 0, 1, 1, 1,
                             V4L2_CTRL_TYPE_BOOLEAN), 1);
    node->addControl(control(V4L2_CID_FOCUS_ABSOLUTE, "Focus, Absolute", 0, 1023, 1, 0), 0,
                     V4L2_CID_FOCUS_AUTO);
    // Pan and tilt in arc-seconds: +-170 and +-30 degrees in steps of one degree.
    node->addControl(control(V4L2_CID_PAN_ABSOLUTE, "Pan, Absolute", -612000, 612000, 3600, 0), 0);
    node->addControl(control(V4L2_CID_TILT_ABSOLUTE, "Tilt, Absolute", -108000, 108000, 3600, 0), 0);
    node->addControl(control(V4L2_CID_ZOOM_ABSOLUTE, "Zoom, Absolute", 100, 500, 1, 100), 100);
    node->attachUnit(m_identity.featureUnitId, m_unit);
    return node;
}

// The names are cut from the identity's paths: /dev/video0 gives video0, and a device path ending
// in 1-4 with interface 0 gives 1-4:1.0.
vexlen::VideoNodeFacts CameraEmulator::captureFacts() const
{
    vexlen::VideoNodeFacts facts;
    facts.devNode = m_identity.captureNode;
    facts.sysName = m_identity.captureNode.substr(m_identity.captureNode.find_last_of('/') + 1);
    facts.card = m_identity.card;
    facts.driver = "uvcvideo";
    facts.deviceCaps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_EXT_PIX_FORMAT;
    facts.usbDeviceSysPath = m_identity.usbDeviceSysPath;
    facts.usbInterfaceName = m_identity.usbDeviceSysPath.substr(m_identity.usbDeviceSysPath.find_last_of('/') + 1) +
                             ":1." + std::to_string(m_identity.interfaceNumber);
    facts.interfaceNumber = m_identity.interfaceNumber;
    facts.vendorId = m_identity.vendorId;
    facts.productId = m_identity.productId;
    facts.manufacturer = "Helmix";
    facts.product = m_identity.product;
    facts.serial = m_identity.serialNumber;
    return facts;
}

// Starts from the capture facts so that both nodes show the same USB device, interface and serial
// number; only the node names and capabilities differ.
vexlen::VideoNodeFacts CameraEmulator::metadataFacts() const
{
    vexlen::VideoNodeFacts facts = captureFacts();
    facts.devNode = m_identity.metadataNode;
    facts.sysName = m_identity.metadataNode.substr(m_identity.metadataNode.find_last_of('/') + 1);
    facts.deviceCaps = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_EXT_PIX_FORMAT;
    return facts;
}

namespace {

// The descriptors of a camera whose video interfaces come after `first` others (audio
// interfaces on some models): every interface number, the association's first interface and the
// video control header's streaming interfaces moved up by `first`.
std::vector<uint8_t> renumbered(std::vector<uint8_t> bytes, int first)
{
    constexpr uint8_t kInterface = 0x04, kAssociation = 0x0B, kCsInterface = 0x24, kVcHeader = 0x01;
    bool inVideoControl = false;
    // Each descriptor begins with its own length, which moves the walk on. A length below 2 or
    // past the end stops it, since 0 would loop forever, and the remaining bytes stay as they are.
    // With first at 0 nothing is changed.
    for (size_t pos = 0; first > 0 && pos + 2 <= bytes.size();) {
        const size_t length = bytes[pos];
        if (length < 2 || pos + length > bytes.size())
            break;
        uint8_t* d = bytes.data() + pos;
        if (d[1] == kInterface && length >= 9) {
            d[2] = static_cast<uint8_t>(d[2] + first);
            // Remembers whether the descriptors that follow belong to a video control interface,
            // because subtype 0x01 has another meaning under other interfaces.
            inVideoControl = d[5] == 0x0E && d[6] == 0x01;
        } else if (d[1] == kAssociation && length >= 8) {
            d[2] = static_cast<uint8_t>(d[2] + first);
        } else if (d[1] == kCsInterface && inVideoControl && length >= 12 && d[2] == kVcHeader) {
            // Byte 11 counts the streaming interfaces and their numbers start at byte 12. The loop
            // is also bound by the descriptor's length, so a count too large for it cannot reach
            // into the next descriptor.
            for (size_t i = 12; i < std::min<size_t>(length, 12 + d[11]); ++i)
                d[i] = static_cast<uint8_t>(d[i] + first);
        }
        pos += length;
    }
    return bytes;
}

} // namespace

void CameraEmulator::plugInto(FakeVideoSystem& system, bool metadataFirst)
{
    // Both nodes get the same bytes, since they belong to one USB device.
    const std::vector<uint8_t> descriptors =
        renumbered(readTestData(m_identity.descriptorFixture), m_identity.interfaceNumber);
    // The metadata node opens too, but has no controls and no unit.
    auto metadata = std::make_shared<FakeVideoNode>();
    if (metadataFirst)
        system.addNode(metadataFacts(), descriptors, metadata);
    system.addNode(captureFacts(), descriptors, m_node);
    if (!metadataFirst)
        system.addNode(metadataFacts(), descriptors, metadata);
}

// Both nodes leave together. Their entries stay in the system, which is what lets replugInto find
// them again.
void CameraEmulator::unplugFrom(FakeVideoSystem& system)
{
    system.unplug(m_identity.captureNode);
    system.unplug(m_identity.metadataNode);
}

// The new node must be a different object: the old one stays gone, so handles opened before the
// unplug keep failing with ENODEV. Call plugInto first, because replug ignores a node name the
// system does not know.
void CameraEmulator::replugInto(FakeVideoSystem& system)
{
    m_node = makeNode();
    system.replug(m_identity.captureNode, m_node);
    system.replug(m_identity.metadataNode, std::make_shared<FakeVideoNode>());
}

} // namespace hxemu
