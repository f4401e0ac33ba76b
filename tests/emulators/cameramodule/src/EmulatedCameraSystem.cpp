/*
 * Simulates a set of USB video cameras for a host library under test. addCamera registers a camera
 * under a port name and hands back its module emulator; listing, presence checks, descriptor reads
 * and opening are then answered from that one list. Node names are not stored but derived from a
 * camera's position in the list, and find maps a name back to its camera by deriving them again.
 * Queries on an opened node run straight into the module emulator the test holds. The list is
 * guarded by m_mutex, which the entry points take and the helpers find and facts expect to be
 * held.
 */
#include <hxemu/EmulatedCameraSystem.h>

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>

namespace hxemu {

namespace {

// {1B7FDAAF-9F57-4F6F-AD21-3BD92341BB54} and {08805FF6-13FF-F485-2F7F-D5294BCA845C} as
// guidExtensionCode bytes.
const uint8_t kModuleGuid[16] = {0xAF, 0xDA, 0x7F, 0x1B, 0x57, 0x9F, 0x6F, 0x4F,
                                 0xAD, 0x21, 0x3B, 0xD9, 0x23, 0x41, 0xBB, 0x54};
// The first three GUID fields are stored low byte first and the last eight bytes as written, so
// 08805FF6 becomes F6 5F 80 08.
const uint8_t kFeatureGuid[16] = {0xF6, 0x5F, 0x80, 0x08, 0xFF, 0x13, 0x85, 0xF4,
                                  0x2F, 0x7F, 0xD5, 0x29, 0x4B, 0xCA, 0x84, 0x5C};

// The leading 26 is the length of the whole descriptor, 4 + 16 + 6 bytes. Parsers step by it, so
// it must change whenever a part grows.
void extensionUnit(std::vector<uint8_t>& d, uint8_t unitId, const uint8_t* guid, uint8_t controls)
{
    const uint8_t head[] = {26, 0x24, 0x06, unitId};
    d.insert(d.end(), head, head + 4);
    d.insert(d.end(), guid, guid + 16);
    const uint8_t tail[] = {controls, 1, 1, 2, 0xFF, 0xFF};
    d.insert(d.end(), tail, tail + 6);
}

class EmulatedNode : public vexlen::IVideoNode {
public:
    explicit EmulatedNode(std::shared_ptr<CameraModuleEmulator> module) : m_module(std::move(module)) {}
    int queryControl(uint32_t, vexlen::ControlInfo&) override { return EINVAL; }
    int getControl(uint32_t, int32_t&) override { return EINVAL; }
    int setControl(uint32_t, int32_t) override { return EINVAL; }
    int queryExtensionUnit(uint8_t unit, uint8_t selector, vexlen::UvcQuery query, uint8_t* data,
                           uint16_t size) override
    {
        // A null module stands for a camera without the module unit, so it gets the same ENOENT as
        // any other unit id.
        if (unit != EmulatedCameraSystem::kModuleUnitId || !m_module)
            return ENOENT;
        return m_module->query(selector, static_cast<uint8_t>(query), data, size);
    }

private:
    std::shared_ptr<CameraModuleEmulator> m_module;
};

} // namespace

// Lays out a device descriptor followed by one configuration. Two length fields start as zero and
// are patched once the parts behind them are in place, because the optional module unit changes
// both.
std::vector<uint8_t> EmulatedCameraSystem::descriptors(uint16_t vendorId, uint16_t productId,
                                                       bool withModuleUnit)
{
    std::vector<uint8_t> d = {18, 1, 0x00, 0x02, 0xEF, 0x02, 0x01, 64,
                              uint8_t(vendorId), uint8_t(vendorId >> 8), uint8_t(productId),
                              uint8_t(productId >> 8), 0x02, 0x01, 1, 2, 3, 1};
    const size_t config = d.size();
    const uint8_t configuration[] = {9, 2, 0, 0, 2, 1, 0, 0x80, 250};
    d.insert(d.end(), configuration, configuration + 9);
    const uint8_t association[] = {8, 0x0B, 0, 2, 0x0E, 0x03, 0, 0};
    d.insert(d.end(), association, association + 8);
    const uint8_t control[] = {9, 4, 0, 0, 1, 0x0E, 0x01, 0, 0};
    d.insert(d.end(), control, control + 9);
    const size_t header = d.size();
    const uint8_t vcHeader[] = {13, 0x24, 0x01, 0x10, 0x01, 0, 0, 0x80, 0x8D, 0x5B, 0x00, 1, 1};
    d.insert(d.end(), vcHeader, vcHeader + 13);
    extensionUnit(d, kFeatureUnitId, kFeatureGuid, 24);
    if (withModuleUnit)
        extensionUnit(d, kModuleUnitId, kModuleGuid, 7);
    // Covers the class header and the units but not the endpoint, so it is measured before the
    // endpoint is appended: 13 + 26 + 26 = 65 with the module unit, 39 without.
    const size_t vcTotal = d.size() - header;
    d[header + 5] = uint8_t(vcTotal);
    d[header + 6] = uint8_t(vcTotal >> 8);
    const uint8_t endpoint[] = {7, 5, 0x83, 3, 16, 0, 8};
    d.insert(d.end(), endpoint, endpoint + 7);
    const uint8_t streaming[] = {9, 4, 1, 0, 0, 0x0E, 0x02, 0, 0};
    d.insert(d.end(), streaming, streaming + 9);
    // Counts from the configuration descriptor to the end, leaving out the 18 device bytes: 107
    // with the module unit, 81 without. Anything appended later would fall outside this length.
    const size_t total = d.size() - config;
    d[config + 2] = uint8_t(total);
    d[config + 3] = uint8_t(total >> 8);
    return d;
}

std::shared_ptr<CameraModuleEmulator> EmulatedCameraSystem::addCamera(const std::string& port,
                                                                      uint16_t vendorId,
                                                                      uint16_t productId,
                                                                      bool withModuleUnit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Camera camera;
    camera.port = port;
    // The index the camera is about to get. It stays unique because cameras are never erased from
    // the list.
    camera.number = static_cast<int>(m_cameras.size());
    camera.vendorId = vendorId;
    camera.productId = productId;
    camera.withModuleUnit = withModuleUnit;
    camera.module = std::make_shared<CameraModuleEmulator>();
    // Read, change and write back, so that the other identity fields keep the emulator's own
    // values.
    auto identity = camera.module->identity();
    identity.vendorId = vendorId;
    identity.productId = productId;
    camera.module->setIdentity(identity);
    m_cameras.push_back(camera);
    return camera.module;
}

void EmulatedCameraSystem::unplug(const std::string& port)
{
    // Only marks the entry. Erasing it would let a later camera receive a number already in use.
    // Every camera registered under this port is marked.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& camera : m_cameras) {
        if (camera.port == port)
            camera.plugged = false;
    }
}

