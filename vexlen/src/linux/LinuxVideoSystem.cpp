/*
 * Finds video nodes through sysfs and talks to them with V4L2 and UVC ioctls. listNodes collects
 * the video entries, and describe fills the facts of each from sysfs text files, from the USB
 * parents found by describeUsb and from a brief open of the device. Those facts later serve
 * isPresent and readUsbDescriptors, which depend on the USB path stored in them. open returns a
 * node object that owns its file descriptor, and its control methods return 0 or an errno value.
 */
#include "LinuxVideoSystem.h"

#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vexlen {

namespace {

// Repeats a call that a signal interrupted, and turns the -1 result into the positive errno value
// that callers pass on.
int xioctl(int fd, unsigned long request, void* arg)
{
    int result;
    do {
        result = ::ioctl(fd, request, arg);
    } while (result < 0 && errno == EINTR);
    return result < 0 ? errno : 0;
}

// Strips trailing line ends, which sysfs attributes usually carry. A missing file and an empty one
// both give an empty string.
std::string readText(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

bool fileExists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

// Follows symbolic links to an absolute path; empty when the path does not exist or cannot be
// resolved.
std::string resolve(const std::string& path)
{
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer))
        return {};
    return buffer;
}

std::string parentOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    // "/a/b" gives "/a", while "/a" gives an empty string, which ends the upward walk in
    // describeUsb.
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

std::string baseName(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

uint16_t hex16(const std::string& text)
{
    // Reads hex digits without needing a prefix: "001f" gives 31. Empty text, as from a missing
    // file, gives 0.
    return static_cast<uint16_t>(std::strtoul(text.c_str(), nullptr, 16));
}

// videoN sorted by N.
bool nodeOrder(const std::string& a, const std::string& b)
{
    // Compares by number because plain text order would put video10 before video2. A name without
    // digits counts as -1 and sorts first; equal numbers fall back to text order.
    auto number = [](const std::string& s) {
        size_t i = s.find_first_of("0123456789");
        return i == std::string::npos ? -1L : std::strtol(s.c_str() + i, nullptr, 10);
    };
    long na = number(a), nb = number(b);
    return na != nb ? na < nb : a < b;
}

std::string cText(const unsigned char* text, size_t size)
{
    // The length is bounded because a fixed-size field may be filled to its end without a
    // terminating null.
    return std::string(reinterpret_cast<const char*>(text), strnlen(reinterpret_cast<const char*>(text), size));
}

} // namespace

LinuxVideoSystem::LinuxVideoSystem(std::string sysRoot) : m_sysRoot(std::move(sysRoot)) {}

