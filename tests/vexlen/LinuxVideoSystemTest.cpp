// The production path: sysfs through umockdev's test bed, and the V4L2 and UVC ioctls answered by
// a umockdev ioctl handler that plays the camera.
#include <Vexlen/CameraDisplayName.h>
#include <Vexlen/UvcExtensionUnit.h>
#include <Vexlen/Vexlen.h>
#include <Vexlen/VideoSystem.h>

#include "FakeVideoSystem.h"

#include <hxtest/UMockdevBed.h>

#include <gtest/gtest.h>
#include <linux/usb/video.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>
#include <umockdev.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace {

// What the emulated camera answers on its capture node.
struct CameraNode {
    // onIoctl holds this while it reads or changes the fields.
    std::mutex mutex;
    uint32_t deviceCaps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
    int32_t brightness = 10;
    // Must keep at least 100 bytes, because a read copies exactly that many out of it.
    std::vector<uint8_t> serialBlock = std::vector<uint8_t>(100, 0);
    // The block of the latest extension unit write, empty until there is one.
    std::vector<uint8_t> lastSet;
    // Maps a selector to the errno that its queries are to fail with.
    std::map<uint8_t, int> xuErrors;
    int xuUnit = 5;
};

// Follows the ioctl convention: an errno turns into a result of -1 with that errno, and 0 into
// success.
void complete(UMockdevIoctlClient* client, int error)
{
    umockdev_ioctl_client_complete(client, error ? -1 : 0, error);
}

// Plays the extension unit and returns an errno, or 0. The unit number and the planned errors are
// checked before the caller's buffer is touched, so a wrong unit gives ENOENT even for a selector
// with a planned error.
int answerXu(CameraNode& cam, UMockdevIoctlData* query)
{
    auto* q = reinterpret_cast<uvc_xu_control_query*>(query->data);
    if (q->unit != cam.xuUnit)
        return ENOENT;
    if (cam.xuErrors.count(q->selector))
        return cam.xuErrors[q->selector];
    GError* error = nullptr;
    // The query holds only a pointer into the client's memory, so the buffer behind it has to be
    // resolved separately, with the size that the client stated.
    UMockdevIoctlData* data = umockdev_ioctl_data_resolve(query, offsetof(uvc_xu_control_query, data), q->size, &error);
    if (!data) {
        g_clear_error(&error);
        return EFAULT;
    }
    int result = 0;
    if (q->query == UVC_GET_LEN && q->size == 2) {
        // The length is a little-endian 16-bit number: bytes 100 and 0 announce 100-byte blocks.
        data->data[0] = 100;
        data->data[1] = 0;
    } else if (q->query == UVC_GET_CUR && q->size == 100) {
        std::memcpy(data->data, cam.serialBlock.data(), 100);
    } else if (q->query == UVC_SET_CUR && q->size == 100) {
        cam.lastSet.assign(data->data, data->data + 100);
    } else {
        // Reached by other query types and also by a known query whose size does not fit, such as
        // a GET_CUR of 64 bytes.
        result = ENOBUFS;
    }
    g_object_unref(data);
    return result;
}

