// The udev side of the hot-plug monitor: the present interfaces at start and a udev monitor on a
// thread of its own, ended through an eventfd.
#include <HXDevice/HotplugMonitor.h>

#include "../UsbEnumeration.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

void HotplugMonitor::Start()
{
    // Held for the whole call, so Start and Stop cannot interleave; a second Start finds the
    // worker running and returns.
    std::lock_guard<std::mutex> life(m_lifeMutex);
    if (m_workerRunning)
        return;
    if (!m_watchSystem) {
        StartWorker();
        return;
    }
    udev* context = udev_new();
    udev_monitor* monitor = nullptr;
    if (context) {
        // Listening starts before the enumeration so that nothing falls between the two.
        monitor = udev_monitor_new_from_netlink(context, "udev");
        if (monitor) {
            udev_monitor_filter_add_match_subsystem_devtype(monitor, "usb", "usb_device");
            udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr);
            udev_monitor_filter_add_match_subsystem_devtype(monitor, "video4linux", nullptr);
            udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr);
            // Without a working monitor the present interfaces are still reported; only later
            // arrivals and removals are missed.
            if (udev_monitor_enable_receiving(monitor) < 0) {
                udev_monitor_unref(monitor);
                monitor = nullptr;
            }
        }
    }
    if (context)
        EnumeratePresent(context);
    StartWorker();
    if (monitor)
        m_stopFd = eventfd(0, EFD_CLOEXEC);
    // From here the thread owns context and monitor, and UdevLoop releases both at its end. On the
    // other path they are released below.
    if (monitor && m_stopFd >= 0) {
        m_udevThread = std::thread([this, context, monitor] { UdevLoop(context, monitor); });
        return;
    }
    if (monitor)
        udev_monitor_unref(monitor);
    if (context)
        udev_unref(context);
}

void HotplugMonitor::EnumeratePresent(udev* context)
{
    using namespace UsbEnumeration;
    // USB devices come first, so a device's own arrival is posted before those of its serial, HID
    // and capture nodes.
    for (int kind : {UsbDevice, Serial, Hid, Capture})
        for (const NodeInterfaces& node : EnumerateInterfaceDevices(context, kind))
            HandleNodeEvent(true, node.sysPath, node.infos);
}

void HotplugMonitor::Stop()
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    if (m_stopFd >= 0) {
        // An eventfd takes exactly eight bytes; the nonzero count makes it readable and wakes the
        // poll in UdevLoop.
        uint64_t one = 1;
        ssize_t written = write(m_stopFd, &one, sizeof one);
        (void)written;
        if (m_udevThread.joinable())
            m_udevThread.join();
        // Closed only after the join, because the loop polls this descriptor until it ends.
        close(m_stopFd);
        m_stopFd = -1;
    }
    // The udev thread is gone by now, so it posts nothing more while the worker stops.
    StopWorker();
    std::lock_guard<std::mutex> lock(m_recordMutex);
    m_records.clear();
}

void HotplugMonitor::HandleNodeEvent(bool added, const std::string& sysPath, const std::vector<UsbInfo>& infos)
{
    std::vector<UsbInfo> affected;
    {
        // Guards the map only; the events are posted after the lock is released.
        std::lock_guard<std::mutex> lock(m_recordMutex);
        if (added) {
            m_records[sysPath] = infos;
            affected = infos;
        } else {
            // A removed node can no longer be read: its interfaces come from the arrival.
            auto found = m_records.find(sysPath);
            // Nodes that gave no interfaces on arrival were never recorded, so their removal ends
            // here without an event.
            if (found == m_records.end())
                return;
            affected = std::move(found->second);
            m_records.erase(found);
        }
    }
    for (const UsbInfo& info : affected)
        PostHotplugEvent(added ? Arrived : Removed, info);
}

void HotplugMonitor::UdevLoop(udev* context, udev_monitor* monitor)
{
    pollfd fds[2] = {{udev_monitor_get_fd(monitor), POLLIN, 0}, {m_stopFd, POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // The stop descriptor is tested first, so a stop request wins over device events still
        // waiting.
        if (fds[1].revents)
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        udev_device* device = udev_monitor_receive_device(monitor);
        if (!device)
            continue;
        const char* action = udev_device_get_action(device);
        const char* sysPath = udev_device_get_syspath(device);
        // Other actions, such as "change", fall through both branches and are only released.
        if (action && sysPath && std::strcmp(action, "add") == 0) {
            std::vector<UsbInfo> infos = UsbEnumeration::InterfacesOfNode(device);
            if (!infos.empty())
                HandleNodeEvent(true, sysPath, infos);
        } else if (action && sysPath && std::strcmp(action, "remove") == 0) {
            HandleNodeEvent(false, sysPath, {});
        }
        // action and sysPath point into the device, so it is released after their last use.
        udev_device_unref(device);
    }
    udev_monitor_unref(monitor);
    udev_unref(context);
}
