#pragma once
// The seam between the camera-control code and the operating system: listing video nodes,
// opening one, and the three kinds of ioctl the library issues on an open node (V4L2 controls
// and UVC extension-unit queries). The Linux implementation lives in src/linux/; tests put an
// emulator behind the same interface.
#include <Vexlen/VexlenExport.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexlen {

// What the system tells about one video4linux node.
struct VEXLEN_EXPORT VideoNodeFacts {
    std::string devNode;          // "/dev/video0": the node to open
    std::string sysName;          // "video0"
    std::string card;             // VIDIOC_QUERYCAP card name
    std::string driver;           // VIDIOC_QUERYCAP driver ("uvcvideo")
    uint32_t deviceCaps = 0;      // capabilities of this node (V4L2_CAP_*)

    // USB side; empty or 0 when the node does not sit on a USB interface.
    std::string usbDeviceSysPath; // sysfs directory of the USB device (holds "descriptors")
    std::string usbInterfaceName; // "1-4.2:1.0"
    int interfaceNumber = -1;     // bInterfaceNumber of the video-control interface
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string manufacturer;
    std::string product;
    std::string serial;

    // A capture node (uvcvideo also creates a metadata node per camera, which is not one).
    bool isCapture() const;
};

// Range and kind of one V4L2 control (VIDIOC_QUERYCTRL).
struct VEXLEN_EXPORT ControlInfo {
    uint32_t id = 0;
    uint32_t type = 0;            // V4L2_CTRL_TYPE_*
    std::string name;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t step = 0;
    int32_t defaultValue = 0;
    uint32_t flags = 0;           // V4L2_CTRL_FLAG_*
};

// UVC class-specific request codes used with UVCIOC_CTRL_QUERY.
enum class UvcQuery : uint8_t {
    SetCur = 0x01,
    GetCur = 0x81,
    GetMin = 0x82,
    GetMax = 0x83,
    GetRes = 0x84,
    GetLen = 0x85,
    GetInfo = 0x86,
    GetDef = 0x87,
};

// One open video node. Every operation returns 0 on success or the errno value of the failed
// call (ENODEV once the device has gone).
class VEXLEN_EXPORT IVideoNode {
public:
    virtual ~IVideoNode();
    virtual int queryControl(uint32_t id, ControlInfo& info) = 0;
    virtual int getControl(uint32_t id, int32_t& value) = 0;
    virtual int setControl(uint32_t id, int32_t value) = 0;
    // UVCIOC_CTRL_QUERY: size must be the exact size the query carries (2 for GET_LEN, 1 for
    // GET_INFO, the control's length for the others), as the uvcvideo driver demands.
    virtual int queryExtensionUnit(uint8_t unit, uint8_t selector, UvcQuery query,
                                   uint8_t* data, uint16_t size) = 0;
};

class VEXLEN_EXPORT IVideoSystem {
public:
    virtual ~IVideoSystem();
    // Every video4linux node, in node-number order.
    virtual std::vector<VideoNodeFacts> listNodes() = 0;
    // Whether the node is still there and still belongs to the same USB device.
    virtual bool isPresent(const VideoNodeFacts& node) = 0;
    // The sysfs "descriptors" file of the node's USB device (device descriptor followed by the
    // configuration descriptors); false when it cannot be read.
    virtual bool readUsbDescriptors(const VideoNodeFacts& node, std::vector<uint8_t>& bytes) = 0;
    // Opens the node; null with error set (errno value) on failure.
    virtual std::shared_ptr<IVideoNode> open(const std::string& devNode, int& error) = 0;
};

} // namespace vexlen