// Answers one request with an errno, or 0. Each branch resolves the argument inside its condition,
// so a matching request whose argument cannot be resolved falls through to the last branch with
// error set.
int answer(CameraNode& cam, gulong request, UMockdevIoctlData* arg)
{
    GError* error = nullptr;
    auto resolve = [&](gsize size) { return umockdev_ioctl_data_resolve(arg, 0, size, &error); };
    UMockdevIoctlData* d = nullptr;
    int result = 0;
    if (request == VIDIOC_QUERYCAP && (d = resolve(sizeof(v4l2_capability)))) {
        auto* cap = reinterpret_cast<v4l2_capability*>(d->data);
        std::strcpy(reinterpret_cast<char*>(cap->driver), "uvcvideo");
        std::strcpy(reinterpret_cast<char*>(cap->card), "Helmix 5236: Helmix 5236");
        // V4L2_CAP_DEVICE_CAPS tells the client that device_caps is filled in and describes this
        // node rather than the whole device.
        cap->capabilities = cam.deviceCaps | V4L2_CAP_DEVICE_CAPS;
        cap->device_caps = cam.deviceCaps;
    } else if (request == VIDIOC_QUERYCTRL && (d = resolve(sizeof(v4l2_queryctrl)))) {
        auto* q = reinterpret_cast<v4l2_queryctrl*>(d->data);
        if (q->id == V4L2_CID_BRIGHTNESS) {
            q->type = V4L2_CTRL_TYPE_INTEGER;
            std::strcpy(reinterpret_cast<char*>(q->name), "Brightness");
            q->minimum = -64;
            q->maximum = 64;
            q->step = 1;
            q->default_value = 0;
        } else {
            // EINVAL is how V4L2 reports a control that the device does not have.
            result = EINVAL;
        }
    } else if ((request == VIDIOC_G_CTRL || request == VIDIOC_S_CTRL) && (d = resolve(sizeof(v4l2_control)))) {
        auto* c = reinterpret_cast<v4l2_control*>(d->data);
        if (c->id != V4L2_CID_BRIGHTNESS)
            result = EINVAL;
        else if (request == VIDIOC_G_CTRL)
            c->value = cam.brightness;
        else
            cam.brightness = c->value;
    } else if (request == UVCIOC_CTRL_QUERY && (d = resolve(sizeof(uvc_xu_control_query)))) {
        result = answerXu(cam, d);
    } else {
        // No error means that no branch knew the request, hence ENOTTY. An error means that a
        // known request had an unreadable argument, hence EFAULT.
        result = d || !error ? ENOTTY : EFAULT;
    }
    g_clear_error(&error);
    if (d)
        g_object_unref(d);
    return result;
}

// Signal handler for both nodes; user is the CameraNode given at connection, so each node answers
// from its own state. TRUE reports the request as handled.
gboolean onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer user)
{
    auto& cam = *static_cast<CameraNode*>(user);
    std::lock_guard<std::mutex> lock(cam.mutex);
    complete(client, answer(cam, umockdev_ioctl_client_get_request(client), umockdev_ioctl_client_get_arg(client)));
    return TRUE;
}

class LinuxVideoSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The emulated sysfs and device nodes work only when the process runs under the wrapper.
        // The skip ends SetUp here, before any handler exists.
        if (!hxtest::UMockdevBed::underWrapper())
            GTEST_SKIP() << "needs umockdev-wrapper";
        m_descriptors = hxemu::readTestData("camera/webcam_5236.bin");
        ASSERT_FALSE(m_descriptors.empty());
        std::string hex;
        // Two hex digits and the terminating zero.
        char byte[3];
        for (uint8_t b : m_descriptors) {
            std::snprintf(byte, sizeof byte, "%02X", b);
            hex += byte;
        }
        const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb1/1-4";
        const std::string intf = usb + "/1-4:1.0";
        std::string d;
        // Both nodes hang below the same USB interface. Three steps up from video4linux/video0
        // lead to the USB device 1-4, so the device link ends at its interface 1-4:1.0. The empty
        // line closes each record.
        for (const char* node : {"video0", "video1"})
            d += "P: " + intf + "/video4linux/" + node + "\nN: " + node + "\nE: SUBSYSTEM=video4linux\nE: DEVNAME=/dev/"
                 + node + "\nA: name=Helmix 5236: Helmix 5236\nL: device=../../../1-4:1.0\n\n";
        d += "P: " + intf + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\nA: bInterfaceClass=0e\n\n";
        // The IDs are hexadecimal without a prefix, as in sysfs, and the descriptors go in as a
        // hex-encoded binary attribute.
        d += "P: " + usb + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: idVendor=4b5d\nA: idProduct=5236\n"
             "A: manufacturer=Helmix\nA: product=Helmix 5236\nA: serial=HX5236A0001\nA: busnum=1\nA: devnum=3\n"
             "H: descriptors=" + hex + "\n\n";
        ASSERT_TRUE(m_bed.addFromString(d));
        m_capture = "/sys" + intf + "/video4linux/video0";
        // Makes video1 a metadata node, which has to be listed but not taken for a camera. This
        // must be set before the code under test queries the node.
        m_metadataNode.deviceCaps = V4L2_CAP_META_CAPTURE;
        attach("/dev/video0", m_captureNode, m_captureHandler);
        attach("/dev/video1", m_metadataNode, m_metadataHandler);
    }

    void TearDown() override
    {
        // TearDown also runs after a skip or a failed SetUp, when the handlers may still be null.
        for (UMockdevIoctlBase* handler : {m_captureHandler, m_metadataHandler})
            if (handler)
                g_object_unref(handler);
    }

    void attach(const char* node, CameraNode& cam, UMockdevIoctlBase*& handler)
    {
        // The handler is stored in the member before the attach can fail, so TearDown releases it
        // in that case as well.
        handler = umockdev_ioctl_base_new();
        g_signal_connect(handler, "handle-ioctl", G_CALLBACK(onIoctl), &cam);
        GError* error = nullptr;
        ASSERT_TRUE(umockdev_testbed_attach_ioctl(m_bed.raw(), node, handler, &error))
            << (error ? error->message : "");
    }

    hxtest::UMockdevBed m_bed;
    std::vector<uint8_t> m_descriptors;
    std::string m_capture;
    CameraNode m_captureNode, m_metadataNode;
    UMockdevIoctlBase* m_captureHandler = nullptr;
    UMockdevIoctlBase* m_metadataHandler = nullptr;
};

} // namespace

