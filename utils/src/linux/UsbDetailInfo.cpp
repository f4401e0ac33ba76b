/*
 * Answers two questions from sysfs: where the drive at a USB port is mounted, and what the parent
 * path of a device with USB children is. getStorageSymbol joins the mount table with the block
 * devices by their major:minor number, and portPathOfNode climbs from each device to its USB port.
 * getUsbParentInfoIn works on the path text and reads the directory just to check for USB
 * children. The sysfs root and mount table are parameters, for which the shorter variants pass the
 * defaults. A failed lookup gives an empty string.
 */
#include <HXUtils/UsbDetailInfo.h>
#include <HXUtils/UsbPortPath.h>

#include "MountTable.h"

#include <dirent.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

namespace {

std::string readAttribute(const std::string& path)
{
    std::ifstream in(path);
    std::string value;
    if (!in.is_open() || !std::getline(in, value))
        return {};
    while (!value.empty() && (value.back() == '\n' || value.back() == ' ' || value.back() == '\r'))
        value.pop_back();
    return value;
}

std::string resolvePath(const std::string& path)
{
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer))
        return {};
    return buffer;
}

std::string baseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string parentOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // Gives an empty string for a top-level path such as /sys, which ends the climb in
    // portPathOfNode.
    return (slash == std::string::npos || slash == 0) ? std::string() : path.substr(0, slash);
}

bool isRootHubName(const std::string& name)
{
    // Accepts usb1 or usb12, but neither usb alone nor usbmon0.
    if (name.size() < 4 || name.compare(0, 3, "usb") != 0)
        return false;
    return name.find_first_not_of("0123456789", 3) == std::string::npos;
}

std::vector<std::string> listDirectory(const std::string& path)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return names;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// "major:minor" → sysfs path of every block device (disks and partitions) under sysRoot.
std::map<std::string, std::string> blockDevicesByNumber(const std::string& sysRoot)
{
    std::map<std::string, std::string> devices;
    const std::string classDir = sysRoot + "/class/block";
    for (const std::string& name : listDirectory(classDir)) {
        const std::string node = classDir + "/" + name;
        const std::string number = readAttribute(node + "/dev");
        if (!number.empty())
            devices.emplace(number, node);
    }
    return devices;
}

// The sysfs directory of a device named "/sys/devices/..." or "/devices/...".
std::string deviceDirectory(const std::string& instanceId, const std::string& sysRoot)
{
    // Dropping four characters keeps the slash: with sysRoot /tmp/sys, /sys/devices/x becomes
    // /tmp/sys/devices/x.
    if (instanceId.compare(0, 5, "/sys/") == 0)
        return sysRoot + instanceId.substr(4);
    if (instanceId.compare(0, 9, "/devices/") == 0)
        return sysRoot + instanceId;
    return {};
}

bool isUsbChild(const std::string& directory)
{
    const std::string name = baseName(directory);
    if (HXUtils::isUsbDeviceName(name) || isRootHubName(name))
        return true;
    // An interface: "<device>:<configuration>.<interface>".
    const size_t colon = name.find(':');
    // The name alone is not enough here, so the subsystem link must also end in usb.
    return colon != std::string::npos && HXUtils::isUsbDeviceName(name.substr(0, colon))
        && baseName(resolvePath(directory + "/subsystem")) == "usb";
}

} // namespace

std::string UsbDetailInfo::portPathOfNode(const std::string& sysPath)
{
    // Entries of class/block are symbolic links; the USB device is among the parents of the
    // resolved path, not of the link.
    std::string directory = resolvePath(sysPath);
    while (!directory.empty()) {
        const std::string name = baseName(directory);
        if (isRootHubName(name))
            return {};
        if (HXUtils::isUsbDeviceName(name)) {
            const std::string devpath = readAttribute(directory + "/devpath");
            // The nearest match wins, so a drive behind a hub yields its own port path, not the
            // hub's. Reaching a root hub first means that no port was found.
            if (!devpath.empty() && HXUtils::usbPortPath(devpath) == devpath)
                return devpath;
        }
        directory = parentOf(directory);
    }
    return {};
}

std::string UsbDetailInfo::getStorageSymbol(const std::string& portPath)
{
    return getStorageSymbol(portPath, DefaultSysRoot, DefaultMountInfo);
}

std::string UsbDetailInfo::getStorageSymbol(const std::string& portPath,
                                            const std::string& sysRoot,
                                            const std::string& mountInfoPath)
{
    // An empty portPath must stop here: portPathOfNode returns an empty string for disks not on
    // USB, which would then match.
    if (portPath.empty())
        return {};
    const auto mounts = HXUtilsLinux::readMountTable(mountInfoPath);
    if (mounts.empty())
        return {};
    const auto devices = blockDevicesByNumber(sysRoot);
    std::map<std::string, std::string> portPathCache;
    std::string best;
    for (const auto& mount : mounts) {
        if (mount.root != "/")
            continue; // a bind mount of a folder is not the drive
        const auto device = devices.find(mount.device);
        if (device == devices.end())
            continue;
        auto cached = portPathCache.find(mount.device);
        if (cached == portPathCache.end())
            cached = portPathCache.emplace(mount.device, portPathOfNode(device->second)).first;
        // The smallest mount point in string order is chosen, so the result does not depend on the
        // order of the table: /media/a wins over /mnt/b.
        if (cached->second == portPath && (best.empty() || mount.mountPoint < best))
            best = mount.mountPoint;
    }
    return best;
}

std::string UsbDetailInfo::getUsbParentInfo(const std::string& instanceId, const std::string&)
{
    return getUsbParentInfoIn(instanceId, DefaultSysRoot);
}

std::string UsbDetailInfo::getUsbParentInfoIn(const std::string& instanceId,
                                              const std::string& sysRoot)
{
    std::string id = instanceId;
    // Without this, parentOf would turn /devices/x/ into /devices/x, the device itself.
    while (id.size() > 1 && id.back() == '/')
        id.pop_back();
    const std::string directory = deviceDirectory(id, sysRoot);
    if (directory.empty())
        return {};
    bool hasUsbChild = false;
    for (const std::string& name : listDirectory(directory))
        hasUsbChild = hasUsbChild || isUsbChild(directory + "/" + name);
    if (!hasUsbChild)
        return {};
    const std::string parent = parentOf(id);
    // These parents are containers, not devices: /sys/devices/pci0000:00 gives an empty string,
    // while /sys/devices/pci0000:00/0000:00:14.0 gives /sys/devices/pci0000:00. The result keeps
    // the prefix used in instanceId and does not contain sysRoot.
    const bool isDeviceRoot = parent == "/sys/devices" || parent == "/devices" || parent == "/sys";
    return isDeviceRoot ? std::string() : parent;
}