std::vector<VideoNodeFacts> LinuxVideoSystem::listNodes()
{
    std::vector<std::string> names;
    const std::string classRoot = m_sysRoot + "/class/video4linux";
    // If the directory cannot be opened, the list is simply empty.
    if (DIR* dir = ::opendir(classRoot.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            if (std::strncmp(entry->d_name, "video", 5) == 0)
                names.emplace_back(entry->d_name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end(), nodeOrder);
    std::vector<VideoNodeFacts> nodes;
    for (const std::string& name : names) {
        VideoNodeFacts facts;
        if (describe(name, facts))
            nodes.push_back(std::move(facts));
    }
    return nodes;
}

bool LinuxVideoSystem::describe(const std::string& sysName, VideoNodeFacts& facts)
{
    const std::string classDir = m_sysRoot + "/class/video4linux/" + sysName;
    facts.sysName = sysName;
    facts.devNode = "/dev/" + sysName;
    std::istringstream uevent(readText(classDir + "/uevent"));
    for (std::string line; std::getline(uevent, line);) {
        // The kernel's own device name replaces the guess made from sysName: "DEVNAME=video0"
        // gives "/dev/video0", the first 8 characters being the key.
        if (line.rfind("DEVNAME=", 0) == 0)
            facts.devNode = "/dev/" + line.substr(8);
    }
    facts.card = readText(classDir + "/name");
    describeUsb(classDir, facts);

    // Opened only for the capability query and closed again below; O_NONBLOCK keeps the listing
    // from waiting on a device.
    int fd = ::open(facts.devNode.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return !facts.card.empty(); // listed by name, capabilities unknown
    v4l2_capability cap{};
    if (xioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
        // The driver's card name replaces the one from sysfs, which stays in place if the query
        // fails.
        facts.card = cText(cap.card, sizeof cap.card);
        facts.driver = cText(cap.driver, sizeof cap.driver);
        // device_caps describes this one node, whereas capabilities covers the whole physical
        // device, so the first is preferred when the driver provides it.
        facts.deviceCaps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    }
    ::close(fd);
    return true;
}

void LinuxVideoSystem::describeUsb(const std::string& classDir, VideoNodeFacts& facts)
{
    // The "device" link names the interface; without it, walk up from the node itself
    // (.../1-4:1.0/video4linux/video0).
    std::string device = resolve(classDir + "/device");
    if (device.empty()) {
        device = parentOf(resolve(classDir));
        // Stops at the first directory that looks like a USB interface or device, after at most
        // three steps up. From .../1-4:1.0/video4linux/video0 the walk starts at video4linux and
        // stops one step later at 1-4:1.0.
        for (int up = 0; up < 3 && !device.empty() && !fileExists(device + "/bInterfaceNumber")
                         && !fileExists(device + "/idVendor");
             ++up)
            device = parentOf(device);
    }
    if (device.empty())
        return;
    std::string usbDevice;
    if (fileExists(device + "/bInterfaceNumber")) {
        facts.usbInterfaceName = baseName(device);
        facts.interfaceNumber = static_cast<int>(hex16(readText(device + "/bInterfaceNumber")));
        // The USB device is the directory above its interface: 1-4 for 1-4:1.0.
        usbDevice = parentOf(device);
    } else if (fileExists(device + "/idVendor")) {
        usbDevice = device;
    }
    // For a node that is not on USB, the USB facts stay as the caller passed them.
    if (usbDevice.empty() || !fileExists(usbDevice + "/idVendor"))
        return;
    facts.usbDeviceSysPath = usbDevice;
    facts.vendorId = hex16(readText(usbDevice + "/idVendor"));
    facts.productId = hex16(readText(usbDevice + "/idProduct"));
    facts.manufacturer = readText(usbDevice + "/manufacturer");
    facts.product = readText(usbDevice + "/product");
    facts.serial = readText(usbDevice + "/serial");
}

bool LinuxVideoSystem::isPresent(const VideoNodeFacts& node)
{
    const std::string classDir = m_sysRoot + "/class/video4linux/" + node.sysName;
    if (node.sysName.empty() || !fileExists(classDir))
        return false;
    // Without a USB path there is nothing more to compare, so the existing class entry is enough.
    if (node.usbDeviceSysPath.empty())
        return true;
    VideoNodeFacts now;
    describeUsb(classDir, now);
    // The name alone does not prove it is the same camera, because another device can take over a
    // freed videoN; the USB path must match as well.
    return now.usbDeviceSysPath == node.usbDeviceSysPath;
}

bool LinuxVideoSystem::readUsbDescriptors(const VideoNodeFacts& node, std::vector<uint8_t>& bytes)
{
    if (node.usbDeviceSysPath.empty())
        return false;
    std::ifstream in(node.usbDeviceSysPath + "/descriptors", std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as a failure, so success means there is at least one byte to parse.
    return !bytes.empty();
}

std::shared_ptr<IVideoNode> LinuxVideoSystem::open(const std::string& devNode, int& error)
{
    // Unlike the open in describe, this one is in blocking mode and stays open for the life of the
    // node.
    int fd = ::open(devNode.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    error = 0;
    return std::make_shared<LinuxVideoNode>(fd);
}

// Takes ownership of fd, which the destructor closes.
LinuxVideoNode::LinuxVideoNode(int fd) : m_fd(fd) {}

LinuxVideoNode::~LinuxVideoNode()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int LinuxVideoNode::queryControl(uint32_t id, ControlInfo& info)
{
    v4l2_queryctrl query{};
    query.id = id;
    int error = xioctl(m_fd, VIDIOC_QUERYCTRL, &query);
    // info is filled only on success; V4l2Camera::getWithRange relies on the error code to leave
    // its range alone.
    if (error != 0)
        return error;
    info.id = query.id;
    info.type = query.type;
    info.name = cText(query.name, sizeof query.name);
    info.minimum = query.minimum;
    info.maximum = query.maximum;
    info.step = query.step;
    info.defaultValue = query.default_value;
    info.flags = query.flags;
    return 0;
}

int LinuxVideoNode::getControl(uint32_t id, int32_t& value)
{
    v4l2_control control{};
    control.id = id;
    int error = xioctl(m_fd, VIDIOC_G_CTRL, &control);
    if (error == 0)
        value = control.value;
    return error;
}

int LinuxVideoNode::setControl(uint32_t id, int32_t value)
{
    v4l2_control control{};
    control.id = id;
    control.value = value;
    // The driver may adjust the value it is given; the adjusted value stays in the local struct
    // and is not reported back.
    return xioctl(m_fd, VIDIOC_S_CTRL, &control);
}

int LinuxVideoNode::queryExtensionUnit(uint8_t unit, uint8_t selector, UvcQuery query,
                                       uint8_t* data, uint16_t size)
{
    uvc_xu_control_query request{};
    request.unit = unit;
    request.selector = selector;
    request.query = static_cast<uint8_t>(query);
    request.size = size;
    // data must hold at least size bytes: the driver writes to it for GET requests and reads from
    // it for SET_CUR.
    request.data = data;
    return xioctl(m_fd, UVCIOC_CTRL_QUERY, &request);
}

} // namespace vexlen