TEST_F(LinuxVideoSystemTest, ListsNodesWithTheirUsbFacts)
{
    auto system = vexlen::VideoSystem::createLinux();
    auto nodes = system->listNodes();
    // Listing keeps nodes that cannot capture; callers tell them apart with isCapture.
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].devNode, "/dev/video0");
    EXPECT_EQ(nodes[1].devNode, "/dev/video1");
    const vexlen::VideoNodeFacts& capture = nodes[0];
    EXPECT_TRUE(capture.isCapture());
    EXPECT_FALSE(nodes[1].isCapture());
    EXPECT_EQ(capture.card, "Helmix 5236: Helmix 5236");
    EXPECT_EQ(capture.driver, "uvcvideo");
    EXPECT_EQ(capture.vendorId, 0x4B5D);
    EXPECT_EQ(capture.productId, 0x5236);
    EXPECT_EQ(capture.interfaceNumber, 0);
    EXPECT_EQ(capture.usbInterfaceName, "1-4:1.0");
    EXPECT_EQ(capture.product, "Helmix 5236");
    EXPECT_EQ(capture.serial, "HX5236A0001");
    // The path joins the node name with the USB IDs and the interface number, written as
    // lower-case hex padded with zeros: 0x4B5D becomes 4b5d and interface 0 becomes 00.
    EXPECT_EQ(vexlen::CameraDisplayName::interfacePath(capture),
              "/dev/video0#vid_4b5d&pid_5236&mi_00#{65e8773d-8f56-11d0-a3b9-00a0c9223196}\\global");
    std::vector<uint8_t> descriptors;
    ASSERT_TRUE(system->readUsbDescriptors(capture, descriptors));
    // The bytes must survive the way through the hex text of the test bed unchanged.
    EXPECT_EQ(descriptors, m_descriptors);
    EXPECT_TRUE(system->isPresent(capture));
    // The facts were gathered before the removal, so isPresent has to look at the system again
    // rather than rely on them.
    m_bed.removeDevice(m_capture);
    EXPECT_FALSE(system->isPresent(capture));
}