vexlen::VideoNodeFacts EmulatedCameraSystem::facts(const Camera& camera, bool capture) const
{
    vexlen::VideoNodeFacts f;
    // Each camera owns two consecutive numbers: camera 0 has video0 for capture and video1 for
    // metadata, camera 2 has video4 and video5.
    const int node = camera.number * 2 + (capture ? 0 : 1);
    f.devNode = "/dev/video" + std::to_string(node);
    f.sysName = "video" + std::to_string(node);
    f.card = "Helmix L50 Conference Bar";
    f.driver = "uvcvideo";
    f.deviceCaps = capture ? (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING)
                           : (V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING);
    f.usbDeviceSysPath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/" + camera.port;
    f.usbInterfaceName = camera.port + ":1.0";
    f.interfaceNumber = 0;
    f.vendorId = camera.vendorId;
    f.productId = camera.productId;
    f.manufacturer = "Helmix";
    f.product = "Helmix L50";
    return f;
}

// Call with m_mutex held, and use the pointer only under that lock: adding a camera can move the
// list's elements.
const EmulatedCameraSystem::Camera* EmulatedCameraSystem::find(const std::string& devNode) const
{
    for (const auto& camera : m_cameras) {
        if (camera.plugged && (facts(camera, true).devNode == devNode || facts(camera, false).devNode == devNode))
            return &camera;
    }
    return nullptr;
}

std::vector<vexlen::VideoNodeFacts> EmulatedCameraSystem::listNodes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<vexlen::VideoNodeFacts> nodes;
    for (const auto& camera : m_cameras) {
        // A reported absence hides both nodes from this listing only; find does not ask for it, so
        // presence checks and opening still succeed.
        if (!camera.plugged || camera.module->takeAbsence())
            continue;
        nodes.push_back(facts(camera, true));
        nodes.push_back(facts(camera, false));
    }
    return nodes;
}

bool EmulatedCameraSystem::isPresent(const vexlen::VideoNodeFacts& node)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return find(node.devNode) != nullptr;
}

bool EmulatedCameraSystem::readUsbDescriptors(const vexlen::VideoNodeFacts& node, std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Camera* camera = find(node.devNode);
    // On failure the caller's bytes stay untouched.
    if (!camera)
        return false;
    bytes = descriptors(camera->vendorId, camera->productId, camera->withModuleUnit);
    return true;
}

std::shared_ptr<vexlen::IVideoNode> EmulatedCameraSystem::open(const std::string& devNode, int& error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Camera* camera = find(devNode);
    if (!camera) {
        error = ENOENT;
        return nullptr;
    }
    error = 0;
    // Each open creates a new node, but all nodes of one camera share its module emulator and keep
    // it alive.
    return std::make_shared<EmulatedNode>(camera->withModuleUnit ? camera->module : nullptr);
}

} // namespace hxemu
