/*
 * Lets a test flash a speakerphone that exists only in umockdev: writes and ioctls on the node
 * arrive at two static callbacks, which find the device through the user pointer. Written reports
 * go to handleReport(), which updates the flash state. Reading takes two steps: a read command
 * leaves its result in m_answer, and a later input-report request copies it out. Malformed reports
 * fail, whereas steps out of order succeed and are noted in m_errors, so a test should check
 * errors() at the end. m_mutex guards the state between the callbacks and the getters.
 */
#include <hxemu/XmosDfuDevice.h>

#include <hxtest/UMockdevBed.h>

#include <umockdev.h>

#include <dirent.h>
#include <stdlib.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace hxemu {

namespace {

constexpr uint8_t kReportId = 0x41;
// Includes the report id. With command, resource and length bytes also taken off, 60 bytes remain
// for the payload.
constexpr size_t kReportBytes = 64;

// Consumer (id 1), telephony (id 2), vendor 0xFF82 (id 0x41, 63-byte input and output).
const char* kDescriptor = "050C0901A1018501150025017501950881 02C0"
                          "050B0905A1018502150025017501950881 02C0"
                          "0682FF0901A1018541150026FF0075089 53F8102953F9102C0";

unsigned long requestNumber(unsigned long request)
{
    return _IOC_NR(request);
}

} // namespace

// Builds the text for the whole chain of sysfs devices. Product id 0x1234 on port 3 gives the HID
// name 0003:4B5D:1234.0003, the USB device 1-3, its interface 1-3:1.0 and device number 4.
// Different ports keep the paths of several speakerphones apart.
std::string XmosDfuDevice::record(int productId, const std::string& node, int busPort, const std::string& serial)
{
    char pid[8], upper[8], hidName[40], hidId[40];
    // The mask keeps the id to four hex digits, which the fixed-width names below and the buffer
    // sizes rely on.
    std::snprintf(pid, sizeof pid, "%04x", productId & 0xFFFF);
    std::snprintf(upper, sizeof upper, "%04X", productId & 0xFFFF);
    std::snprintf(hidName, sizeof hidName, "0003:4B5D:%s.%04X", upper, busPort);
    std::snprintf(hidId, sizeof hidId, "0003:00004B5D:0000%s", upper);
    const std::string usbName = "1-" + std::to_string(busPort);
    const std::string usb = "/devices/pci0000:00/0000:00:14.0/usb1/" + usbName;
    const std::string intf = usb + "/" + usbName + ":1.0";
    const std::string hid = intf + "/" + hidName;
    // Runs from the hidraw node up through the HID device and the interface to the USB device. The
    // device link climbs three levels from the node to the interface directory and then names the
    // HID device, so it leads to the node's HID parent.
    return "P: " + hid + "/hidraw/" + node + "\nN: " + node + "\nE: SUBSYSTEM=hidraw\nE: DEVNAME=/dev/" + node +
           "\nL: device=../../../" + hidName + "\n\n" + "P: " + hid + "\nE: SUBSYSTEM=hid\nE: HID_ID=" + hidId +
           "\nE: HID_NAME=Helmix Speakerphone\nE: HID_UNIQ=" + serial +
           "\nH: report_descriptor=" + hxtest::hexWithoutSpaces(kDescriptor) + "\n\n" + "P: " + intf +
           "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n\n" +
           hxtest::usbDeviceRecord(usb, "A: idVendor=4b5d\nA: idProduct=" + std::string(pid) +
                                            "\nA: bcdDevice=0100\nA: manufacturer=Helmix\nA: product=Speakerphone"
                                            "\nA: serial=" + serial + "\nA: bNumInterfaces= 1\nA: busnum=1"
                                            "\nA: devnum=" + std::to_string(busPort + 1) +
                                            "\nA: devpath=" + std::to_string(busPort) + "\n");
}

// The handlers are connected before the attach, so no request can arrive without one. A failed
// attach does not throw; it becomes the first entry of errors().
XmosDfuDevice::XmosDfuDevice(UMockdevTestbed* bed, const std::string& devNode, std::array<uint8_t, 3> firmwareVersion)
    : m_bed(bed), m_node(devNode), m_firmware(firmwareVersion)
{
    m_handler = umockdev_ioctl_base_new();
    g_signal_connect(m_handler, "handle-ioctl", G_CALLBACK(&XmosDfuDevice::onIoctl), this);
    g_signal_connect(m_handler, "handle-write", G_CALLBACK(&XmosDfuDevice::onWrite), this);
    GError* error = nullptr;
    if (!umockdev_testbed_attach_ioctl(m_bed, m_node.c_str(), m_handler, &error)) {
        m_errors.push_back(std::string("attach: ") + (error ? error->message : "?"));
        g_clear_error(&error);
    }
}