TEST_F(LinuxVideoSystemTest, ControlsAndExtensionUnitThroughTheIoctls)
{
    auto system = vexlen::VideoSystem::createLinux();
    int error = -1;
    auto node = system->open("/dev/video0", error);
    ASSERT_TRUE(node) << std::strerror(error);
    vexlen::ControlInfo info;
    ASSERT_EQ(node->queryControl(V4L2_CID_BRIGHTNESS, info), 0);
    EXPECT_EQ(info.name, "Brightness");
    EXPECT_EQ(info.minimum, -64);
    // The handler knows only brightness, and its errno must come back as the return value.
    EXPECT_EQ(node->queryControl(V4L2_CID_ZOOM_ABSOLUTE, info), EINVAL);
    EXPECT_EQ(node->setControl(V4L2_CID_BRIGHTNESS, -7), 0);
    int32_t value = 0;
    ASSERT_EQ(node->getControl(V4L2_CID_BRIGHTNESS, value), 0);
    // The handler stores what was set, so reading -7 shows that both directions work, including
    // the sign.
    EXPECT_EQ(value, -7);

    vexlen::UvcExtensionUnit unit(node, 5);
    m_captureNode.serialBlock[0] = 'H';
    // The filler differs from the zeros in the camera's block, so block[1] being 0 proves that the
    // read overwrote more than the first byte.
    std::vector<uint8_t> block(100, 0xEE);
    ASSERT_EQ(unit.readBlock(14, block.data(), block.size()), 0);
    EXPECT_EQ(block[0], 'H');
    EXPECT_EQ(block[1], 0);
    block[0] = 1;
    ASSERT_EQ(unit.writeBlock(17, block.data(), block.size()), 0);
    EXPECT_EQ(m_captureNode.lastSet[0], 1);
    // From here on queries to selector 18 fail, while other selectors still answer. The errno must
    // reach the caller unchanged.
    m_captureNode.xuErrors[18] = EPIPE;
    EXPECT_EQ(unit.readBlock(18, block.data(), block.size()), EPIPE);
    // The camera's unit is 5, so unit 6 is refused before the selector matters.
    EXPECT_EQ(vexlen::UvcExtensionUnit(node, 6).getInfo(14, block[0]), ENOENT);

    // The test bed has no video7, so open must return null and replace error with a nonzero code.
    EXPECT_FALSE(system->open("/dev/video7", error));
    EXPECT_NE(error, 0);
}

TEST_F(LinuxVideoSystemTest, FacadeBindsTheCaptureNodeOnTheLinuxSystem)
{
    Vexlen vexlen(vexlen::VideoSystem::createLinux());
    std::vector<std::string> lines;
    vexlen.setLogCallBack([&](std::string line) { lines.push_back(line); });
    // The IDs are in upper case here, while interfacePath writes them in lower case, and the
    // device must be found all the same.
    ASSERT_TRUE(vexlen.openDevice("VID_4B5D&PID_5236&MI_00", "", 0, 0));
    ASSERT_TRUE(vexlen.isOpened());
    // Listed: the capture node only.
    ASSERT_GE(lines.size(), 3u);
    // The message is expected at a fixed position, so an extra log line earlier in openDevice
    // would break this check.
    EXPECT_EQ(lines[2], "打开UVC成功");
    long v, mn, mx, st, df;
    ASSERT_TRUE(vexlen.getBrightness(v, mn, mx, st, df));
    // 10 is the brightness that CameraNode starts with.
    EXPECT_EQ(v, 10);
    // Copies the 11 characters without a terminating zero; the zeros already in the block end the
    // string for the comparison below.
    std::memcpy(m_captureNode.serialBlock.data(), "HX5236A0001", 11);
    unsigned char buffer[100] = {};
    ASSERT_TRUE(vexlen.executeExtendGetCmd(14, buffer, 100, 6));
    EXPECT_STREQ(reinterpret_cast<char*>(buffer), "HX5236A0001");
    // The facade still has the device open when it disappears. The next command must fail and log
    // the loss, although the same call succeeded just before.
    m_bed.removeDevice(m_capture);
    EXPECT_FALSE(vexlen.executeExtendGetCmd(14, buffer, 100, 6));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "device not found"), lines.end());
}
