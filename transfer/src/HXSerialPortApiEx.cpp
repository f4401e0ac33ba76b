/*
 * Drives a serial port through libserialport and owns the sp_port it is given. create() and
 * enumerate() build the objects, open() applies the stored line settings and prepares an event
 * set, and readData() waits for bytes or a wake from cancelRead(). m_portMutex guards the port and
 * event set pointers, while m_open is exchanged atomically in close(). Closing an open port frees
 * the sp_port, so the same object cannot be opened again and a new one has to be created.
 */
#include <HXTransfer/HXSerialPortApiEx.h>

#include "linux/SerialLocationPath.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

std::string text(const char* s)
{
    // Building a std::string from a null pointer is undefined, and libserialport returns null for
    // details a port lacks.
    return s ? std::string(s) : std::string();
}

} // namespace

const char* sp_get_location_path_string(struct sp_port* port)
{
    if (!port || sp_get_port_transport(port) != SP_TRANSPORT_USB)
        return nullptr;
    return HXSerial::InternedLocationPath(text(sp_get_port_name(port)));
}

HXSerialPortApiEx::HXSerialPortApiEx(sp_port* port) : m_port(port)
{
    // Non-blocking, so neither cancelRead() nor the read that resets the counter can hang on it.
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    readIdentity(port);
}