// Detached before the handler is released, so that the node no longer leads to callbacks holding a
// pointer to this object.
XmosDfuDevice::~XmosDfuDevice()
{
    umockdev_testbed_detach_ioctl(m_bed, m_node.c_str(), nullptr);
    g_object_unref(m_handler);
}

// Replaces all faults at once: a field the caller leaves at its default switches that fault off.
void XmosDfuDevice::setFaults(const Faults& faults)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults = faults;
}

// Completes each write with the byte count or with -1 and an errno: ENODEV for a removed device,
// EPIPE for a refused report. Writes to a removed device are not recorded at all.
int XmosDfuDevice::onWrite(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self)
{
    auto* device = static_cast<XmosDfuDevice*>(self);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    {
        // The lock ends with this block because handleReport() takes the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(device->m_mutex);
        if (device->m_faults.gone) {
            umockdev_ioctl_client_complete(client, -1, ENODEV);
            return TRUE;
        }
    }
    // A missing or empty argument becomes length 0, which handleReport() refuses.
    const size_t length = arg && arg->data_len > 0 ? size_t(arg->data_len) : 0;
    if (device->handleReport(arg ? arg->data : nullptr, length))
        umockdev_ioctl_client_complete(client, long(length), 0);
    else
        umockdev_ioctl_client_complete(client, -1, EPIPE);
    return TRUE;
}

// Serves the descriptor size and the input-report request; other ioctls fail with ENOTTY. Each
// path completes the client exactly once and returns TRUE to mark the request as handled.
int XmosDfuDevice::onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self)
{
    auto* device = static_cast<XmosDfuDevice*>(self);
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    GError* error = nullptr;
    if (request == HIDIOCGRDESCSIZE) {
        UMockdevIoctlData* size =
            umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, sizeof(int), &error);
        if (!size) {
            g_clear_error(&error);
            umockdev_ioctl_client_complete(client, -1, EFAULT);
            return TRUE;
        }
        const int value = 64;
        std::memcpy(size->data, &value, sizeof value);
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }
    // The buffer length is encoded in the request number, so there is no single constant to
    // compare with; type and number are checked apart from it.
    if (_IOC_TYPE(request) != 'H' || requestNumber(request) != 0x0A) { // HIDIOCGINPUT(len)
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        return TRUE;
    }
    const size_t length = _IOC_SIZE(request);
    // The ioctl argument is a pointer in the client, and resolving it gives the buffer behind it.
    // Failure is reported as EFAULT, as a kernel does for a bad address.
    UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, length, &error);
    if (!buffer || length < 1) {
        g_clear_error(&error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return TRUE;
    }
    std::lock_guard<std::mutex> lock(device->m_mutex);
    if (device->m_faults.gone) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return TRUE;
    }
    // The caller puts the wanted report id into byte 0 before the request, and it stays there in
    // the answer.
    if (buffer->data[0] != kReportId) {
        device->m_errors.push_back("input report requested with id " + std::to_string(buffer->data[0]));
        umockdev_ioctl_client_complete(client, -1, EINVAL);
        return TRUE;
    }
    // Clearing first leaves zeros behind a short answer: 01 02 03 comes back as 41 01 02 03 00 and
    // so on. The copy is limited to the buffer, and m_answer is kept, so a second request gets the
    // same bytes.
    std::memset(buffer->data + 1, 0, length - 1);
    std::memcpy(buffer->data + 1, device->m_answer.data(), std::min(device->m_answer.size(), length - 1));
    umockdev_ioctl_client_complete(client, long(std::min(length, kReportBytes)), 0);
    return TRUE;
}

