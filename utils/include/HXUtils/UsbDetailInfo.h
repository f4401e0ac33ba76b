#pragma once
#include <HXUtils/HXUtilsExport.h>

#include <string>

// Lookups of USB devices in sysfs: the mounted storage of a USB device and the parent of a
// device node. The sysfs root and the mount table can be given for tests.
class HXUTILS_EXPORT UsbDetailInfo {
public:
    static constexpr const char* DefaultSysRoot = "/sys";
    static constexpr const char* DefaultMountInfo = "/proc/self/mountinfo";

    // The mount point of a mounted block device (disk or partition) of the USB device whose
    // port path ("1.4.2") equals portPath exactly; "" when none is mounted. With several, the
    // first mount point in byte order.
    static std::string getStorageSymbol(const std::string& portPath);
    static std::string getStorageSymbol(const std::string& portPath, const std::string& sysRoot,
                                        const std::string& mountInfoPath);

    // The parent of the device at instanceId (a sysfs path, "/sys/devices/..." or
    // "/devices/..."), provided it has a USB device or interface as a child; "" otherwise.
    // The result has the form of instanceId. The second argument is not used.
    static std::string getUsbParentInfo(const std::string& instanceId,
                                        const std::string& ignored = std::string());
    static std::string getUsbParentInfoIn(const std::string& instanceId,
                                          const std::string& sysRoot);

    // Port path of the nearest USB device at or above the sysfs node at sysPath (symbolic links
    // such as /sys/class/block/sdb are resolved); "" when no USB device lies above it.
    static std::string portPathOfNode(const std::string& sysPath);
};