HXSerialPortApiEx::~HXSerialPortApiEx()
{
    close();
    {
        // close() leaves the port alone if it was not open, so a port that was created but not
        // opened is freed here.
        std::lock_guard<std::mutex> lock(m_portMutex);
        if (m_port) {
            sp_free_port(m_port);
            m_port = nullptr;
        }
    }
    // Closed last, after close() has stopped the receive task that polls this descriptor.
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void HXSerialPortApiEx::readIdentity(sp_port* port)
{
    m_path = text(sp_get_port_name(port));
    m_manufacturer = text(sp_get_port_usb_manufacturer(port));
    m_product = text(sp_get_port_usb_product(port));
    m_serialNumber = text(sp_get_port_usb_serial(port));
    m_locationPath = text(sp_get_location_path_string(port));
    int vid = 0;
    int pid = 0;
    if (sp_get_port_usb_vid_pid(port, &vid, &pid) == SP_OK) {
        m_vid = static_cast<uint16_t>(vid);
        m_pid = static_cast<uint16_t>(pid);
    }
}

std::shared_ptr<HXSerialPortApiEx> HXSerialPortApiEx::create(const char* name)
{
    sp_port* port = nullptr;
    if (!name || sp_get_port_by_name(name, &port) != SP_OK || !port)
        return nullptr;
    return std::shared_ptr<HXSerialPortApiEx>(new HXSerialPortApiEx(port));
}

std::vector<std::shared_ptr<HXSerialPortApiEx>> HXSerialPortApiEx::enumerate(uint16_t vid, uint16_t pid)
{
    std::vector<std::shared_ptr<HXSerialPortApiEx>> result;
    sp_port** list = nullptr;
    if (sp_list_ports(&list) != SP_OK || !list) {
        std::printf("sp_list_ports() failed!\n");
        std::fflush(stdout);
        return result;
    }
    for (int i = 0; list[i]; ++i) {
        int portVid = 0;
        int portPid = 0;
        // Ports without USB ids count as 0/0, so they are listed only when both filters are 0. For
        // example, vid 0x1234 with pid 0 accepts each product of that vendor and drops such ports.
        if (sp_get_port_usb_vid_pid(list[i], &portVid, &portPid) != SP_OK)
            portVid = portPid = 0;
        if ((vid != 0 && vid != portVid) || (pid != 0 && pid != portPid))
            continue;
        sp_port* copy = nullptr;
        // The list and its ports are freed below, so each object needs a copy of its own.
        if (sp_copy_port(list[i], &copy) != SP_OK || !copy)
            continue;
        std::shared_ptr<HXSerialPortApiEx> port(new HXSerialPortApiEx(copy));
        // The values as listed.
        port->readIdentity(list[i]);
        result.push_back(std::move(port));
    }
    sp_free_port_list(list);
    return result;
}

bool HXSerialPortApiEx::open()
{
    {
        std::lock_guard<std::mutex> lock(m_portMutex);
        if (!m_port)
            return false;
        if (m_open)
            return true;
        // A failed open gives up the port for good: later calls find m_port null and return false.
        if (sp_open(m_port, SP_MODE_READ_WRITE) != SP_OK) {
            sp_free_port(m_port);
            m_port = nullptr;
            return false;
        }
        sp_set_bits(m_port, m_dataBits);
        sp_set_baudrate(m_port, m_baudRate);
        sp_set_parity(m_port, m_parity);
        sp_set_flowcontrol(m_port, static_cast<sp_flowcontrol>(m_flowControl));
        sp_set_stopbits(m_port, m_stopBits);
        // Set before the event set is built, because close() releases the port only if it finds
        // this flag true.
        m_open = true;
        if (sp_new_event_set(&m_events) == SP_OK &&
            sp_add_port_events(m_events, m_port, SP_EVENT_RX_READY) == SP_OK)
            return true;
    }
    // Called after the lock's scope ends, since close() takes the same non-recursive mutex. It
    // also frees an event set that was created but could not be attached.
    close();
    return false;
}

bool HXSerialPortApiEx::close()
{
    // The exchange lets one caller do the release; a second close() finds false and returns true
    // after stopping the task.
    const bool wasOpen = m_open.exchange(false);
    // The receive task leaves its wait before the port and event set are released.
    stopReceive();
    if (!wasOpen)
        return true;
    sp_port* port = nullptr;
    sp_event_set* events = nullptr;
    {
        // Both pointers are detached under the lock, so other methods see null before the port is
        // closed and freed outside it.
        std::lock_guard<std::mutex> lock(m_portMutex);
        port = m_port;
        m_port = nullptr;
        events = m_events;
        m_events = nullptr;
    }
    if (port) {
        sp_close(port);
        sp_free_port(port);
    }
    if (events)
        sp_free_event_set(events);
    return true;
}

bool HXSerialPortApiEx::isOpen()
{
    return m_open;
}

int HXSerialPortApiEx::read(std::vector<uint8_t>& data, unsigned length, int timeoutMs)
{
    // The vector must already be sized by the caller: length is checked against size(), not
    // capacity, and the vector is not resized to the bytes read.
    if (data.size() < length)
        return -1;
    return read(data.data(), length, timeoutMs);
}

int HXSerialPortApiEx::read(uint8_t* buffer, unsigned length, int timeoutMs)
{
    std::lock_guard<std::mutex> lock(m_portMutex);
    if (!m_port || !m_open || (!buffer && length > 0))
        return -1;
    int result;
    // Zero reads what is there without waiting. A negative timeout becomes 0 for the blocking
    // call, which libserialport takes as no time limit.
    if (timeoutMs == 0)
        result = sp_nonblocking_read(m_port, buffer, length);
    else
        result = sp_blocking_read(m_port, buffer, length, timeoutMs < 0 ? 0u : static_cast<unsigned>(timeoutMs));
    return result < 0 ? -1 : result;
}

int HXSerialPortApiEx::write(const std::vector<uint8_t>& data, int timeoutMs)
{
    std::lock_guard<std::mutex> lock(m_portMutex);
    if (!m_port || !m_open)
        return -1;
    // Differs from the pointer overload: here 0 as well as a negative timeout waits without limit.
    unsigned limit = timeoutMs <= 0 ? 0u : static_cast<unsigned>(timeoutMs);
    int result = sp_blocking_write(m_port, data.data(), data.size(), limit);
    return result < 0 ? -1 : result;
}

int HXSerialPortApiEx::write(const uint8_t* data, unsigned length, int timeoutMs)
{
    std::lock_guard<std::mutex> lock(m_portMutex);
    if (!m_port || !m_open || (!data && length > 0))
        return -1;
    int result;
    if (timeoutMs == 0)
        result = sp_nonblocking_write(m_port, data, length);
    else
        result = sp_blocking_write(m_port, data, length, timeoutMs < 0 ? 0u : static_cast<unsigned>(timeoutMs));
    return result < 0 ? -1 : result;
}

bool HXSerialPortApiEx::setBaudrate(int baudRate)
{
    std::lock_guard<std::mutex> lock(m_portMutex);
    if (!m_port)
        return false;
    m_baudRate = baudRate;
    // While the port is closed the rate is just remembered, and open() applies it.
    if (!m_open)
        return true;
    return sp_set_baudrate(m_port, baudRate) == SP_OK;
}

bool HXSerialPortApiEx::setBits(DataBits dataBits)
{
    std::lock_guard<std::mutex> lock(m_portMutex);
    if (!m_port)
        return false;
    // Kept even when the port is closed and the result is false; open() applies it later. Parity,
    // flow control and stop bits work the same way.
    m_dataBits = dataBits;
    if (!m_open)
        return false;
    return sp_set_bits(m_port, dataBits) == SP_OK;
}

bool HXSerialPortApiEx::setParity(SP_Parity parity)
{
    std::lock_guard<std::mutex> lock(m_portMutex);
    if (!m_port)
        return false;
    m_parity = parity;
    if (!m_open)
        return false;
    return sp_set_parity(m_port, parity) == SP_OK;
}

bool HXSerialPortApiEx::setFlowControl(FlowControl flowControl)
{
    std::lock_guard<std::mutex> lock(m_portMutex);
    if (!m_port)
        return false;
    m_flowControl = flowControl;
    if (!m_open)
        return false;
    return sp_set_flowcontrol(m_port, static_cast<sp_flowcontrol>(flowControl)) == SP_OK;
}

bool HXSerialPortApiEx::setStopbits(StopBits stopBits)
{
    std::lock_guard<std::mutex> lock(m_portMutex);
    if (!m_port)
        return false;
    m_stopBits = stopBits;
    if (!m_open)
        return false;
    return sp_set_stopbits(m_port, stopBits) == SP_OK;
}

bool HXSerialPortApiEx::existError()
{
    std::lock_guard<std::mutex> lock(m_portMutex);
    return m_port && sp_input_waiting(m_port) < 0;
}

void HXSerialPortApiEx::setDebugHandler(void (*handler)(const char* format, ...))
{
    sp_set_debug_handler(handler);
}

void HXSerialPortApiEx::cancelRead()
{
    if (m_wakeFd >= 0) {
        // The eventfd counter stays set until readData() reads it, so a wake sent before the poll
        // starts still ends that poll.
        uint64_t one = 1;
        ssize_t n = ::write(m_wakeFd, &one, sizeof one);
        (void)n;
    }
}

int HXSerialPortApiEx::readData(std::vector<uint8_t>& data, int timeoutMs)
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> lock(m_portMutex);
        if (!m_events || !m_port || sp_get_port_handle(m_port, &fd) != SP_OK || fd < 0)
            return -1;
    }
    // close() stops this task before it releases the port, so fd stays valid while we wait.
    struct pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
    // Polls without m_portMutex, so writes and setters can proceed meanwhile. Without a wake
    // descriptor just the port is watched, and a timeout below 1 falls back to kReceiveWaitMs.
    int ready = ::poll(fds, m_wakeFd >= 0 ? 2 : 1, timeoutMs < 1 ? kReceiveWaitMs : timeoutMs);
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    if (ready > 0 && (fds[1].revents & POLLIN)) {
        uint64_t count;
        // Reading resets the counter to 0, so several wakes sent before this point end one wait
        // together.
        ssize_t n = ::read(m_wakeFd, &count, sizeof count);
        (void)n;
        return 0;
    }
    const bool hangUp = (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    std::lock_guard<std::mutex> lock(m_portMutex);
    if (!m_port)
        return -1;
    int waiting = sp_input_waiting(m_port);
    // Hang-up matters only once no bytes are left, so data that arrived before the removal is
    // still delivered.
    if (waiting <= 0)
        return hangUp ? -1 : 0;  // the device is gone: end the task rather than spin
    // New bytes go after the existing ones. With 10 bytes held and 5 waiting, data grows to 15; if
    // the read yields 3 it shrinks to 13, and on an error back to 10.
    const size_t before = data.size();
    try {
        data.resize(before + static_cast<size_t>(waiting));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    int n = sp_nonblocking_read(m_port, data.data() + before, static_cast<size_t>(waiting));
    data.resize(before + static_cast<size_t>(n > 0 ? n : 0));
    return n;
}