// Records the report; a refused one is recorded empty (false: the write fails).
bool XmosDfuDevice::handleReport(const uint8_t* report, size_t length)
{
    // Locks by itself, so callers must not hold m_mutex.
    std::lock_guard<std::mutex> lock(m_mutex);
    // The order of the tests keeps report[0] from being read without data. Past this point the
    // report has exactly 64 bytes.
    if (!report || length != kReportBytes || report[0] != kReportId) {
        m_errors.push_back("report of " + std::to_string(length) + " bytes, id " +
                           std::to_string(report && length ? report[0] : -1));
        m_writes.emplace_back();
        return false;
    }
    // Bit 7 gives the direction, the rest the command: 0x84 is a read of command 4, 0x04 a write
    // of it.
    const uint8_t command = report[1] & 0x7F;
    const bool read = (report[1] & 0x80) != 0;
    const uint8_t resource = report[2];
    const uint8_t payloadLength = report[3];
    const uint8_t* payload = report + 4;
    // A longer payload would run past the end of the report, since it starts at byte 4.
    if (payloadLength > 60) {
        m_errors.push_back("payload length " + std::to_string(payloadLength));
        m_writes.emplace_back();
        return false;
    }
    // Refused chunks are not added to m_chunks, so the failure lasts. With failChunkFrom at 2, two
    // chunks pass, and the third and every retry fail.
    if (command == 8 && !read && resource == 0x10 && m_faults.failChunkFrom >= 0 &&
        int(m_chunks.size()) >= m_faults.failChunkFrom) {
        m_writes.emplace_back();
        return false;
    }
    m_writes.emplace_back(report, report + length);
    if (read) {
        // The answer has the length the command asked for. An unknown read, or a known one with
        // another length, still succeeds and yields zeros plus an entry in m_errors.
        m_answer.assign(payloadLength, 0);
        if (resource == 0x00 && command == 0 && payloadLength == 1)
            m_answer[0] = m_faults.controlVersion;
        else if (resource == 0x10 && command == 4 && payloadLength == 3)
            m_answer.assign(m_firmware.begin(), m_firmware.end());
        else
            m_errors.push_back("unknown read " + std::to_string(resource) + "/" + std::to_string(command));
        return true;
    }
    if (resource != 0x10) {
        m_errors.push_back("write to resource " + std::to_string(resource));
        return true;
    }
    // Order slips are recorded but the step is carried out anyway, so one mistake does not hide
    // what the host does next.
    switch (command) {
    case 1:
        m_attached = true;
        break;
    case 2:
        if (!m_attached)
            m_errors.push_back("detach without attach");
        m_attached = false;
        ++m_detaches;
        break;
    case 3:
        ++m_reboots;
        break;
    case 5:
        // The size may be announced before or after the attach, as long as it is there, and not
        // zero, when prepare comes.
        if (!m_attached || m_size == 0)
            m_errors.push_back("prepare before attach and size");
        m_prepared = true;
        break;
    case 8:
        if (!m_prepared)
            m_errors.push_back("chunk before prepare");
        if (payloadLength < 1 || payloadLength > 32)
            m_errors.push_back("chunk of " + std::to_string(payloadLength) + " bytes");
        // Nothing clears the image or the chunk list, so a second flash on the same object is
        // appended to the first.
        m_image.insert(m_image.end(), payload, payload + payloadLength);
        m_chunks.push_back(payloadLength);
        break;
    case 9:
        if (payloadLength != 4)
            m_errors.push_back("size of " + std::to_string(payloadLength) + " bytes");
        // Little-endian: 00 10 01 00 is 0x00011000, or 69632. The casts keep the top byte from
        // being shifted into the sign bit of an int.
        m_size = uint32_t(payload[0]) | (uint32_t(payload[1]) << 8) | (uint32_t(payload[2]) << 16) |
                 (uint32_t(payload[3]) << 24);
        break;
    default:
        m_errors.push_back("unknown command " + std::to_string(command));
        break;
    }
    return true;
}

// Goes back to false with a detach, so after a finished flash it is detaches() that shows an
// attach was undone.
bool XmosDfuDevice::attached() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_attached;
}
bool XmosDfuDevice::prepared() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_prepared;
}
uint32_t XmosDfuDevice::announcedSize() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}
std::vector<uint8_t> XmosDfuDevice::image() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_image;
}
// One entry per accepted chunk: 70 bytes sent in chunks of 32 appear as 32, 32 and 6.
std::vector<int> XmosDfuDevice::chunkLengths() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_chunks;
}
int XmosDfuDevice::detaches() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_detaches;
}
int XmosDfuDevice::reboots() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reboots;
}
// Returns a copy, so the caller can go through it while further reports come in.
std::vector<std::vector<uint8_t>> XmosDfuDevice::writes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}
std::vector<std::string> XmosDfuDevice::errors() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_errors;
}

// Counts the entries of /proc/self/fd that link to the node's terminal, which shows whether the
// code under test has closed it. Returns -1 when this cannot be found out, so that 0 really means
// none open.
int XmosDfuDevice::openDescriptors() const
{
    // The emulated node is the terminal end of a pseudo-terminal; the test bed holds the other.
    char terminal[128];
    const int master = umockdev_testbed_get_dev_fd(m_bed, m_node.c_str());
    if (master < 0 || ptsname_r(master, terminal, sizeof terminal) != 0)
        return -1;
    int count = 0;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return -1;
    while (dirent* entry = readdir(dir)) {
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        char target[PATH_MAX];
        // readlink does not terminate the string, hence the byte kept free. Entries that are no
        // links, such as "." and "..", fail here and are skipped.
        const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
        if (n <= 0)
            continue;
        target[n] = '\0';
        if (std::strcmp(target, terminal) == 0)
            ++count;
    }
    closedir(dir);
    return count;
}

} // namespace hxemu
